// The foreign tax credit list of box 122 and the Amazon-region investment
// list of box 117, opened from their boxes: their detail checks, duplicates,
// the closing question, totals and the boxes written with the recalculation
// that follows.
#include "core/listadetalle/forms/ListaAnexo.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QComboBox>

namespace {

// Fixture for box 122's foreign-credit list; it adds only a way to pick a country by its code.
class CreditoExteriorTest : public InversionesPrueba
{
protected:
    // Matches the first four characters of each item; the loop does not stop, so the last match
    // wins, and a code with no item leaves the selection as it was.
    static void EligePais(QWidget &d, const QString &codigo)
    {
        QComboBox *c = Hijo<QComboBox>(d, "cboPais");
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).left(4) == codigo)
                c->setCurrentIndex(i);
    }
};

// Box 120 holds the tax; one ARGENTINA row of 1234.56 is saved, so the total is 1,235, box 122
// shows (1,235) and box 516 is 5,000 - 1,235 = 3,765.
TEST_F(CreditoExteriorTest, CountriesAbroadOnlyOneRowEachAndTheTotalLowersTheTax)
{
    forma->Escribe(120, "5,000");
    QStringList paises;
    // The list's script arms the detail's script before clicking the list's add button, which
    // opens the detail modally.
    AlAbrir<anexos::ListaAnexo>("frmFext", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("frmFextdet", [&](QDialog &d) {
            QComboBox *c = Hijo<QComboBox>(d, "cboPais");
            for (int i = 0; i < c->count(); ++i)
                paises << c->itemText(i).mid(9).trimmed();
            struct Paso
            {
                const char *pais, *monto, *mensaje;
            };
            // Steps run in order in one window; the last repeats the saved country, so it is
            // refused as a duplicate.
            for (const Paso &p :
                 {Paso{"", "", "Debe selecionar el país o territorio"},
                  Paso{"9105", "", "Debe registrar el monto del impuesto"},
                  Paso{"9105", "0", "Debe registrar el monto del impuesto"},
                  Paso{"9105", "12345678901", "Registre como máximo 10 enteros y 2 decimales"},
                  Paso{"9105", "1234.56", "La información fue grabada satisfactoriamente. "},
                  Paso{"9105", "5", "Datos ya fueron ingresados. "}}) {
                if (*p.pais)
                    EligePais(d, p.pais);
                EXPECT_EQ(Hijo<QLabel>(d, "lblPais")->text(), *p.pais ? "ARGENTINA" : "");
                Escribe(Hijo(d, "TxtMtoSaldo"), p.monto);
                // Cleared before each click so value(0) is the first message of this click;
                // value(0) yields an empty string when none was raised.
                env.messages.clear();
                Clic(d, "CmdExtranjero_0");
                EXPECT_EQ(env.messages.texts().value(0).toStdString(), p.mensaje)
                    << p.pais << "/" << p.monto;
            }
            EXPECT_EQ(d.focusWidget(), c); // the duplicate goes back to the country
            // The amount 5 of the refused step is still unsaved, so closing asks to save; the
            // queued No drops it.
            env.messages.answer({msg::Answer::No});
            Clic(d, "CmdExtranjero_1");
        });
        // The total is read only after the detail opened by this click has closed.
        Clic(lista, "CmdITF_0");
        // 1234.56 is shown rounded to whole units: 1,235.
        EXPECT_EQ(lista.lblTotal()->text(), "1,235");
        // CmdITF_3 closes the list, which returns control to PulsaEn.
        Clic(lista, "CmdITF_3");
    });
    // Opens the list from box 122; both scripts were armed above and run inside this call.
    PulsaEn(122);
    EXPECT_FALSE(paises.contains("PERU"));
    EXPECT_EQ(paises.mid(0, 5),
              (QStringList{"ARGENTINA", "CHILE", "COLOMBIA", "ESPAÑA", "ESTADOS UNIDOS"}));
    EXPECT_EQ(Filas("SELECT casilla, cod_pais, mto_retenido FROM TMP_F0762FEXT"),
              QStringList{"122|9105|1234.56"});
    // The credit shows as a negative in parentheses and lowers 516 by 1,235.
    EXPECT_EQ(T(122), "(1,235)");
    EXPECT_EQ(T(516), "3,765");
}

// Box 122's detail: its amount, clicked into, takes the amount typed whole,
// whether the window moved on to it after the country was chosen or the
// click brought the focus; once Aceptar has saved a changed row, told so and
// closed the window, the list has the focus again.
TEST_F(CreditoExteriorTest, TheAmountClickedIntoIsTheAmountTypedAndTheListGetsTheFocusBack)
{
    // A saved 9105 row of 1500.00, later modified, beside the 9149 row added here.
    ASSERT_TRUE(db::run(gdbDatos, "INSERT INTO TMP_F0762FEXT VALUES ('122', '9105', '1500.00')"));
    QStringList visto;
    bool listaActiva = false;
    // Clicks x pixels from the left edge at mid height, so the caret lands near the start or near
    // the end of the text.
    auto clic = [](QLineEdit *c, int x) {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, c->height() / 2));
    };
    AlAbrir<anexos::ListaAnexo>("frmFext", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("frmFextdet", [&](QDialog &d) {
            QLineEdit *monto = Hijo(d, "TxtMtoSaldo");
            EligePais(d, "9149"); // the window moves on to the amount
            // Choosing the country moves the focus to the amount with its whole "0.00" selected.
            visto << (QApplication::focusWidget() == monto ? "monto" : "otro")
                  << monto->selectedText();
            // Clicking at the start while the amount already has the focus; "200" still replaces
            // the text whole.
            clic(monto, 3);
            QTest::keyClicks(monto, "200");
            visto << monto->text();
            Clic(d, "CmdExtranjero_0");
            // Closes after the save without a question, as the last test of this fixture shows.
            Clic(d, "CmdExtranjero_1");
        });
        Clic(lista, "CmdITF_0");
        AlAbrir<QDialog>("frmFextdet", [&](QDialog &d) {
            QLineEdit *monto = Hijo(d, "TxtMtoSaldo");
            // The country is the row's key, locked: the amount comes first.
            visto << (QApplication::focusWidget() == monto ? "monto" : "otro") << monto->text();
            // Two clicks, near the start and near the end, each after the focus was moved to a
            // button, so the click itself brings the focus; both leave just "300".
            for (int x : {3, monto->width() - 3}) {
                Hijo<QPushButton>(d, "CmdExtranjero_1")->setFocus();
                clic(monto, x);
                QTest::keyClicks(monto, "300");
                visto << monto->text();
            }
            // Saving a modified row closes the detail, so no close click follows.
            Clic(d, "CmdExtranjero_0");
        });
        // Row 0 is the 9105 row, as the stored result shows.
        lista.grilla()->selectRow(0);
        // The focus is put on the modify button first so its return after the modal detail can be
        // checked.
        lista.boton(1)->setFocus();
        Clic(lista, "CmdITF_1");
        // Waits until the list is the active window again before reading the focus.
        listaActiva = QTest::qWaitForWindowActive(&lista);
        visto << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QString());
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(122);
    // Trace: added detail ("monto", "0.00", "200"), modified detail ("monto", "1500.00", "300",
    // "300"), then the list's focus back on CmdITF_1.
    EXPECT_EQ(visto,
              (QStringList{"monto", "0.00", "200", "monto", "1500.00", "300", "300", "CmdITF_1"}));
    EXPECT_TRUE(listaActiva);
    // One save message per save; neither close asked anything.
    EXPECT_EQ(env.messages.texts(),
              QStringList(2, "La información fue grabada satisfactoriamente. "));
    EXPECT_EQ(Filas("SELECT casilla, cod_pais, mto_retenido FROM TMP_F0762FEXT ORDER BY 2"),
              (QStringList{"122|9105|300.00", "122|9149|200.00"}));
    // 300 + 200 = 500.
    EXPECT_EQ(T(122), "(500)");
}

// The second row (9245, 20.00) is modified with its country locked; the first close fails its
// check and keeps the window, the second saves 35 and closes; total 10 + 35 = 45.
TEST_F(CreditoExteriorTest, AnEditedAmountIsAskedAboutAndAFailingCheckKeepsTheWindowOpen)
{
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762FEXT VALUES ('122', '9149', '10.00'),"
                        " ('122', '9245', '20.00')"));
    QStringList pasos;
    AlAbrir<anexos::ListaAnexo>("frmFext", [&](anexos::ListaAnexo &lista) {
        lista.grilla()->selectRow(1);
        AlAbrir<QDialog>("frmFextdet", [&](QDialog &d) {
            EXPECT_FALSE(Hijo<QComboBox>(d, "cboPais")->isEnabled());
            Escribe(Hijo(d, "TxtMtoSaldo"), "0");
            // Yes to the close's save question; the save then runs the detail checks.
            env.messages.answer({msg::Answer::Yes});
            Clic(d, "CmdExtranjero_1");
            // Records the question and what followed it, then whether the window survived.
            pasos << env.messages.texts().join(" / ") << (d.isVisible() ? "abierto" : "cerrado");
            Escribe(Hijo(d, "TxtMtoSaldo"), "35");
            // Cleared so the second record holds only the second close's messages.
            env.messages.clear();
            env.messages.answer({msg::Answer::Yes});
            Clic(d, "CmdExtranjero_1");
            pasos << env.messages.texts().join(" / ") << (d.isVisible() ? "abierto" : "cerrado");
        });
        env.messages.clear();
        Clic(lista, "CmdITF_1");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(122, Qt::Key_0);
    EXPECT_EQ(pasos,
              (QStringList{"La información ha sido modificada. ¿Desea guardar los cambios? / "
                           "Debe registrar el monto del impuesto",
                           "abierto",
                           "La información ha sido modificada. ¿Desea guardar los cambios? / "
                           "La información fue grabada satisfactoriamente. ",
                           "cerrado"}));
    EXPECT_EQ(Filas("SELECT cod_pais, mto_retenido FROM TMP_F0762FEXT ORDER BY 1"),
              (QStringList{"9149|10.00", "9245|35.00"}));
    EXPECT_EQ(T(122), "(45)");
}

// The save of 8 empties the window, so the close has nothing unsaved and asks nothing.
TEST_F(CreditoExteriorTest, AfterASaveTheEmptiedWindowClosesWithoutAsking)
{
    bool abierto = true;
    AlAbrir<anexos::ListaAnexo>("frmFext", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("frmFextdet", [&](QDialog &d) {
            EligePais(d, "9149");
            Escribe(Hijo(d, "TxtMtoSaldo"), "8");
            Clic(d, "CmdExtranjero_0");
            // Cleared so only messages of the close are counted.
            env.messages.clear();
            Clic(d, "CmdExtranjero_1");
            abierto = d.isVisible();
        });
        Clic(lista, "CmdITF_0");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(122);
    EXPECT_FALSE(abierto);
    EXPECT_TRUE(env.messages.texts().isEmpty());
    EXPECT_EQ(T(122), "(8)");
}

// Fixture for box 117's Amazon-region list; it sets the declarant's RUC that the detail compares
// with.
class AmazoniaTest : public InversionesPrueba
{
protected:
    void SetUp() override
    {
        InversionesPrueba::SetUp();
        // Set after the base SetUp so this RUC is the one in force.
        gsRuc = "20123456786";
    }
};

// Two beneficiaries of 1234.56 and 100.40 total 1,334.96; box 117 shows (1,335) and box 515 is
// 10,000 - 1,335 = 8,665.
TEST_F(AmazoniaTest, BeneficiariesAreCheckedAndTheirTotalIsDeductedInBox117)
{
    forma->Escribe(528, "10,000");
    AlAbrir<anexos::ListaAnexo>("FrmAmazonia", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("FrmDetAmazonia", [&](QDialog &d) {
            struct Paso
            {
                const char *ruc, *nombre, *monto;
                QStringList mensajes;
            };
            // Steps run in order; 20123456786 is the declarant's RUC set in SetUp. An invalid RUC
            // with no name raises both messages, and a RUC already saved is refused even under
            // another name.
            for (const Paso &p :
                 {Paso{"", "", "", {"Registre el RUC del beneficiario"}},
                  Paso{"2010000000",
                       "",
                       "",
                       {"La longitud del RUC del beneficiario debe ser de once dígitos"}},
                  Paso{"20123456786",
                       "",
                       "",
                       {"El RUC del beneficiario no debe ser igual al RUC del declarante "}},
                  Paso{"20100000001",
                       "",
                       "",
                       {"El RUC del beneficiario no es válido", "Debe ingresar la razón social"}},
                  Paso{"20100000001", "selva sac", "5", {"El RUC del beneficiario no es válido"}},
                  Paso{"20100000009", "selva sac", "0", {"Debe registrar el Monto Invertido :"}},
                  Paso{"20100000009",
                       "selva sac",
                       "1234.56",
                       {"La información fue grabada satisfactoriamente. "}},
                  Paso{"20100000009",
                       "otra",
                       "1",
                       {"Los datos que desea registrar ya fueron ingresados. "}},
                  Paso{"20555555556",
                       "rio sa",
                       "100.40",
                       {"La información fue grabada satisfactoriamente. "}}}) {
                Escribe(Hijo(d, "TxtNumRUC"), p.ruc);
                Escribe(Hijo(d, "txtNombre_3"), p.nombre);
                Escribe(Hijo(d, "TxtMtoRetenido"), p.monto);
                env.messages.clear();
                Clic(d, "CmdITF_0");
                EXPECT_EQ(env.messages.texts(), p.mensajes) << p.ruc << "/" << p.monto;
            }
            // The messages carry the detail's title.
            EXPECT_EQ(env.messages.last().title,
                      "Detalle de la Casilla 117 - Inversión en la amazonía");
            Clic(d, "CmdITF_1");
        });
        Clic(lista, "CmdITF_0");
        EXPECT_EQ(lista.lblCuenta()->text(), "Cantidad de registros: 2");
        EXPECT_EQ(lista.lblTotal()->text(), "1,334.96");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(117);
    // Names are stored in capitals, the document type as 6 and ind_importa as 0.
    EXPECT_EQ(Filas("SELECT casilla, tip_doc_ret, num_doc_ret, des_razon, des_ape_pat, mto_total, "
                    "ind_importa"
                    " FROM TMP_F0762RETCAB ORDER BY 3"),
              (QStringList{"117|6|20100000009|SELVA SAC||1234.56|0",
                           "117|6|20555555556|RIO SA||100.40|0"}));
    EXPECT_EQ(T(117), "(1,335)");
    EXPECT_EQ(T(515), "8,665");
}

// The Amazon-region detail opens with the focus on its first field.
TEST_F(AmazoniaTest, TheDetailOpensOnTheRuc)
{
    // Read inside the script, before any click, so it is the focus the detail opened with.
    QString foco;
    AlAbrir<anexos::ListaAnexo>("FrmAmazonia", [&](anexos::ListaAnexo &lista) {
        AlAbrir<QDialog>("FrmDetAmazonia", [&](QDialog &d) {
            foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QString();
            Clic(d, "CmdITF_1");
        });
        Clic(lista, "CmdITF_0");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(117);
    EXPECT_EQ(foco, "TxtNumRUC");
}

// Two rows share a RUC, one in box 117 and one in 522; the list shows only the 117 row, and
// modifying it rewrites its name and amount and resets ind_importa to 0, leaving the 522 row as it
// was.
TEST_F(AmazoniaTest, ModifyingKeepsTheRucAndTouchesNoOtherBoxesRows)
{
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762RETCAB VALUES"
                        " ('117', 6, '20100000009', 'SELVA', '', '', '', '50.00', '1'),"
                        " ('522', 6, '20100000009', 'BANCO', '', '', '', '9.00', '1')"));
    AlAbrir<anexos::ListaAnexo>("FrmAmazonia", [&](anexos::ListaAnexo &lista) {
        EXPECT_EQ(lista.grilla()->Filas(), 1);
        AlAbrir<QDialog>("FrmDetAmazonia", [&](QDialog &d) {
            EXPECT_EQ(Hijo(d, "TxtNumRUC")->text(), "20100000009");
            // The RUC is the row's key, so it is locked while modifying.
            EXPECT_FALSE(Hijo(d, "TxtNumRUC")->isEnabled());
            EXPECT_EQ(Hijo(d, "TxtMtoRetenido")->text(), "50.00");
            Escribe(Hijo(d, "txtNombre_3"), "selva nueva");
            Escribe(Hijo(d, "TxtMtoRetenido"), "75");
            Clic(d, "CmdITF_0");
            // Saving a modified row closes the detail at once.
            EXPECT_FALSE(d.isVisible());
        });
        Clic(lista, "CmdITF_1");
        Clic(lista, "CmdITF_3");
    });
    PulsaEn(117);
    EXPECT_EQ(
        Filas("SELECT casilla, des_razon, mto_total, ind_importa FROM TMP_F0762RETCAB ORDER BY 1"),
        (QStringList{"117|SELVA NUEVA|75.00|0", "522|BANCO|9.00|1"}));
    // Only the 117 row counts toward the box: 75.
    EXPECT_EQ(T(117), "(75)");
}

} // namespace
