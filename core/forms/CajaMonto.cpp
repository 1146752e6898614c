#include "core/forms/CajaMonto.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/forms/Medidas.h"
#include "platform/vbformat.h"

#include <cmath>

namespace campos {

namespace {

// The number a text of an amount box stands for: separators removed, "" and
// "." are zero (as the windows' checks read it).
double Numero(const QString &texto)
{
    QString t = texto;
    return vb::ToNumber(FormateaMonto(t));
}

} // namespace

bool FormatoMonto::Admite(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return true;
    QString t = texto;
    t = FormateaMonto(t).trimmed();
    if (!vb::IsNumeric(t))
        return false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2).trimmed();
    else if (t.startsWith(QLatin1Char('-')))
        t = t.mid(1).trimmed();
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    const QStringView entera = QStringView(t).left(punto < 0 ? t.size() : punto);
    const QStringView fraccion = punto < 0 ? QStringView() : QStringView(t).mid(punto + 1);
    if (entera.size() > enteros)
        return false;
    if (decimales > 0)
        return fraccion.size() <= decimales;
    // A whole amount: a decimal part of zeros at most.
    return std::all_of(fraccion.begin(), fraccion.end(), [](QChar c) {
        return c == QLatin1Char('0');
    });
}

QString FormatoMonto::Enfocado(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return vacioEsCero ? QStringLiteral("0.00") : texto;
    if (enfocada.isEmpty()) {
        QString t = texto;
        return QuitaComas(t);
    }
    double v = Numero(texto);
    if (absoluto)
        v = std::fabs(v);
    if (ceroConDecimales && v == 0)
        return QStringLiteral("0.00");
    return vb::Format(v, enfocada);
}

QString FormatoMonto::Mostrado(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return texto;
    return vb::Format(Numero(texto), mascara);
}

FormatoMonto MontoConDecimales(bool vacioEsCero)
{
    FormatoMonto f;
    f.vacioEsCero = vacioEsCero;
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
    f.enfocada = QStringLiteral("###########0");
    f.mascara = mascara;
    f.absoluto = false;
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
    conservaSeleccionAlClic = true;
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
    if (formato.Admite(text()))
        Cambia(formato.Enfocado(text()));
    selectAll();
}

void CajaMonto::Sale()
{
    if (formato.Admite(text()))
        Cambia(formato.Mostrado(text()));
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
