#include "core/Composicion.h"

#include <QChar>

#include <algorithm>
#include <utility>
#include <vector>

namespace texto {

namespace {

// Characters past which a piece may grow before it ends, and the marks taken
// in one run.
constexpr qsizetype kTrozo = 256;
constexpr int kMarcasSeguidas = 30;

// The characters of no combining class whose decomposition starts with a
// mark (a few vowel signs): they compose as marks do.  Found once, from
// Qt's own tables.
const std::vector<char32_t> &EmpiezanConMarca()
{
    static const std::vector<char32_t> lista = [] {
        std::vector<char32_t> v;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::combiningClass(c) != 0 || QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            QString d = QChar::decomposition(c);
            // The decomposition of a decomposition's first character, down to
            // the one that stands first.
            while (!d.isEmpty()) {
                const char32_t primero = CaracterEn(d, 0).codigo;
                if (QChar::decompositionTag(primero) != QChar::Canonical)
                    break;
                d = QChar::decomposition(primero);
            }
            if (!d.isEmpty() && QChar::combiningClass(CaracterEn(d, 0).codigo) != 0)
                v.push_back(c);
        }
        return v;
    }();
    return lista;
}

// A mark that composes as it stands: it has no canonical decomposition.
bool MarcaSimple(char32_t c)
{
    return QChar::combiningClass(c) != 0 && QChar::decompositionTag(c) != QChar::Canonical;
}

// Brings each run of simple marks into canonical order (by combining class,
// keeping the order of marks of one class), which the composition does
// anyway, here at the cost of a small sort; true when the piece is nothing
// but simple marks, whose composed form that order already is: with no
// character to compose onto and nothing to decompose, nothing else changes.
bool OrdenaMarcas(QString &pieza)
{
    struct Marca
    {
        int clase;
        char32_t codigo;
    };
    std::vector<Marca> corrida;
    qsizetype inicio = 0;
    bool soloMarcas = true;
    const auto ordena = [&] {
        const auto porClase = [](const Marca &a, const Marca &b) { return a.clase < b.clase; };
        if (!std::is_sorted(corrida.cbegin(), corrida.cend(), porClase)) {
            std::stable_sort(corrida.begin(), corrida.end(), porClase);
            // The same characters in another order take the same units.
            QChar *p = pieza.data() + inicio;
            for (const Marca &m : corrida) {
                if (QChar::requiresSurrogates(m.codigo)) {
                    *p++ = QChar(QChar::highSurrogate(m.codigo));
                    *p++ = QChar(QChar::lowSurrogate(m.codigo));
                } else {
                    *p++ = QChar(char16_t(m.codigo));
                }
            }
        }
        corrida.clear();
    };
    for (qsizetype i = 0; i < pieza.size();) {
        const Caracter c = CaracterEn(pieza, i);
        if (MarcaSimple(c.codigo)) {
            if (corrida.empty())
                inicio = i;
            corrida.push_back({QChar::combiningClass(c.codigo), c.codigo});
        } else {
            soloMarcas = false;
            ordena();
        }
        i += c.largo;
    }
    ordena();
    return soloMarcas;
}

// The characters Qt composes from a pair whose second character takes two
// halves (a Grantha vowel sign, U+1134B).  Found once, from Qt's own tables.
const std::vector<char32_t> &CompuestosDeDosMitades()
{
    static const std::vector<char32_t> lista = [] {
        std::vector<char32_t> v;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            const QString d = QChar::decomposition(c);
            const qsizetype segundo = CaracterEn(d, 0).largo;
            if (segundo < d.size() && CaracterEn(d, segundo).largo == 2 && segundo + 2 == d.size()
                && d.normalized(QString::NormalizationForm_C) == QString::fromUcs4(&c, 1))
                v.push_back(c);
        }
        return v;
    }();
    return lista;
}

bool EsCompuestoDeDosMitades(char32_t c)
{
    const std::vector<char32_t> &lista = CompuestosDeDosMitades();
    return std::binary_search(lista.cbegin(), lista.cend(), c);
}

// Appends the composed form of the text.  Qt's composition skips the
// character right after a pair it composes whose second character takes two
// halves, and that character then composes with nothing: what lies after
// such a pair, up to the next, is composed again on its own.  Nothing
// composes with the characters those pairs make, nor moves past them, so
// the text may be cut on either side of one.
void Compone(QStringView texto, QString &hecho)
{
    QString pieza = texto.toString();
    if (OrdenaMarcas(pieza)) {
        hecho += pieza;
        return;
    }
    const QString compuesta = pieza.normalized(QString::NormalizationForm_C);
    qsizetype desde = 0;
    bool despuesDePar = false;
    const auto tramo = [&](qsizetype hasta) {
        const QStringView t = QStringView(compuesta).sliced(desde, hasta - desde);
        if (despuesDePar)
            Compone(t, hecho);
        else
            hecho += t;
    };
    for (qsizetype i = 0; i < compuesta.size();) {
        const Caracter c = CaracterEn(compuesta, i);
        if (c.largo == 2 && EsCompuestoDeDosMitades(c.codigo)) {
            tramo(i);
            hecho += QStringView(compuesta).sliced(i, 2);
            desde = i + 2;
            despuesDePar = true;
        }
        i += c.largo;
    }
    tramo(compuesta.size());
}

// The character starts afresh: nothing before it reorders past it or
// composes with anything after it (only the character right before it may
// compose with it).
bool EmpiezaDeNuevo(char32_t c)
{
    if (QChar::combiningClass(c) != 0)
        return false;
    if (c < 0x0300)
        return true;
    const std::vector<char32_t> &marcas = EmpiezanConMarca();
    return !std::binary_search(marcas.cbegin(), marcas.cend(), c);
}

} // namespace

Caracter CaracterEn(QStringView texto, qsizetype i)
{
    const QChar c = texto.at(i);
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, texto.at(i + 1)), 2};
    return {c.unicode(), 1};
}

QString Composicion::Siguiente()
{
    while (!m_resto.isEmpty()) {
        // The piece: at least kTrozo units, up to a character that starts
        // afresh, or up to the end of a run of marks.
        qsizetype fin = 0;
        int marcas = 0;
        bool corteDeMarcas = false;
        while (fin < m_resto.size()) {
            const Caracter c = CaracterEn(m_resto, fin);
            if (EmpiezaDeNuevo(c.codigo)) {
                if (fin >= kTrozo)
                    break;
                marcas = 0;
            } else if (++marcas > kMarcasSeguidas) {
                corteDeMarcas = true;
                break;
            }
            fin += c.largo;
        }
        QString pieza = std::exchange(m_pendiente, QString());
        pieza.append(m_resto.left(fin));
        m_resto = m_resto.mid(fin);
        QString compuesta;
        Compone(pieza, compuesta);
        // What follows starts afresh, but may still compose with the last
        // character (a Hangul syllable and its final consonant): it waits.
        // After a run of marks cut short nothing composes with what follows.
        if (!corteDeMarcas && !m_resto.isEmpty() && !compuesta.isEmpty()) {
            const qsizetype n = compuesta.size() > 1 && compuesta.back().isLowSurrogate()
                                        && compuesta.at(compuesta.size() - 2).isHighSurrogate()
                                    ? 2
                                    : 1;
            m_pendiente = compuesta.right(n);
            compuesta.chop(n);
        }
        if (!compuesta.isEmpty())
            return compuesta;
    }
    return std::exchange(m_pendiente, QString());
}

} // namespace texto
