// The calculation chain on bare boxes: the derived boxes, the UIT scale and
// caps, the floors, the balance, propagation and the guards of boxes 200 and
// 201.  The form's own tests type the same amounts through key events.
#include "core/Globales.h"
#include "declaration/Calculo0782.h"
#include "declaration/Entrada0782.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace {

struct Cadena : ::testing::Test
{
    Casillero cajas;
    EntornoBasico entorno{cajas};
    std::unique_ptr<Calculo0782> calculo;

    void SetUp() override
    {
        gsUIT = QStringLiteral("3300");
        for (int c : entrada::CasillasDelFormulario())
            cajas.Define(c);
        calculo = std::make_unique<Calculo0782>(cajas, entorno);
    }
    void TearDown() override { gsUIT.clear(); }

    QString T(int c) const { return cajas.Texto(c); }
    void F(int c, const char *t) { cajas.FijaTexto(c, QString::fromUtf8(t)); }
};

} // namespace

TEST_F(Cadena, SecondCategoryRunsDownToTheTaxAndTheBalance)
{
    F(105, "100000");
    EXPECT_EQ(T(504), "100,000");
    EXPECT_EQ(T(505), "(10,000)");
    EXPECT_EQ(T(506), "90,000");
    EXPECT_EQ(T(113), "90,000");
    EXPECT_EQ(T(514), "90,000");
    EXPECT_EQ(T(518), "90,000");
    EXPECT_EQ(T(513), "90,000");
    EXPECT_EQ(T(528), "90,000");
    EXPECT_EQ(T(515), "90,000");
    // 27 UIT at 15 %, the rest at 21 %.
    EXPECT_EQ(T(120), "13,554");
    EXPECT_EQ(T(516), "13,554");
    EXPECT_EQ(T(141), "0");
    EXPECT_EQ(T(142), "13,554");
    EXPECT_EQ(T(146), "13,554");
    EXPECT_TRUE(entorno.modificado);

    // Clearing the only input blanks every box that depended on it alone.
    F(105, "");
    for (int c : {504, 505, 506, 113, 514, 513, 528, 515, 120, 516, 141, 142, 146})
        EXPECT_EQ(T(c), "") << c;
}

TEST_F(Cadena, TaxScaleBracketsAndTheirBounds)
{
    const struct
    {
        double renta;
        double impuesto;
    } casos[] = {
        {0, 0},
        {1030, 154.5},
        {89100, 13365},                 // 27 UIT: still 15 %
        {89101, 13365 + 0.21},          // just above: 21 %
        {178200, 13365 + 89100 * 0.21}, // 54 UIT: still 21 %
        {178201, 13365 + 18711 + 0.30}, // just above: 30 %
        {-1000, -150},                  // no floor: first bracket
    };
    for (const auto &c : casos)
        EXPECT_NEAR(Calculo0782::Impuesto(c.renta, 3300), c.impuesto, 1e-6) << c.renta;
}

TEST_F(Cadena, TaxIsRoundedHalfAwayFromZero)
{
    const struct
    {
        const char *renta;
        const char *impuesto;
    } casos[] = {{"1030", "155"},
                 {"1010", "152"},
                 {"1020", "153"},
                 {"89100", "13,365"},
                 {"89101", "13,365"},
                 {"89103", "13,366"}};
    for (const auto &c : casos) {
        F(116, c.renta);
        EXPECT_EQ(T(120), QString::fromUtf8(c.impuesto)) << c.renta;
    }
}

TEST_F(Cadena, DeductionOfIndividualWorkIsCappedAt24Uit)
{
    // 24 UIT = 79,200: 20 % of 396,000 is exactly the cap.
    const struct
    {
        const char *b107;
        const char *b507;
        const char *b508;
    } casos[] = {
        {"395995", "(79,199)", "316,796"}, // 79,199 exactly
        {"396000", "(79,200)", "316,800"},
        {"396005", "(79,200)", "316,805"}, // 79,201 would exceed the cap
        {"5", "(1)", "4"},
        {"1", "(0)", "1"},
    };
    for (const auto &c : casos) {
        F(107, c.b107);
        EXPECT_EQ(T(507), QString::fromUtf8(c.b507)) << c.b107;
        EXPECT_EQ(T(508), QString::fromUtf8(c.b508)) << c.b107;
    }
}

TEST_F(Cadena, SevenUitDeductionAndItsBounds)
{
    // 7 UIT = 23,100.
    const struct
    {
        const char *b111;
        const char *b110;
        const char *b511;
        const char *b512;
    } casos[] = {
        {"23099", "", "(23,099)", "0"},
        {"23100", "", "(23,100)", "0"},
        {"23101", "", "(23,100)", "1"},
        {"", "500", "500", "(1,000)"}, // a negative 510 gives a positive 511
    };
    for (const auto &c : casos) {
        F(110, c.b110);
        F(111, c.b111);
        EXPECT_EQ(T(511), QString::fromUtf8(c.b511)) << c.b111 << "/" << c.b110;
        EXPECT_EQ(T(512), QString::fromUtf8(c.b512)) << c.b111 << "/" << c.b110;
    }
}

TEST_F(Cadena, FloorsOf528And516And146)
{
    F(105, "1000"); // 113 = 900
    F(523, "2000"); // 513 = -1,100
    EXPECT_EQ(T(513), "(1,100)");
    EXPECT_EQ(T(528), "0");
    EXPECT_EQ(T(515), "0");
    F(117, "500");
    EXPECT_EQ(T(515), "(500)"); // 515 has no floor once 117 holds an amount
    EXPECT_EQ(T(120), "(75)");
    EXPECT_EQ(T(516), "0");

    F(523, "");
    F(117, "");
    F(144, "1000");
    EXPECT_EQ(T(146), "0");
    F(145, "800"); // 135 - 1,000 + 800
    EXPECT_EQ(T(146), "0");
    F(145, "900");
    EXPECT_EQ(T(146), "35");
}

TEST_F(Cadena, BalanceInFavourAndAgainstEnablesBox140)
{
    F(116, "10000"); // tax 1,500
    EXPECT_EQ(T(142), "1,500");
    EXPECT_FALSE(cajas.Habilitada(140));

    F(125, "1500"); // credits equal to the tax: both 0
    EXPECT_EQ(T(141), "0");
    EXPECT_EQ(T(142), "0");
    EXPECT_FALSE(cajas.Habilitada(140));
    EXPECT_FALSE(cajas.Habilitada(145));

    F(128, "700"); // in the taxpayer's favour
    EXPECT_EQ(T(141), "(700)");
    EXPECT_EQ(T(142), "0");
    EXPECT_TRUE(cajas.Habilitada(140));
    EXPECT_FALSE(cajas.Habilitada(145));
    F(140, "1"); // the indicator chosen

    F(128, "");
    F(125, "1000"); // owed again: 140 cleared and disabled, 145 open
    EXPECT_EQ(T(142), "500");
    EXPECT_EQ(T(140), "");
    EXPECT_FALSE(cajas.Habilitada(140));
    EXPECT_TRUE(cajas.Habilitada(145));
}

TEST_F(Cadena, Guard200RecomputesOnlyTheFirstChangeSinceFocus)
{
    F(535, "100");
    F(536, "250");
    EXPECT_EQ(T(200), "350");
    // A direct change, first since a box got the focus: the lines win.
    calculo->ReiniciaContadores();
    F(200, "");
    EXPECT_EQ(T(200), "350");
    // Once recomputed, the next direct change is again the first one.
    F(200, "35");
    EXPECT_EQ(T(200), "350");
    EXPECT_EQ(T(518), "350");
    // After other boxes changed, a change of box 200 is left alone.
    F(203, "1");
    F(200, "9");
    EXPECT_EQ(T(200), "9");
    // The total income of the year follows box 200 whatever wrote it.
    EXPECT_EQ(T(518), "10");
}

TEST_F(Cadena, LinesOf200And201)
{
    F(535, "100");
    F(539, "-500");
    EXPECT_EQ(T(200), "0");
    F(539, "");
    F(535, "");
    EXPECT_EQ(T(200), "");
    F(531, "40");
    F(540, "2");
    EXPECT_EQ(T(201), "42");
    EXPECT_EQ(T(518), "42");
}

TEST_F(Cadena, CountersSaturateInsteadOfWrapping)
{
    // 40,000 changes without a focus: the counters stay at 2 or more, so the
    // guarded total is never recomputed by accident.
    F(535, "100");
    for (int i = 0; i < 40000; ++i)
        F(524, i % 2 ? "1" : "2"); // a box that starts nothing
    EXPECT_EQ(calculo->ContadorCambios200(), 32767);
    EXPECT_EQ(calculo->ContadorCambios201(), 32767);
    F(200, "7");
    EXPECT_EQ(T(200), "7");
}

TEST_F(Cadena, LossesOfFormerYearsFollowTheEditedFlag)
{
    F(525, "1000");
    F(555, "500");
    calculo->Calcular115();
    EXPECT_EQ(T(115), "1500");
    entorno.deduccionEditada = true;
    calculo->Calcular115();
    EXPECT_EQ(T(115), "(1,500)");
    for (int c : {525, 555})
        F(c, "");
    calculo->Calcular115();
    EXPECT_EQ(T(115), "");
}

// What an annex window asks for after writing a box's lines: the box's total
// and the boxes below it, even when no change of the lines ran them (the
// guard's counter is past 1, or the form is loading).
TEST_F(Cadena, RecalculaRunsWhatFollowsABoxWhateverTheCountersAndTheLoading)
{
    entorno.cargando = true;
    F(116, "10000");
    F(535, "100");
    F(536, "250");
    F(525, "1000");
    ASSERT_GE(calculo->ContadorCambios200(), 2);
    ASSERT_EQ(T(200), "");
    calculo->Recalcula(200);
    EXPECT_EQ(T(200), "350");
    EXPECT_EQ(T(518), "10,350");
    calculo->Recalcula(115);
    EXPECT_EQ(T(115), "1000");
    EXPECT_EQ(T(528), "9,000");
    EXPECT_EQ(T(515), "9,000");
    // Any other box: the calculations its change runs.
    F(105, "5000");
    calculo->Recalcula(105);
    EXPECT_EQ(T(504), "5,000");
    EXPECT_EQ(T(113), "4,500");
}

TEST_F(Cadena, PatrimonialTotalAndTheAmountToPay)
{
    F(840, "1000");
    F(852, "234");
    EXPECT_EQ(entorno.totalPatrimonial, "1,234");
    F(853, "99999"); // not part of the total
    EXPECT_EQ(entorno.totalPatrimonial, "1,234");
    F(841, "-5000");
    EXPECT_EQ(entorno.totalPatrimonial, "-3766");

    F(180, "1500");
    EXPECT_EQ(entorno.importe, "1,500");
    F(180, "");
    EXPECT_EQ(entorno.importe, "");
}

TEST_F(Cadena, NothingRecomputesWhileLoading)
{
    entorno.cargando = true;
    F(105, "1000");
    EXPECT_EQ(T(504), "");
    EXPECT_TRUE(entorno.modificado);
}

TEST_F(Cadena, WithoutUitNoCapNoScaleIsComputed)
{
    gsUIT.clear();
    F(107, "1000");
    F(116, "1000");
    EXPECT_EQ(T(507), "");
    EXPECT_EQ(T(511), "");
    EXPECT_EQ(T(120), "");
    EXPECT_EQ(T(508), "1,000"); // the boxes that need no UIT still follow
}

TEST(Forma, DisplayFormOfAComputedAmount)
{
    const struct
    {
        int box;
        const char *in;
        const char *out;
    } casos[] = {
        {501, "", ""},
        {501, "abc", ""},
        {501, "-5", "(5)"},
        {501, "1234.5", "1,235"},
        {501, "-0.2", "(0)"},
        {501, "0", "0"},
        {501, "(1,234)", "(1,234)"},
        {501, "1,234", "1,234"},
        {501, "-2.5", "(3)"},
        {501, "2.5", "3"},
        {876, "abc", "abc"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Calculo0782::TextoForma(c.box, QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
}
