// Direct payments of boxes 100 and 529, opened from the boxes of the
// declaration form and driven with keys and clicks.
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmPagosDet.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/paymentsforms/PagosPrueba.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using msg::Answer;

// Adds a helper that types a whole payment and one that seeds TMP_F0762PAGOS rows directly.
class PagosDirectos : public PagosPrueba
{
protected:
    // Types a whole payment; the date box and the amounts are left for the
    // next field.
    static void Pago(frmPagosDet &d,
                     const QString &mes,
                     const QString &formulario,
                     const QString &orden,
                     const QString &fecha,
                     const QString &pago,
                     const QString &interes = {})
    {
        // Each field is typed in the order the checks visit them.
        Escribe(d.MkePeriodo, mes);
        Escribe(d.TxtFormulario, formulario);
        Escribe(d.txtOrden, orden);
        Escribe(d.MskFecPag, fecha);
        Escribe(d.TxtMonto.value(0), pago);
        Escribe(d.TxtMonto.value(1), interes);
        // Moving the focus off the amounts leaves them formatted and their derived boxes filled.
        d.TxtFormulario->setFocus(); // leaves the amounts formatted
    }
    // Seeds a row paid on 2005-04-10 with no interest, so mto_trib and mto_tot_pag both take pago.
    void Fila(const char *casilla,
              const char *per,
              const char *formulario,
              const char *orden,
              const char *pago,
              const char *gravado,
              const char *importa = "0")
    {
        // The values list names pago twice, once for mto_trib and once for mto_tot_pag.
        ASSERT_TRUE(db::run(
            gdbDatos,
            "INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord, fec_pago, mto_trib,"
            " mto_int, mto_tot_pag, mto_gravado, ind_importa) VALUES (?, ?, ?, ?, '2005-04-10', ?,"
            " '', ?, ?, ?)",
            {casilla, per, formulario, orden, pago, pago, gravado, importa}));
    }
};

TEST_F(PagosDirectos, Box100ChecksEveryFieldSavesTwoPaymentsAndWritesBoxes100And133)
{
    // Gathers the titles of both windows; they are compared after Abre returns.
    QStringList titulos;
    // Runs when Abre(100) opens the list; the inner handler runs when the list's first button
    // opens the detail.
    AlAbrir<frmPagos>([&](frmPagos &lista) {
        titulos << lista.windowTitle() << lista.marco()->title() << lista.lblTituloTotal()->text();
        AlAbrir<frmPagosDet>([&](frmPagosDet &d) {
            titulos << d.windowTitle();
            EXPECT_EQ(d.modo(), anexos::Modo::Nuevo);
            EXPECT_EQ(d.MkePeriodo->Text(), "__/2005");
            EXPECT_EQ(d.MskFecPag->Text(), "__/__/____");
            // The declared income box is shown for box 100 and hidden for box 529.
            EXPECT_TRUE(d.TxtMonto.value(3)->isVisibleTo(&d));
            // Each check in turn, the focus on its field.
            const QList<Paso> pasos{
                {[] {}, "¡El Período tributario no es Válido! ", d.MkePeriodo},
                {[&] { Escribe(d.MkePeriodo, "13"); },
                 "¡El Período tributario no es Válido! ",
                 d.MkePeriodo},
                {[&] { Escribe(d.MkePeriodo, "03"); },
                 "Debe registrar el número de formulario",
                 d.TxtFormulario},
                // 931 is padded on leaving; box 529's form, not box 100's.
                {[&] { Escribe(d.TxtFormulario, "931"); },
                 "El número de formulario no es válido",
                 d.TxtFormulario},
                {[&] {
                     // "931" was padded to "0931" on leaving and refused, since it is box 529's
                     // form.
                     EXPECT_EQ(d.TxtFormulario->text(), "0931");
                     Escribe(d.TxtFormulario, "5941");
                 },
                 "Debe registrar el número de orden del formulario",
                 d.txtOrden},
                {[&] { Escribe(d.txtOrden, "000"); },
                 "El número de orden no puede ser cero",
                 d.txtOrden},
                {[&] { Escribe(d.txtOrden, "0012"); }, "La fecha de pago no es válida", d.MskFecPag},
                {[&] { Escribe(d.MskFecPag, "31022005"); },
                 "La fecha de pago no es válida",
                 d.MskFecPag},
                {[&] { Escribe(d.MskFecPag, "31122099"); },
                 "La fecha es mayor a la fecha del sistema",
                 d.MskFecPag},
                {[&] { Escribe(d.MskFecPag, "15062005"); },
                 "Debe registrar el Pago sin intereses",
                 d.TxtMonto.value(0)},
                {[&] { Escribe(d.TxtMonto.value(0), "0"); },
                 "El Pago sin intereses debe ser mayor a cero",
                 d.TxtMonto.value(0)},
                {[&] {
                     // A valid payment lets the check reach the overlong interest.
                     Escribe(d.TxtMonto.value(0), "120");
                     Escribe(d.TxtMonto.value(1), "12345678901");
                 },
                 "Registre como máximo 10 enteros y 2 decimales",
                 d.TxtMonto.value(1)},
                {[&] {
                     Escribe(d.TxtMonto.value(1), "");
                     // Typing the payment filled the income box, so it is emptied to reach the
                     // income's own check.
                     Escribe(d.TxtMonto.value(3), "");
                 },
                 "Debe registrar los Ingresos gravados declarados",
                 d.TxtMonto.value(3)},
                {[&] { Escribe(d.TxtMonto.value(3), "0"); },
                 "Los Ingresos gravados declarados deben ser mayor a cero",
                 d.TxtMonto.value(3)},
            };
            // Runs the steps in order.
            Chequea(d, pasos);
            EXPECT_EQ(d.TxtFormulario->text(), "5941");
            // "0012" was kept as 12.
            EXPECT_EQ(d.txtOrden->text(), "12");
            EXPECT_EQ(env.messages.boxes.size(), 1);

            // Payment and interest: the total and the declared income follow.
            env.messages.clear();
            // 120 + 5 gives a total of 125.00. The income is derived from the payment alone: 120
            // fills 1,000.00, and 240 fills 2,000.00 in the next test.
            Escribe(d.TxtMonto.value(0), "120");
            Escribe(d.TxtMonto.value(1), "5");
            d.TxtFormulario->setFocus();
            EXPECT_EQ(d.TxtMonto.value(2)->text(), "125.00");
            EXPECT_EQ(d.TxtMonto.value(3)->text(), "1,000.00");
            // Save; the fields are cleared, the focus is back on the period, and the list totals
            // the declared income rather than the payments.
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.texts(),
                      QStringList{"La información fue grabada satisfactoriamente. "});
            EXPECT_EQ(d.MkePeriodo->Text(), "__/2005");
            EXPECT_EQ(d.TxtMonto.value(3)->text(), "");
            EXPECT_EQ(d.focusWidget(), d.MkePeriodo);
            EXPECT_EQ(lista.lblCuenta()->text(), "Cantidad de registros: 1");
            EXPECT_EQ(lista.lblTotal()->text(), "1,000");

            // The same key again is refused; another order number is not.
            env.messages.clear();
            // Period 03, form 5941 and order 12 repeat the saved key.
            Pago(d, "03", "5941", "12", "15062005", "120");
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.texts(),
                      QStringList{"Los datos que desea registrar ya fueron ingresados. "});
            EXPECT_EQ(env.messages.last().title, d.windowTitle());
            EXPECT_EQ(d.focusWidget(), d.MkePeriodo);
            // Order 13 makes a new key, so this save succeeds before the detail closes.
            Escribe(d.txtOrden, "13");
            Pulsa(d.boton(0));
            Pulsa(d.boton(1));
        });
        Pulsa(lista.boton(0));
        Pulsa(lista.boton(3));
    });
    Abre(100);

    EXPECT_EQ(
        titulos,
        (QStringList{"Casilla 100 - Detalle de rentas brutas de primera categoría",
                     "Determinación de la Renta Bruta",
                     "Total",
                     "Detalle de la Casilla 100 - Detalle de Rentas brutas de 1era. Categoría"}));
    // The second row has no interest, so its total paid equals the payment.
    EXPECT_EQ(Filas("SELECT casilla, per_tri, num_for, num_ord, date(fec_pago), mto_trib, mto_int, "
                    "mto_tot_pag,"
                    " mto_gravado, ind_importa FROM TMP_F0762PAGOS ORDER BY num_ord"),
              (QStringList{"100|200503|5941|12|2005-06-15|120.00|5.00|125.00|1000.00|0",
                           "100|200503|5941|13|2005-06-15|120.00||120.00|1000.00|0"}));
    // Box 100 the declared incomes, box 133 the payments as a credit, and
    // the chain that follows box 100.
    EXPECT_EQ(P(100), "2000");
    // The two payments of 120 go to box 133 as a credit, shown in parentheses.
    EXPECT_EQ(T(133), "(240)");
    EXPECT_EQ(P(501), "2000");
    EXPECT_EQ(P(503), "1600");
}

TEST_F(PagosDirectos, TheDeclaredIncomeFollowsOnlyARealChangeOfThePayment)
{
    // An imported row whose income, 900.00, differs from what the editor would derive from 120, so
    // it shows whether the loaded income is kept.
    Fila("100", "200502", "8390", "7", "120.00", "900.00", "1");
    QStringList vistos;
    AlAbrir<frmPagos>([&](frmPagos &lista) {
        AlAbrir<frmPagosDet>([&](frmPagosDet &d) {
            // This handler runs on the list's second button with row 0 selected.
            EXPECT_EQ(d.modo(), anexos::Modo::Modifica);
            // The loaded income is kept; the key is locked.
            vistos << d.MkePeriodo->Text() + " " + d.TxtFormulario->text() + " "
                          + d.txtOrden->text() + " " + d.TxtMonto.value(3)->text();
            EXPECT_FALSE(d.MkePeriodo->isEnabled());
            EXPECT_FALSE(d.TxtFormulario->isEnabled());
            EXPECT_FALSE(d.txtOrden->isEnabled());
            // Entering and leaving the payment box changes nothing.
            d.TxtMonto.value(0)->setFocus();
            EXPECT_EQ(d.TxtMonto.value(0)->text(), "120.00");
            d.TxtMonto.value(1)->setFocus();
            vistos << d.TxtMonto.value(3)->text();
            // A typed income survives the same.
            Escribe(d.TxtMonto.value(3), "950");
            d.TxtMonto.value(0)->setFocus();
            d.TxtMonto.value(1)->setFocus();
            vistos << d.TxtMonto.value(3)->text();
            // A new payment replaces it.
            Escribe(d.TxtMonto.value(0), "240");
            d.TxtMonto.value(1)->setFocus();
            vistos << d.TxtMonto.value(3)->text() + " " + d.TxtMonto.value(2)->text();
            // Emptying the payment empties it.
            Escribe(d.TxtMonto.value(0), "");
            vistos << "[" + d.TxtMonto.value(3)->text() + "]";
            // 240 derives 2,000.00 again before the save, which closes the editor.
            Escribe(d.TxtMonto.value(0), "240");
            Pulsa(d.boton(0));
            EXPECT_FALSE(d.isVisible());
        });
        lista.grilla()->selectRow(0);
        Pulsa(lista.boton(1));
        Pulsa(lista.boton(3));
    });
    Abre(100);
    EXPECT_EQ(vistos,
              (QStringList{"02/2005 8390 7 900.00", "900.00", "950.00", "2,000.00 240.00", "[]"}));
    // The changed row keeps its key and is no longer an imported one.
    EXPECT_EQ(Filas("SELECT per_tri, num_for, num_ord, mto_trib, mto_gravado, ind_importa FROM "
                    "TMP_F0762PAGOS"),
              QStringList{"200502|8390|7|240.00|2000.00|0"});
    // The one row's 2000 of declared income.
    EXPECT_EQ(P(100), "2000");
    EXPECT_EQ(T(133), "(240)");
}

TEST_F(PagosDirectos, Box529AcceptsItsOwnFormsAndHasNoDeclaredIncome)
{
    // Box 100's row, form 0931: box 529's list must not show it, so its count stays empty.
    Fila("100", "200503", "0931", "1", "50.00", "416.67"); // box 100's row: not listed
    // Box 133 is typed directly, to show that box 529 does not overwrite it.
    Teclea(133, "77");
    AlAbrir<frmPagos>([&](frmPagos &lista) {
        EXPECT_EQ(lista.windowTitle(),
                  "Casilla 529 - Pagos Directos de Impto a la Rta de 2da Categoría");
        EXPECT_EQ(lista.lblTituloTotal()->text(), "Total monto pagado");
        EXPECT_TRUE(lista.grilla()->isColumnHidden(7));
        EXPECT_EQ(lista.lblCuenta()->text(), "");
        AlAbrir<frmPagosDet>([&](frmPagosDet &d) {
            EXPECT_FALSE(d.TxtMonto.value(3)->isVisibleTo(&d));
            EXPECT_FALSE(d.Etiqueta.value(3)->isVisibleTo(&d));
            // 5941 is box 100's form, refused here.
            Pago(d, "03", "5941", "1", "15062005", "80", "2");
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.texts(), QStringList{"El número de formulario no es válido"});
            // The same key as box 100's row: another box, accepted.
            Escribe(d.TxtFormulario, "931");
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.last().text, "La información fue grabada satisfactoriamente. ");
            Pulsa(d.boton(1));
        });
        Pulsa(lista.boton(0));
        // The list total is the payment without the interest of 2.
        EXPECT_EQ(lista.lblTotal()->text(), "80");
        Pulsa(lista.boton(3));
    });
    Abre(529);
    EXPECT_EQ(Filas("SELECT casilla, num_for, mto_trib, mto_tot_pag, mto_gravado FROM "
                    "TMP_F0762PAGOS ORDER BY casilla"),
              (QStringList{"100|0931|50.00|50.00|416.67", "529|0931|80.00|82.00|NULL"}));
    EXPECT_EQ(P(529), "80");
    EXPECT_EQ(T(133), "(77)"); // box 529 leaves box 133 alone
}

TEST_F(PagosDirectos, DeletingTheLastPaymentEmptiesBoxes100And133)
{
    // Incomes 1000 + 500 and payments 120 + 60.
    Fila("100", "200503", "8390", "5", "120.00", "1000.00");
    Fila("100", "200504", "8390", "5", "60.00", "500.00");
    AlAbrir<frmPagos>([&](frmPagos &lista) {
        EXPECT_EQ(lista.lblTotal()->text(), "1,500");
        EXPECT_EQ(lista.lblTotal_trib->text(), "180");
        // Closing the list unchanged still writes the declaration boxes read after Abre.
        Pulsa(lista.boton(3));
    });
    Abre(100);
    EXPECT_EQ(P(100), "1500");
    EXPECT_EQ(T(133), "(180)");

    AlAbrir<frmPagos>([&](frmPagos &lista) {
        // Deleting from the bottom up keeps index 0 on a row after row 1 is gone; the other order
        // would shift row 1 up into index 0.
        for (int fila : {1, 0}) {
            lista.grilla()->selectRow(fila);
            // One Yes is queued for each delete.
            env.messages.answer({Answer::Yes});
            Pulsa(lista.boton(2));
        }
        // With no rows the count label is empty, not zero.
        EXPECT_EQ(lista.lblCuenta()->text(), "");
        Pulsa(lista.boton(3));
    });
    Abre(100);
    EXPECT_TRUE(Filas("SELECT * FROM TMP_F0762PAGOS").isEmpty());
    // With no rows left, the boxes are emptied rather than set to 0.
    EXPECT_EQ(T(100), "");
    EXPECT_EQ(T(133), "");
    EXPECT_EQ(T(501), "");
}

} // namespace
