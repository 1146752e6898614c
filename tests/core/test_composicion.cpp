// A text's composed form brought a piece at a time: put together, the pieces
// are the text composed whole, wherever they end (before Hangul letters that
// still compose with the syllable before them, within accents of several
// kinds, across characters of two halves, after a pair whose second character
// takes two halves, where Qt's own composition stumbles); a run of more than
// thirty marks is composed as Unicode's stream-safe form composes it, and a
// reader that stops early composes little more than it read.  The whole is
// composed by the tests' own composition, apart from Qt's.
#include "core/Composicion.h"
#include "tests/support/Compuestos.h"

#include <gtest/gtest.h>
#include <QList>

#include <random>
#include <string>
#include <vector>

namespace {

QString Compuesto(QStringView texto)
{
    QString todo;
    texto::Composicion composicion(texto);
    for (QString trozo = composicion.Siguiente(); !trozo.isEmpty(); trozo = composicion.Siguiente())
        todo += trozo;
    return todo;
}

// The characters a random text is drawn from, found once in Qt's tables.
struct Caracteres
{
    std::vector<char32_t> marcas;     // of a combining class
    std::vector<char32_t> signos;     // marks of none (vowel signs, U+0B3E)
    std::vector<char32_t> dobles;     // made of marks or of vowel signs (U+0B4B,
                                      // U+0F73, U+0344), and what they are made of
    std::vector<char32_t> deMarcas;   // made of marks (U+0344, U+0F73)
    std::vector<char32_t> compuestos; // made of a letter and more (U+00E1, U+212B)
    std::vector<char32_t> lejanos;    // beyond 16 bits
};

bool EsSigno(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

const Caracteres &Todos()
{
    static const Caracteres todos = [] {
        Caracteres t;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::combiningClass(c) != 0)
                t.marcas.push_back(c);
            else if (EsSigno(c))
                t.signos.push_back(c);
            if (c > 0xffff && QChar::category(c) != QChar::Other_NotAssigned)
                t.lejanos.push_back(c);
            if (QChar::decompositionTag(c) != QChar::Canonical || (c >= 0xac00 && c <= 0xd7a3))
                continue;
            const QList<uint> partes = QChar::decomposition(c).toUcs4();
            if (QChar::combiningClass(partes.front()) != 0)
                t.deMarcas.push_back(c);
            if (EsSigno(partes.front())) {
                t.dobles.push_back(c);
                t.dobles.insert(t.dobles.end(), partes.cbegin(), partes.cend());
            } else {
                t.compuestos.push_back(c);
            }
        }
        return t;
    }();
    return todos;
}

// A random text: letters, syllables, Hangul letters, characters beyond 16
// bits and composed ones, each followed by a run of marks, now and then one
// of more than thirty.  A few characters that compose with each other come
// more often than the draw from thousands would bring them.
QString Azar(std::mt19937 &azar, qsizetype largo)
{
    static const QList<QString> frecuentes{
        QStringLiteral("a"),
        QStringLiteral("N"),
        QStringLiteral(" "),
        QStringLiteral("\u00e1"),         // á, composed
        QStringLiteral("\u0301"),         // acute
        QStringLiteral("\u0323"),         // dot below
        QStringLiteral("\u0303"),         // tilde
        QStringLiteral("\u031b"),         // horn
        QStringLiteral("\u0345"),         // Greek ypogegrammeni
        QStringLiteral("\u03b1"),         // α
        QStringLiteral("\u0f71"),         // Tibetan vowel signs
        QStringLiteral("\u0f73"),         //   (one made of two marks)
        QStringLiteral("\u0b47"),         // Oriya vowel signs that compose
        QStringLiteral("\u0b3e"),         //   with each other
        QString::fromUcs4(U"\U00011347"), // Grantha vowel signs that compose,
        QString::fromUcs4(U"\U0001133e"), //   both of two halves
        QString::fromUcs4(U"\U0001D165"), // a musical stem, a mark...
        QString::fromUcs4(U"\U0001D16E"), // ...and another
    };
    const Caracteres &todos = Todos();
    const auto numero = [&azar](int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    const auto uno = [&numero](const std::vector<char32_t> &de) {
        const char32_t c = de.at(numero(0, int(de.size()) - 1));
        return QString::fromUcs4(&c, 1);
    };
    QString t;
    while (t.size() < largo) {
        switch (numero(0, 6)) {
        case 0:
        case 1:
            t += frecuentes.at(numero(0, int(frecuentes.size()) - 1));
            break;
        case 2:
            t += uno(todos.compuestos);
            break;
        case 3:
            t += uno(todos.dobles);
            break;
        case 4: { // a Hangul letter: leading, vowel or trailing
            const char32_t jamo[] = {char32_t(0x1100 + numero(0, 18)),
                                     char32_t(0x1161 + numero(0, 20)),
                                     char32_t(0x11a8 + numero(0, 26))};
            t += QString::fromUcs4(&jamo[numero(0, 2)], 1);
            break;
        }
        case 5: {
            const char32_t silaba = 0xac00 + numero(0, 11171);
            t += QString::fromUcs4(&silaba, 1);
            break;
        }
        default:
            t += uno(todos.lejanos);
        }
        // The run: mostly short and of every kind of mark; one in twenty
        // long, of marks of a combining class and a few made of marks.
        const int n = numero(0, 19);
        if (n == 19) {
            for (int i = numero(25, 70); i > 0; --i)
                t += uno(numero(0, 7) == 0 ? todos.deMarcas : todos.marcas);
            continue;
        }
        for (int i = n < 14 ? numero(0, 3) : numero(4, 15); i > 0; --i) {
            switch (numero(0, 9)) {
            case 0:
                t += frecuentes.at(numero(0, int(frecuentes.size()) - 1));
                break;
            case 1:
                t += uno(todos.dobles);
                break;
            case 2:
                t += uno(todos.signos);
                break;
            default:
                t += uno(todos.marcas);
            }
        }
    }
    return t;
}

// Where two texts part, in character codes: the ten characters of each from
// the first that differs (shown as text, marks in another order look alike).
std::string DondeDifieren(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    qsizetype i = 0;
    while (i < x.size() && i < y.size() && x.at(i) == y.at(i))
        ++i;
    const auto codigos = [i](const QList<uint> &t) {
        QString r;
        for (const uint c : t.mid(i, 10))
            r += QStringLiteral(" U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
        return r.toStdString();
    };
    return "from character " + std::to_string(i) + ":" + codigos(x) + "\n   vs:" + codigos(y);
}

TEST(Composicion, ThePiecesPutTogetherAreTheTextComposedWhole)
{
    constexpr unsigned semilla = 20051231;
    std::mt19937 azar(semilla);
    int largas = 0;
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const QString texto = Azar(azar, 50 + vuelta * 7);
        if (prueba::MarcasSeguidas(texto) > 30)
            ++largas;
        const QString compuesto = Compuesto(texto);
        const QString esperado = prueba::CompuestoSeguro(texto);
        ASSERT_TRUE(compuesto == esperado) << "seed " << semilla << ", round " << vuelta << ", "
                                           << DondeDifieren(compuesto, esperado);
    }
    // The draw reaches runs of more than thirty marks.
    EXPECT_GE(largas, 10);
    // Hangul letters across a piece's end compose into their syllables.
    QString hangul;
    for (int i = 0; i < 1000; ++i)
        hangul += QStringLiteral("\u1112\u1161\u11ab");
    EXPECT_EQ(Compuesto(hangul), QString(1000, QChar(0xd55c)));
}

TEST(Composicion, WhatFollowsAPairWhoseSecondTakesTwoHalvesStillComposes)
{
    // A Grantha vowel sign (U+1134B) made of two characters of two halves;
    // after it, a letter and its accent, and two Oriya vowel signs, compose.
    const struct
    {
        QString texto, compuesto;
    } casos[] = {
        {QString::fromUcs4(U"\u0301\U0001134B\u00e1"), QString::fromUcs4(U"\u0301\U0001134B\u00e1")},
        {QString::fromUcs4(U"\U00011347\U0001133Ea\u0301"), QString::fromUcs4(U"\U0001134B\u00e1")},
        {QString::fromUcs4(U"\U00011347\U0001133E\u0b47\u0b3e"),
         QString::fromUcs4(U"\U0001134B\u0b4b")},
        {QString::fromUcs4(U"\U00011347\U0001133E\U00011347\U0001133E\U00011347\U00011357"),
         QString::fromUcs4(U"\U0001134B\U0001134B\U0001134C")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Compuesto(c.texto), c.compuesto);
}

TEST(Composicion, ARunOfMoreThanThirtyMarksIsComposedThirtyAtATime)
{
    QString texto = QStringLiteral("a");
    for (int i = 0; i < 100; ++i)
        texto += QStringLiteral("\u0301\u0323");
    // Stream-safe: a mark that combines with nothing after every thirty.
    QString seguro = QStringLiteral("a");
    for (int i = 0; i < 200; ++i) {
        if (i > 0 && i % 30 == 0)
            seguro += QChar(0x034f);
        seguro += texto.at(1 + i);
    }
    EXPECT_EQ(Compuesto(texto),
              seguro.normalized(QString::NormalizationForm_C).remove(QChar(0x034f)));
    EXPECT_EQ(Compuesto(texto).size(), texto.size() - 1); // a and a dot: one letter
}

TEST(Composicion, AReaderThatStopsEarlyComposesLittleMoreThanItRead)
{
    // Ten million marks behind a letter: the first piece holds the letter
    // and thirty of them.
    QString marcas(10'000'000, QChar(0x0301));
    marcas.prepend(QLatin1Char('e'));
    texto::Composicion composicion(marcas);
    const QString primero = composicion.Siguiente();
    EXPECT_EQ(primero, QStringLiteral("\u00e9") + QString(29, QChar(0x0301)));
    int leidos = 0;
    texto::RecorreCompuesto(marcas, [&leidos](char32_t) { return ++leidos < 5; });
    EXPECT_EQ(leidos, 5);
    EXPECT_EQ(Compuesto(QString()), QString());
}

} // namespace
