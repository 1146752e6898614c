// The legal-norm list of boxes 124, 132 and 539 and its detail window,
// opened from the boxes: the checks in order, duplicates within a box, the
// row found by the key it was opened with, the total written into the box
// and the recalculation that follows; and the box-200 breakdown line that
// shows the list's total.
#include "core/listadetalle/forms/ListaAnexo.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QComboBox>

namespace {

// Fixture for the norm list and its detail window, with helpers that fill the detail window, seed
// rows straight into TMP_F0762NORMAS and read that table back.
class NormasTest : public InversionesPrueba
{
protected:
    // Picks the combo item whose first two characters, trimmed, equal the code, so an item
    // beginning "1 " matches code 1. The loop does not stop at a match, so the last matching item
    // wins. With no match the current index is left as it was.
    static void EligeTipo(QWidget &d, int codigo)
    {
        QComboBox *c = Hijo<QComboBox>(d, "cboNorma");
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).left(2).trimmed() == QString::number(codigo))
                c->setCurrentIndex(i);
    }
    // Fills the five inputs in the window's own order: type, number, year, article, amount.
    static void Llena(QWidget &d,
                      int tipo,
                      const QString &numero,
                      const QString &anno,
                      const QString &art,
                      const QString &monto)
    {
        EligeTipo(d, tipo);
        Escribe(Hijo(d, "txtnumero"), numero);
        Escribe(Hijo(d, "txtAnno"), anno);
        Escribe(Hijo(d, "txtArt"), art);
        Escribe(Hijo(d, "TxtMtoRetenido"), monto);
    }
    // Seeds a row without going through the window. Year '2001' and article '5' are fixed, which
    // is why the expected rows all read "2001|5".
    void Fila(const QString &casilla, int tipo, const QString &numero, const QString &monto)
    {
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762NORMAS VALUES (?, ?, ?, '2001', '5', ?)",
                            {casilla, tipo, numero, monto}));
    }
    // Reads the table back as "|"-joined rows sorted by box, type and number, so comparisons do
    // not depend on insertion order.
    static QStringList Normas()
    {
        return Filas(
            "SELECT casilla, tip_nor, num_nor, anno_nor, art_nor, mto_retenido FROM TMP_F0762NORMAS"
            " ORDER BY 1, 2, 3");
    }
};

TEST_F(NormasTest, NewNormsAreCheckedInOrderAndTheTotalGoesIntoBox124)
{
    // Box 120 gets 5,000 so that box 516 can later be checked as 5,000 − 1,335 = 3,665.
    forma->Escribe(120, "5,000");
    AlAbrir<anexos::ListaAnexo>("frmNorma", [&](anexos::ListaAnexo &lista) {
        EXPECT_EQ(lista.windowTitle(), "Casilla 124 - Otros Créditos sin derecho a devolución");
        AlAbrir<QDialog>("frmNormaDet", [&](QDialog &d) {
            EXPECT_EQ(d.windowTitle(),
                      "Detalle de la Casilla 124 - Otros Créditos sin derecho a devolución");
            // One save attempt: the inputs and the first message the save must produce. A type of
            // 0 means the combo is cleared.
            struct Paso
            {
                int tipo;
                const char *numero, *anno, *art, *monto, *mensaje;
            };
            // Each step mends the failure of the one before it. The years 1899 and 2006 are
            // refused while 1900 and 2005 pass, and 12345678901 has eleven whole digits.
            // Re-entering type 1, number 26361, year 2005, article 3-a with a different amount
            // counts as a duplicate, so the amount is not part of the key.
            for (const Paso &p :
                 {Paso{0, "", "", "", "", "Debe selecionar la norma"},
                  Paso{1, "", "", "", "", "Debe ingresar el número  de la norma"},
                  Paso{1, "26361", "99", "", "", "Debe ingresar el año de la norma"},
                  Paso{1, "26361", "1899", "", "", "El año de la norma no es válido"},
                  Paso{1, "26361", "2006", "", "", "El año de la norma no es válido"},
                  Paso{1, "26361", "1900", "", "", "Debe ingresar el artículo  de la norma"},
                  Paso{1, "26361", "2005", "3-a", "", "Debe registrar el Monto "},
                  Paso{1, "26361", "2005", "3-a", "0", "Monto  debe ser mayor a 0 "},
                  Paso{1,
                       "26361",
                       "2005",
                       "3-a",
                       "12345678901",
                       "Registre como máximo 10 enteros y 2 decimales"},
                  Paso{1,
                       "26361",
                       "2005",
                       "3-a",
                       "1234.56",
                       "La información fue grabada satisfactoriamente. "},
                  Paso{1,
                       "26361",
                       "2005",
                       "3-a",
                       "1",
                       "Los datos que desea registrar ya fueron ingresados. "},
                  Paso{1,
                       "26361",
                       "2005",
                       "4",
                       "100.4",
                       "La información fue grabada satisfactoriamente. "}}) {
                if (p.tipo == 0)
                    Hijo<QComboBox>(d, "cboNorma")->setCurrentIndex(-1);
                else
                    Llena(d, p.tipo, p.numero, p.anno, p.art, p.monto);
                // Clearing first makes value(0) this click's first message; with no message at
                // all, value(0) gives an empty string and the comparison fails.
                env.messages.clear();
                Clic(d, "CmdITF_0");
                // The streamed year and amount identify the failing step in the output.
                EXPECT_EQ(env.messages.texts().value(0).toStdString(), p.mensaje)
                    << p.anno << "/" << p.monto;
            }
            // Saved rows leave the window empty for the next one.
            EXPECT_EQ(Hijo(d, "txtnumero")->text(), "");
            EXPECT_EQ(Hijo<QComboBox>(d, "cboNorma")->currentIndex(), -1);
            // Closes the detail window and goes back to the list.
            Clic(d, "CmdITF_1");
        });
        // The new button opens the detail window, which runs the handler registered just above.
        Clic(lista, "CmdITF_0");
        EXPECT_EQ(lista.lblCuenta()->text(), "Cantidad de registros: 2");
        // 1,234.56 + 100.40 = 1,334.96, shown on the list rounded as "1,335".
        EXPECT_EQ(lista.lblTotal()->text(), "1,335");
        Clic(lista, "CmdITF_3");
    });
    // Opens the list from box 124, which sets off the nested handlers above.
    PulsaEn(124);
    // Article "3-a" is stored upper-cased as "3-A", and 100.4 is stored as "100.40".
    EXPECT_EQ(Normas(), (QStringList{"124|1|26361|2005|3-A|1234.56", "124|1|26361|2005|4|100.40"}));
    EXPECT_EQ(T(124), "(1,335)"); // a credit shows in parentheses on the form
    EXPECT_EQ(T(516), "3,665");   // the tax less the credit
}

TEST_F(NormasTest, AModifiedRowIsFoundByTheKeyItWasOpenedWith)
{
    // Type 7 is not among the norm types: its combo falls to no item; the
    // row of type 9 with the same number must not be the one changed.
    Fila("132", 7, "100", "50.00");
    Fila("132", 9, "100", "60.00");
    Fila("124", 7, "100", "70.00"); // the same norm under another box
    AlAbrir<anexos::ListaAnexo>("frmNorma", [&](anexos::ListaAnexo &lista) {
        // Only the two rows of box 132 count, 50 + 60 = 110; the row of box 124 is left out.
        EXPECT_EQ(lista.lblTotal()->text(), "110");
        lista.grilla()->selectRow(0);
        AlAbrir<QDialog>("frmNormaDet", [&](QDialog &d) {
            EXPECT_EQ(Hijo(d, "txtnumero")->text(), "100");
            // In modify mode the key inputs are disabled, so only the amount can change.
            EXPECT_FALSE(Hijo(d, "txtnumero")->isEnabled());
            EXPECT_FALSE(Hijo<QComboBox>(d, "cboNorma")->isEnabled());
            Escribe(Hijo(d, "TxtMtoRetenido"), "55");
            Clic(d, "CmdITF_0");
            // A saved modification closes the detail window, unlike a new entry, which keeps it
            // open for the next row.
            EXPECT_FALSE(d.isVisible());
        });
        // The modify button opens the detail window on the selected row.
        Clic(lista, "CmdITF_1");
        // 55 + 60 = 115: the type-7 row was the one updated, and the type-9 row with the same
        // number kept its 60.
        EXPECT_EQ(lista.lblTotal()->text(), "115");
        // After the change the selection stays on the row that was edited.
        EXPECT_EQ(lista.grilla()->FilaActual(), 0);
        Clic(lista, "CmdITF_3");
    });
    // Typing 7 into box 132 opens the list rather than entering the digit.
    PulsaEn(132, Qt::Key_7);
    EXPECT_EQ(Normas(),
              (QStringList{"124|7|100|2001|5|70.00",
                           "132|7|100|2001|5|55.00",
                           "132|9|100|2001|5|60.00"}));
    EXPECT_EQ(T(132), "(115)");
}

// (The question before a deletion and the messages of an empty list are the
// base's.)
TEST_F(NormasTest, DeletingTheLastNormEmptiesTheBox)
{
    Fila("124", 1, "1", "10.00");
    forma->Escribe(124, "10");
    AlAbrir<anexos::ListaAnexo>("frmNorma", [&](anexos::ListaAnexo &lista) {
        // Queues a Yes for the confirmation asked before the deletion.
        env.messages.answer({msg::Answer::Yes});
        Clic(lista, "CmdITF_2");
        EXPECT_EQ(lista.grilla()->Filas(), 0);
        // With no rows left, the count and total labels are blank rather than "0".
        EXPECT_EQ(lista.lblCuenta()->text(), "");
        EXPECT_EQ(lista.lblTotal()->text(), "");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(124);
    // Box 124 is emptied, not set to zero.
    EXPECT_EQ(T(124), "");
    EXPECT_TRUE(Normas().isEmpty());
}

TEST_F(NormasTest, TheExemptIncomeLineOf539ShowsTheNormsTotalAndCannotBeTyped)
{
    // The option makes box 200 open its breakdown of exempt incomes.
    EligeOpcion("optExonera", 1);
    // A 200.00 norm is already on file under box 539 before the window opens.
    Fila("539", 1, "1", "200.00");
    QStringList visto;
    // Cancel: the other lines are dropped, the norms' total stays in 539.
    AlAbrir<QDialog>("FrmExoneradas", [&](QDialog &d) {
        // This 700 is discarded when the breakdown is cancelled.
        Escribe(Hijo(d, "TxtMonto_0"), "700");
        // TxtMonto_4 is the 539 line of the breakdown.
        QLineEdit *l539 = Hijo(d, "TxtMonto_4");
        AlAbrir<anexos::ListaAnexo>("frmNorma", [&](anexos::ListaAnexo &lista) {
            visto << lista.windowTitle();
            AlAbrir<QDialog>("frmNormaDet", [&](QDialog &det) {
                visto << det.windowTitle();
                EligeTipo(det, 2);
                Escribe(Hijo(det, "txtnumero"), "25");
                Escribe(Hijo(det, "txtAnno"), "1990");
                Escribe(Hijo(det, "txtArt"), "1");
                Escribe(Hijo(det, "TxtMtoRetenido"), "50");
                Clic(det, "CmdITF_0");
                Clic(det, "CmdITF_1");
            });
            Clic(lista, "CmdITF_0");
            Clic(lista, "CmdITF_3");
        });
        l539->setFocus();
        // After the list closes, the line shows the norms' total, 200 + 50 = 250.
        QTest::keyClick(l539, Qt::Key_3); // opens the list, types nothing
        visto << l539->text();
        // Neither Backspace nor Delete changes the line: it cannot be typed over.
        QTest::keyClick(l539, Qt::Key_Backspace);
        QTest::keyClick(l539, Qt::Key_Delete);
        visto << l539->text();
        Clic(d, "cmdCancelar");
    });
    // Opening box 200 sets off the nested handlers registered above.
    PulsaEn(200);
    EXPECT_EQ(visto,
              (QStringList{"Casilla - Otras rentas exoneradas ",
                           "Detalle de la Casilla de Otras Rentas Exoneradas",
                           "250",
                           "250"}));
    EXPECT_EQ(T(535), "");
    // Box 539 keeps the norms' total through the cancel; boxes 200 and 518 then carry the same
    // 250, since it is the only line left.
    EXPECT_EQ(T(539), "250");
    EXPECT_EQ(T(200), "250");
    EXPECT_EQ(T(518), "250");
}

} // namespace

namespace {

// Text put into a box around its key filter (as a paste would) is refused
// when the row is saved, and nothing is written.
TEST_F(NormasTest, TextThatGotAroundTheKeyFiltersIsRefusedAtSave)
{
    QStringList mensajes;
    AlAbrir<anexos::ListaAnexo>("frmNorma", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("frmNormaDet", [&](QDialog &d) {
            Llena(d, 1, "26361", "2005", "3", "10");
            // setText puts in text that the key filters would drop. Each box gets one bad value in
            // turn, and its previous text is put back afterwards, so each click meets exactly one
            // bad box and yields one message.
            for (const auto &[caja, texto] : {std::pair{"txtnumero", "1'; DROP"},
                                              std::pair{"txtAnno", "2O05"},
                                              std::pair{"txtArt", "3%"}}) {
                const QString antes = Hijo(d, caja)->text();
                Hijo(d, caja)->setText(texto);
                env.messages.clear();
                Clic(d, "CmdITF_0");
                mensajes << env.messages.texts();
                Hijo(d, caja)->setText(antes);
            }
            Clic(d, "CmdITF_1");
        });
        Clic(lista, "CmdITF_0");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(124);
    EXPECT_EQ(mensajes,
              (QStringList{"El número de la norma no es válido",
                           "El año de la norma no es válido",
                           "El artículo de la norma no es válido"}));
    // None of the three refused saves wrote a row.
    EXPECT_TRUE(Normas().isEmpty());

    gsRuc = "20123456786";
    AlAbrir<anexos::ListaAnexo>("FrmAmazonia", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("FrmDetAmazonia", [&](QDialog &d) {
            Escribe(Hijo(d, "TxtNumRUC"), "20100000009");
            // The name goes in through setText with markup characters, past the key filter.
            Hijo(d, "txtNombre_3")->setText("SELVA <b>");
            Escribe(Hijo(d, "TxtMtoRetenido"), "5");
            env.messages.clear();
            Clic(d, "CmdITF_0");
            mensajes = env.messages.texts();
            Clic(d, "CmdITF_1");
        });
        Clic(lista, "CmdITF_0");
        Clic(lista, "CmdITF_3");
    });
    // Opening box 117 sets off the FrmAmazonia handlers above.
    PulsaEn(117);
    EXPECT_EQ(mensajes, QStringList{"La razón social no es válida"});
    // The refused save left no header row in TMP_F0762RETCAB.
    EXPECT_TRUE(Filas("SELECT * FROM TMP_F0762RETCAB").isEmpty());
}

} // namespace
