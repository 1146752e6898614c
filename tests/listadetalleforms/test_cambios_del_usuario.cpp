// The windows that ask before closing hear every change the user makes to a
// value they save, by whatever road (a key, another item, the other option, a
// date), and none the program makes: each opened by name as its opener opens
// it, for a new row and on a stored one, and walked control by control.
#include "annexes/investments/AnexosInversion.h"
#include "annexes/investments/forms/RegistroInversiones.h"
#include "annexes/payments/PagosDirectos.h"
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/Globales.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "platform/database.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/CambiosDelUsuario.h"
#include "tests/support/EntornoDeclarante.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VentanaModal.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

using anexos::Fila;
using anexos::Modo;

namespace {

const QString kRuc = QStringLiteral("10072345671");

void Inserta(const QString &sql, const QVariantList &valores = {})
{
    // ASSERT_TRUE in a void helper returns only from Inserta, so a failed statement records a
    // fatal failure with its SQL text while the caller goes on; the values bind to the statement's
    // placeholders in order.
    ASSERT_TRUE(db::run(gdbDatos, sql, valores)) << sql.toStdString();
}

// The agent of box 107 and one receipt of it.
void AgenteConRecibo()
{
    // The agent's columns are positional: box 107, document type 6 and kRuc, the same three that
    // AgenteRuc hands over and that the receipt row below repeats.
    Inserta("INSERT INTO TMP_F0762RETCAB VALUES ('107', 6, ?, 'ESTUDIO LEGAL SAC', '', '', '',"
            " '2500.00', '0')",
            {kRuc});
    // Same box, type and number as the agent row, so the receipt belongs to that agent;
    // ReciboGuardado reads it back through SentenciaLineas("107", 6, kRuc).
    Inserta("INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200509', 2, '0001', '00000009',"
            " '2005-09-09', '2500.00', '0')",
            {kRuc});
}

// The agent as the agent editor hands it to its line windows.
Fila AgenteRuc()
{
    // These keys are the contexto of both receipt cases; tip_doc_ret 6 and des_razon match the
    // agent row that AgenteConRecibo inserts.
    return {{"tip_doc_ret", 6},
            {"numero", kRuc},
            {"tipo", "06  -  REGISTRO UNICO DE CONTRIBUYENTES"},
            {"des_razon", "ESTUDIO LEGAL SAC"}};
}

// Chooses the document type with the list's keys, as a user does.
void EligeConTeclas(QComboBox *lista, const QString &codigo)
{
    // IndiceDeCodigo turns the code into the list's index, and the arrow-key helper moves to that
    // index, so the list changes through key events rather than setCurrentIndex.
    prueba::EligeConFlechas(lista, prueba::IndiceDeCodigo(lista, codigo));
}

// Whether the window would ask on closing: the agent editor's or a detail
// window's own query.
bool HayCambios(QWidget &w)
{
    // frmRetCab is tried first; any other window must be a DetalleAnexo, or EXPECT_NE records a
    // failure and the window counts as unmarked.
    if (auto *agente = qobject_cast<frmRetCab *>(&w))
        return agente->HayCambios();
    auto *detalle = qobject_cast<anexos::DetalleAnexo *>(&w);
    EXPECT_NE(detalle, nullptr) << w.objectName().toStdString();
    return detalle && detalle->HayCambios();
}

// The window loaded again over what it holds now, which is then what it
// compares with (the agent editor fills its type list afresh).
void CargaComoEsta(QWidget &w)
{
    // A window of neither type is left as it is, with no failure here, since HayCambios already
    // reports such a window.
    if (auto *agente = qobject_cast<frmRetCab *>(&w))
        agente->Form_Load();
    else if (auto *detalle = qobject_cast<anexos::DetalleAnexo *>(&w))
        detalle->Form_Load();
}

// One window opened one way: the stored rows, the row and context handed to it, its close button,
// and the control names the walk must report.
struct Caso
{
    // Also the gtest name suffix in INSTANTIATE_TEST_SUITE_P, so it must be unique and made only
    // of letters and digits.
    const char *nombre;
    // The name that formularios::abre opens and that AlAbrir waits for.
    const char *ventana;
    // Left empty for the windows that take no box.
    QString casilla;
    Modo modo;
    // The stored rows, and the row the opener hands over (Modifica).
    std::function<void()> datos;
    // Called after datos, so its query sees the rows that datos just inserted; the Nuevo cases
    // return an empty Fila.
    std::function<Fila()> fila;
    Fila contexto;
    // Object name of the button that closes the window.
    const char *salir;
    // The controls the user can change in the window as it opens, and those
    // of them whose value it does not store.
    QStringList controles;
    // Runs before the walk; it is empty in all but FideicomisoAnteriorConRuc.
    std::function<void(QWidget &)> prepara = {};
    QStringList sinGuardar = {};
};

// gtest prints a parameter through PrintTo, so failure messages name the case instead of dumping
// its bytes.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nombre;
}

// Built afresh on each call, once for the parameterized suite and once in the typed-and-erased
// test, which looks cases up by nombre.
std::vector<Caso> Casos()
{
    // These table names are captured by value in the row lambdas below, which run long after Casos
    // has returned.
    const QString fide762 = QStringLiteral("TMP_F0762FIDEI");
    const QString fideicomiso = QStringLiteral("TMP_F0772FIDEI");
    const QString extranjero = QStringLiteral("TMP_F0772EXTRA");
    const auto nada = [] {};
    const auto sinFila = [] { return Fila(); };
    // Shared by ReciboGuardado and AgenteGuardado: both open on the same agent with its receipt.
    const auto agenteConRecibo = [] { AgenteConRecibo(); };
    return {
        {"ReciboNuevo",
         "frmRetDet",
         "107",
         Modo::Nuevo,
         nada,
         sinFila,
         AgenteRuc(),
         "CmdITF_1",
         {"MkePeriodo", "CmbRetencion", "TxtSerOri", "txtNumOri", "mskFecEmiOri", "txtImporte"}},
        {"ReciboGuardado",
         "frmRetDet",
         "107",
         Modo::Modifica,
         agenteConRecibo,
         [] { return anexos::PrimeraFila(retenciones::SentenciaLineas("107", 6, kRuc)); },
         AgenteRuc(),
         "CmdITF_1",
         {"txtImporte"}},
        {"AgenteNuevo",
         "frmRetCab",
         "107",
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "cmdDetalle_4",
         {"CboTipo", "txtrucdes", "txtNombre_0", "txtNombre_1", "txtNombre_2"}},
        {"AgenteGuardado",
         "frmRetCab",
         "107",
         Modo::Modifica,
         agenteConRecibo,
         [] { return anexos::PrimeraFila(retenciones::SentenciaAgentes("107")); },
         {},
         "cmdDetalle_4",
         {"txtNombre_3"}},
        {"DividendoNuevo",
         "FrmRetenciones",
         {},
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdITF_1",
         {"TxtNumRUC", "TxtEntidad", "MskFec_Retencion", "TxtMontoDistribuido"}},
        {"DividendoGuardado",
         "FrmRetenciones",
         {},
         Modo::Modifica,
         [] {
             // The RUC gets its check digit here so the stored row passes the window's document
             // check when it is loaded.
             Inserta("INSERT INTO TMP_F0772DIVID (num_RUC, des_entpagadora, fec_retenida,"
                     " mto_distribuido, mto_retenido) VALUES (?, 'PAGADORA', '2005-03-01', '1500',"
                     " '62')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         [] { return anexos::PrimeraFila(pagos::TablaDividendos().Seleccion()); },
         {},
         "CmdITF_1",
         {"TxtEntidad", "TxtMontoDistribuido"}},
        {"FideicomisoNuevo",
         "FrmFide762",
         {},
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdFideicomiso_1",
         {"cboFiduciario",
          "TxtNumDoc",
          "CboFideicomitente",
          "TxtNumDoc1",
          "CboPatrimonio",
          "cboFideicomiso",
          "TxtMtoSaldo"}},
        // Another kind of assets (7) frees its description.
        {"FideicomisoGuardado",
         "FrmFide762",
         {},
         Modo::Modifica,
         [] {
             // Values are positional; the 7 is the kind of assets that the comment above says
             // frees txtDesOtros_0.
             Inserta("INSERT INTO TMP_F0762FIDEI VALUES (6, ?, 1, '12345678', 7, 'ACCIONES', 1, '',"
                     " '100.00')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         [fide762] { return anexos::PrimeraFila(anexos::TablaAnexo(fide762).Seleccion()); },
         {},
         "CmdFideicomiso_1",
         {"txtDesOtros_0", "TxtMtoSaldo"}},
        {"FideicomisoAnteriorNuevo",
         "FrmFideicomiso",
         {},
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdFideicomiso_1",
         {"CboFideicomitente",
          "TxtNumDoc1",
          "TxtRazon1",
          "cboFiduciario",
          "TxtRazonF",
          "cboBeneficiario",
          "TxtNumDoc",
          "TxtRazon",
          "CboPatrimonio",
          "TxtMtoSaldo"}},
        // A RUC frees the choice between a razón social and a name; the name
        // chosen empties the razón social typed.
        {"FideicomisoAnteriorConRuc",
         "FrmFideicomiso",
         {},
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdFideicomiso_1",
         {"CboFideicomitente",
          "TxtNumDoc1",
          "optDesc1_1",
          "TxtRazon1",
          "cboFiduciario",
          "TxtRazonF",
          "cboBeneficiario",
          "TxtNumDoc",
          "optDesc_1",
          "TxtRazon",
          "CboPatrimonio",
          "TxtMtoSaldo"},
         [](QWidget &w) {
             // Code 06 is chosen on both document lists by keys, then SOL is typed into both razón
             // boxes; the EXPECT shows each box took the keys, which sets up optDesc1_1 and
             // optDesc_1 for the walk.
             EligeConTeclas(w.findChild<QComboBox *>("CboFideicomitente"), "06");
             EligeConTeclas(w.findChild<QComboBox *>("cboBeneficiario"), "06");
             for (const char *razon : {"TxtRazon1", "TxtRazon"}) {
                 auto *caja = w.findChild<QLineEdit *>(QLatin1String(razon));
                 caja->setFocus(Qt::TabFocusReason);
                 QTest::keyClicks(caja, "SOL");
                 EXPECT_EQ(caja->text(), "SOL") << razon;
             }
         }},
        {"FideicomisoAnteriorGuardado",
         "FrmFideicomiso",
         {},
         Modo::Modifica,
         [] {
             // Named columns; the 6 with the RUC gives the row the document type whose option
             // optDesc1_1 is listed below.
             Inserta("INSERT INTO TMP_F0772FIDEI (tip_doc_fde, num_doc_fde, des_razon_fde,"
                     " tip_empre_fdu, des_empre_fdu, tip_doc_ben, num_doc_ben, des_nombre_ben,"
                     " des_apepat_ben, des_apemat_ben, des_razon_ben, tip_patri_fdei, mto_saldo,"
                     " des_doc_fde) VALUES (6, ?, 'SOL SA', '01', 'BANCO UNO', 1, '22222222',"
                     " 'JUAN', 'PEREZ', '', 'PEREZ  JUAN', '01', '200', 'D')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         [fideicomiso] { return anexos::PrimeraFila(anexos::TablaAnexo(fideicomiso).Seleccion()); },
         {},
         "CmdFideicomiso_1",
         {"optDesc1_1", "TxtMtoSaldo"},
         {},
         // A stored row keeps the names it was stored with.
         {"optDesc1_1"}},
        {"ExtranjeroNuevo",
         "FrmExtranjero",
         {},
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdExtranjero_1",
         {"TxtEmpresa", "cboPais", "CboCargo", "cboOperacion", "TxtMtoSaldo"}},
        {"ExtranjeroGuardado",
         "FrmExtranjero",
         {},
         Modo::Modifica,
         [] {
             // No placeholders, so the default empty value list is bound.
             Inserta("INSERT INTO TMP_F0772EXTRA VALUES ('ACME', '0001', '01', '05', '500', 'X',"
                     " 'Y', 'Z')");
         },
         [extranjero] { return anexos::PrimeraFila(anexos::TablaAnexo(extranjero).Seleccion()); },
         {},
         "CmdExtranjero_1",
         {"TxtMtoSaldo"}},
        {"CreditoExteriorNuevo",
         "frmFextdet",
         inversiones::TablaCreditoExterior().casilla(),
         Modo::Nuevo,
         nada,
         sinFila,
         {},
         "CmdExtranjero_1",
         {"cboPais", "TxtMtoSaldo"}},
        {"CreditoExteriorGuardado",
         "frmFextdet",
         inversiones::TablaCreditoExterior().casilla(),
         Modo::Modifica,
         [] { Inserta("INSERT INTO TMP_F0762FEXT VALUES ('122', '9105', '1500.00')"); },
         [] {
             // Only these two columns are selected, the ones the credit line window loads.
             return anexos::PrimeraFila(inversiones::TablaCreditoExterior().Seleccion(
                 {QStringLiteral("cod_pais"), QStringLiteral("mto_retenido")}));
         },
         {},
         "CmdExtranjero_1",
         {"TxtMtoSaldo"}},
    };
}

class VentanasQuePreguntan : public EntornoDeclarante
{
protected:
    // Window registration runs before any test opens a window by name; messages from setup are
    // cleared so the tests count only their own.
    void SetUp() override
    {
        EntornoDeclarante::SetUp();
        // The base fixture's fatal failure ends setup here, and nothing is registered after it.
        if (HasFatalFailure())
            return;
        gbRegistraOrden = false;
        RegistraPagos();
        RegistraInversiones();
        env.messages.clear();
    }
    // gbModificado is a process-wide global; resetting it keeps one test's leftover flag out of
    // the next.
    void TearDown() override { gbModificado = false; }

    // Opens the window by name as its opener does and runs the script on it
    // while it is open.
    static void Abre(const QString &ventana,
                     const formularios::Apertura &a,
                     const std::function<void(QDialog &)> &guion)
    {
        // The script is registered before the call, so it is in place when the window of that name
        // opens.
        prueba::AlAbrir<QDialog>(ventana, guion);
        EXPECT_TRUE(formularios::abre(ventana, nullptr, a));
    }
};

// Mixes the fixture with WithParamInterface so each Caso runs as its own test.
class CambiosDelUsuario : public VentanasQuePreguntan, public ::testing::WithParamInterface<Caso>
{};

TEST_P(CambiosDelUsuario, EveryChangeOfTheUserMarksTheWindowAndTheProgramsNone)
{
    const Caso &c = GetParam();
    // Rows go in before fila() is called, since the Modifica rows are read back from the tables.
    c.datos();
    formularios::Apertura a;
    a.modo = c.modo;
    a.casilla = c.casilla;
    a.fila = c.fila();
    a.contexto = c.contexto;
    const QString ventana = QString::fromLatin1(c.ventana);
    prueba::VentanaRecorrida v;
    // Adapts Abre to the walker, which hands its script a QWidget; the QDialog passes as one.
    v.abre = [&](const std::function<void(QWidget &)> &guion) {
        Abre(ventana, a, [&](QDialog &w) { guion(w); });
    };
    // The walker judges a mark through HayCambios and resets the baseline through CargaComoEsta.
    v.marcada = HayCambios;
    v.desmarca = CargaComoEsta;
    v.salir = QString::fromLatin1(c.salir);
    v.prepara = c.prepara;
    v.sinGuardar = c.sinGuardar;
    // Returns the names of the controls whose user change marked the window.
    QStringList recorridos = prueba::RecorreVentana(v, env.messages);
    QStringList esperados = c.controles;
    // Both lists are sorted, so the order of controles in a Caso does not matter, only the set.
    recorridos.sort();
    esperados.sort();
    EXPECT_EQ(recorridos, esperados);
}

INSTANTIATE_TEST_SUITE_P(Ventanas,
                         CambiosDelUsuario,
                         ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             // The test name is the case's nombre, e.g.
                             // Ventanas/CambiosDelUsuario.ReciboNuevo.
                             return std::string(i.param.nombre);
                         });

// A key typed at the start of a box and erased again with Backspace: the
// window holds what it opened with, marks nothing where its rules count no
// key, and closes on Salir without a word.
TEST_F(VentanasQuePreguntan, AValueTypedAndErasedAgainAsksNothingOnSalir)
{
    // Pairs of case name and line edit; every case named here keeps its rows in the four tables
    // cleared below.
    const QList<QPair<const char *, const char *>> vueltas{
        {"FideicomisoNuevo", "TxtMtoSaldo"},
        {"FideicomisoGuardado", "TxtMtoSaldo"},
        {"FideicomisoGuardado", "txtDesOtros_0"},
        {"CreditoExteriorNuevo", "TxtMtoSaldo"},
        {"CreditoExteriorGuardado", "TxtMtoSaldo"},
        {"ReciboNuevo", "MkePeriodo"},
        {"AgenteGuardado", "txtNombre_3"},
    };
    // Built once for the loop; find_if picks each case by name.
    const std::vector<Caso> casos = Casos();
    for (const auto &[nombre, control] : vueltas) {
        SCOPED_TRACE(std::string(nombre) + ", " + control);
        const auto caso = std::find_if(casos.cbegin(), casos.cend(), [&](const Caso &c) {
            return std::string(c.nombre) == nombre;
        });
        // A misspelt case name ends the whole test here.
        ASSERT_NE(caso, casos.cend());
        // Tables are emptied on each pass, so a Guardado case finds exactly the one row its datos
        // inserts.
        for (const char *t :
             {"TMP_F0762RETDET", "TMP_F0762RETCAB", "TMP_F0762FIDEI", "TMP_F0762FEXT"})
            Inserta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        caso->datos();
        env.messages.clear();
        formularios::Apertura a;
        a.modo = caso->modo;
        a.casilla = caso->casilla;
        a.fila = caso->fila();
        a.contexto = caso->contexto;
        // Starts true, so a script that never ran also fails the check that the window closed.
        bool abierta = true;
        Abre(QString::fromLatin1(caso->ventana), a, [&](QDialog &w) {
            auto *caja = w.findChild<QLineEdit *>(QLatin1String(control));
            // This ASSERT returns only from the script; the checks after Abre still run.
            ASSERT_NE(caja, nullptr);
            caja->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // displayText is compared, so a mask box is judged by what it shows.
            const QString antes = caja->displayText();
            bool tecleada = false;
            // A digit is tried first and a letter second, so a box that refuses digits (a name
            // box) still takes a key; the loop stops at the first key that changes the display.
            for (const char tecla : {'1', 'A'}) {
                // Home puts the cursor at the start, so the key goes in at position 0 and
                // Backspace removes exactly that key.
                QTest::keyClick(caja, Qt::Key_Home);
                QTest::keyClick(caja, tecla);
                if ((tecleada = caja->displayText() != antes))
                    break;
            }
            EXPECT_TRUE(tecleada) << "the box took no key";
            QTest::keyClick(caja, Qt::Key_Backspace);
            EXPECT_EQ(caja->displayText(), antes);
            // After the key is erased the text equals the opening text, so no mark may remain.
            EXPECT_FALSE(HayCambios(w));
            QTest::mouseClick(w.findChild<QAbstractButton *>(QLatin1String(caso->salir)),
                              Qt::LeftButton);
            abierta = w.isVisible();
        });
        // Salir must close without any message box, on top of the window being hidden.
        EXPECT_EQ(env.messages.texts(), QStringList());
        EXPECT_FALSE(abierta);
    }
}

// A new row whose every value but one list's is put in by the program, the
// window then loaded as it stands; the user chooses the list's item by one
// road or another.  Whatever runs around the choice, Salir asks, and Yes
// stores the item.
struct FilaNueva
{
    // One new row whose values the program puts in, plus a list item the user then chooses.
    const char *ventana;
    QString casilla;
    Fila contexto;
    std::function<void()> datos;
    // The program's values, in order: a list takes the item its code begins,
    // a box the text.
    QList<QPair<const char *, QString>> valores;
    // The list's object name, and the code of the item to choose.
    const char *lista, *codigo;
    const char *salir;
    // The stored value of the list's field.
    const char *consulta, *guardado;
};

// Fills a control as the program would, picked by its type.
void Pone(QWidget &w, const char *nombre, const QString &valor)
{
    auto *control = w.findChild<QWidget *>(QLatin1String(nombre));
    // Returns from Pone only; the other values are still put in.
    ASSERT_NE(control, nullptr) << nombre;
    // A list takes the index of the item its code begins.
    if (auto *lista = qobject_cast<QComboBox *>(control))
        lista->setCurrentIndex(prueba::IndiceDeCodigo(lista, valor));
    else if (auto *mascara = qobject_cast<campos::CajaMascara *>(control))
        mascara->FijaText(valor);
    else if (auto *caja = qobject_cast<QLineEdit *>(control))
        caja->setText(valor);
    else
        ADD_FAILURE() << nombre << " takes no value";
}

TEST_F(VentanasQuePreguntan, AListChoiceAsksOnSalirAndIsStoredOnYesByEveryRoad)
{
    // Computed once and captured by the frmRetCab data lambda and used in the value lists.
    const QString rucValido = vuk::rucWithCheckDigit("2010007097");
    const QList<FilaNueva> filas{
        {"frmRetDet",
         "107",
         AgenteRuc(),
         [] {},
         {{"MkePeriodo", "10/2005"},
          {"TxtSerOri", "1"},
          {"txtNumOri", "123"},
          {"mskFecEmiOri", "30/09/2005"},
          {"txtImporte", "1500.50"}},
         "CmbRetencion",
         "02",
         "CmdITF_1",
         "SELECT tip_cp FROM TMP_F0762RETDET",
         "2"},
        // A new agent whose receipt is there already: leaving asks only about
        // an agent with receipts.
        {"frmRetCab",
         "107",
         {},
         [rucValido] {
             // The receipt goes in before the agent editor opens, since leaving asks only about an
             // agent with receipts.
             Inserta("INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200509', 2, '0001',"
                     " '00000009', '2005-09-09', '2500.00', '0')",
                     {rucValido});
         },
         {{"txtrucdes", rucValido}, {"txtNombre_3", "ESTUDIO LEGAL SAC"}},
         "CboTipo",
         "06",
         "cmdDetalle_4",
         "SELECT tip_doc_ret FROM TMP_F0762RETCAB",
         "6"},
        {"FrmFide762",
         {},
         {},
         [] {},
         {{"cboFiduciario", "06"},
          {"TxtNumDoc", rucValido},
          {"CboFideicomitente", "01"},
          {"TxtNumDoc1", "12345678"},
          {"CboPatrimonio", "1"},
          {"TxtMtoSaldo", "1500.25"}},
         "cboFideicomiso",
         "1",
         "CmdFideicomiso_1",
         "SELECT tip_fideicomiso FROM TMP_F0762FIDEI",
         "1"},
        {"FrmFideicomiso",
         {},
         {},
         [] {},
         {{"CboFideicomitente", "06"},
          {"TxtNumDoc1", rucValido},
          {"TxtRazon1", "INVERSIONES SOL"},
          {"cboFiduciario", "01"},
          {"TxtRazonF", "BANCO UNO"},
          {"cboBeneficiario", "01"},
          {"TxtNumDoc", "12345678"},
          {"TxtApePat", "PEREZ"},
          {"txtNombre1", "JUAN"},
          {"TxtMtoSaldo", "1500"}},
         "CboPatrimonio",
         "02",
         "CmdFideicomiso_1",
         "SELECT tip_patri_fdei FROM TMP_F0772FIDEI",
         "02"},
        {"FrmExtranjero",
         {},
         {},
         [] {},
         {{"TxtEmpresa", "ACME"}, {"CboCargo", "01"}, {"cboOperacion", "01"}, {"TxtMtoSaldo", "500"}},
         "cboPais",
         "9105",
         "CmdExtranjero_1",
         "SELECT ind_pais FROM TMP_F0772EXTRA",
         "9105"},
        {"frmFextdet",
         inversiones::TablaCreditoExterior().casilla(),
         {},
         [] {},
         {{"TxtMtoSaldo", "1500"}},
         "cboPais",
         "9105",
         "CmdExtranjero_1",
         "SELECT cod_pais FROM TMP_F0762FEXT",
         "9105"},
    };
    // Each window is run once for each road that ViasDeEleccion gives.
    for (const FilaNueva &f : filas)
        for (const prueba::ViaDeEleccion &via : prueba::ViasDeEleccion()) {
            SCOPED_TRACE(std::string(f.ventana) + ", " + via.nombre);
            // All six tables are emptied on each pass, so the single SELECT below reads the row of
            // this pass.
            for (const char *t : {"TMP_F0762RETDET",
                                  "TMP_F0762RETCAB",
                                  "TMP_F0762FIDEI",
                                  "TMP_F0772FIDEI",
                                  "TMP_F0772EXTRA",
                                  "TMP_F0762FEXT"})
                Inserta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            f.datos();
            env.messages.clear();
            formularios::Apertura a;
            // fila is left empty: every pass opens a new row.
            a.modo = Modo::Nuevo;
            a.casilla = f.casilla;
            a.contexto = f.contexto;
            Abre(QString::fromLatin1(f.ventana), a, [&](QDialog &w) {
                for (const auto &[control, valor] : f.valores)
                    Pone(w, control, valor);
                // Loading over the program's values makes them the baseline, so only the list
                // choice below can count as a change.
                CargaComoEsta(w);
                auto *lista = w.findChild<QComboBox *>(QLatin1String(f.lista));
                ASSERT_NE(lista, nullptr);
                // The road chooses the item through the list's index for the code.
                via.elige(lista, prueba::IndiceDeCodigo(lista, QLatin1String(f.codigo)));
                auto *salir = w.findChild<QAbstractButton *>(QLatin1String(f.salir));
                ASSERT_NE(salir, nullptr);
                // The Yes answer is queued before the click so that the question Salir asks takes
                // it.
                env.messages.answer({msg::Answer::Yes});
                QTest::mouseClick(salir, Qt::LeftButton);
                // A window that stays open for the next new row is empty now.
                if (w.isVisible())
                    QTest::mouseClick(salir, Qt::LeftButton);
            });
            // Without a question the storage checks would fail for the same reason, so this pass
            // stops here.
            if (env.messages.boxes.isEmpty()) {
                ADD_FAILURE() << "Salir asked nothing";
                continue;
            }
            // The first box must be the question about changes, with a question icon.
            EXPECT_EQ(env.messages.boxes.first().icon, msg::Icon::Question);
            EXPECT_TRUE(env.messages.boxes.first().text.contains(QStringLiteral("modificad")))
                << env.messages.boxes.first().text.toStdString();
            // Yes must end in the saved message, found among all the texts shown.
            EXPECT_TRUE(env.messages.texts().contains(
                QStringLiteral("La información fue grabada satisfactoriamente. ")))
                << env.messages.texts().join('|').toStdString();
            // Only the first row's first column is compared, as a string: CboTipo 06 is expected
            // back as "6".
            QSqlQuery q = db::query(gdbDatos, QLatin1String(f.consulta));
            EXPECT_TRUE(q.next()) << "nothing stored";
            EXPECT_EQ(q.value(0).toString().toStdString(), f.guardado);
        }
}

} // namespace
