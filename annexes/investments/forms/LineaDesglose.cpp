#include "annexes/investments/forms/LineaDesglose.h"

#include "annexes/investments/Desgloses.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/vbformat.h"

#include <cmath>

LineaDesglose::LineaDesglose(QWidget *parent)
    : campos::CajaFiltrada(campos::FiltroDigitos(), false, parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The amount selected on entering stays selected after the click that
    // entered the line.
    ventana::ConservaSeleccionAlClic(this);
}

void LineaDesglose::Entra()
{
    const QString t = text();
    QString nuevo;
    if (absolutoAlEntrar)
        nuevo = vb::IsNumeric(t)
                    ? vb::Format(std::fabs(vb::ToNumber(t)), QStringLiteral("###########0"))
                    : t;
    else
        nuevo = desgloses::LineaEnfocada(t);
    // The limit cuts the text it is set over: the text first.
    setMaxLength(32767);
    if (nuevo != t)
        setText(nuevo);
    setMaxLength(limiteEntra);
    selectAll();
}

void LineaDesglose::Sale()
{
    setMaxLength(32767);
    const QString t = text();
    const QString nuevo = vb::Format(t, mascaraSale);
    if (nuevo != t)
        setText(nuevo);
    setMaxLength(limiteSale);
}

QSize LineaDesglose::minimumSizeHint() const
{
    // Digits are the widest characters of an amount.
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, QString(limiteSale, QLatin1Char('9')))));
    return s;
}

QSize LineaDesglose::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

void LineaDesglose::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    Entra();
}

void LineaDesglose::focusOutEvent(QFocusEvent *e)
{
    Sale();
    QLineEdit::focusOutEvent(e);
}
