// The box texts: change notification and the whole value of a box.
#include "declaration/Casillero.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

TEST(Casillero, ChangeFiresOnlyOnRealChanges)
{
    Casillero c;
    c.Define(105);
    QSignalSpy spy(&c, &Casillero::cambio);
    c.FijaTexto(105, "1000");
    c.FijaTexto(105, "1000"); // the same text again: nothing
    c.FijaTexto(105, "1,000");
    c.FijaTexto(105, "");
    c.FijaTexto(999, "5"); // not a box
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 105);
    EXPECT_TRUE(c.Vacio(105));
    EXPECT_FALSE(c.Existe(999));
}

TEST(Casillero, ValeReadsTheWholeAmount)
{
    const struct
    {
        int box;
        const char *text;
        double value;
    } cases[] = {
        {105, "", 0},
        {105, "   ", 0},
        {105, "1,234,567", 1234567},
        {105, "(1,234)", -1234}, // parentheses read negative
        {110, "(1,234)", 1234},  // a deduction box: absolute value
        {110, "-50", 50},
        {105, "2.5", 3}, // halves away from zero
        {105, "-2.5", -3},
        {105, "2.4999", 2},
        {105, "12abc", 12}, // not a number: its leading digits
        {105, "abc", 0},
        {105, "999999999999999", 999999999999999.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Casillero::ValorDeTexto(c.box, QString::fromUtf8(c.text)), c.value)
            << c.box << " " << c.text;
}
