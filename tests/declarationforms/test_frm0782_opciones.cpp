// The yes/no questions and the enabling of boxes and groups.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "platform/database.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using Opciones = FormularioDePrueba;
using msg::Answer;

namespace {
// The question shown when the exempt-income answer turns to No while box 200 holds an amount; the
// test compares the whole text, so any change to its wording or spacing in the form must be made
// here too.
const QString kPregunta200 = QStringLiteral(
    "Ya ha registrado datos en el asistente de la casilla 200. Si cambia se borrará esta "
    "información. ¿Esta seguro?");
// The same question for box 201, raised when the non-taxable income answer turns to No after lines
// were entered.
const QString kPregunta201 = QStringLiteral(
    "Ya ha registrado datos en el asistente de la casilla 201. Si cambia se borrará esta "
    "información. ¿Esta seguro?");
} // namespace

// A fresh form with no RUC chosen shows four tabs and tracks 115 boxes. The boxes and groups that
// depend on an amount or an answer start disabled, while box 145 is open from the start.
TEST_F(Opciones, NewReturnStartsWithItsGroupsSwitchedOff)
{
    EXPECT_EQ(gsRuc, "");
    EXPECT_FALSE(forma->Modificado);
    EXPECT_TRUE(forma->FormularioCargado);
    EXPECT_FALSE(gbCargando);
    EXPECT_EQ(Control<QTabWidget>(forma, "tab0795")->count(), 4);
    // The count of boxes the form tracks, so adding or removing a box on the form changes this
    // number.
    EXPECT_EQ(forma->ListaCasillas.size(), 115);
    for (int c : {114, 140, 200, 201, 817, 229, 822, 215, 220, 819, 208, 212, 840, 853})
        EXPECT_FALSE(Habilitada(c)) << c;
    EXPECT_TRUE(Habilitada(145));
    EXPECT_FALSE(Control<QGroupBox>(forma, "fraAmazonia")->isEnabled());
    EXPECT_FALSE(Control<QGroupBox>(forma, "fraCondominios")->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(forma, "cmbtipdoc", 224)->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(forma, "cmbtipdoc", 204)->isEnabled());
    EXPECT_TRUE(Control<QComboBox>(forma, "CmbRuc")->isVisible());
    EXPECT_FALSE(Control<QLineEdit>(forma, "TxtNumRUC")->isVisible());
    EXPECT_FALSE(Control<QPushButton>(forma, "Cmdgeneral", 3)->isEnabled());
    // The tables behind the assistants must start with no rows, so a new return carries no lines
    // left over from an earlier one.
    for (const char *tabla :
         {"TMP_F0772DIVID", "TMP_F0762CONDOMI", "TMP_F0762NORMAS", "tmp_f0762importa"})
        EXPECT_EQ(db::scalar(gdbDatos,
                             QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla)))
                      .toInt(),
                  0);
}

// An amount in a source box opens each dependent group; blanking that amount closes the group and
// empties what was typed in it.
TEST_F(Opciones, GroupsFollowTheirAmounts)
{
    // Box 114 follows boxes 100 and 102.
    AbreCon(100, QStringLiteral("5,000"));
    EXPECT_TRUE(Habilitada(114));
    EXPECT_TRUE(Control<QGroupBox>(forma, "fraCondominios")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(forma, "optCondomino", 1)->isEnabled());
    // Box 513 must show its new total right after this entry, with 5,000 in box 100 and 300 in box
    // 114.
    Teclea(114, QStringLiteral("300"));
    EXPECT_EQ(T(513), "3,700");
    // Blanking box 100 both disables box 114 and empties it, so a deduction can't stay counted
    // once its income is gone.
    AbreCon(100, QString());
    EXPECT_FALSE(Habilitada(114));
    EXPECT_EQ(T(114), "");
    EXPECT_FALSE(Control<QGroupBox>(forma, "fraCondominios")->isEnabled());
    AbreCon(102, QStringLiteral("3,000"));
    EXPECT_TRUE(Habilitada(114));
    AbreCon(102, QString());
    EXPECT_FALSE(Habilitada(114));

    // The Amazon region follows box 117.
    AbreCon(117, QStringLiteral("(100)"));
    EXPECT_TRUE(Control<QGroupBox>(forma, "fraAmazonia")->isEnabled());
    EXPECT_TRUE(Habilitada(817));
    Teclea(231, QStringLiteral("100"));
    // Blanking box 117 also empties box 231 inside the group, not only the group's enabled state.
    AbreCon(117, QString());
    EXPECT_FALSE(Control<QGroupBox>(forma, "fraAmazonia")->isEnabled());
    EXPECT_EQ(T(231), "");

    // The four main payers follow leaving box 107 or 108.
    AbreCon(108, QStringLiteral("2,000"));
    EXPECT_TRUE(Habilitada(822));
    EXPECT_TRUE(Control<QComboBox>(forma, "cmbtipdoc", 227)->isEnabled());
    Teclea(220, QStringLiteral("2000"));
    // Blanking box 108 empties the payer rows and resets their document-type lists to no choice
    // (index -1), not to their first item.
    AbreCon(108, QString());
    EXPECT_FALSE(Habilitada(822));
    EXPECT_EQ(T(220), "");
    EXPECT_EQ(Control<QComboBox>(forma, "cmbtipdoc", 224)->currentIndex(), -1);
    // Box 107 opens the same payer rows alone, so either box is enough to open them.
    AbreCon(107, QStringLiteral("2,000"));
    EXPECT_TRUE(Habilitada(822));
}

// With a row already in the co-owner table, blanking box 100 leaves the co-owner frame enabled, so
// the entered co-owners stay reachable.
TEST_F(Opciones, CoOwnersKeepTheFrameOpenWithoutIncome)
{
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral(
                    "INSERT INTO TMP_F0762CONDOMI (tip_doc_con, num_RUC) VALUES (1, '12345678')")));
    AbreCon(100, QStringLiteral("5,000"));
    AbreCon(100, QString());
    EXPECT_TRUE(Control<QGroupBox>(forma, "fraCondominios")->isEnabled());
}

TEST_F(Opciones, LandlordsFollowTheRentalsAnswer)
{
    QComboBox *tipos = Control<QComboBox>(forma, "cmbtipdoc", 204);
    // One item is added so the list has a choice that the No answer can be seen to clear.
    tipos->addItem(QStringLiteral("01  -  DNI"));
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    EXPECT_TRUE(Habilitada(819));
    EXPECT_TRUE(tipos->isEnabled());
    tipos->setCurrentIndex(0);
    Teclea(212, QStringLiteral("1200"));
    // No disables the landlord boxes, empties box 212 and clears the list's choice.
    Control<QRadioButton>(forma, "optInmueble", 2)->click();
    EXPECT_FALSE(Habilitada(212));
    EXPECT_EQ(T(212), "");
    EXPECT_EQ(tipos->currentIndex(), -1);
    EXPECT_FALSE(tipos->isEnabled());

    // While a return loads, Si keeps the loaded document types.
    tipos->setCurrentIndex(0);
    // While gbCargando is set, Si leaves the list's choice alone. Once the flag is cleared, No
    // followed by Si clears the choice again.
    gbCargando = true;
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    gbCargando = false;
    EXPECT_EQ(tipos->currentIndex(), 0);
    Control<QRadioButton>(forma, "optInmueble", 2)->click();
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    EXPECT_EQ(tipos->currentIndex(), -1);
}

TEST_F(Opciones, ExemptIncomeNoAsksBeforeErasingItsLines)
{
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral(
                            "INSERT INTO TMP_F0762NORMAS (casilla, tip_nor, num_nor, anno_nor, "
                            "art_nor, mto_retenido) VALUES ('539', 1, '27', '2004', '1', '800')")));
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral(
                            "INSERT INTO TMP_F0762NORMAS (casilla, tip_nor, num_nor, anno_nor, "
                            "art_nor, mto_retenido) VALUES ('124', 1, '27', '2004', '1', '50')")));
    // No with box 200 empty: disabled without a question.
    Control<QRadioButton>(forma, "optExonera", 1)->click();
    // The norm rows inserted above don't count as entered data here: with box 200 still blank, No
    // asks no question.
    EXPECT_TRUE(Habilitada(200));
    EXPECT_EQ(forma->Casillas().Fondo(200), colores::Cian);
    Control<QRadioButton>(forma, "optExonera", 0)->click();
    EXPECT_FALSE(Habilitada(200));
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.texts().join("|").toStdString();

    // Each case answers the question once. No must keep the answer at Si along with every amount
    // and both norm rows. Yes must blank the boxes and delete one norm row.
    const struct
    {
        Answer respuesta;
        bool borra;
    } casos[] = {{Answer::No, false}, {Answer::Yes, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.borra ? "Yes" : "No");
        Control<QRadioButton>(forma, "optExonera", 1)->click();
        forma->TxtValor(537)->setText(QStringLiteral("800"));
        forma->TxtValor(203)->setText(QStringLiteral("100"));
        // Worked numbers: 800 in box 537 makes box 200 read 800. With 100 in box 203, box 518
        // reads 900, and it falls back to 100 once box 200 is erased.
        ASSERT_EQ(T(200), "800");
        ASSERT_EQ(T(518), "900");
        env.messages.clear();
        env.messages.answer({c.respuesta});
        Control<QRadioButton>(forma, "optExonera", 0)->click();
        ASSERT_EQ(env.messages.boxes.size(), 1);
        EXPECT_EQ(env.messages.last().text, kPregunta200);
        EXPECT_EQ(env.messages.last().title, Frm0782::Titulo());
        EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
        EXPECT_EQ(env.messages.last().buttons, msg::Buttons::YesNo);
        EXPECT_EQ(env.messages.last().defaultButton, 1);
        if (c.borra) {
            EXPECT_TRUE(Control<QRadioButton>(forma, "optExonera", 0)->isChecked());
            EXPECT_EQ(T(537), "");
            EXPECT_EQ(T(200), "");
            EXPECT_FALSE(Habilitada(200));
            EXPECT_EQ(T(518), "100"); // the year's income no longer counts box 200
            // Of the two inserted norm rows, one survives the erase.
            EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM TMP_F0762NORMAS"))
                          .toInt(),
                      1);
        } else {
            EXPECT_TRUE(Control<QRadioButton>(forma, "optExonera", 1)->isChecked());
            EXPECT_EQ(T(537), "800");
            EXPECT_EQ(T(200), "800");
            EXPECT_TRUE(Habilitada(200));
            EXPECT_EQ(db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM TMP_F0762NORMAS"))
                          .toInt(),
                      2);
        }
    }
}

TEST_F(Opciones, NonTaxableIncomeNoErasesItsLinesAndWaitsForTheLoad)
{
    Control<QRadioButton>(forma, "optInafecta", 1)->click();
    for (int c : {530, 534, 540})
        forma->TxtValor(c)->setText(QStringLiteral("10"));
    ASSERT_EQ(T(201), "30");
    // Only one answer is queued, and exactly one question is expected. Boxes 530, 534, 540, 201
    // and 518 must all come out blank.
    env.messages.answer({Answer::Yes});
    Control<QRadioButton>(forma, "optInafecta", 0)->click();
    EXPECT_EQ(env.messages.texts(), QStringList({kPregunta201}));
    for (int c : {530, 534, 540, 201})
        EXPECT_EQ(T(c), "") << c;
    EXPECT_EQ(T(518), "");

    // While a return loads, No neither asks nor erases.
    Control<QRadioButton>(forma, "optInafecta", 1)->click();
    forma->TxtValor(531)->setText(QStringLiteral("10"));
    env.messages.clear();
    // Clearing FormularioCargado puts the form in its loading state, where No neither asks nor
    // erases. This test uses FormularioCargado where the others use gbCargando.
    forma->FormularioCargado = false;
    Control<QRadioButton>(forma, "optInafecta", 0)->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_EQ(T(531), "10");
}

// Here No is the answer that cancels. Answering No to the question keeps Si checked and box 840
// filled. Answering Yes empties box 840 and the total, disables the box and paints it light grey.
TEST_F(Opciones, GeneralInformationNo)
{
    Control<QRadioButton>(forma, "OptGeneral", 1)->click();
    EXPECT_TRUE(Habilitada(840));
    forma->TxtValor(840)->setText(QStringLiteral("1000"));
    // The total reformats the typed 1000 as 1,000 as soon as box 840 changes.
    EXPECT_EQ(Control<QLineEdit>(forma, "TxtTotal")->text(), "1,000");
    env.messages.answer({Answer::No});
    Control<QRadioButton>(forma, "OptGeneral", 0)->click();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral(
                  "¿Existen Datos en información general. Si selecciona NO estas serán eliminadas. "
                  "¿Confirma que va a eliminar los datos de información general?"));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Question);
    EXPECT_TRUE(Control<QRadioButton>(forma, "OptGeneral", 1)->isChecked());
    EXPECT_EQ(T(840), "1000");
    env.messages.answer({Answer::Yes});
    Control<QRadioButton>(forma, "OptGeneral", 0)->click();
    EXPECT_EQ(T(840), "");
    EXPECT_EQ(Control<QLineEdit>(forma, "TxtTotal")->text(), "");
    EXPECT_FALSE(Habilitada(840));
    EXPECT_EQ(forma->Casillas().Fondo(840), colores::GrisClaro);
}

// Outside loading, Si warns once with an exclamation icon and marks the return modified. Under
// gbCargando, Si warns nothing but still marks it modified.
TEST_F(Opciones, RectificationWarnsOutsideLoading)
{
    Control<QRadioButton>(forma, "OptRectifica", 1)->click();
    EXPECT_EQ(env.messages.texts(),
              QStringList({QStringLiteral(
                  "Recuerde que debe consignar información en todas las casillas inclusive "
                  "aquellas que no está rectificando.")}));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Exclamation);
    EXPECT_TRUE(forma->Modificado);
    env.messages.clear();
    forma->Modificado = false;
    Control<QRadioButton>(forma, "OptRectifica", 0)->click();
    gbCargando = true;
    Control<QRadioButton>(forma, "OptRectifica", 1)->click();
    gbCargando = false;
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_TRUE(forma->Modificado);
}

// Si on optSom enables the Cmdgeneral button at index 3 and No disables it again. No question is
// asked in either direction.
TEST_F(Opciones, PersonalisedFileAnswerSwitchesImport)
{
    Control<QRadioButton>(forma, "optSom", 1)->click();
    EXPECT_TRUE(Control<QPushButton>(forma, "Cmdgeneral", 3)->isEnabled());
    Control<QRadioButton>(forma, "optSom", 0)->click();
    EXPECT_FALSE(Control<QPushButton>(forma, "Cmdgeneral", 3)->isEnabled());
}

TEST_F(Opciones, DebtFramesShowTogether)
{
    // The balance and the amount to pay stand under the credits, all three
    // frames in view at once: none waits behind a scroll bar's second
    // position, where a user might never look.
    MuestraPestana(Control<QTabWidget>(forma, "tab0795"), 2);
    for (int i : {1, 2, 3})
        EXPECT_TRUE(Control<QGroupBox>(forma, "fraDeuda", i)->isVisible()) << i;
    EXPECT_LT(Control<QGroupBox>(forma, "fraDeuda", 1)->geometry().bottom(),
              Control<QGroupBox>(forma, "fraDeuda", 2)->y());
    EXPECT_LT(Control<QGroupBox>(forma, "fraDeuda", 2)->geometry().bottom(),
              Control<QGroupBox>(forma, "fraDeuda", 3)->y());
}
