// Payments on account of box 127, opened from the box of the declaration
// form and driven with keys and clicks.
#include "annexes/payments/forms/frmPagCta.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/paymentsforms/PagosPrueba.h"
#include "tests/support/MensajesConFoco.h"

#include <QLabel>

namespace {

using msg::Answer;

// Adds to PagosPrueba's helpers (AlAbrir, Abre, Chequea, Paso, P, T) a check on the credit
// amounts. By the stored rows, TxtMonto 0 to 2 are the credits (mto_sal, mto_com, mto_otr), 3 the
// payment without interest, 4 the tax total, 5 the interest and 6 the total paid.
class PagosACuenta : public PagosPrueba
{
protected:
    // True only when all three credit boxes are enabled.
    static bool Creditos(frmPagCtaDet &d)
    {
        return d.TxtMonto.value(0)->isEnabled() && d.TxtMonto.value(1)->isEnabled()
               && d.TxtMonto.value(2)->isEnabled();
    }
};

TEST_F(PagosACuenta, ChecksCreditsTotalsAndBox127)
{
    QStringList vistos;
    // Only registers the handler; it runs when Abre(127) at the end opens the list. The inner
    // handler runs when the list's first button opens the detail.
    AlAbrir<frmPagCta>([&](frmPagCta &lista) {
        EXPECT_EQ(lista.sCasilla, "127");
        EXPECT_EQ(lista.windowTitle(),
                  "Casilla 127 - Detalle de Pagos Directos de Impto a la Rta de 4ta Categoría  -  "
                  "Indep.");
        EXPECT_EQ(lista.lblTituloTotal()->text(), "Total monto pagado");
        AlAbrir<frmPagCtaDet>([&](frmPagCtaDet &d) {
            EXPECT_EQ(d.Casilla, "127");
            EXPECT_TRUE(Creditos(d)); // open until the form number is left
            // Each step holds an action, the expected message text (two messages from one press
            // are joined by '|') and the widget that must hold the focus afterwards.
            const QList<Paso> pasos{
                {[&] { Escribe(d.MkePeriodo, "00"); },
                 "¡El Período tributario no es Válido!",
                 d.MkePeriodo},
                {[&] { Escribe(d.MkePeriodo, "03"); },
                 "Debe registrar el número de formulario",
                 d.TxtFormulario},
                // Box 100's form.
                {[&] { Escribe(d.TxtFormulario, "5941"); },
                 "El número de formulario no es válido",
                 d.TxtFormulario},
                {[&] { Escribe(d.TxtFormulario, "4307"); },
                 "Debe registrar el número de orden del formulario",
                 d.txtOrden},
                // Visited and left empty: it reads 0.
                {[&] { Escribe(d.txtOrden, ""); },
                 "El número de orden no puede ser cero",
                 d.txtOrden},
                {[&] { Escribe(d.txtOrden, "0012"); }, "La fecha de pago no es válida", d.MskFecPag},
                {[&] { Escribe(d.MskFecPag, "31122099"); },
                 "La fecha es mayor a la fecha del sistema",
                 d.MskFecPag},
                {[&] { Escribe(d.MskFecPag, "10042005"); },
                 "Debe registrar el Pago sin Intereses",
                 d.TxtMonto.value(3)},
                // Zero is no payment on an ordinary form.
                {[&] { Escribe(d.TxtMonto.value(3), "0"); },
                 "Debe registrar el Pago sin Intereses",
                 d.TxtMonto.value(3)},
                {[&] { Escribe(d.TxtMonto.value(3), "12345678901"); },
                 "Registre como máximo 10 enteros y 2 decimales|El Pago sin Intereses no es válido",
                 d.TxtMonto.value(3)},
                {[&] {
                     // The payment gets a valid 50, so the check can reach the overlong interest.
                     Escribe(d.TxtMonto.value(3), "50");
                     Escribe(d.TxtMonto.value(5), "12345678901");
                 },
                 "Registre como máximo 10 enteros y 2 decimales|El Intereses: no es válido",
                 d.TxtMonto.value(5)},
            };
            // Runs the steps in order.
            Chequea(d, pasos);
            // "0012" was kept as 12; the order number loses its leading zeros.
            EXPECT_EQ(d.txtOrden->text(), "12");
            // Form 4307 is an ordinary form, and leaving it disabled the credits.
            EXPECT_FALSE(Creditos(d)); // an ordinary form closes the credits

            // A form with credits opens them; leaving the number again
            // empties what they held.
            Escribe(d.TxtFormulario, "948");
            // Enter in the form number moves the focus to the order number.
            QTest::keyClick(d.TxtFormulario, Qt::Key_Return); // Enter moves on
            QApplication::processEvents();
            EXPECT_EQ(d.focusWidget(), d.txtOrden);
            Escribe(d.TxtMonto.value(0), "100");
            // "948" is padded to "0948" on leaving, and that form opens the credits.
            vistos << d.TxtFormulario->text() + (Creditos(d) ? " abiertos" : " cerrados");
            // Retyping the number and leaving it again empties credit 0, which is seen as "[]".
            Escribe(d.TxtFormulario, "0948");
            d.MskFecPag->setFocus();
            vistos << "[" + d.TxtMonto.value(0)->text() + "]";
            // 100 + 0 + 50, no interest: tax paid and payment total 150.
            Escribe(d.TxtMonto.value(0), "100");
            Escribe(d.TxtMonto.value(1), "0");
            Escribe(d.TxtMonto.value(5), "");
            d.MskFecPag->setFocus();
            vistos << d.TxtMonto.value(4)->text() + " " + d.TxtMonto.value(6)->text();
            env.messages.clear();
            // Save; the fields are cleared, and the list total becomes 150.
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.texts(),
                      QStringList{"La información fue grabada satisfactoriamente. "});
            EXPECT_EQ(d.MkePeriodo->Text(), "__/2005");
            EXPECT_EQ(d.TxtMonto.value(4)->text(), "");
            // The list total is shown without decimals.
            EXPECT_EQ(lista.lblTotal()->text(), "150");

            // The same key again is refused; form 0948 may pay 0 on account.
            env.messages.clear();
            // Period 03, form 0948 and order 12 repeat the saved key. Payment 0 raises no message
            // of its own for this form, so only the duplicate is reported.
            Escribe(d.MkePeriodo, "03");
            Escribe(d.TxtFormulario, "948");
            Escribe(d.txtOrden, "12");
            Escribe(d.MskFecPag, "10042005");
            Escribe(d.TxtMonto.value(3), "0");
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.texts(),
                      QStringList{"Los datos que desea registrar ya fueron ingresados. "});
            // After the refusal the focus is back on the period.
            EXPECT_EQ(d.focusWidget(), d.MkePeriodo);
            // Month 04 makes a new key. Credit 2 of 30 with payment 0 gives a tax and total of 30.
            Escribe(d.MkePeriodo, "04");
            Escribe(d.TxtMonto.value(2), "30");
            Pulsa(d.boton(0));
            EXPECT_EQ(env.messages.last().text, "La información fue grabada satisfactoriamente. ");
            // The second button closes the detail.
            Pulsa(d.boton(1));
        });
        Pulsa(lista.boton(0));
        // Both saved rows are counted.
        EXPECT_EQ(lista.lblCuenta()->text(), "Cantidad de registros: 2");
        // Closing the list writes box 127 and its chain, which are read after Abre returns.
        Pulsa(lista.boton(3));
    });
    // Opens box 127 and so runs the handlers registered above.
    Abre(127);
    EXPECT_EQ(vistos, (QStringList{"0948 abiertos", "[]", "150.00 150.00"}));
    EXPECT_EQ(
        Filas(
            "SELECT casilla, per_tri, num_for, num_ord, date(fec_pago), mto_sal, mto_com, mto_otr,"
            " mto_sin_int, mto_trib, mto_int, mto_tot_pag, ind_importa FROM TMP_F0762PAGCTA ORDER "
            "BY per_tri"),
        (QStringList{"127|200503|0948|12|2005-04-10|100.00|0.00||50.00|150.00||150.00|0",
                     "127|200504|0948|12|2005-04-10|||30.00|0.00|30.00||30.00|0"}));
    // 150 + 30 from the two rows.
    EXPECT_EQ(P(127), "180");
    // The balance follows box 127: the credits exceed a tax of nothing.
    EXPECT_EQ(T(141), "(180)");
}

// An amount refused by its own check was cut to another amount around the
// message box, and Aceptar then saved the cut amount.  Here the message boxes
// take the focus as real ones do.
TEST_F(PagosACuenta, AnAmountRefusedOnEnterStaysAsTypedAndAceptarStoresNothing)
{
    // Stands in for the message boxes, taking the focus as real ones do and counting how often the
    // focus left.
    MensajesConFoco mensajes;
    AlAbrir<frmPagCta>([&](frmPagCta &lista) {
        AlAbrir<frmPagCtaDet>([&](frmPagCtaDet &d) {
            Escribe(d.MkePeriodo, "03");
            Escribe(d.TxtFormulario, "4307");
            Escribe(d.txtOrden, "12");
            Escribe(d.MskFecPag, "10042005");
            campos::CajaMonto *pago = d.TxtMonto.value(3);
            Escribe(pago, "12345678901");
            // Enter on the overlong amount gives one message. The focus leaves once and returns to
            // the box, and the text is kept as typed.
            QTest::keyClick(pago, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(mensajes.texts(),
                      QStringList{"Registre como máximo 10 enteros y 2 decimales"});
            EXPECT_EQ(mensajes.focoFuera, 1);
            EXPECT_EQ(d.focusWidget(), pago);
            EXPECT_EQ(pago->text(), "12345678901");

            mensajes.clear();
            // Aceptar repeats the digit check and adds the field's own message; the text is still
            // not cut.
            Pulsa(d.boton(0));
            EXPECT_EQ(mensajes.texts(),
                      (QStringList{"Registre como máximo 10 enteros y 2 decimales",
                                   "El Pago sin Intereses no es válido"}));
            EXPECT_EQ(d.focusWidget(), pago);
            EXPECT_EQ(pago->text(), "12345678901");
            Pulsa(d.boton(1));
        });
        Pulsa(lista.boton(0));
        Pulsa(lista.boton(3));
    });
    Abre(127);
    msg::setPresenter(&env.messages);
    // No row was stored.
    EXPECT_EQ(Filas("SELECT count(*) FROM TMP_F0762PAGCTA"), QStringList{"0"});
}

TEST_F(PagosACuenta, ModificarKeepsTheKeyAndTheCreditsOfItsFormAndEliminarDeletesThatRow)
{
    // Two imported rows (ind_importa '1') differing only by period: payment 40, interest 1, total
    // 41.
    for (const char *per : {"200503", "200504"})
        ASSERT_TRUE(db::run(
            gdbDatos,
            "INSERT INTO TMP_F0762PAGCTA VALUES ('127', ?, '4307', '8', '2005-05-02', '', '', '',"
            " '40.00', '40.00', '1.00', '41.00', '1')",
            {QString::fromLatin1(per)}));
    AlAbrir<frmPagCta>([&](frmPagCta &lista) {
        // 40 + 40.
        EXPECT_EQ(lista.lblTotal()->text(), "80");
        AlAbrir<frmPagCtaDet>([&](frmPagCtaDet &d) {
            // This handler runs on the list's second button with row 1 selected, so it shows the
            // 04/2005 row.
            EXPECT_EQ(d.MkePeriodo->Text(), "04/2005");
            // The stored 2005-05-02 is shown day first.
            EXPECT_EQ(d.MskFecPag->Text(), "02/05/2005");
            EXPECT_EQ(d.TxtMonto.value(6)->text(), "41.00");
            // The form number is locked, and 4307 being ordinary, the credits stay closed.
            EXPECT_FALSE(d.TxtFormulario->isEnabled());
            EXPECT_FALSE(Creditos(d));
            // Payment 60 makes tax 60; with the kept interest of 1 the total paid becomes 61.
            Escribe(d.TxtMonto.value(3), "60");
            Pulsa(d.boton(0));
            // A save in Modifica closes the detail.
            EXPECT_FALSE(d.isVisible());
        });
        lista.grilla()->selectRow(1);
        Pulsa(lista.boton(1));
        // After the reload the list stays on the edited row.
        EXPECT_EQ(lista.grilla()->FilaActual(), 1);
        // 40 + 60.
        EXPECT_EQ(lista.lblTotal()->text(), "100");
        // Deleting the row of 03/2005 deletes that row alone.
        lista.grilla()->selectRow(0);
        // A queued Yes answers the delete confirmation.
        env.messages.answer({Answer::Yes});
        Pulsa(lista.boton(2));
        Pulsa(lista.boton(3));
    });
    Abre(127);
    // Only the edited row is left; its key is kept, and it is no longer marked imported.
    EXPECT_EQ(
        Filas(
            "SELECT per_tri, mto_sin_int, mto_trib, mto_tot_pag, ind_importa FROM TMP_F0762PAGCTA"),
        QStringList{"200504|60.00|60.00|61.00|0"});
    // The 60 of the one remaining row.
    EXPECT_EQ(P(127), "60");
}

} // namespace
