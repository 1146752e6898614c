// The change a reader is told of a box's text, from the text it knew to the
// text the box shows, widened to every place the box said an edit touched.
#include "platform/CambioDeTexto.h"

#include <gtest/gtest.h>

using accesible::Diferencia;
using accesible::Pista;

TEST(CambioDeTexto, IsWhatGoesAndComesBetweenWhatBothTextsShare)
{
    const struct
    {
        const char16_t *antes;
        const char16_t *ahora;
        QList<Pista> pistas;
        int donde;
        const char16_t *quitado;
        const char16_t *puesto;
    } casos[] = {
        {u"1,667", u"1,667", {}, 5, u"", u""},           // nothing changed
        {u"12", u"123", {}, 2, u"", u"3"},               // a key at the end
        {u"1,667", u"12,345", {}, 1, u",667", u"2,345"}, // a write by the program
        {u"(300)", u"300", {}, 0, u"(300)", u"300"},     // neither end shared
        {u"11", u"111", {{1, 0, 1}}, 1, u"", u"1"},      // a key where it went in
        {u"2500", u"2", {{0, 0, 1}}, 0, u"2500", u"2"},  // typed over the selection
        // A mask's key replaces a place, the same digit too; Backspace frees
        // one.  The box reports an insert and a removal: the two texts have
        // one length, so as many go as come.
        {u"03/12/1999", u"03/12/1999", {{0, 0, 1}}, 0, u"0", u"0"},
        {u"03/12/1999", u"_3/12/1999", {{0, 1, 0}}, 0, u"0", u"_"},
        {u"ab", u"ab", {{5, 3, 3}}, 2, u"", u""}, // a hint past the text touches nothing
        {u"A\U0001F600B", u"A\U0001F601B", {}, 1, u"\U0001F600", u"\U0001F601"}, // two halves whole
        {u"\U0001F600", u"\U0001F600x", {}, 2, u"", u"x"},
        // What both begin with and what both end with overlap: told once.
        {u"100", u"1000", {}, 3, u"", u"0"},
        {u"10", u"1010", {}, 2, u"", u"10"},
        {u"1010", u"10", {}, 2, u"10", u""},
        // Two characters that share their second half: each told whole.
        {u"x\U0001F600", u"x\U00010600", {}, 1, u"\U0001F600", u"\U00010600"},
    };
    for (const auto &c : casos) {
        const QString antes = QString::fromUtf16(c.antes);
        const QString ahora = QString::fromUtf16(c.ahora);
        const auto d = Diferencia(antes, ahora, c.pistas);
        SCOPED_TRACE(antes.toStdString() + " -> " + ahora.toStdString());
        EXPECT_EQ(d.donde, c.donde);
        EXPECT_EQ(d.quitado, QString::fromUtf16(c.quitado));
        EXPECT_EQ(d.puesto, QString::fromUtf16(c.puesto));
        // A reader that applies it has the new text.
        EXPECT_EQ(QString(antes).replace(d.donde, d.quitado.size(), d.puesto), ahora);
    }
}
