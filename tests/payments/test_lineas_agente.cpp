// The rules of an agent's lines that need no window: periods, the receipt
// amount's key filter and stored form, dates against periods, the bank
// movement of box 522.
#include "annexes/payments/LineasAgente.h"

#include <gtest/gtest.h>

using namespace lineasagente;

namespace {

TEST(LineasAgenteTest, PeriodsDatesAndAmounts)
{
    EXPECT_EQ(PeriodoGrabado("03/2005"), "200503");
    EXPECT_EQ(PeriodoEnCaja({{"per_tri", "200511"}}), "11/2005");
    EXPECT_EQ(PeriodoEnCaja({{"periodo", "112005"}}), "11/2005"); // the agent editor's column

    // The issue date's month against the period, as dates: "05/11/2005" is
    // earlier than "30/09/2005" as text but a later month.
    struct Fecha
    {
        const char *fecha, *periodo;
        bool posterior;
    };
    for (const Fecha &f : {Fecha{"05/11/2005", "200510", true},
                           Fecha{"30/09/2005", "200510", false},
                           Fecha{"31/10/2005", "200510", false},
                           Fecha{"01/01/2006", "200512", true},
                           Fecha{"__/__/____", "200510", false},
                           Fecha{"31/02/2005", "200501", false}})
        EXPECT_EQ(FechaPosteriorAlPeriodo(f.fecha, f.periodo), f.posterior) << f.fecha;

    EXPECT_EQ(ImporteGrabado("1,500.5", 2), "1500.50");
    EXPECT_EQ(ImporteGrabado("150", 7), "-150.00"); // a credit note
    EXPECT_TRUE(ImporteCabe("999999999999.99", false));
    EXPECT_FALSE(ImporteCabe("999999999999.99", true));
    EXPECT_EQ(MovimientoBancario("8"), "10,000.00");
    EXPECT_EQ(MovimientoBancario("1,234.56"), "1,543,200.00");
    EXPECT_EQ(MovimientoBancario(" "), "");
}

TEST(LineasAgenteTest, TheReceiptAmountTakesTwelveIntegerDigitsElevenForACreditNoteAndTwoDecimals)
{
    struct Tecla
    {
        const char *texto;
        int tecla;
        bool notaCredito;
        int resultado;
        qsizetype cursor = -1;
    };
    for (const Tecla &t : {Tecla{"123456789012", '5', false, '.'},
                           Tecla{"12345678901", '5', false, '5'},
                           Tecla{"12345678901", '5', true, '.'},
                           Tecla{"12345678901", 8, true, 8},
                           Tecla{"12.5", '.', false, 0},
                           Tecla{"12", 'a', false, 0},
                           Tecla{"12", 13, false, 0},
                           // A third decimal was typed, then stored rounded.
                           Tecla{"12.3", '4', false, '4'},
                           Tecla{"12.34", '5', false, 0},
                           Tecla{"12.34", '5', false, '5', 0},
                           Tecla{"12.34", '5', false, 0, 3},
                           Tecla{"12345", '.', false, 0, 1},
                           Tecla{"12345", '.', false, '.', 3},
                           Tecla{"123456789012", '5', false, 0, 0},
                           Tecla{"12.34", 8, false, 8}})
        EXPECT_EQ(TeclaImporte(t.texto, t.tecla, t.notaCredito, t.cursor), t.resultado)
            << t.texto << " " << t.tecla << " at " << t.cursor;
}

} // namespace
