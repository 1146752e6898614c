/*
 * Converts between money held as whole cents and its decimal text: digits are built by hand into a
 * string that can be reused, parsing splits the text at the point and pads the decimals, and one
 * helper gives the SQL that turns a stored amount into cents.
 */
#include "core/listadetalle/Centimos.h"

namespace anexos {

void AgregaDigitos(QString &destino, quint64 n, int ancho)
{
    // Digits come out lowest first and are appended in reverse. The 24 places hold the 20 digits
    // of any quint64, and padding stops at that size; for n = 5 and ancho 2 the buffer holds
    // '5','0' and "05" is appended.
    char cifras[24];
    int k = 0;
    do {
        cifras[k++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (k < ancho && k < int(sizeof cifras))
        cifras[k++] = '0';
    while (k > 0)
        destino.append(QLatin1Char(cifras[--k]));
}

void EscribeCentimos(QString &destino, qint64 centimos)
{
    destino.resize(0);
    // Negating in unsigned arithmetic also covers the most negative qint64; for -5 the text is
    // "-", "0", ".", "05", giving "-0.05".
    const quint64 a = centimos < 0 ? quint64(0) - quint64(centimos) : quint64(centimos);
    if (centimos < 0)
        destino.append(QLatin1Char('-'));
    AgregaDigitos(destino, a / 100);
    destino.append(QLatin1Char('.'));
    AgregaDigitos(destino, a % 100, 2);
}

QString TextoCentimos(qint64 centimos)
{
    QString t;
    EscribeCentimos(t, centimos);
    return t;
}

QString NumeroCentimos(qint64 centimos)
{
    QString t = TextoCentimos(centimos);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString CentimosSql(const QString &campo)
{
    return QStringLiteral("CAST(round(") + campo + QStringLiteral("*100) AS INTEGER)");
}

qint64 Centimos(QStringView monto)
{
    if (monto.isEmpty())
        return 0;
    const bool negativo = monto.startsWith(QLatin1Char('-'));
    const QStringView t = negativo ? monto.mid(1) : monto;
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const QStringView enteros = p < 0 ? t : t.left(p);
    // Two zeros pad the decimals, so "12.5" reads "50" and "12" reads "00": 1250 and 1200 cents.
    const QString decimales = (p < 0 ? QString() : t.mid(p + 1).toString()) + QStringLiteral("00");
    const qint64 v = enteros.toLongLong() * 100 + QStringView(decimales).left(2).toLongLong();
    return negativo ? -v : v;
}

} // namespace anexos
