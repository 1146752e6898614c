#include "core/forms/CajaMascara.h"

#include "platform/forms/Medidas.h"

#include <QMouseEvent>

namespace campos {

CajaMascara::CajaMascara(const QString &mascara, QWidget *parent)
    : CajaFiltrada(parent)
{
    setInputMask(mascara);
    FijaGuarda(SinGuarda);
}

QSize CajaMascara::minimumSizeHint() const
{
    // The mask's characters filled: digits for its digit places, a wide
    // letter for its letter places, its literal characters as they stand.
    const QString mascara = inputMask().section(QLatin1Char(';'), 0, 0);
    QString lleno;
    bool literal = false;
    for (const QChar c : mascara) {
        if (literal) {
            lleno += c;
            literal = false;
        } else if (c == QLatin1Char('\\')) {
            literal = true;
        } else if (QStringLiteral("90#Dd").contains(c)) {
            lleno += QLatin1Char('9');
        } else if (QStringLiteral("AaNnXxHhBb").contains(c)) {
            lleno += QLatin1Char('W');
        } else if (!QStringLiteral("<>!{}[]").contains(c)) {
            lleno += c;
        }
    }
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, lleno)));
    return s;
}

QSize CajaMascara::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

void CajaMascara::FijaText(const QString &texto)
{
    setText(texto);
}

int CajaMascara::PrimeraPosicionLibre() const
{
    return displayText().indexOf(QLatin1Char('_'));
}

void CajaMascara::mousePressEvent(QMouseEvent *e)
{
    CajaFiltrada::mousePressEvent(e);
    // The middle button pastes where a click puts the cursor.
    if ((e->button() != Qt::LeftButton && e->button() != Qt::MiddleButton)
        || (e->modifiers() & Qt::ShiftModifier))
        return;
    const int libre = PrimeraPosicionLibre();
    if (libre >= 0 && cursorPosition() > libre)
        setCursorPosition(libre);
}

} // namespace campos
