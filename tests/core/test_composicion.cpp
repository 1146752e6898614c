// A text's composed form brought a piece at a time: put together, the pieces
// are the text composed whole, wherever they end (before Hangul letters that
// still compose with the syllable before them, within accents of several
// kinds, across characters of two halves); a run of more than thirty marks is
// composed as Unicode's stream-safe form composes it, and a reader that stops
// early composes little more than it read.
#include "core/Composicion.h"

#include <gtest/gtest.h>
#include <QList>

#include <random>

namespace {

QString Compuesto(QStringView texto)
{
    QString todo;
    texto::Composicion composicion(texto);
    for (QString trozo = composicion.Siguiente(); !trozo.isEmpty(); trozo = composicion.Siguiente())
        todo += trozo;
    return todo;
}

// Random texts of the characters that compose, in runs of at most `marcas`
// marks in a row.
QString Azar(std::mt19937 &azar, qsizetype largo, int marcas)
{
    static const QList<QString> piezas{
        QStringLiteral("a"),
        QStringLiteral("N"),
        QStringLiteral("7"),
        QStringLiteral(" "),
        QStringLiteral("\u00e1"),         // á, composed
        QStringLiteral("\u0301"),         // acute
        QStringLiteral("\u0323"),         // dot below
        QStringLiteral("\u0303"),         // tilde
        QStringLiteral("\u031b"),         // horn
        QStringLiteral("\u0345"),         // Greek ypogegrammeni
        QStringLiteral("\u03b1"),         // α
        QStringLiteral("\u1100"),         // Hangul leading consonant
        QStringLiteral("\u1161"),         // Hangul vowel
        QStringLiteral("\u11a8"),         // Hangul trailing consonant
        QStringLiteral("\uac00"),         // 가, a syllable
        QStringLiteral("\u0f71"),         // Tibetan vowel signs
        QStringLiteral("\u0f73"),         // one that decomposes into marks
        QStringLiteral("\u0b47"),         // Oriya vowel signs that compose
        QStringLiteral("\u0b3e"),         //   with each other
        QString::fromUcs4(U"\U0001D7D9"), // a character of two halves
        QString::fromUcs4(U"\U0001D165"), // a musical stem, a starter...
        QString::fromUcs4(U"\U0001D16E"), // ...and a mark of two halves
    };
    std::uniform_int_distribution<int> cual(0, int(piezas.size()) - 1);
    QString t;
    int seguidas = 0;
    while (t.size() < largo) {
        const QString &p = piezas.at(cual(azar));
        const bool marca = QChar::combiningClass(texto::CaracterEn(p, 0).codigo) != 0;
        if (marca && ++seguidas > marcas)
            continue;
        if (!marca)
            seguidas = 0;
        t += p;
    }
    return t;
}

TEST(Composicion, ThePiecesPutTogetherAreTheTextComposedWhole)
{
    std::mt19937 azar(20051231);
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const QString texto = Azar(azar, 50 + vuelta * 7, 30);
        ASSERT_EQ(Compuesto(texto), texto.normalized(QString::NormalizationForm_C))
            << "round " << vuelta;
    }
    // Hangul letters across a piece's end compose into their syllables.
    QString hangul;
    for (int i = 0; i < 1000; ++i)
        hangul += QStringLiteral("\u1112\u1161\u11ab");
    EXPECT_EQ(Compuesto(hangul), QString(1000, QChar(0xd55c)));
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
