// The breakdown dialogs opened from their boxes: the lines they load from and
// write back to the form's boxes, their running total, and the boxes the
// form recomputes after them.
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QWindow>

namespace {

// No additions: each test drives a breakdown dialog over the base fixture's form.
class DesglosesTest : public InversionesPrueba
{};

TEST_F(DesglosesTest, ExemptIncomeLoadsItsLinesTotalsThemAndRecomputesBoxes200And518)
{
    // Answers Si to the exempt-income question before the breakdown is used.
    EligeOpcion("optExonera", 1);
    forma->Escribe(535, "1,000");
    QStringList visto;
    AlAbrir<QDialog>("FrmExoneradas", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Casilla 200 - Rentas exoneradas");
        visto << Hijo(d, "TxtMonto_0")->text() << Hijo(d, "TxtTotal")->text();
        // Only digits: the point and letters are swallowed.
        Escribe(Hijo(d, "TxtMonto_1"), "2500.x7");
        visto << Hijo(d, "TxtMonto_1")->text() << Hijo(d, "TxtTotal")->text();
        QTest::keyClick(Hijo(d, "TxtMonto_1"), Qt::Key_Return); // moves on, formats
        QApplication::processEvents();
        visto << Hijo(d, "TxtMonto_1")->text();
        Escribe(Hijo(d, "TxtMonto_3"), "300");
        Clic(d, "CmdGrabar");
    });
    PulsaEn(200, Qt::Key_5);
    // The first line has the focus: plain digits.
    EXPECT_EQ(visto.join(" ").toStdString(), "1000 1,000 25007 26,007 25,007");
    EXPECT_EQ(T(535), "1,000");
    EXPECT_EQ(T(536), "25,007");
    EXPECT_EQ(T(538), "300");
    EXPECT_EQ(T(200), "26,307");
    EXPECT_EQ(T(518), "26,307");
    // Saving also sets box 200's length limit to 15.
    EXPECT_EQ(Limite(200), 15);
}

TEST_F(DesglosesTest, CancelDiscardsTheLinesAndEmptyLinesEmptyTheBox)
{
    EligeOpcion("optInafecta", 1);
    forma->Escribe(530, "400");
    // Box 201 is recomputed from 530 so the test starts from 400.
    forma->Recalcula(201);
    ASSERT_EQ(T(201), "400");
    AlAbrir<QDialog>("FrmInafectas", [&](QDialog &d) {
        Escribe(Hijo(d, "TxtMonto_5"), "999");
        Clic(d, "cmdCancelar");
    });
    PulsaEn(201);
    EXPECT_EQ(T(540), "");
    EXPECT_EQ(T(201), "400");

    AlAbrir<QDialog>("FrmInafectas", [&](QDialog &d) {
        EXPECT_EQ(Hijo(d, "TxtMonto_5")->text(), "");
        Escribe(Hijo(d, "TxtMonto_0"), "");
        EXPECT_EQ(Hijo(d, "TxtTotal")->text(), "");
        Clic(d, "CmdGrabar");
    });
    PulsaEn(201);
    EXPECT_EQ(T(530), "");
    EXPECT_EQ(T(201), "");
}

TEST_F(DesglosesTest, LossesOfFormerYearsWriteBox115AndTheChainBelowIt)
{
    forma->Escribe(116, "10,000");
    AlAbrir<QDialog>("FrmPerdidas", [&](QDialog &d) {
        // Screen order 2001, 2002, 2003, 2004: the 2004 line is index 0.
        EXPECT_EQ(Hijo<QLabel>(d, "lblTab5_0")->text(), "555");
        Escribe(Hijo(d, "TxtMonto_1"), "1000");
        Escribe(Hijo(d, "TxtMonto_0"), "2500");
        EXPECT_EQ(Hijo(d, "TxtTotal")->text(), "3,500");
        Clic(d, "CmdGrabar");
    });
    PulsaEn(115, Qt::Key_1);
    EXPECT_EQ(T(525), "1,000");
    EXPECT_EQ(T(555), "2,500");
    EXPECT_EQ(forma->Vale(115), 3500);
    EXPECT_EQ(T(528), "6,500"); // 116 less the losses
    EXPECT_EQ(T(515), "6,500");
}

TEST_F(DesglosesTest, NotionalRentWritesItsTotalIntoBox102)
{
    AlAbrir<QDialog>("frmFicta", [&](QDialog &d) {
        Escribe(Hijo(d, "TxtMonto_0"), "1200");
        Escribe(Hijo(d, "TxtMonto_1"), "300");
        Clic(d, "CmdGrabar");
    });
    PulsaEn(102);
    EXPECT_EQ(T(557), "1,200");
    EXPECT_EQ(T(558), "300");
    EXPECT_EQ(forma->Vale(102), 1500);
}

// Sale less cost: a gain goes to 520 with 523 empty, a loss goes to 523 in parentheses with 520 at
// 0; e.g. 1 - 1,234,568 = -1,234,567 shows (1,234,567). Both lines empty leave both boxes empty.
TEST_F(DesglosesTest, CapitalGainGoesTo520AndALossTo523)
{
    struct Caso
    {
        const char *venta, *costo, *c520, *c523;
    };
    for (const Caso &c : {Caso{"1000", "1500", "0", "(500)"},
                          Caso{"1500", "1000", "500", ""},
                          Caso{"1000", "1000", "0", ""},
                          Caso{"1234567", "1", "1234566", ""},
                          Caso{"1", "1234568", "0", "(1,234,567)"},
                          Caso{"", "", "", ""}}) {
        AlAbrir<QDialog>("frmGanancias", [&](QDialog &d) {
            Escribe(Hijo(d, "TxtMonto_0"), c.venta);
            Escribe(Hijo(d, "TxtMonto_1"), c.costo);
            Hijo(d, "TxtMonto_0")->setFocus(); // the cost shows in parentheses
            Clic(d, "CmdGrabar");
        });
        PulsaEn(520);
        SCOPED_TRACE(std::string(c.venta) + "/" + c.costo);
        // Commas are removed so the large gain compares as plain digits.
        EXPECT_EQ(T(520).remove(','), c.c520);
        EXPECT_EQ(T(523), c.c523);
        // Box 550 is empty exactly when the sale line was.
        EXPECT_EQ(T(550).isEmpty(), QString(c.venta).isEmpty());
    }
}

// Each line alone is refused, the message names the box still missing, the dialog stays open and
// nothing is written.
TEST_F(DesglosesTest, CapitalGainRefusesOneLineAlone)
{
    QStringList abierto;
    AlAbrir<QDialog>("frmGanancias", [&](QDialog &d) {
        Escribe(Hijo(d, "TxtMonto_1"), "700");
        Clic(d, "CmdGrabar");
        abierto << (d.isVisible() ? "abierto" : "cerrado");
        Escribe(Hijo(d, "TxtMonto_1"), "");
        Escribe(Hijo(d, "TxtMonto_0"), "700");
        Clic(d, "CmdGrabar");
        abierto << (d.isVisible() ? "abierto" : "cerrado");
        Clic(d, "cmdCancelar");
    });
    PulsaEn(520);
    EXPECT_EQ(abierto, (QStringList{"abierto", "abierto"}));
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"Debe ingresar la casilla 550", "Debe ingresar la casilla 551"}));
    EXPECT_EQ(env.messages.last().title, "Cálculo de la ganancia de capital neta.");
    EXPECT_EQ(T(550), "");
    EXPECT_EQ(T(520), "");
}

// Box 102's dialog walked with the keyboard: it opens on its first line,
// Enter moves line to line and onto Aceptar, and Enter there presses it.
TEST_F(DesglosesTest, EnterWalksTheLinesOfBox102AndPressesAceptar)
{
    QString primero;
    AlAbrir<QDialog>("frmFicta", [&](QDialog &d) {
        primero = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QString();
        // The empty third pass types nothing: its Enter lands on Aceptar and presses it.
        for (const char *monto : {"1200", "300", ""}) {
            QTest::keyClicks(QApplication::focusWidget(), monto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
    });
    PulsaEn(102);
    EXPECT_EQ(primero, "TxtMonto_0");
    EXPECT_EQ(forma->Vale(102), 1500);
}

// The close button of box 201's dialog is Cancelar: the lines typed are
// dropped and the dialog is gone, its owner still on the screen.
TEST_F(DesglosesTest, TheCloseButtonOfBox201CancelsTheDialog)
{
    // Same start as the Cancel test: box 201 holds 400 from 530.
    EligeOpcion("optInafecta", 1);
    forma->Escribe(530, "400");
    forma->Recalcula(201);
    AlAbrir<QDialog>("FrmInafectas", [&](QDialog &d) {
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
        Escribe(Hijo(d, "TxtMonto_5"), "999");
        // Closes through the window system, as the title bar's button would, rather than a dialog
        // button.
        d.windowHandle()->close();
        QApplication::processEvents();
    });
    PulsaEn(201);
    EXPECT_EQ(T(540), "");
    EXPECT_EQ(T(201), "400");
    // Closing the dialog leaves the declaration window visible.
    EXPECT_TRUE(ventana->isVisible());
}

} // namespace
