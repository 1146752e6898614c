#include "platform/forms/ValorBloqueado.h"

#include <QPalette>
#include <QWidget>

namespace bloqueo {

QColor ColorBloqueado()
{
    return QColor(192, 192, 192);
}

void PintaBloqueado(QWidget *control, const QColor &fondo)
{
    if (!control)
        return;
    control->setEnabled(false);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Button, fondo);
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
    control->setPalette(p);
}

} // namespace bloqueo
