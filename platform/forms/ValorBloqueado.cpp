#include "platform/forms/ValorBloqueado.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace bloqueo {

QColor ColorBloqueado()
{
    return QColor(192, 192, 192);
}

void PintaBloqueado(QWidget *control)
{
    if (!control)
        return;
    control->setEnabled(false);
    QPalette p = control->palette();
    const QColor gris = ColorBloqueado();
    // The box (a list's face too; an option's or a check box's indicator) on
    // the grey, in both groups, so that it looks the same should the control
    // be enabled behind the program's back.
    // A framed label that shows a value paints the grey as its own face.
    const bool etiqueta = qobject_cast<QLabel *>(control);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, gris);
        p.setColor(g, QPalette::Button, gris);
        if (etiqueta)
            p.setColor(g, QPalette::Window, gris);
    }
    if (etiqueta)
        control->setAutoFillBackground(true);
    // The value, the mark and the caption in the ordinary text colours.
    for (QPalette::ColorRole r :
         {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
    control->setPalette(p);
}

void Libera(QWidget *control, const QColor &fondo)
{
    if (!control)
        return;
    control->setEnabled(true);
    if (qobject_cast<QLabel *>(control))
        control->setAutoFillBackground(false);
    if (!fondo.isValid()) {
        control->setPalette(QPalette());
        return;
    }
    QPalette p;
    p.setColor(QPalette::Base, fondo);
    control->setPalette(p);
}

void Fija(QWidget *control, bool bloqueado)
{
    if (bloqueado)
        PintaBloqueado(control);
    else
        Libera(control);
}

void TextoDeVentana(QWidget *control)
{
    if (!control)
        return;
    control->setFocusPolicy(Qt::NoFocus);
    control->setAutoFillBackground(true);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    control->setPalette(p);
}

} // namespace bloqueo
