#include "printing/SumaListado.h"

#include "platform/database.h"
#include "platform/vbformat.h"

#include <algorithm>

namespace report {

namespace {

using Entero = SumaListado::Entero;

// 10^37 units of the sum's last place: every sum below it fits the 128 bits,
// with room for one more amount below it.
const Entero kLimite = Entero(1'000'000'000'000'000'000ULL) * Entero(10'000'000'000'000'000'000ULL);

bool EsCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number a mask wrote: an optional minus, digits grouped by commas, and
// decimals ("-1,234.50", "1,235", "0.5"); false for any other text (one the
// mask left as it was) and for one of 10^37 or more in its last place.
bool Lee(QStringView t, Entero &valor, int &decimales)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    const bool negativo = n > 0 && t[0] == u'-';
    if (negativo)
        ++i;
    decimales = 0;
    bool cifra = false;
    bool punto = false;
    // The first 18 digits add up in 64 bits; the 128 bits take over after them.
    quint64 corto = 0;
    int cifras = 0;
    Entero largo = 0;
    for (; i < n; ++i) {
        if (t[i] == u',' && !punto) {
            if (!cifra || i + 1 >= n || !EsCifra(t[i + 1]))
                return false;
            continue;
        }
        if (t[i] == u'.' && !punto) {
            punto = true;
            continue;
        }
        if (!EsCifra(t[i]))
            return false;
        const unsigned cifraLeida = t[i].unicode() - u'0';
        if (cifras < 18) {
            corto = corto * 10 + cifraLeida;
        } else {
            if (cifras == 18)
                largo = corto;
            largo = largo * 10 + cifraLeida;
            if (largo >= kLimite)
                return false;
        }
        ++cifras;
        cifra = true;
        if (punto)
            ++decimales;
    }
    if (!cifra)
        return false;
    valor = cifras <= 18 ? Entero(corto) : largo;
    if (negativo)
        valor = -valor;
    return true;
}

// `valor` in units of `decimales + mas` places; false when it would reach
// the limit.
bool Escala(Entero &valor, int mas)
{
    for (; mas > 0; --mas) {
        if (valor >= kLimite / 10 || valor <= -kLimite / 10)
            return false;
        valor *= 10;
    }
    return true;
}

} // namespace

SumaListado::SumaListado(const QString &mascara)
    : m_mascara(mascara)
{}

void SumaListado::Agrega(const QVariant &valor, qint64 fila)
{
    if (m_filaSinSumar != 0 || valor.isNull() || !valor.isValid())
        return;
    // The text the row formats: the stored text, anything else as text.
    QString otro;
    const QString &texto = db::textOf(valor, otro);
    if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isSpace(); }))
        return; // the row prints blanks
    vb::FormatInto(texto, m_mascara, m_impreso);
    // What the row prints, when it shows the cents; the amount itself when
    // the row rounds them away.
    const auto primerPunto = std::find(m_impreso.cbegin(), m_impreso.cend(), u'.');
    const qsizetype punto = primerPunto == m_impreso.cend() ? -1 : primerPunto - m_impreso.cbegin();
    if (punto < 0 || m_impreso.size() - punto - 1 < 2)
        vb::FormatInto(texto, vb::kMascaraExacta, m_impreso);
    if (!Suma(m_impreso))
        m_filaSinSumar = fila;
}

bool SumaListado::Suma(QStringView numero)
{
    Entero valor = 0;
    int decimales = 0;
    if (!Lee(numero, valor, decimales))
        return false;
    Entero suma = m_valor;
    if (decimales > m_decimales ? !Escala(suma, decimales - m_decimales)
                                : !Escala(valor, m_decimales - decimales))
        return false;
    suma += valor;
    if (suma >= kLimite || suma <= -kLimite)
        return false;
    m_valor = suma;
    m_decimales = qMax(m_decimales, decimales);
    return true;
}

QString SumaListado::Numero() const
{
    const bool negativa = m_valor < 0;
    Entero a = negativa ? -m_valor : m_valor;
    int decimales = m_decimales;
    while (decimales > 0 && a % 10 == 0) {
        a /= 10;
        --decimales;
    }
    char cifras[48];
    int k = 0;
    do {
        cifras[k++] = char('0' + int(a % 10));
        a /= 10;
    } while (a > 0 || k <= decimales);
    QString t;
    if (negativa)
        t += QLatin1Char('-');
    while (k > 0) {
        if (k == decimales)
            t += QLatin1Char('.');
        t += QLatin1Char(cifras[--k]);
    }
    return t;
}

} // namespace report
