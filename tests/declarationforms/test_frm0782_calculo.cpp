// The calculation chain driven by typing into the boxes of the form, and by
// the totals that the annex windows write into the assistant boxes.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "platform/forms/FormaDePagoVUK.h"

#include <QRadioButton>

using Calculo = FormularioDePrueba;

TEST_F(Calculo, TypingBox105RunsTheWholeChain)
{
    Teclea(105, QStringLiteral("100000"));
    EXPECT_EQ(T(105), "100,000");
    // clang-format off
    const QList<QPair<int, const char *>> esperado = {
        {504, "100,000"}, {505, "(10,000)"}, {506, "90,000"}, {113, "90,000"}, {514, "90,000"},
        {518, "90,000"},  {513, "90,000"},   {528, "90,000"}, {515, "90,000"}, {120, "13,554"},
        {516, "13,554"},  {141, "0"},        {142, "13,554"}, {146, "13,554"}};
    // clang-format on
    for (const auto &[c, t] : esperado)
        EXPECT_EQ(T(c), QString::fromUtf8(t)) << c;
    EXPECT_TRUE(forma->Modificado);
}

TEST_F(Calculo, UitBracketsAtTheirExactBounds)
{
    // Box 116 alone makes the taxable income (515).  UIT 3,300: 27 UIT is
    // 89,100 and 54 UIT 178,200; each bound belongs to the lower bracket.
    const struct
    {
        const char *renta;
        const char *impuesto;
    } casos[] = {
        {"89099", "13,365"},  // 13,364.85
        {"89100", "13,365"},  // 15 % of the bound
        {"89110", "13,367"},  // 13,365 + 10 x 21 % = 13,367.1
        {"178200", "32,076"}, // 13,365 + 18,711
        {"178210", "32,079"}, // + 10 x 30 %
        {"1000000", "278,616"},
    };
    for (const auto &c : casos) {
        Teclea(116, QString::fromLatin1(c.renta));
        EXPECT_EQ(T(120), QString::fromUtf8(c.impuesto)) << c.renta;
    }
}

TEST_F(Calculo, CapsAtAndAroundTheirLimits)
{
    // 24 UIT = 79,200 caps the deduction of box 507 (20 % of box 107).
    const struct
    {
        const char *total107;
        const char *b507;
        const char *b508;
    } casos507[] = {{"395,995", "(79,199)", "316,796"},
                    {"396,000", "(79,200)", "316,800"},
                    {"396,010", "(79,200)", "316,810"}};
    for (const auto &c : casos507) {
        AbreCon(107, QString::fromLatin1(c.total107));
        EXPECT_EQ(T(507), QString::fromUtf8(c.b507)) << c.total107;
        EXPECT_EQ(T(508), QString::fromUtf8(c.b508)) << c.total107;
    }
    AbreCon(107, QString());
    // 7 UIT = 23,100 caps box 511.
    const struct
    {
        const char *total111;
        const char *b511;
        const char *b512;
    } casos511[] = {{"23099", "(23,099)", "0"},
                    {"23100", "(23,100)", "0"},
                    {"23101", "(23,100)", "1"}};
    for (const auto &c : casos511) {
        AbreCon(111, QString::fromLatin1(c.total111));
        EXPECT_EQ(T(511), QString::fromUtf8(c.b511)) << c.total111;
        EXPECT_EQ(T(512), QString::fromUtf8(c.b512)) << c.total111;
    }
}

TEST_F(Calculo, HalvesAreRoundedAwayFromZero)
{
    // 10 % of 25 is 2.5: shown (3), and box 506 reads it as 3.  To even it
    // would have been 2.
    Teclea(105, QStringLiteral("25"));
    EXPECT_EQ(T(505), "(3)");
    EXPECT_EQ(T(506), "22");
    // A tax of 154.5 shows 155; a negative one of -154.5 shows (155).
    Teclea(105, QString());
    Teclea(116, QStringLiteral("1030"));
    EXPECT_EQ(T(120), "155");
    Teclea(116, QString());
    AbreCon(117, QStringLiteral("1,030"));
    EXPECT_EQ(T(515), "(1,030)");
    EXPECT_EQ(T(120), "(155)");
}

TEST_F(Calculo, BalanceAgainstAndInTheTaxpayersFavour)
{
    Teclea(116, QStringLiteral("10000")); // tax 1,500
    EXPECT_EQ(T(142), "1,500");
    EXPECT_EQ(T(141), "0");
    EXPECT_FALSE(Habilitada(140));

    Teclea(125, QStringLiteral("1500")); // credits equal to the tax
    EXPECT_EQ(T(125), "(1,500)");
    EXPECT_EQ(T(141), "0");
    EXPECT_EQ(T(142), "0");
    EXPECT_FALSE(Habilitada(140));

    Teclea(133, QStringLiteral("700")); // now in the taxpayer's favour
    EXPECT_EQ(T(141), "(700)");
    EXPECT_EQ(T(142), "0");
    EXPECT_TRUE(Habilitada(140));
    EXPECT_FALSE(Habilitada(145));

    Teclea(133, QString());
    Teclea(125, QStringLiteral("1000")); // owed again
    EXPECT_EQ(T(142), "500");
    EXPECT_FALSE(Habilitada(140));
    EXPECT_TRUE(Habilitada(145));
    Teclea(144, QStringLiteral("200"));
    Teclea(145, QStringLiteral("50"));
    EXPECT_EQ(T(146), "350");
    EXPECT_EQ(Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1")->importe(), "");
    Teclea(180, QStringLiteral("350"));
    EXPECT_EQ(Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1")->importe(), "350");
}

TEST_F(Calculo, Floors)
{
    Teclea(105, QStringLiteral("1000")); // 113 = 900
    Teclea(523, QStringLiteral("2000"));
    EXPECT_EQ(T(513), "(1,100)");
    EXPECT_EQ(T(528), "0"); // 528 never below 0
    Teclea(144, QStringLiteral("9000"));
    EXPECT_EQ(T(146), "0"); // nor 146
    AbreCon(122, QStringLiteral("500"));
    EXPECT_EQ(T(516), "0"); // nor 516
}

TEST_F(Calculo, Guard200And201RestoreTheirTotalsFromTheLines)
{
    Control<QRadioButton>(forma, "optExonera", 1)->click();
    // The breakdown of box 200 writes its lines and recomputes the total and
    // the year's income, as its window does.
    asistentes << 200;
    Frm0782::RegistraAsistente(200, [](DeclaracionParaAnexos &f, int) {
        f.Escribe(535, QStringLiteral("100"));
        f.Escribe(536, QStringLiteral("250"));
        f.Recalcula(200);
    });
    CajaValor *caja = Enfoca(200);
    QTest::keyClick(caja, Qt::Key_5);
    EXPECT_EQ(T(200), "350");
    EXPECT_EQ(T(518), "350");
    // Deleting in the box (with the focus) puts the sum back, every time.
    caja->setCursorPosition(3);
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(T(200), "350");
    caja->setCursorPosition(0);
    QTest::keyClick(caja, Qt::Key_Delete);
    EXPECT_EQ(T(200), "350");
    EXPECT_EQ(T(518), "350");
    Sale();

    Control<QRadioButton>(forma, "optInafecta", 1)->click();
    forma->TxtValor(531)->setText(QStringLiteral("40"));
    EXPECT_EQ(T(201), "40");
    EXPECT_EQ(T(518), "390");
}

TEST_F(Calculo, SameTextTwiceRaisesOneChange)
{
    QSignalSpy spy(&forma->Casillas(), &Casillero::cambio);
    forma->TxtValor(203)->setText(QStringLiteral("5"));
    forma->TxtValor(203)->setText(QStringLiteral("5"));
    forma->Casillas().FijaTexto(203, QStringLiteral("5"));
    int veces203 = 0;
    for (const auto &args : spy)
        veces203 += args.at(0).toInt() == 203;
    EXPECT_EQ(veces203, 1);
    EXPECT_EQ(T(518), "5");
}
