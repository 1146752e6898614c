#include "tests/support/Compuestos.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

namespace {

constexpr char32_t kSeparador = 0x034F; // combining grapheme joiner
constexpr int kMarcas = 30;

std::u32string Ucs4(QStringView texto)
{
    const QList<uint> u = texto.toUcs4();
    return std::u32string(u.cbegin(), u.cend());
}

bool EsMarca(char32_t c)
{
    static const std::vector<bool> marcas = [] {
        std::vector<bool> v(QChar::LastValidCodePoint + 1);
        for (char32_t x = 0; x <= QChar::LastValidCodePoint; ++x) {
            if (QChar::combiningClass(x) != 0) {
                v[x] = true;
            } else if (QChar::decompositionTag(x) == QChar::Canonical) {
                const QString d = QString::fromUcs4(&x, 1).normalized(QString::NormalizationForm_D);
                v[x] = QChar::combiningClass(Ucs4(d).front()) != 0;
            }
        }
        return v;
    }();
    return c < marcas.size() && marcas[c];
}

// The pairs that compose: every character that decomposes canonically into
// two and comes back composed from them (one that Unicode keeps out of
// composition does not).  Hangul syllables compose by arithmetic.
const std::map<std::pair<char32_t, char32_t>, char32_t> &Pares()
{
    static const auto pares = [] {
        std::map<std::pair<char32_t, char32_t>, char32_t> m;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if ((c >= 0xac00 && c <= 0xd7a3) || QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            const QString d = QChar::decomposition(c);
            const std::u32string dos = Ucs4(d);
            if (dos.size() == 2
                && d.normalized(QString::NormalizationForm_C) == QString::fromUcs4(&c, 1))
                m.emplace(std::pair(dos[0], dos[1]), c);
        }
        return m;
    }();
    return pares;
}

char32_t Par(char32_t primero, char32_t segundo)
{
    constexpr char32_t kS = 0xac00, kL = 0x1100, kV = 0x1161, kT = 0x11a7;
    if (primero >= kL && primero < kL + 19 && segundo >= kV && segundo < kV + 21)
        return kS + ((primero - kL) * 21 + (segundo - kV)) * 28;
    if (primero >= kS && primero < kS + 11172 && (primero - kS) % 28 == 0 && segundo > kT
        && segundo < kT + 28)
        return primero + (segundo - kT);
    const auto &pares = Pares();
    const auto p = pares.find(std::pair(primero, segundo));
    return p == pares.cend() ? 0 : p->second;
}

// Canonical composition of a decomposed text: each character composes with
// the last starter unless a character between them is a starter or has a
// combining class not below its own.
std::u32string Compon(const std::u32string &d)
{
    std::u32string r;
    std::size_t inicial = std::u32string::npos;
    int ultima = 0; // the combining class of the last character kept
    for (const char32_t c : d) {
        const int clase = QChar::combiningClass(c);
        if (inicial != std::u32string::npos
            && (inicial + 1 == r.size() || (ultima != 0 && ultima < clase))) {
            if (const char32_t par = Par(r[inicial], c)) {
                r[inicial] = par;
                continue;
            }
        }
        if (clase == 0)
            inicial = r.size();
        ultima = clase;
        r.push_back(c);
    }
    return r;
}

} // namespace

QString CompuestoSeguro(QStringView texto)
{
    // Which joiners in the text are put in here (true) and which were there.
    QList<bool> puestos;
    QString seguro;
    int marcas = 0;
    for (const char32_t c : Ucs4(texto)) {
        if (!EsMarca(c)) {
            marcas = 0;
        } else if (++marcas > kMarcas) {
            seguro += QChar(kSeparador);
            puestos.append(true);
            marcas = 1;
        }
        if (c == kSeparador)
            puestos.append(false);
        seguro += QString::fromUcs4(&c, 1);
    }
    QString r;
    qsizetype separador = 0;
    for (const char32_t c : Compon(Ucs4(seguro.normalized(QString::NormalizationForm_D)))) {
        if (c == kSeparador && puestos.at(separador++))
            continue;
        r += QString::fromUcs4(&c, 1);
    }
    return r;
}

int MarcasSeguidas(QStringView texto)
{
    int mas = 0;
    int marcas = 0;
    for (const char32_t c : Ucs4(texto)) {
        marcas = EsMarca(c) ? marcas + 1 : 0;
        mas = std::max(mas, marcas);
    }
    return mas;
}

} // namespace prueba
