// The payment forms each box accepts and the amounts the payment windows
// derive.
#include "annexes/payments/PagosDirectos.h"

#include <gtest/gtest.h>

namespace {

// The accepted list is compared whole, so the order and count that FormulariosAceptados returns
// matter, not just membership; box 107's empty string splits with SkipEmptyParts into an empty
// list, so that box must accept no form at all.
TEST(PagosDirectos, EachBoxAcceptsItsOwnPaymentForms)
{
    struct Caso
    {
        const char *casilla;
        const char *aceptados;
        const char *rechazados;
    };
    // The forms one box accepts and a neighbour's that it refuses.
    const Caso casos[] = {
        {"100", "8390 4819 7149 5294 7436 4307 6378 5941 8057", "0931 6805 0948 0985 931 0000 8391"},
        {"529", "4819 7149 8057 5294 7436 4307 6378 6805 0931", "8390 5941 0948 931 0000"},
        {"127", "0948 0985 4819 8057 5294 7436 4307 6378 6805 0931 7149", "8390 5941 948 0000"},
        {"107", "", "4819 0948"},
    };
    for (const Caso &c : casos) {
        const QString casilla = QString::fromLatin1(c.casilla);
        const QStringList aceptados
            = QString::fromLatin1(c.aceptados).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(pagos::FormulariosAceptados(casilla), aceptados) << c.casilla;
        // Each accepted form is also passed with a blank on each side, so FormularioAceptado has
        // to accept a padded form as well as a bare one.
        for (const QString &f : aceptados)
            EXPECT_TRUE(pagos::FormularioAceptado(casilla, " " + f + " "))
                << c.casilla << " " << f.toStdString();
        // Three-digit forms such as "931" and "948" are refused where "0931" and "0948" are
        // accepted, so leading zeros are not added or ignored.
        for (const QString &f : QString::fromLatin1(c.rechazados).split(' '))
            EXPECT_FALSE(pagos::FormularioAceptado(casilla, f))
                << c.casilla << " " << f.toStdString();
    }
    // Unlike FormularioAceptado, the credit check takes both the four-digit and the three-digit
    // spellings of 0948 and 0985, while "9480" still fails, so it is no substring match.
    for (const char *f : {"0948", "0985", "948", "985"})
        EXPECT_TRUE(pagos::FormularioConCreditos(QString::fromLatin1(f))) << f;
    for (const char *f : {"4307", "9480", "", "0931"})
        EXPECT_FALSE(pagos::FormularioConCreditos(QString::fromLatin1(f))) << f;
}

TEST(PagosDirectos, DerivedAmountsAndStoredForms)
{
    EXPECT_EQ(pagos::PeriodoGuardado("03/2005"), "200503");
    EXPECT_EQ(pagos::PeriodoMostrado("200503"), "03/2005");
    // With the second argument true the stored period is read month first, "MMYYYY" instead of
    // "YYYYMM".
    EXPECT_EQ(pagos::PeriodoMostrado("032005", true), "03/2005");
    EXPECT_EQ(pagos::MontoGuardado("1,234.5"), "1234.50");
    EXPECT_FALSE(pagos::MontoGuardado("  ").isNull()); // stored as "", not NULL
    EXPECT_EQ(pagos::MontoGuardado("  "), "");
    // Blank amounts are skipped and an all-blank list sums to "" rather than "0.00"; 100.00 + 0.00
    // + 1,050.50 gives 1,150.50 with thousands separators.
    EXPECT_EQ(pagos::SumaMontos({"", " "}), "");
    EXPECT_EQ(pagos::SumaMontos({"", "100.00", "0.00", "1,050.5"}), "1,150.50");
    // The results match the tax divided by 0.12: 120.00 gives 1,000.00, and 100 gives 833.333,
    // shown as 833.33.
    EXPECT_EQ(pagos::IngresoDeclarado("120.00"), "1,000.00");
    EXPECT_EQ(pagos::IngresoDeclarado("100"), "833.33");
    EXPECT_EQ(pagos::IngresoDeclarado(""), "");
}

// Results are whole units with thousands separators: 25 × 0.1 = 2.5 must give 3, not the even 2,
// and 1499 × 0.041 = 61.459 gives 61.
TEST(PagosDirectos, TheDividendWithholdingRoundsHalvesAwayFromZero)
{
    struct Caso
    {
        const char *distribuido;
        double tasa;
        const char *retenido;
    };
    const Caso casos[] = {
        {"1500", 0.041, "62"},  // 61.5
        {"2500", 0.041, "103"}, // 102.5
        {"1,500", 0.041, "62"},
        {"1499", 0.041, "61"}, // 61.459
        {"5", 0.1, "1"},       // 0.5
        {"25", 0.1, "3"},      // 2.5, not the even 2
        {"0", 0.041, "0"},
        {"", 0.041, ""},
        {"100000000", 0.041, "4,100,000"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(pagos::Retencion(QString::fromLatin1(c.distribuido), c.tasa).toStdString(), c.retenido)
            << c.distribuido;
}

} // namespace
