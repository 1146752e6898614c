#include "core/FormatoMonto.h"

#include "core/ModGen00.h"
#include "platform/vbformat.h"

#include <algorithm>
#include <cmath>

namespace montos {

namespace {

// The number an amount's text stands for: separators removed, "" and "."
// are zero (both readings agree on every text either of them admits).
double Numero(const QString &texto)
{
    QString t = texto;
    return vb::ToNumber(FormateaMonto(t));
}

// A mask that stands the amount in parentheses ("(###,###,###,##0)") shows an
// amount without its sign: the parentheses are the sign.  A mask of two
// sections gives its negatives their own section.
bool EntreParentesis(const QString &mascara)
{
    return mascara.startsWith(QLatin1Char('(')) && mascara.endsWith(QLatin1Char(')'))
           && !mascara.contains(QLatin1Char(';'));
}

} // namespace

bool FormatoMonto::Admite(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return true;
    QString t = texto;
    if (lectura == Lectura::ComasDescartadas)
        t = FormateaMonto(t);
    t = t.trimmed();
    if (!vb::IsNumeric(t))
        return false;
    t.remove(QLatin1Char(','));
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2).trimmed();
    else if (t.startsWith(QLatin1Char('-')))
        t = t.mid(1).trimmed();
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    const QStringView entera = QStringView(t).left(punto < 0 ? t.size() : punto);
    const QStringView fraccion = punto < 0 ? QStringView() : QStringView(t).mid(punto + 1);
    if (enteros > 0 && entera.size() > enteros)
        return false;
    if (decimales > 0)
        return fraccion.size() <= decimales;
    // A whole amount: whatever follows its point is zeros.
    return std::all_of(fraccion.begin(), fraccion.end(), [](QChar c) {
        return c == QLatin1Char('0');
    });
}

QString FormatoMonto::Enfocado(const QString &texto) const
{
    if (!Admite(texto))
        return texto;
    if (texto.trimmed().isEmpty())
        return vacioEsCero ? QStringLiteral("0.00") : texto;
    if (enfocada.isEmpty()) {
        if (mascara.isEmpty())
            return texto;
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
    if (mascara.isEmpty() || texto.trimmed().isEmpty() || !Admite(texto))
        return texto;
    double v = Numero(texto);
    if (absolutoFuera || EntreParentesis(mascara))
        v = std::fabs(v);
    return vb::Format(v, mascara);
}

int LugarEnOtraForma(const QString &texto, int lugar, const QString &otra)
{
    if (texto == otra)
        return lugar;
    const auto cifra = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    };
    const QStringView antes = QStringView(texto).left(std::clamp(lugar, 0, int(texto.size())));
    qsizetype cifras = std::count_if(antes.begin(), antes.end(), cifra);
    for (qsizetype i = 0; i < otra.size(); ++i) {
        if (!cifra(otra.at(i)))
            continue;
        if (cifras == 0)
            return int(i);
        if (--cifras == 0)
            return int(i + 1);
    }
    return int(otra.size());
}

FormatoMonto ConDecimales(bool vacioEsCero)
{
    FormatoMonto f;
    f.vacioEsCero = vacioEsCero;
    f.mayor = QStringLiteral("9,999,999,999.99");
    return f;
}

FormatoMonto Entero(int largo, const QString &mascara, int ancho)
{
    FormatoMonto f;
    f.decimales = 0;
    f.enteros = largo;
    f.compruebaDigitos = false;
    f.largo = largo;
    f.enfocada = vb::kMascaraPlana;
    f.mascara = mascara;
    f.absoluto = false;
    // Digits are the widest characters of an amount.
    f.mayor = QString(ancho, QLatin1Char('9'));
    return f;
}

} // namespace montos
