// The dividend entry window, opened from the dividend buttons and list of the
// declaration form and driven with keys and clicks.
#include "annexes/payments/forms/FrmRetenciones.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/Libreria.h"
#include "tests/paymentsforms/PagosPrueba.h"
#include "tests/support/Pegados.h"
#include "tests/support/TextoSinTeclas.h"

#include <QLabel>
#include <QTableView>

namespace {

using msg::Answer;

// Fixture for the dividend window: each test sets the withholding rate, opens the window through a
// numbered form button, fills its four boxes with Llena and reads the stored rows back with Tabla.
class Dividendos : public PagosPrueba
{
protected:
    void SetUp() override
    {
        PagosPrueba::SetUp();
        // Every expected withholding below comes from this rate, e.g. 1500 × 0.041 = 61.5, shown
        // and stored as 62.
        gdTasaDividendos = 0.041;
    }
    // Shows and clicks the form's button CmdDividendos_<indice>; the tests register their window
    // script with AlAbrir before calling this.
    void Boton(int indice)
    {
        auto *boton = Control<QPushButton>(QStringLiteral("CmdDividendos_%1").arg(indice));
        Muestra(boton);
        Pulsa(boton);
    }
    static void Llena(FrmRetenciones &d,
                      const QString &ruc,
                      const QString &nombre,
                      const QString &fecha,
                      const QString &monto)
    {
        Escribe(d.TxtNumRUC, ruc);
        Escribe(d.TxtEntidad, nombre);
        Escribe(d.MskFec_Retencion, fecha);
        Escribe(d.TxtMontoDistribuido, monto);
        // Leaving the amount box lets it take its display form, as 1500 becomes "1,500".
        d.TxtEntidad->setFocus();
    }
    // Sorting by RUC keeps the comparison independent of insertion order, and date() reduces the
    // stored date to its date part.
    QStringList Tabla()
    {
        return Filas(
            "SELECT num_RUC, des_entpagadora, date(fec_retenida), mto_distribuido, mto_retenido"
            " FROM TMP_F0772DIVID ORDER BY num_RUC");
    }
};

TEST_F(Dividendos, NuevoChecksEveryFieldWithholdsAtTheRateAndRefreshesTheFormsList)
{
    // Both RUCs share ten digits and differ in the last one, so one passes the library check and
    // the other reaches the "es inválido" step.
    ASSERT_TRUE(Libreria().EsRucValido("20100070970"));
    ASSERT_FALSE(Libreria().EsRucValido("20100070971"));
    QStringList retenciones;
    AlAbrir<FrmRetenciones>([&](FrmRetenciones &d) {
        EXPECT_EQ(d.windowTitle(), "Dividendos Percibidos");
        EXPECT_EQ(d.focusWidget(), d.TxtNumRUC); // opens ready for typing
        EXPECT_FALSE(d.TxtMontoRetenido->isEnabled());
        // Each step holds an action, the message Aceptar is expected to show, and the box that
        // should then hold focus. The three refused dates show that 31/12/2004, 01/01/2006 and
        // 31/02/2005 all fail the same check that 15/06/2005 passes.
        const QList<Paso> pasos{
            {[] {}, "Debe registrar el número de RUC", d.TxtNumRUC},
            {[&] { Escribe(d.TxtNumRUC, "10100070970"); },
             "El número de RUC no aplica a la Distribución de dividendos",
             d.TxtNumRUC},
            {[&] { Escribe(d.TxtNumRUC, "2010007097"); },
             "Verifique la longitud del número de RUC",
             d.TxtNumRUC},
            {[&] { Escribe(d.TxtNumRUC, "20100070971"); },
             "El número de RUC es inválido",
             d.TxtNumRUC},
            {[&] { Escribe(d.TxtNumRUC, "20100070970"); },
             "Debe registrar la razón social",
             d.TxtEntidad},
            {[&] { Escribe(d.TxtEntidad, "minera del sur s.a."); },
             "La Fecha de Pago del Dividendo no es válida",
             d.MskFec_Retencion},
            {[&] { Escribe(d.MskFec_Retencion, "31122004"); },
             "La Fecha de Pago del Dividendo no es válida",
             d.MskFec_Retencion},
            {[&] { Escribe(d.MskFec_Retencion, "01012006"); },
             "La Fecha de Pago del Dividendo no es válida",
             d.MskFec_Retencion},
            {[&] { Escribe(d.MskFec_Retencion, "31022005"); },
             "La Fecha de Pago del Dividendo no es válida",
             d.MskFec_Retencion},
            {[&] { Escribe(d.MskFec_Retencion, "15062005"); },
             "Debe registrar el Dividendo Percibido",
             d.TxtMontoDistribuido},
            {[&] { Escribe(d.TxtMontoDistribuido, "0"); },
             "Debe registrar el Dividendo Percibido",
             d.TxtMontoDistribuido},
        };
        Chequea(d, pasos, "Error");
        // The typed name is stored upper-cased.
        EXPECT_EQ(d.TxtEntidad->text(), "MINERA DEL SUR S.A.");

        // The withholding at 4.1 %, halves away from zero; emptied with the
        // amount.
        for (const char *monto : {"1500", "2500", "500", "1000", "12345678", ""}) {
            // Rounding is half away from zero: 2500 gives 102.5, shown as 103. 500 gives 20.5,
            // shown as 21. 12345678 gives 506172.798, shown as 506,173. An empty amount empties
            // the withholding.
            Escribe(d.TxtMontoDistribuido, QString::fromLatin1(monto));
            retenciones << d.TxtMontoRetenido->text();
        }
        Escribe(d.TxtMontoDistribuido, "1500");
        d.TxtEntidad->setFocus();
        EXPECT_EQ(d.TxtMontoDistribuido->text(), "1,500");
        env.messages.clear();
        // Button 0 is Aceptar and button 1 is Salir.
        Pulsa(d.boton(0));
        EXPECT_EQ(env.messages.texts(),
                  QStringList{"La información fue grabada satisfactoriamente. "});
        // Emptied for the next one; the form's list already shows the row.
        EXPECT_EQ(d.TxtNumRUC->text(), "");
        EXPECT_EQ(d.MskFec_Retencion->Text(), "__/__/____");
        EXPECT_EQ(d.TxtMontoRetenido->text(), "");
        EXPECT_EQ(d.focusWidget(), d.TxtNumRUC);
        // The declaration form's count and totals update while the window is still open.
        EXPECT_EQ(Control<QLabel>("LblCtd_Retenciones")->text(), "Cantidad de Retenciones: 1");
        EXPECT_EQ(Control<QLabel>("lblTotal_Distribuido")->text(), "1,500");
        EXPECT_EQ(Control<QLabel>("LblTotal_Retencion")->text(), "62");

        // The same company and date again.
        env.messages.clear();
        // Same RUC and date as the saved row but a different name and amount: these two fields
        // alone make the duplicate.
        Llena(d, "20100070970", "OTRA", "15062005", "10");
        Pulsa(d.boton(0));
        EXPECT_EQ(env.messages.texts(), QStringList{"Datos ya fueron ingresados. "});
        EXPECT_EQ(env.messages.last().title, "Dividendos Percibidos");
        EXPECT_EQ(d.focusWidget(), d.TxtNumRUC);
        Llena(d, "20331061655", "BANCO", "01072005", "2500");
        Pulsa(d.boton(0));
        // After a save nothing counts as changed, so Salir closes without a question.
        Pulsa(d.boton(1)); // saved: nothing to ask
    });
    Boton(0);
    EXPECT_EQ(retenciones, (QStringList{"62", "103", "21", "41", "506,173", ""}));
    EXPECT_EQ(Tabla(),
              (QStringList{"20100070970|MINERA DEL SUR S.A.|2005-06-15|1500|62",
                           "20331061655|BANCO|2005-07-01|2500|103"}));
    // Cell 118 holds the sum of the distributed amounts, 1500 + 2500.
    EXPECT_EQ(P(118), "4000");
    EXPECT_TRUE(Modificado());
}

// The window's boxes take what their keys type, as every annex box does: a
// drop leaves them as they were, and a composed text (an input method's
// commit) is typed as its keys would type it, as one edit that one undo
// takes away; closing without saving leaves the table unchanged.
TEST_F(Dividendos, NothingIsDroppedAndACommitIsTypedAsKeys)
{
    AlAbrir<FrmRetenciones>([&](FrmRetenciones &d) {
        // The same checks run on each box, and each box keeps what was typed into it.
        for (QLineEdit *caja : {static_cast<QLineEdit *>(d.TxtNumRUC),
                                static_cast<QLineEdit *>(d.TxtEntidad),
                                static_cast<QLineEdit *>(d.MskFec_Retencion),
                                static_cast<QLineEdit *>(d.TxtMontoDistribuido)}) {
            SCOPED_TRACE(caja->objectName().toStdString());
            caja->setFocus();
            const QString antes = caja->displayText();
            // The drop is refused, and the box's text stays as it was.
            EXPECT_FALSE(prueba::Suelta(caja, "20100070970"));
            EXPECT_EQ(caja->displayText(), antes);
            prueba::Compone(caja, "15062005");
            const QString compuesto = caja->displayText();
            // One Ctrl+Z undoes the whole composed text, so the commit counts as a single edit.
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(caja->displayText(), antes);
            // Typing the same characters as keys must give exactly what the commit gave.
            prueba::TecleaCaracteres(caja, u"15062005");
            EXPECT_EQ(caja->displayText(), compuesto);
        }
        // The RUC box keeps all eight digits, and the date box applies its mask.
        EXPECT_EQ(d.TxtNumRUC->text(), "15062005");
        EXPECT_EQ(d.MskFec_Retencion->displayText(), "15/06/2005");
        // Answering No to the closing question leaves the table as it was.
        env.messages.answer({Answer::No});
        Pulsa(d.boton(1));
    });
    Boton(0);
    EXPECT_TRUE(Tabla().isEmpty());
}

TEST_F(Dividendos, ModificarFromADoubleClickShowsTheStoredWithholdingAndLocksTheKey)
{
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0772DIVID VALUES ('20100070970', 'MINERA', '2005-03-15', '1500', '60')"));
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0772DIVID VALUES ('20331061655', 'BANCO', '2005-07-01', '100', '4')"));
    // The form's grid and totals are reloaded so they show the two rows inserted directly.
    RecargaListas();
    QStringList vistos;
    AlAbrir<FrmRetenciones>([&](FrmRetenciones &d) {
        EXPECT_EQ(d.modo(), anexos::Modo::Modifica);
        vistos << d.TxtNumRUC->text() << d.MskFec_Retencion->Text() << d.TxtMontoDistribuido->text()
               << d.TxtMontoRetenido->text();
        // The RUC and date are the row's key, so both are locked in Modificar.
        EXPECT_FALSE(d.TxtNumRUC->isEnabled());
        EXPECT_FALSE(d.MskFec_Retencion->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.TxtEntidad);
        // Only the amount is checked: an emptied name is saved empty.
        Escribe(d.TxtEntidad, "");
        // The withholding is recalculated from the new amount: 2500 × 0.041 = 102.5, so 103
        // replaces the stored 60.
        Escribe(d.TxtMontoDistribuido, "2500");
        Pulsa(d.boton(0));
        EXPECT_FALSE(d.isVisible());
    });
    QTableView *grilla = Control<QTableView>("Grid_Dividendos");
    Muestra(grilla);
    // Row 0 is the 20100070970 row, which the window shows first.
    const QRect celda = grilla->visualRect(grilla->model()->index(0, 0));
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
    // The plain click selects the row, and the double-click then opens it in Modificar.
    QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(vistos, (QStringList{"20100070970", "15/03/2005", "1,500", "60"}));
    EXPECT_EQ(Tabla(),
              (QStringList{"20100070970||2005-03-15|2500|103",
                           "20331061655|BANCO|2005-07-01|100|4"}));
    // The new total is 2500 + 100.
    EXPECT_EQ(Control<QLabel>("lblTotal_Distribuido")->text(), "2,600");
    EXPECT_EQ(P(118), "2600");
}

} // namespace
