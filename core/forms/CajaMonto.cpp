/*
 * Builds the amount box from an amount format: the constructor sets its key filter, its Enter
 * action and its fallback to zero, and then Entra and Sale switch the text and the typing limit
 * between the format's focused and display forms. Every text the program puts in the box goes
 * through Cambia.
 */
#include "core/forms/CajaMonto.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/forms/Medidas.h"
#include "platform/vbformat.h"

namespace campos {

CajaMonto::CajaMonto(QWidget *parent, bool vacioEsCero)
    : CajaMonto(montos::ConDecimales(vacioEsCero), parent)
{}

CajaMonto::CajaMonto(const montos::FormatoMonto &formatoMonto, QWidget *parent)
    : CajaFiltrada(parent)
    , formato(formatoMonto)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, and with decimals one decimal point: a second one is typed only
    // over a selected one.
    filtro = [this](int codigo, const Escritura &e) {
        // A decimal point is refused when the format has no decimals, or when the rest of the text
        // already holds one.
        if (codigo == '.') {
            if (formato.decimales == 0 || (e.Resto().contains(QLatin1Char('.'))))
                return 0;
        }
        return libreria().FiltraTeclaNumero(codigo, formato.decimales > 0, false, false);
    };
    alEnter = [this] {
        QString t = text();
        int decimales = formato.decimales;
        // When an amount fails its digits check, or is zero where the format demands an amount,
        // Enter does nothing and the focus stays in the box.
        if (formato.compruebaDigitos && !ValidaDigitos(t, formato.enteros, decimales))
            return;
        if (formato.exigeMonto && vb::Val(QuitaComas(t).trimmed()) == 0)
            return;
        EnviaTab(QStringLiteral("TAB"));
    };
    conservaSeleccionAlClic = true;
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        // The handler does nothing for the program's own changes, for formats where an empty box
        // is not zero, and for a blank or numeric text. Any other text becomes "0." with the
        // cursor after the point.
        if (m_cambiando || !formato.vacioEsCero || t.trimmed().isEmpty() || vb::IsNumeric(t))
            return;
        Cambia(QStringLiteral("0."));
        setCursorPosition(2);
    });
}

void CajaMonto::Cambia(const QString &texto)
{
    // A text equal to the current one is not set again, so no textChanged is emitted for it.
    if (texto == text())
        return;
    // The flag stays up while the text is set, so the textChanged handler leaves a text the
    // program puts in the box untouched.
    m_cambiando = true;
    setText(texto);
    m_cambiando = false;
}

QString CajaMonto::Valor() const
{
    QString t = text();
    QuitaComas(t);
    return vb::Format(vb::Val(t), vb::kMascaraDecimalPlana);
}

void CajaMonto::Muestra(const QString &monto)
{
    Cambia(monto);
    if (!hasFocus())
        Sale();
}

void CajaMonto::Entra()
{
    const Forma enFoco = FormaAlEntrar();
    FijaLimite(enFoco.limite);
    Cambia(enFoco.texto);
    selectAll();
}

CajaFiltrada::Forma CajaMonto::FormaAlEntrar() const
{
    return {formato.Enfocado(text()), formato.largo};
}

void CajaMonto::Sale()
{
    // A zero largoFuera keeps the limit the box had while focused.
    if (formato.largoFuera > 0)
        FijaLimite(formato.largoFuera);
    Cambia(formato.Mostrado(text()));
}

QSize CajaMonto::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    // With an empty mayor, Qt's own hint stands.
    if (!formato.mayor.isEmpty())
        s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, formato.mayor)));
    return s;
}

QSize CajaMonto::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

} // namespace campos
