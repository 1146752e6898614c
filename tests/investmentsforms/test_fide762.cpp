// The trust investment entry, opened from the trust list's buttons on the
// declaration form.
#include "annexes/investments/forms/FrmFide762.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>

using msg::Answer;

namespace {

// A fiduciary RUC built by RucValido from the ten given digits. It serves as the fiduciary's
// number throughout.
const QString kFiduciario = RucValido("2010007097");

// Helpers for the trust entry opened from the declaration form's trust list.
class Fide762Test : public InversionesPrueba
{
protected:
    // A complete investment: fiduciary RUC, settlor DNI, kinds 1 and 1.
    static void Completa(FrmFide762 &v,
                         const QString &dni = "12345678",
                         const QString &saldo = "1500.25")
    {
        Elige(v.cboFiduciario, "06");
        Escribe(v.TxtNumDoc, kFiduciario);
        Elige(v.CboFideicomitente, "01");
        Escribe(v.TxtNumDoc1, dni);
        Elige(v.CboPatrimonio, "1");
        Elige(v.cboFideicomiso, "1");
        Escribe(v.TxtMtoSaldo, saldo);
    }
    static void Acepta(FrmFide762 &v) { QTest::mouseClick(v.boton(0), Qt::LeftButton); }
    // Presses the list's "cmdFideicomisos_3" button. The next test checks that this opens the
    // entry in Nuevo.
    void Nuevo() { QTest::mouseClick(Control<QPushButton>("cmdFideicomisos_3"), Qt::LeftButton); }
    // Rows are ordered by the settlor's document number (column 4).
    QStringList Tabla()
    {
        return Filas(
            "SELECT tip_doc_fiduciario, num_doc_fiduciario, tip_doc_fideicomitente, "
            "num_doc_fideicomitente,"
            " tip_patrimonio, des_tip_patrimonio, tip_fideicomiso, des_tip_fideicomiso, mto_saldo"
            " FROM TMP_F0762FIDEI ORDER BY 4");
    }
};

} // namespace

// Each case fills part of the form and presses Acepta. The window must stay open, the messages
// must equal the case's list exactly, and nothing may be stored.
TEST_F(Fide762Test, ChecksRunInOrderAndTheDeclarantsRucLetsTheLaterChecksSpeak)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(FrmFide762 &)> llena;
        QStringList mensajes;
    };
    // When the fiduciary's number equals gsRuc, that message does not end the checks. With no
    // settlor type the settlor message follows it, and with the rest valid it stands alone. Every
    // other case gives a single message.
    const QList<Caso> casos{
        {"nothing chosen",
         [](FrmFide762 &) {},
         {"Debe selecionar el tipo documento del Fiduciario"}},
        {"the declarant as fiduciary, no settlor",
         [this](FrmFide762 &v) {
             Elige(v.cboFiduciario, "06");
             Escribe(v.TxtNumDoc, gsRuc);
         },
         {"El número de documento del Fiduciario no puede ser igual al del declarante",
          "Debe selecionar el tipo de documento del Fideicomitente"}},
        {"the declarant as fiduciary, the rest valid",
         [this](FrmFide762 &v) {
             Completa(v);
             Elige(v.cboFiduciario, "06");
             Escribe(v.TxtNumDoc, gsRuc);
         },
         {"El número de documento del Fiduciario no puede ser igual al del declarante"}},
        {"a short identity number",
         [](FrmFide762 &v) { Completa(v, "1234567"); },
         {"El número de documento del Fideicomitente no es válido"}},
        {"same type and number both sides",
         [](FrmFide762 &v) {
             Completa(v);
             Elige(v.CboFideicomitente, "06");
             Escribe(v.TxtNumDoc1, kFiduciario);
         },
         {"El tipo y número de documento del fiduciario y del fideicomitente no pueden ser "
          "iguales"}},
        {"other assets without a description",
         [](FrmFide762 &v) {
             Completa(v);
             Elige(v.CboPatrimonio, "7");
         },
         {"Debe ingresar la descripción del tipo de Patrimonio"}},
        {"a zero balance",
         [](FrmFide762 &v) { Completa(v, "12345678", "0"); },
         {"Debe registrar el saldo al 31/12/2005"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared so that each case compares only its own messages.
        env.messages.clear();
        Guion<FrmFide762>("FrmFide762", [&](FrmFide762 &v) {
            c.llena(v);
            Acepta(v);
            EXPECT_TRUE(v.isVisible());
        });
        Nuevo();
        EXPECT_EQ(env.messages.texts(), c.mensajes);
        // No failing case leaves a row behind.
        EXPECT_TRUE(Tabla().isEmpty());
    }
}

TEST_F(Fide762Test, NuevoSavesStaysEmptyRefusesTheSameKeyAndTheListCountsAndTotals)
{
    // Ok for two saves and one duplicate, then No to the question asked when the window closes
    // with fields still filled.
    env.messages.answer({Answer::Ok, Answer::Ok, Answer::Ok, Answer::No});
    Guion<FrmFide762>("FrmFide762", [&](FrmFide762 &v) {
        EXPECT_EQ(v.modo(), anexos::Modo::Nuevo);
        Completa(v);
        // The settlor may be the declarant.
        Elige(v.CboFideicomitente, "06");
        Escribe(v.TxtNumDoc1, gsRuc);
        Elige(v.CboPatrimonio, "7");
        Escribe(v.txtDesOtros[0], "acciones");
        Acepta(v);
        EXPECT_TRUE(v.isVisible());
        // After the save the form is emptied: the type list goes back to no choice, the number is
        // empty and the other-assets description is locked again.
        EXPECT_EQ(v.cboFiduciario->currentIndex(), -1);
        EXPECT_EQ(v.TxtNumDoc->text(), "");
        EXPECT_FALSE(v.txtDesOtros[0]->isEnabled());
        // The list under the form updates while the entry is still open: one row, and the total
        // grouped as "1,500.25".
        EXPECT_EQ(Control<QLabel>("Label18")->text(), "Cantidad de registros: 1");
        EXPECT_EQ(Control<QLabel>("LblTotalFid")->text(), "1,500.25");

        Completa(v, "12345678", "10");
        Acepta(v);
        Completa(v, "12345678", "10"); // the same six key values
        Acepta(v);
        // A duplicate leaves the focus on cboFideicomiso, the last list of the key.
        EXPECT_EQ(v.focusWidget(), v.cboFideicomiso);
        // Closing with the refused values still in the boxes asks whether to save. The answer No
        // stores nothing more.
        v.boton(1)->click();
    });
    Nuevo();
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información fue grabada satisfactoriamente. ",
                           "La información fue grabada satisfactoriamente. ",
                           "Datos ya fueron ingresados. ",
                           "La información ha sido modificada. ¿Desea guardar los cambios?"}));
    // The description of assets kind 7 is stored in upper case ("ACCIONES"). A balance of "10" is
    // stored as "10.00".
    EXPECT_EQ(Tabla(),
              (QStringList{"6|" + kFiduciario + "|6|" + gsRuc + "|7|ACCIONES|1||1500.25",
                           "6|" + kFiduciario + "|1|12345678|1||1||10.00"}));
    EXPECT_EQ(Control<QLabel>("Label18")->text(), "Cantidad de registros: 2");
    // 1,500.25 + 10 = 1,510.25, counted over both rows.
    EXPECT_EQ(Control<QLabel>("LblTotalFid")->text(), "1,510.25");
    EXPECT_TRUE(Modificado());
}

// Two rows differ only in the settlor's number. Selecting grid row 1 makes the entry open on
// "87654321".
TEST_F(Fide762Test, ModificarChangesTheRowItWasOpenedOnAndAFailingYesKeepsTheWindow)
{
    ASSERT_TRUE(
        db::run(gdbDatos,
                "INSERT INTO TMP_F0762FIDEI VALUES (6, ?, 1, '12345678', 1, '', 1, '', '100.00')",
                {kFiduciario}));
    ASSERT_TRUE(
        db::run(gdbDatos,
                "INSERT INTO TMP_F0762FIDEI VALUES (6, ?, 1, '87654321', 1, '', 1, '', '200.00')",
                {kFiduciario}));
    // Reloaded so the grid shows the rows inserted straight into the table.
    RecargaListas();
    Control<QTableView>("TDBGrid1")->selectRow(1);
    bool cerrada = false;
    Guion<FrmFide762>("FrmFide762", [&](FrmFide762 &v) {
        EXPECT_EQ(v.modo(), anexos::Modo::Modifica);
        EXPECT_FALSE(v.cboFiduciario->isEnabled());
        EXPECT_FALSE(v.TxtNumDoc1->isEnabled());
        EXPECT_EQ(v.TxtNumDoc1->text(), "87654321");
        // A list that falls to another item does not move the save to another row.
        v.CboFideicomitente->setCurrentIndex(0);
        Escribe(v.TxtMtoSaldo, "0");
        // A zero typed over "200.00" counts as a change, so closing asks the save question.
        EXPECT_TRUE(v.HayCambios()); // another amount is a change
        env.messages.answer({Answer::Yes});
        // Yes runs the same checks as Acepta. The zero balance is refused with its own message,
        // and the window stays open.
        v.boton(1)->click(); // Yes, but the balance is refused: the window stays
        EXPECT_TRUE(v.isVisible());
        Escribe(v.TxtMtoSaldo, "250.5");
        Acepta(v);
        cerrada = !v.isVisible();
    });
    // "cmdFideicomisos_4" opens the selected row in Modifica.
    QTest::mouseClick(Control<QPushButton>("cmdFideicomisos_4"), Qt::LeftButton);
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información ha sido modificada. ¿Desea guardar los cambios?",
                           "Debe registrar el saldo al 31/12/2005",
                           "La información fue grabada satisfactoriamente. "}));
    // The first row keeps 100.00, and "250.5" is stored as 250.50. The total is 100.00 + 250.50 =
    // 350.50.
    EXPECT_EQ(Tabla(),
              (QStringList{"6|" + kFiduciario + "|1|12345678|1||1||100.00",
                           "6|" + kFiduciario + "|1|87654321|1||1||250.50"}));
    EXPECT_EQ(Control<QLabel>("LblTotalFid")->text(), "350.50");
}

// (Nothing is pasted into the number: the base's filtered box refuses it.)
TEST_F(Fide762Test, ANumberThatGotAroundItsKeyFilterIsCheckedAtTheSave)
{
    // Typing "x" is refused by the key filter, but setText bypasses it. The check at Acepta must
    // then refuse "1234ABCD" as a settlor number.
    Guion<FrmFide762>("FrmFide762", [&](FrmFide762 &v) {
        Completa(v);
        v.TxtNumDoc1->setFocus();
        QTest::keyClicks(v.TxtNumDoc1, "x");
        EXPECT_EQ(v.TxtNumDoc1->text(), "12345678");
        v.TxtNumDoc1->setText("1234ABCD");
        Acepta(v);
        v.boton(1)->click();
    });
    // Ok for the refusal, then No to the question asked when the window closes.
    env.messages.answer({Answer::Ok, Answer::No});
    Nuevo();
    EXPECT_EQ(env.messages.texts().value(0),
              "El número de documento del Fideicomitente no es válido");
    EXPECT_TRUE(Tabla().isEmpty());
}
