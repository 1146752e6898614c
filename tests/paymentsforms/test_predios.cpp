// The rental-property payments of box 100: the list over a working table it
// creates itself, the payment's checks (the period in every mode), the
// computed amounts, duplicates and the total written into the box.
#include "annexes/payments/forms/frmPredios.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/paymentsforms/PagosPrueba.h"

#include <QLabel>
#include <QPushButton>

using msg::Answer;

namespace {

// Fixture for the rental-property payments of box 100. The list frmPredios lives over the
// fixture's window, and whatever total it writes goes into box 100 of the form.
class PrediosTest : public PagosPrueba
{
protected:
    void SetUp() override
    {
        PagosPrueba::SetUp();
        lista = std::make_unique<frmPredios>(ventana.get());
        // The box number the list passes is ignored; every total lands in box 100, which T(100)
        // reads later.
        lista->FijaEscritor([this](int, const QString &t) { forma->Escribe(100, t); });
    }
    void TearDown() override
    {
        // The list goes before the base teardown. It is also a Qt child of ventana, so if ventana
        // were deleted first, Qt would delete the list and the unique_ptr would delete it again.
        lista.reset();
        PagosPrueba::TearDown();
    }
    static void Acepta(frmPrediosdet &d) { QTest::mouseClick(d.boton(0), Qt::LeftButton); }
    // Fills every field with a valid value. With the defaults 100 and 10.55, the dialog computes a
    // total of 111 and a tax of 833.33.
    static void Completa(frmPrediosdet &d,
                         const QString &dni = "12345678",
                         const QString &sinInt = "100",
                         const QString &interes = "10.55")
    {
        Escribe(d.MkePeriodo, "03");
        Elige(d.CboFideicomitente, "01");
        Escribe(d.TxtNumDoc1, dni);
        Escribe(d.TxtFormulario, "0621");
        Escribe(d.txtOrden, "1234");
        Escribe(d.MskFecPag, "15042005");
        Escribe(d.TxtMonto.value(0), sinInt);
        Escribe(d.TxtMonto.value(1), interes);
    }
    QStringList Tabla()
    {
        // Ordered by num_doc, so the comparison does not depend on the order in which rows were
        // saved.
        return Filas("SELECT tip_doc, num_doc, per_tri, num_for, num_ord, fec_pago, mto_sin_int, "
                     "mto_int, mto_tot_pag,"
                     " mto_trib, Casilla FROM TMP_F0762PREDIO ORDER BY num_doc");
    }
    std::unique_ptr<frmPredios> lista;
};

} // namespace

TEST_F(PrediosTest, TheListCreatesItsWorkingTableWhenMissingAndKeepsItsRows)
{
    EXPECT_FALSE(db::tableExists(gdbDatos, "TMP_F0762PREDIO")); // the installer leaves it out
    lista->Form_Load();
    ASSERT_TRUE(db::tableExists(gdbDatos, "TMP_F0762PREDIO"));
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762PREDIO (tip_doc, num_doc, per_tri, num_for, num_ord, mto_trib)"
        " VALUES (1, '12345678', '200503', '0621', '1', '833.33')"));
    // A second Form_Load reads the inserted row: count 1, total 833.33, and the grid shows period
    // 200503 as 03/2005.
    lista->Form_Load();
    EXPECT_EQ(lista->lblCuenta()->text(), "Cantidad de registros: 1");
    EXPECT_EQ(lista->lblTotal()->text(), "833.33");
    EXPECT_EQ(lista->grilla()->model()->index(0, 0).data(Qt::DisplayRole).toString().remove('/'),
              "032005");
}

TEST_F(PrediosTest, ChecksRunInOrderAndTheAmountsAreComputed)
{
    lista->Form_Load();
    AlAbrir<frmPrediosdet>([&](frmPrediosdet &d) {
        struct Paso
        {
            std::function<void()> teclea;
            const char *mensaje;
            QWidget *foco;
        };
        // Each step fixes the previous error and exposes the next, so the list follows the order
        // of the dialog's checks. A step moved elsewhere would see another message.
        const QList<Paso> pasos{
            {[] {}, "¡El Período tributario no es Válido! ", d.MkePeriodo},
            {[&] { Escribe(d.MkePeriodo, "13"); },
             "¡El Período tributario no es Válido! ",
             d.MkePeriodo},
            {[&] { Escribe(d.MkePeriodo, "03"); },
             "El número de documento no corresponde al tipo de documento",
             d.TxtNumDoc1},
            {[&] {
                 // Type 06 with an 11-digit number that the dialog refuses as invalid, then type
                 // 01 with seven digits, which does not match the type.
                 Elige(d.CboFideicomitente, "06");
                 Escribe(d.TxtNumDoc1, "20100070971");
             },
             "El número de documento no es válido",
             d.TxtNumDoc1},
            {[&] {
                 Elige(d.CboFideicomitente, "01");
                 Escribe(d.TxtNumDoc1, "1234567");
             },
             "El número de documento no corresponde al tipo de documento",
             d.TxtNumDoc1},
            {[&] { Escribe(d.TxtNumDoc1, "12345678"); }, "La fecha no es válida", d.MskFecPag},
            {[&] { Escribe(d.MskFecPag, "31122004"); }, "La fecha no es válida", d.MskFecPag},
            {[&] { Escribe(d.MskFecPag, "31122099"); },
             "La fecha es mayor a la fecha del sistema",
             d.MskFecPag},
            {[&] { Escribe(d.MskFecPag, "15042005"); },
             "Debe registrar el número de formulario",
             d.TxtFormulario},
            {[&] { Escribe(d.TxtFormulario, "0621"); },
             "Debe registrar el número de orden del formulario",
             d.txtOrden},
            {[&] { Escribe(d.txtOrden, "1234"); },
             "Debe registrar el Pago sin Intereses:",
             d.TxtMonto.value(0)},
            {[&] { Escribe(d.TxtMonto.value(0), "0"); },
             "El Pago sin Intereses: debe ser mayor a cero",
             d.TxtMonto.value(0)},
            {[&] { Escribe(d.TxtMonto.value(0), "100"); },
             "Debe registrar el Intereses:",
             d.TxtMonto.value(1)},
        };
        for (const Paso &p : pasos) {
            env.messages.clear();
            p.teclea();
            Acepta(d);
            // ASSERT stops at the first mismatch, since every later step depends on the fields
            // filled before it.
            ASSERT_EQ(env.messages.texts().value(0).toStdString(), p.mensaje);
            EXPECT_EQ(d.focusWidget(), p.foco) << p.mensaje;
        }
        // Both typed amounts blank: no total; no payment: no payment / 0.12.
        d.TxtMonto.value(0)->clear();
        d.TxtMonto.value(1)->clear();
        EXPECT_EQ(d.TxtMonto.value(2)->text(), "");
        Escribe(d.TxtMonto.value(1), "10.55");
        EXPECT_EQ(d.TxtMonto.value(3)->text(), "");
        Escribe(d.TxtMonto.value(0), "100.00");
        EXPECT_EQ(d.TxtMonto.value(2)->text(), "111");
        EXPECT_EQ(d.TxtMonto.value(3)->text(), "833.33");
        // Button 1 closes without saving, so the table stays empty.
        d.boton(1)->click();
    });
    QTest::mouseClick(lista->boton(0), Qt::LeftButton);
    EXPECT_TRUE(Tabla().isEmpty());
}

TEST_F(PrediosTest, NuevoSavesRefusesTheSameFiveValuesAndSalirWritesBox100)
{
    lista->Form_Load();
    // Every message box shown gets Ok.
    env.messages.answer({Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok});
    AlAbrir<frmPrediosdet>([&](frmPrediosdet &d) {
        Completa(d);
        Acepta(d);
        EXPECT_TRUE(d.isVisible());
        // After a save the dialog stays open for the next payment, with the month cleared and the
        // year kept.
        EXPECT_EQ(d.MkePeriodo->Text(), "__/2005");
        // Same document type, number, period, form and order as the saved payment, with only
        // another amount. It is refused as already entered, and focus returns to the period.
        Completa(d, "12345678", "20");
        Acepta(d); // the same document, period, form and order
        EXPECT_EQ(d.focusWidget(), d.MkePeriodo);
        Completa(d, "87654321", "20", "0");
        Acepta(d); // another document
        d.boton(1)->click();
    });
    QTest::mouseClick(lista->boton(0), Qt::LeftButton);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información fue grabada satisfactoriamente. ",
                           "Los datos que desea registrar ya fueron ingresados. ",
                           "La información fue grabada satisfactoriamente. "}));
    EXPECT_EQ(Tabla(),
              (QStringList{"1|12345678|200503|0621|1234|2005-04-15|100.00|10.55|111.00|833.33|100",
                           "1|87654321|200503|0621|1234|2005-04-15|20.00|0.00|20.00|166.67|100"}));
    EXPECT_EQ(lista->lblCuenta()->text(), "Cantidad de registros: 2");
    // Worked total: 833.33 + 166.67 = 1,000.00, the second row's tax being 20 / 0.12. Salir writes
    // it as 1,000 into box 100.
    EXPECT_EQ(lista->lblTotal()->text(), "1,000.00");
    QTest::mouseClick(lista->boton(3), Qt::LeftButton);
    EXPECT_EQ(T(100), "1,000");
}

TEST_F(PrediosTest, ModificarChecksThePeriodTooAndChangesTheRowItWasOpenedOn)
{
    lista->Form_Load();
    // The first row holds period 200513, a month 13. It is stored directly, so only the dialog's
    // check can refuse it.
    for (const char *fila :
         {"(1, '11111111', '200513', '0621', '1', '15/04/2005', '10.00', '0.00', '10.00', '83.33')",
          "(1, '22222222', '200503', '0621', '1', '15/04/2005', '20.00', '0.00', '20.00', "
          "'166.67')"})
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QString(
                        "INSERT INTO TMP_F0762PREDIO (tip_doc, num_doc, per_tri, num_for, num_ord,"
                        " fec_pago, mto_sin_int, mto_int, mto_tot_pag, mto_trib) VALUES ")
                        + fila));
    lista->Get_RET();
    bool cerrada = false;
    AlAbrir<frmPrediosdet>([&](frmPrediosdet &d) {
        // In Modificar the period cannot be edited, yet Aceptar still checks it and keeps the
        // dialog open.
        EXPECT_FALSE(d.MkePeriodo->isEnabled());
        Acepta(d); // a stored period that is no month is refused here too
        EXPECT_TRUE(d.isVisible());
        d.boton(1)->click();
    });
    lista->grilla()->selectRow(0);
    env.messages.clear();
    QTest::mouseClick(lista->boton(1), Qt::LeftButton);
    EXPECT_EQ(env.messages.texts().value(0), "¡El Período tributario no es Válido! ");

    AlAbrir<frmPrediosdet>([&](frmPrediosdet &d) {
        EXPECT_EQ(d.TxtNumDoc1->text(), "22222222");
        EXPECT_FALSE(d.CboFideicomitente->isEnabled());
        d.CboFideicomitente->setCurrentIndex(0); // a list that falls elsewhere moves nothing
        // Reset so that typing next shows editing an amount marks the declaration as modified.
        gbModificado = false;
        Escribe(d.TxtMonto.value(0), "0");
        EXPECT_TRUE(gbModificado);
        Escribe(d.TxtMonto.value(0), "40");
        Acepta(d);
        cerrada = !d.isVisible();
    });
    lista->grilla()->selectRow(1);
    env.messages.clear();
    QTest::mouseClick(lista->boton(1), Qt::LeftButton);
    EXPECT_TRUE(cerrada);
    // Only the row that was opened changes: 40 gives a tax of 40 / 0.12 = 333.33, and the first
    // row keeps its values.
    EXPECT_EQ(Filas(
                  "SELECT num_doc, per_tri, mto_sin_int, mto_trib FROM TMP_F0762PREDIO ORDER BY 1"),
              (QStringList{"11111111|200513|10.00|83.33", "22222222|200503|40.00|333.33"}));
}
