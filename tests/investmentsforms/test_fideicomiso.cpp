// The older trust investment entry, opened by name as no list of the program
// does: its checks in order, the two ways of naming a party, duplicates, the
// change of a balance and what a paste cannot bring in.
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "core/forms/CajaFiltrada.h"
#include "tests/investmentsforms/InversionesPrueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using msg::Answer;

namespace {

// Helpers for the older trust entry, opened by name.
class FideicomisoTest : public InversionesPrueba
{
protected:
    // Opens the entry in the given mode, with an optional row for Modifica.
    void Abre(anexos::Modo modo, const anexos::Fila &fila = {})
    {
        AbrePorNombre("FrmFideicomiso", modo, fila);
    }
    static void Acepta(FrmFideicomiso &v) { QTest::mouseClick(v.boton(0), Qt::LeftButton); }
    // A complete row: a company settlor by razón social, a bank, a person as
    // beneficiary, movable assets.
    static void Completa(FrmFideicomiso &v, const QString &saldo = "1500")
    {
        // The settlor is a RUC, so the razón social box is the one filled. Its given names stay
        // empty.
        Elige(v.fideicomitente.tipo, "06");
        Escribe(v.fideicomitente.numero, kRuc);
        Escribe(v.fideicomitente.razon, "inversiones sol");
        Elige(v.cboFiduciario, "01");
        Escribe(v.TxtRazonF, "banco uno");
        Elige(v.beneficiario.tipo, "01");
        Escribe(v.beneficiario.numero, "12345678");
        Escribe(v.beneficiario.apePat, "perez");
        Escribe(v.beneficiario.nombre, "juan");
        Elige(v.CboPatrimonio, "01");
        Escribe(v.TxtMtoSaldo, saldo);
    }
    // Rows are ordered by mto_saldo, so the "10" row comes before the "1234567" row.
    QStringList Tabla()
    {
        return Filas("SELECT tip_doc_fde, num_doc_fde, des_nombre_fde, des_apepat_fde, "
                     "des_apemat_fde, des_razon_fde,"
                     " tip_empre_fdu, des_empre_fdu, tip_doc_ben, num_doc_ben, des_nombre_ben, "
                     "des_apepat_ben,"
                     " des_apemat_ben, des_razon_ben, tip_patri_fdei, mto_saldo FROM "
                     "TMP_F0772FIDEI ORDER BY mto_saldo");
    }
    // A RUC built by RucValido, used for the settlor and for a company beneficiary.
    static inline const QString kRuc = RucValido("2010007097");
};

} // namespace

// Each case starts from a complete row and breaks one thing. Only the first message is compared,
// and the table must stay empty.
TEST_F(FideicomisoTest, ChecksRunInOrderAndOnlyTheFirstFailureSpeaks)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(FrmFideicomiso &)> cambia;
        QString mensaje;
    };
    // Builds a change that clears the choice of the list named by a member pointer. For example,
    // &FrmFideicomiso::cboFiduciario sets that list to index -1.
    const auto sinElegir = [](QComboBox *FrmFideicomiso::*c) {
        return [c](FrmFideicomiso &v) { (v.*c)->setCurrentIndex(-1); };
    };
    // The cases follow the order of the checks: settlor, fiduciary, beneficiary, asset kind,
    // balance.
    const QList<Caso> casos{
        {"no settlor type",
         [](FrmFideicomiso &v) { v.fideicomitente.tipo->setCurrentIndex(-1); },
         "Debe selecionar el tipo de documento del Fideicomitente"},
        {"a RUC with a wrong check digit",
         [](FrmFideicomiso &v) { v.fideicomitente.numero->setText("20100070971"); },
         "El número de documento no es válido"},
        {"an identity document without number",
         [](FrmFideicomiso &v) { Elige(v.fideicomitente.tipo, "01"); },
         "El número de documento no corresponde al tipo de documento"},
        {"a short identity number",
         [](FrmFideicomiso &v) {
             Elige(v.fideicomitente.tipo, "01");
             Escribe(v.fideicomitente.numero, "1234567");
         },
         "El número de documento no corresponde al tipo de documento"},
        {"a company settlor without razón social",
         [](FrmFideicomiso &v) { v.fideicomitente.razon->clear(); },
         "Debe registrar la Razón Social del Fideicomitente"},
        {"a person settlor without given names",
         [](FrmFideicomiso &v) {
             Elige(v.fideicomitente.tipo, "01");
             Escribe(v.fideicomitente.numero, "87654321");
             Escribe(v.fideicomitente.apePat, "rojas");
         },
         "Debe ingresar el apellido paterno y el nombre"},
        {"no fiduciary type",
         sinElegir(&FrmFideicomiso::cboFiduciario),
         "Debe selecionar el tipo de Empresa Fiduciaria"},
        {"no fiduciary name",
         [](FrmFideicomiso &v) { v.TxtRazonF->clear(); },
         "Debe registrar el nombre o razón social del fiduciario"},
        {"no beneficiary type",
         [](FrmFideicomiso &v) { v.beneficiario.tipo->setCurrentIndex(-1); },
         "Debe selecionar el tipo documento del Beneficiario"},
        {"a beneficiary without surname",
         [](FrmFideicomiso &v) { v.beneficiario.apePat->clear(); },
         "Debe ingresar el apellido paterno y el nombre"},
        {"a company beneficiary without razón social",
         [](FrmFideicomiso &v) {
             Elige(v.beneficiario.tipo, "06");
             Escribe(v.beneficiario.numero, kRuc);
         },
         "Debe registrar la Razón Social del Beneficiario"},
        {"no asset kind",
         sinElegir(&FrmFideicomiso::CboPatrimonio),
         "Debe selecionar el Patrimonio Fideicometido"},
        {"a zero balance",
         [](FrmFideicomiso &v) { Escribe(v.TxtMtoSaldo, "0"); },
         "Debe registrar el saldo al 31/12/2005"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        env.messages.clear();
        // Ok for the refusal, then No when the window is closed with fields still filled.
        env.messages.answer({Answer::Ok, Answer::No});
        Guion<FrmFideicomiso>("FrmFideicomiso", [&](FrmFideicomiso &v) {
            Completa(v);
            c.cambia(v);
            Acepta(v);
            EXPECT_TRUE(v.isVisible());
            // The second button closes the window so the next case starts from a fresh one.
            v.boton(1)->click();
        });
        Abre(anexos::Modo::Nuevo);
        // value(0) gives an empty string if no message came, which fails the comparison too.
        EXPECT_EQ(env.messages.texts().value(0), c.mensaje);
        EXPECT_TRUE(Tabla().isEmpty());
    }
}

TEST_F(FideicomisoTest, NuevoStoresNamesOrRazonSocialRefusesTheSameKeyAndKeepsWholeBalances)
{
    Guion<FrmFideicomiso>("FrmFideicomiso", [&](FrmFideicomiso &v) {
        // Before any type is chosen, the option for razón social cannot be picked.
        EXPECT_FALSE(v.fideicomitente.optDesc[0]->isEnabled());
        // A company settlor named as a person; a person beneficiary without
        // second surname.
        Completa(v);
        // A RUC settlor starts on razón social. A DNI beneficiary shows the names frame ([1]) and
        // hides the razón social frame ([0]).
        EXPECT_TRUE(v.fideicomitente.optDesc[0]->isChecked());
        EXPECT_FALSE(v.beneficiario.optDesc[0]->isEnabled());
        EXPECT_TRUE(v.beneficiario.fraDescripcion[1]->isVisible());
        EXPECT_FALSE(v.beneficiario.fraDescripcion[0]->isVisible());
        // Switching the settlor to names empties the razón social already typed.
        QTest::mouseClick(v.fideicomitente.optDesc[1], Qt::LeftButton);
        EXPECT_EQ(v.fideicomitente.razon->text(), "");
        Escribe(v.fideicomitente.apePat, "gomez");
        Escribe(v.fideicomitente.apeMat, "diaz");
        Escribe(v.fideicomitente.nombre, "ana");
        Escribe(v.beneficiario.numero, "87654321");
        Escribe(v.beneficiario.apePat, "perez");
        Escribe(v.beneficiario.nombre, "juan");
        Escribe(v.TxtMtoSaldo, "12.5x"); // the point and the letter are dropped
        EXPECT_EQ(v.TxtMtoSaldo->text(), "125");
        Escribe(v.TxtMtoSaldo, "1234567");
        v.TxtRazonF->setFocus();
        EXPECT_EQ(v.TxtMtoSaldo->text(), "1,234,567");
        Acepta(v);
        EXPECT_TRUE(v.isVisible());
        // A save in Nuevo empties the form and leaves gbModificado false.
        EXPECT_EQ(v.fideicomitente.tipo->currentIndex(), -1);
        EXPECT_EQ(v.TxtMtoSaldo->text(), "");
        EXPECT_FALSE(gbModificado);

        Completa(v, "10");
        Acepta(v);
        // Only the balance differs from the row just saved, so the seven key values match and the
        // row is refused. Focus goes to cboFiduciario.
        Completa(v, "20"); // the same seven key values
        Acepta(v);
        EXPECT_EQ(v.focusWidget(), v.cboFiduciario);
        // Emptied again, as after its last save, with an asset kind chosen
        // and taken back: the window would store nothing new, nothing to ask.
        v.Limpia_variables();
        gbModificado = false;
        Elige(v.CboPatrimonio, "02");
        EXPECT_TRUE(v.HayCambios());
        v.CboPatrimonio->setCurrentIndex(-1);
        EXPECT_FALSE(v.HayCambios());
        v.boton(1)->click();
        EXPECT_FALSE(v.isVisible());
    });
    Abre(anexos::Modo::Nuevo);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información fue grabada satisfactoriamente. ",
                           "La información fue grabada satisfactoriamente. ",
                           "Datos ya fueron ingresados. "}));
    // Names are stored in upper case. des_razon_ben is built from paternal surname, maternal
    // surname and given names with single spaces, so an empty maternal surname leaves two spaces
    // ("PEREZ  JUAN"). A settlor named by razón social keeps its name columns empty.
    EXPECT_EQ(Tabla(),
              (QStringList{
                  "6|" + kRuc
                      + "||||INVERSIONES SOL|01|BANCO UNO|1|12345678|JUAN|PEREZ||PEREZ  JUAN|01|10",
                  "6|" + kRuc
                      + "|ANA|GOMEZ|DIAZ|GOMEZ DIAZ ANA|01|BANCO UNO|1|87654321|JUAN|PEREZ||PEREZ  "
                        "JUAN|01|1234567"}));
    // The description columns are filled from the chosen codes. DISTINCT gives one line, so both
    // rows carry the same descriptions.
    EXPECT_EQ(Filas("SELECT DISTINCT TRIM(des_empre_fdu2), TRIM(des_doc_ben), "
                    "TRIM(des_patri_fdei), TRIM(des_doc_fde) FROM TMP_F0772FIDEI"),
              QStringList{"EMPRESA BANCARIA|DOC. NACIONAL DE IDENTIDAD|BIENES MUEBLES|REG. UNICO "
                          "DE CONTRIBUYENTES"});
    // 10 + 1234567 = 1234577, summed over the stored balances as whole numbers.
    EXPECT_EQ(anexos::TablaAnexo("TMP_F0772FIDEI", "mto_saldo").SumaTexto(), "1234577");
}

TEST_F(FideicomisoTest,
       ModificarChecksOnlyTheBalanceOfTheRowItWasOpenedOnAndAFailingYesKeepsTheWindow)
{
    // Adds a row that differs from the other only in the beneficiary's number and balance.
    const auto inserta = [this](const QString &ben, const QString &saldo) {
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0772FIDEI (tip_doc_fde, num_doc_fde, des_razon_fde, "
                            "tip_empre_fdu, des_empre_fdu,"
                            " tip_doc_ben, num_doc_ben, des_nombre_ben, des_apepat_ben, "
                            "des_apemat_ben, des_razon_ben,"
                            " tip_patri_fdei, mto_saldo, des_doc_fde) VALUES (6, ?, 'SOL SA', "
                            "'01', 'BANCO UNO', 1, ?,"
                            " 'JUAN', 'PEREZ', '', 'PEREZ  JUAN', '01', ?, 'D')",
                            {kRuc, ben, saldo}));
    };
    inserta("11111111", "100");
    inserta("22222222", "200");
    bool cerrada = false;
    Guion<FrmFideicomiso>("FrmFideicomiso", [&](FrmFideicomiso &v) {
        EXPECT_FALSE(v.fideicomitente.tipo->isEnabled());
        EXPECT_FALSE(v.beneficiario.apePat->isEnabled());
        EXPECT_EQ(v.beneficiario.numero->text(), "22222222");
        EXPECT_EQ(v.beneficiario.apePat->text(), "PEREZ");
        EXPECT_EQ(v.fideicomitente.razon->text(), "SOL SA");
        EXPECT_TRUE(v.fideicomitente.optDesc[0]->isChecked());
        EXPECT_EQ(v.TxtMtoSaldo->text(), "200");
        // Opening on a row does not mark the declaration as modified.
        EXPECT_FALSE(gbModificado);
        // A list that falls to another item does not move the save to another row.
        v.beneficiario.tipo->setCurrentIndex(0);
        // Reset here so the next assertion shows that the balance alone sets it.
        gbModificado = false;
        Escribe(v.TxtMtoSaldo, "0");
        EXPECT_TRUE(gbModificado); // the balance counts as a change
        env.messages.answer({Answer::Yes});
        // Yes runs the save checks. The zero balance is refused, so the window stays.
        v.boton(1)->click(); // Yes, but the balance is refused: the window stays
        EXPECT_TRUE(v.isVisible());
        Escribe(v.TxtMtoSaldo, "250");
        Acepta(v);
        cerrada = !v.isVisible();
    });
    // Opens on the values of the "22222222" row.
    Abre(anexos::Modo::Modifica,
         {{"tip_doc_fde", 6},
          {"num_doc_fde", kRuc},
          {"tip_empre_fdu", "01"},
          {"des_empre_fdu", "BANCO UNO"},
          {"tip_doc_ben", 1},
          {"num_doc_ben", "22222222"},
          {"tip_patri_fdei", "01"},
          {"mto_saldo", "200"},
          {"des_razon_fde", "SOL SA"},
          {"des_nombre_ben", "JUAN"},
          {"des_apepat_ben", "PEREZ"},
          {"des_apemat_ben", ""}});
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{"La información ha sido modificada. ¿Desea guardar los cambios?",
                           "Debe registrar el saldo al 31/12/2005",
                           "La información fue grabada satisfactoriamente. "}));
    // The "11111111" row keeps 100. In the opened row only the balance became 250, and
    // des_razon_ben and des_doc_fde stay as inserted.
    EXPECT_EQ(Filas("SELECT num_doc_ben, mto_saldo, des_razon_ben, des_doc_fde FROM TMP_F0772FIDEI "
                    "ORDER BY 1"),
              (QStringList{"11111111|100|PEREZ  JUAN|D", "22222222|250|PEREZ  JUAN|D"}));
}

// (Nothing is pasted into a name: the base's filtered box refuses it.)
TEST_F(FideicomisoTest, ANameThatGotAroundItsKeyFilterIsCheckedAtTheSave)
{
    // Ok for each of the two refusals, then No to the question asked on closing.
    env.messages.answer({Answer::Ok, Answer::Ok, Answer::No});
    Guion<FrmFideicomiso>("FrmFideicomiso", [&](FrmFideicomiso &v) {
        Completa(v);
        // setText bypasses the key filter. A razón social with digits is refused at Acepta.
        v.fideicomitente.razon->setText("ACME 123");
        Acepta(v);
        Escribe(v.fideicomitente.razon, "acme");
        // A fiduciary name with ";" is refused the same way, once the settlor's razón social is
        // acceptable again.
        v.TxtRazonF->setText("BANCO; DROP");
        Acepta(v);
        v.boton(1)->click();
    });
    Abre(anexos::Modo::Nuevo);
    // Only the first two messages are compared, those of the two refusals.
    EXPECT_EQ(env.messages.texts().mid(0, 2),
              (QStringList{"Debe registrar la Razón Social del Fideicomitente",
                           "Debe registrar el nombre o razón social del fiduciario"}));
    EXPECT_TRUE(Tabla().isEmpty());
}
