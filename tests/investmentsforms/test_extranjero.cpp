// The investments abroad entry, opened by name as no list of the program
// does: its checks, whole balances, duplicates and the change of a balance.
#include "annexes/investments/forms/FrmExtranjero.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/forms/AyudaVentana.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QPushButton>

using msg::Answer;

namespace {

// Shared helpers for the tests below: opening the entry by name in a given mode and with an
// optional row, filling every field, pressing the first button and reading back the stored rows.
class ExtranjeroTest : public InversionesPrueba
{
protected:
    void Abre(anexos::Modo modo, const anexos::Fila &fila = {})
    {
        AbrePorNombre("FrmExtranjero", modo, fila);
    }
    // Fills the five fields in the order the checks ask for them. Country is the first item of its
    // list, position is "01", and operation and balance are given by the caller.
    static void Llena(FrmExtranjero &v,
                      const QString &empresa,
                      const QString &operacion,
                      const QString &saldo)
    {
        Escribe(v.TxtEmpresa, empresa);
        v.cboPais->setCurrentIndex(0);
        Elige(v.CboCargo, "01");
        Elige(v.cboOperacion, operacion);
        Escribe(v.TxtMtoSaldo, saldo);
    }
    static void Acepta(FrmExtranjero &v) { QTest::mouseClick(v.boton(0), Qt::LeftButton); }
    // Rows are ordered by ind_operacion, so "01" comes before "05". The operation's description is
    // trimmed so it compares as plain text.
    QStringList Tabla()
    {
        return Filas("SELECT des_emp_ext, ind_cargo, ind_operacion, mto_saldo, TRIM(des_operacion) "
                     "FROM TMP_F0772EXTRA ORDER BY 3");
    }
};

} // namespace

// Each Acepta with one more field filled brings out the next message in the expected list:
// company, country, position and operation, then the balance "0" refused. After that, one save,
// one duplicate and a second save follow.
TEST_F(ExtranjeroTest, ChecksWholeBalancesAndOneRowPerCompanyCountryPositionAndOperation)
{
    // The script is set up before Abre below opens the window, and it runs on that window.
    Guion<FrmExtranjero>("FrmExtranjero", [&](FrmExtranjero &v) {
        EXPECT_EQ(help::topic(&v), 1056);
        EXPECT_EQ(v.cboOperacion->count(), 8);
        Acepta(v);
        Escribe(v.TxtEmpresa, "acme ltd");
        Acepta(v);
        v.cboPais->setCurrentIndex(0);
        Acepta(v);
        Elige(v.CboCargo, "01");
        Acepta(v);
        Elige(v.cboOperacion, "05");
        Escribe(v.TxtMtoSaldo, "12.5x"); // the point and the letter are dropped
        // Only the digits of "12.5x" are kept, so the balance becomes the whole number 125.
        EXPECT_EQ(v.TxtMtoSaldo->text(), "125");
        Escribe(v.TxtMtoSaldo, "0");
        Acepta(v);
        Escribe(v.TxtMtoSaldo, "1234567");
        // With focus elsewhere the balance shows in groups of thousands. Back in the box it shows
        // bare digits again, and the table stores "1234567".
        v.TxtEmpresa->setFocus();
        EXPECT_EQ(v.TxtMtoSaldo->text(), "1,234,567");
        v.TxtMtoSaldo->setFocus();
        EXPECT_EQ(v.TxtMtoSaldo->text(), "1234567");
        Acepta(v);
        // A save in Nuevo leaves the window open and empty, ready for the next row.
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.TxtEmpresa->text(), "");
        Llena(v, "ACME LTD", "05", "10");
        // "ACME LTD" is refused against the stored "acme ltd" because the table keeps the name in
        // upper case. After "Datos ya fueron ingresados" the focus goes back to the company box.
        Acepta(v); // the same four values
        EXPECT_EQ(v.focusWidget(), v.TxtEmpresa);
        Elige(v.cboOperacion, "01");
        Acepta(v); // another operation of the same company
        v.boton(1)->click();
    });
    Abre(anexos::Modo::Nuevo);
    EXPECT_EQ(
        env.messages.texts(),
        (QStringList{"Debe registrar el nombre o la denominación de la empresa en el exterior",
                     "Debe selecionar el pais o territorio",
                     "Debe selecionar el cargo, función o participación en la empresa",
                     "Debe selecionar el tipo de operación realizada",
                     "Debe registrar el saldo al 31/12/2005",
                     "La información fue grabada satisfactoriamente. ",
                     "Datos ya fueron ingresados. ",
                     "La información fue grabada satisfactoriamente. "}));
    EXPECT_EQ(Tabla(),
              (QStringList{"ACME LTD|01|01|10|COMPRA DE BONOS",
                           "ACME LTD|01|05|1234567|COMPRA DE ACCIONES"}));
}

// Two rows share company, country and position and differ only in operation and balance. The form
// opens on the "06" row.
TEST_F(ExtranjeroTest, ModificarRewritesOnlyTheBalanceOfTheRowItWasOpenedOn)
{
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0772EXTRA VALUES ('ACME', '0001', '01', '05', '500', 'X', 'Y', 'Z')"));
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0772EXTRA VALUES ('ACME', '0001', '01', '06', '700', 'X', 'Y', 'Z')"));
    Guion<FrmExtranjero>("FrmExtranjero", [&](FrmExtranjero &v) {
        // In Modifica the key fields are locked, so only the balance can be changed.
        EXPECT_FALSE(v.TxtEmpresa->isEnabled());
        EXPECT_FALSE(v.cboOperacion->isEnabled());
        EXPECT_EQ(v.TxtMtoSaldo->text(), "700");
        v.cboOperacion->setCurrentIndex(0); // a list that falls elsewhere changes nothing
        Escribe(v.TxtMtoSaldo, "900");
        Acepta(v);
        // An accepted change in Modifica closes the window, unlike a save in Nuevo.
        EXPECT_FALSE(v.isVisible());
    });
    Abre(anexos::Modo::Modifica,
         {{"des_emp_ext", "ACME"},
          {"ind_pais", "0001"},
          {"ind_cargo", "01"},
          {"ind_operacion", "06"},
          {"mto_saldo", "700"}});
    // The "05" row keeps 500, and des_operacion stays "Z" in both rows, so only mto_saldo of the
    // opened row was rewritten.
    EXPECT_EQ(Filas(
                  "SELECT ind_operacion, mto_saldo, des_operacion FROM TMP_F0772EXTRA ORDER BY 1"),
              (QStringList{"05|500|Z", "06|900|Z"}));
}
