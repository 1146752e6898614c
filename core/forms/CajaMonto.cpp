#include "core/forms/CajaMonto.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/vbformat.h"

#include <cmath>

namespace campos {

FormatoMonto MontoConDecimales(bool vacioEsCero)
{
    FormatoMonto f;
    f.vacioEsCero = vacioEsCero;
    f.entra = [vacioEsCero](const QString &t) {
        if (t.trimmed().isEmpty())
            return vacioEsCero ? QStringLiteral("0.00") : t;
        QString plano = vb::NumberText(std::fabs(vb::ToNumber(t)));
        return vb::Format(vb::Val(FormateaMonto(plano)), QStringLiteral("#0.#0"));
    };
    f.sale = [](const QString &t) {
        if (t.trimmed().isEmpty())
            return t;
        if (!vb::IsNumeric(t))
            return QStringLiteral("0.00");
        const double v = vb::ToNumber(t);
        return v == 0 ? QStringLiteral("0.00") : vb::Format(v, QStringLiteral("###,###,###0.00"));
    };
    f.mayor = QStringLiteral("9,999,999,999.99");
    return f;
}

FormatoMonto MontoEntero(int largo, const QString &mascara)
{
    FormatoMonto f;
    f.decimales = 0;
    f.enteros = largo;
    f.compruebaDigitos = false;
    f.largo = largo;
    f.entra = [](const QString &t) { return vb::Format(t, QStringLiteral("###########0")); };
    f.sale = [mascara](const QString &t) { return vb::Format(t, mascara); };
    return f;
}

CajaMonto::CajaMonto(QWidget *parent, bool vacioEsCero)
    : CajaMonto(MontoConDecimales(vacioEsCero), parent)
{}

CajaMonto::CajaMonto(const FormatoMonto &formatoMonto, QWidget *parent)
    : CajaFiltrada(parent)
    , formato(formatoMonto)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, and with decimals one decimal point: a second one is typed only
    // over a selected one.
    filtro = [this](int codigo) {
        if (codigo == '.'
            && (formato.decimales == 0
                || (text().contains(QLatin1Char('.'))
                    && !selectedText().contains(QLatin1Char('.')))))
            return 0;
        return libreria().FiltraTeclaNumero(codigo, formato.decimales > 0, false, false);
    };
    alEnter = [this] {
        QString t = text();
        int decimales = formato.decimales;
        if (formato.compruebaDigitos && !ValidaDigitos(t, formato.enteros, decimales))
            return;
        if (formato.exigeMonto && vb::Val(QuitaComas(t).trimmed()) == 0)
            return;
        EnviaTab(QStringLiteral("TAB"));
    };
    ventana::ConservaSeleccionAlClic(this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_cambiando || !formato.vacioEsCero || t.trimmed().isEmpty() || vb::IsNumeric(t))
            return;
        Cambia(QStringLiteral("0."));
        setCursorPosition(2);
    });
}

void CajaMonto::Cambia(const QString &texto)
{
    if (texto == text())
        return;
    m_cambiando = true;
    setText(texto);
    m_cambiando = false;
}

QString CajaMonto::Valor() const
{
    QString t = text();
    QuitaComas(t);
    return vb::Format(vb::Val(t), QStringLiteral("#########0.00"));
}

void CajaMonto::Muestra(const QString &monto)
{
    Cambia(monto);
    if (!hasFocus())
        Sale();
}

void CajaMonto::Entra()
{
    FijaLimite(formato.largo);
    if (formato.entra)
        Cambia(formato.entra(text()));
    selectAll();
}

void CajaMonto::Sale()
{
    if (formato.sale)
        Cambia(formato.sale(text()));
}

QSize CajaMonto::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    if (!formato.mayor.isEmpty())
        s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, formato.mayor)));
    return s;
}

QSize CajaMonto::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

} // namespace campos
