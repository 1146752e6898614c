// The period amount editor of boxes 106, 108, 111, 129, 130, 131 and 522,
// opened by name as the agent editor opens it, driven with keys and clicks.
#include "annexes/payments/forms/frmOtrasdet.h"
#include "core/forms/CajaMonto.h"
#include "tests/paymentsforms/LineasPrueba.h"

#include <QLabel>

using anexos::Modo;

namespace {

// The agent number behind AgenteRuc and the seeded rows; the expected TMP_F0762DETRTA rows below
// spell it out as 20100047218, so they must change with it.
const QString kRuc = QStringLiteral("20100047218");
const QString kTipoRuc = QStringLiteral("06  -  REGISTRO UNICO DE CONTRIBUYENTES");

// Adds to LineasTest's helpers (Abre, Hijo, Pulsa, Escribe, Filas, env, recargas) a ready RUC
// agent, a way to seed TMP_F0762DETRTA, and the selected-line record that opens the editor on an
// existing line.
class OtrasdetTest : public LineasTest
{
protected:
    // Agent of document type 6; box 522 shows its name in TxtRazon, as the box 522 test checks.
    anexos::Fila AgenteRuc() const { return Agente(6, kRuc, kTipoRuc, "BANCO DEL SUR S.A."); }
    // Seeds one line straight into the table; importa defaults to "0", and "1" marks an imported
    // line. An ASSERT inside this void helper ends only the helper, not the calling test.
    static void Fila(const QString &casilla,
                     int tipo,
                     const QString &numero,
                     const QString &periodo,
                     const QString &monto,
                     const QString &importa = "0")
    {
        // The six placeholders follow the table's column order: casilla, tip_doc_ret, num_RUC,
        // per_tri (yyyymm), mto_retenido, ind_importa.
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762DETRTA VALUES (?, ?, ?, ?, ?, ?)",
                            {casilla, tipo, numero, periodo, monto, importa}));
    }
    // The agent editor's selected line: its grid columns and the line's key.
    static anexos::Fila Linea(const QString &casilla,
                              int tipo,
                              const QString &numero,
                              const QString &periodo,
                              const QString &monto)
    {
        // The grid shows the period month first: "200504" gives mid(4,2) "04" plus left(4) "2005",
        // so "042005". The last four entries are the key the editor uses to find the line.
        return {{"mto_retenido", monto},
                {"periodo", periodo.mid(4, 2) + periodo.left(4)},
                {"casilla", casilla},
                {"tip_doc_ret", tipo},
                {"num_RUC", numero},
                {"per_tri", periodo}};
    }
};

TEST_F(OtrasdetTest, ChecksInOrderRefusesASecondLineOfThePeriodAndStaysForTheNext)
{
    // Each seeded row shares only part of the new line's key, so the first save succeeds. Only the
    // repeat of the saved line's own key is refused.
    Fila("129", 6, "20999999991", "200503", "7.00"); // another agent, same period
    Fila("130", 6, kRuc, "200503", "9.00");          // another box, same agent and period
    // Records what the editor shows after the save and after the refusal.
    QStringList vistas;
    ASSERT_TRUE(Abre("frmOtrasdet", Modo::Nuevo, "129", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        auto *periodo = Hijo<campos::CajaMascara>(d, "MkePeriodo");
        auto *monto = Hijo<campos::CajaMonto>(d, "TxtMtoRetenido");
        // A new line opens with the month empty and only the year filled in.
        EXPECT_EQ(periodo->Text(), "__/2005");
        // Pulsa(d, 0) presses Aceptar. Each press adds one message, and the messages are checked
        // in order after the window closes.
        Pulsa(d, 0); // no month
        EscribeMascara(periodo, "13");
        Pulsa(d, 0); // no such month
        EscribeMascara(periodo, "03");
        // The period is now valid, so the check moves on to the empty amount and hands it the
        // focus.
        Pulsa(d, 0); // no amount
        EXPECT_EQ(d.focusWidget(), monto);
        // Eleven integer digits, one more than the ten the check allows.
        Escribe(monto, "12345678901");
        Pulsa(d, 0); // eleven integer digits
        Escribe(monto, "1234.5");
        // Saved as 1234.50, as the stored rows show.
        Pulsa(d, 0); // saved
        vistas << periodo->Text() + "|" + monto->text() + "|" + QString::number(recargas);
        // In Nuevo mode a save leaves the editor open for the next line, with the focus back on
        // the period.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), periodo);
        EscribeMascara(periodo, "03");
        Escribe(monto, "5");
        // Same box, agent and period as the line just saved, so the save is refused. The fields
        // keep their values, and the amount shows formatted as 5.00.
        Pulsa(d, 0); // the same period again
        vistas << periodo->Text() + "|" + monto->text();
    }));
    // The empty month and month 13 give the same text. Several texts end in a space, which must
    // match exactly.
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"¡El Período tributario no es Válido! ",
                           "¡El Período tributario no es Válido! ",
                           "Debe registrar el Monto retenido",
                           "Registre como máximo 10 enteros y 2 decimales",
                           "La información fue grabada satisfactoriamente. ",
                           "Los datos que desea registrar ya fueron ingresados. "}));
    // The period check is titled "Error" and the digit-count check "Validación"; the duplicate is
    // titled with the window's own title.
    EXPECT_EQ(env.messages.boxes.at(0).title, "Error");
    EXPECT_EQ(env.messages.boxes.at(3).title, "Validación");
    EXPECT_EQ(env.messages.boxes.at(5).title,
              "Detalle de la Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría");
    // "__/2005||1" is the cleared editor after one save, with the list reloaded once.
    EXPECT_EQ(vistas, (QStringList{"__/2005||1", "03/2005|5.00"}));
    // The seeded rows are untouched, and the new one is stored with importa 0.
    EXPECT_EQ(Filas("TMP_F0762DETRTA"),
              (QStringList{"129|6|20100047218|200503|1234.50|0",
                           "129|6|20999999991|200503|7.00|0",
                           "130|6|20100047218|200503|9.00|0"}));
}

TEST_F(OtrasdetTest, EachBoxShowsItsTextsAndNamesItsAmount)
{
    // titulo is the window title; monto is the amount label the empty-amount message names; tipo
    // says whether txtTipo is shown.
    struct Caso
    {
        const char *casilla, *titulo, *monto;
        bool tipo;
    };
    const Caso casos[] = {
        {"106",
         "Detalle de la Casilla 106 - Otras Rentas de Segunda Categoría",
         "Ingreso atribuido",
         true},
        {"108",
         "Detalle de la casilla 108 - Otras rentas de cuarta categoría",
         "Ingreso atribuido",
         true},
        {"111",
         "Detalle de la Casilla 111 - Total Rentas de Quinta Categoría",
         "Remuneración Mensual.",
         true},
        {"129",
         "Detalle de la Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría",
         "Monto retenido",
         true},
        {"130",
         "Detalle de la Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría",
         "Monto retenido",
         false},
        {"131",
         "Detalle de la Casilla 131 - Impuesto retenido sobre Rentas de Quinta categoría",
         "Monto retenido",
         false},
        {"522",
         "Detalle de la Casilla 522 - ITF (Impuesto a las Transacciones Financieras)",
         "Monto retenido",
         false},
    };
    // Messages are cleared per box, so the check after each case sees only that box's message.
    for (const Caso &c : casos) {
        env.messages.clear();
        // The DNI agent is given its name in parts; TxtRazon joins them as "PEREZ ROJAS,  ANA",
        // with two spaces after the comma.
        ASSERT_TRUE(Abre("frmOtrasdet",
                         Modo::Nuevo,
                         c.casilla,
                         Agente(1,
                                "07654321",
                                "01  -  DOC. NACIONAL DE IDENTIDAD",
                                {},
                                {"PEREZ", "ROJAS", "ANA"}),
                         [&](anexos::DetalleAnexo &d) {
                             EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.titulo));
                             EXPECT_EQ(Hijo<QLineEdit>(d, "txtTipo")->isVisibleTo(&d), c.tipo)
                                 << c.casilla;
                             EXPECT_EQ(Hijo<QLineEdit>(d, "TxtNumRUC")->text(), "07654321");
                             EXPECT_EQ(Hijo<QLineEdit>(d, "TxtRazon")->text(), "PEREZ ROJAS,  ANA");
                             // The ITF box appears only for box 522.
                             EXPECT_EQ(Hijo<QLineEdit>(d, "txtTotItf")->isVisibleTo(&d),
                                       QString(c.casilla) == "522");
                             // A month but no amount, so Aceptar stops at the amount check, whose
                             // message carries the box's amount label.
                             EscribeMascara(Hijo<campos::CajaMascara>(d, "MkePeriodo"), "01");
                             Pulsa(d, 0);
                         }));
        // For box 111, for example, the expected text is "Debe registrar el Remuneración
        // Mensual.".
        EXPECT_EQ(env.messages.texts(), QStringList{"Debe registrar el " + QString::fromUtf8(c.monto)})
            << c.casilla;
    }
}

TEST_F(OtrasdetTest, Box522ShowsTheBankMovementAndStoresOnlyTheTax)
{
    ASSERT_TRUE(Abre("frmOtrasdet", Modo::Nuevo, "522", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        auto *monto = Hijo<campos::CajaMonto>(d, "TxtMtoRetenido");
        auto *itf = Hijo<QLineEdit>(d, "txtTotItf");
        EXPECT_EQ(Hijo<QLineEdit>(d, "TxtRazon")->text(), "BANCO DEL SUR S.A.");
        EscribeMascara(Hijo<campos::CajaMascara>(d, "MkePeriodo"), "12");
        // A tax of 8 shows a bank movement of 10,000.00 while being typed, before Aceptar.
        Escribe(monto, "8");
        EXPECT_EQ(itf->text(), "10,000.00");
        // Emptying the tax empties the movement as well.
        Escribe(monto, "");
        EXPECT_EQ(itf->text(), "");
        Escribe(monto, "8");
        Pulsa(d, 0);
        // The movement box is cleared along with the fields after a save.
        EXPECT_EQ(itf->text(), ""); // emptied for the next line
    }));
    // Only the tax, 8.00, is stored; the row has no column for the movement.
    EXPECT_EQ(Filas("TMP_F0762DETRTA"), QStringList{"522|6|20100047218|200512|8.00|0"});
}

TEST_F(OtrasdetTest, AChangeKeepsTheKeyOfAnImportedLineAndMarksItTyped)
{
    // importa "1" seeds an imported line.
    Fila("108", 1, "07654321", "200504", "50.00", "1");
    ASSERT_TRUE(Abre(
        "frmOtrasdet",
        Modo::Modifica,
        "108",
        Agente(1, "07654321", "01  -  DNI", {}, {"PEREZ", "ROJAS", "ANA"}),
        [&](anexos::DetalleAnexo &d) {
            auto *periodo = Hijo<campos::CajaMascara>(d, "MkePeriodo");
            auto *monto = Hijo<campos::CajaMonto>(d, "TxtMtoRetenido");
            // The period is loaded from per_tri 200504 and locked, so the line's key cannot
            // change.
            EXPECT_EQ(periodo->Text(), "04/2005");
            EXPECT_FALSE(periodo->isEnabled());
            EXPECT_EQ(monto->text(), "50.00");
            Escribe(monto, "75");
            Pulsa(d, 0);
            // In Modifica mode a save closes the editor.
            EXPECT_FALSE(d.isVisible());
        },
        Linea("108", 1, "07654321", "200504", "50.00")));
    // One save, one reload of the list.
    EXPECT_EQ(recargas, 1);
    // Same key with the new amount, and importa is now 0, which marks the line as typed.
    EXPECT_EQ(Filas("TMP_F0762DETRTA"), QStringList{"108|1|07654321|200504|75.00|0"});
}

// The consolidated agent, type 99, has an empty number.
TEST_F(OtrasdetTest, AConsolidatedAgentsLinesCarryTheNumberZero)
{
    ASSERT_TRUE(Abre("frmOtrasdet",
                     Modo::Nuevo,
                     "106",
                     Agente(99, "", "99  -  CONSOLIDADO"),
                     [&](anexos::DetalleAnexo &d) {
                         EscribeMascara(Hijo<campos::CajaMascara>(d, "MkePeriodo"), "02");
                         Escribe(Hijo<campos::CajaMonto>(d, "TxtMtoRetenido"), "40");
                         Pulsa(d, 0);
                     }));
    // The empty number is stored as "0".
    EXPECT_EQ(Filas("TMP_F0762DETRTA"), QStringList{"106|99|0|200502|40.00|0"});
}

TEST_F(OtrasdetTest, InTheSentReturnModeTheLineIsOnlyShown)
{
    Fila("130", 6, kRuc, "200506", "12.00");
    // Snapshot compared at the end to show that no table changed.
    const QStringList antes = Todo();
    // The final true argument opens the editor in the sent-return mode the test is named for.
    ASSERT_TRUE(Abre(
        "frmOtrasdet",
        Modo::Modifica,
        "130",
        AgenteRuc(),
        [&](anexos::DetalleAnexo &d) {
            auto *monto = Hijo<campos::CajaMonto>(d, "TxtMtoRetenido");
            EXPECT_EQ(monto->text(), "12.00");
            // The amount, the period and Aceptar are all disabled in this mode.
            EXPECT_FALSE(monto->isEnabled());
            EXPECT_FALSE(Hijo<campos::CajaMascara>(d, "MkePeriodo")->isEnabled());
            EXPECT_FALSE(d.boton(0)->isEnabled());
            // Calling Aceptar directly also shows no message and writes nothing, as the checks
            // after the window closes confirm.
            d.Aceptar(); // even called directly, nothing is written
            // The second button closes the editor.
            Pulsa(d, 1);
            EXPECT_FALSE(d.isVisible());
        },
        Linea("130", 6, kRuc, "200506", "12.00"),
        true));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_EQ(Todo(), antes);
}

} // namespace

// Both line windows of an agent open with the focus on their period, not on
// Aceptar where typed digits vanish; in the period amount editor Enter walks
// the fields to Aceptar and presses it there.
TEST_F(OtrasdetTest, TheLineWindowsOpenOnThePeriodAndEnterGoesOnToAceptar)
{
    // frmRetDet is opened on box 107, frmOtrasdet on box 129.
    for (const char *ventana : {"frmOtrasdet", "frmRetDet"}) {
        QString foco;
        ASSERT_TRUE(Abre(ventana,
                         Modo::Nuevo,
                         QString(ventana) == "frmRetDet" ? "107" : "129",
                         AgenteRuc(),
                         [&](anexos::DetalleAnexo &) {
                             // The focus is read while the window is open. An empty name stands
                             // for no focused widget, so that case fails the comparison instead of
                             // dereferencing null.
                             foco = QApplication::focusWidget()
                                        ? QApplication::focusWidget()->objectName()
                                        : "";
                         }));
        EXPECT_EQ(foco, "MkePeriodo") << ventana;
    }
    ASSERT_TRUE(Abre("frmOtrasdet", Modo::Nuevo, "129", AgenteRuc(), [&](anexos::DetalleAnexo &d) {
        auto enter = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        };
        // The period has the focus on opening, so the keys go straight into it.
        QTest::keyClicks(QApplication::focusWidget(), "03");
        enter();
        QTest::keyClicks(QApplication::focusWidget(), "250");
        enter();
        // Two Enters walk period to amount to Aceptar; the third Enter presses it.
        EXPECT_EQ(QApplication::focusWidget(), d.boton(0));
        enter();
    }));
    EXPECT_EQ(env.messages.texts(), QStringList{"La información fue grabada satisfactoriamente. "});
    // "250" is stored as 250.00 under period 200503.
    EXPECT_EQ(Filas("TMP_F0762DETRTA"), QStringList{"129|6|20100047218|200503|250.00|0"});
}
