// Every control of the annex windows is named by its own caption as a reader
// hears it: each list with a stored row, the detail window it opens for a
// new row and on that row, the agent editor and its line windows, the detail
// windows the declaration form's lists open, the breakdown dialogs behind
// the form's boxes and the import.
#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/DesgloseCasilla.h"
#include "annexes/investments/forms/FrmAmazonia.h"
#include "annexes/investments/forms/FrmDetAmazonia.h"
#include "annexes/investments/forms/FrmExtranjero.h"
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "annexes/investments/forms/frmFext.h"
#include "annexes/investments/forms/frmFextdet.h"
#include "annexes/investments/forms/frmGanancias.h"
#include "annexes/investments/forms/frmNorma.h"
#include "annexes/investments/forms/frmNormaDet.h"
#include "annexes/payments/PagosDirectos.h"
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/FrmRetenciones.h"
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/forms/frmPagCta.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmPagosDet.h"
#include "annexes/payments/forms/frmPredios.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "annexes/payments/forms/frmSombra.h"
#include "platform/database.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/EntornoDeclarante.h"
#include "tests/support/Leyendas.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

using anexos::Fila;
using anexos::Modo;

namespace {

// The agent's document number shared by the agent rows `AgenteConLinea` inserts, the lines `linea`
// queries and the row `AgenteRuc` builds, so all three describe the same agent.
const QString kRuc = QStringLiteral("10072345671");

using Lista = std::function<std::unique_ptr<anexos::ListaAnexo>()>;
using Detalle = std::function<std::unique_ptr<QWidget>(const anexos::Apertura &)>;

// Turns a detail window type into a `Detalle` factory, so each case names only the window class
// and the test supplies the opening (mode, box, row) when it builds it.
template<class W>
Detalle De()
{
    // The lambda captures nothing: everything the window needs comes from the `Apertura` passed at
    // each call, so one factory serves both the new-row and the changed-row window.
    return [](const anexos::Apertura &a) { return std::make_unique<W>(a); };
}

// Runs one statement on `gdbDatos` with its values bound in order. The SQL goes into the failure
// message. Being an ASSERT in a void helper, a failure leaves only this helper, and the calling
// case goes on to its own checks.
void Inserta(const QString &sql, const QVariantList &valores = {})
{
    ASSERT_TRUE(db::run(gdbDatos, sql, valores)) << sql.toStdString();
}

// An agent of the box with one line (a receipt for box 107, a period amount
// for the others), and the agent as its editor hands it to its line windows.
void AgenteConLinea(const QString &casilla)
{
    // Document type 6 and `kRuc` here are the same pair `linea` queries with and `AgenteRuc` hands
    // over, so the line window opens on this agent's own line.
    Inserta("INSERT INTO TMP_F0762RETCAB VALUES (?, 6, ?, 'ESTUDIO LEGAL SAC', '', '', '',"
            " '2500.00', '0')",
            {casilla, kRuc});
    // Box 107 keeps its line as a receipt in `TMP_F0762RETDET`. Every other box keeps a period
    // amount in `TMP_F0762DETRTA`, which names its columns because the statement fills only some
    // of them.
    if (casilla == QLatin1String("107"))
        Inserta("INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200509', 2, '0001', '00000009',"
                " '2005-09-09', '2500.00', '0')",
                {kRuc});
    else
        Inserta("INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, per_tri, mto_retenido,"
                " ind_importa) VALUES (?, 6, ?, '200509', '2500.00', '0')",
                {casilla, kRuc});
}

// The agent row as the agent editor hands it to its line windows; the line cases pass it as their
// `contexto`.
Fila AgenteRuc()
{
    return {{"tip_doc_ret", 6},
            {"numero", kRuc},
            {"tipo", "06  -  REGISTRO UNICO DE CONTRIBUYENTES"},
            {"des_razon", "ESTUDIO LEGAL SAC"}};
}

// Shows the window, waits until the windowing system has exposed it, then flushes pending events
// so layout and focus are settled before its controls are checked.
void Expone(QWidget &ventana)
{
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::processEvents();
}

// One annex per case: the rows it needs, how to build its list and its detail window, and where
// the detail's row comes from.
struct Caso
{
    // Also serves as the gtest case name, through `PrintTo` and the naming lambda of the
    // instantiation, so each must be unique and contain only letters, digits or underscores.
    const char *nombre;
    // Copied into `Apertura::casilla`; the cases whose windows aren't tied to a box leave it
    // empty.
    QString casilla;
    // The stored rows.
    std::function<void()> datos;
    // The annex's list, whose current row the detail window is opened on;
    // without one, `fila` gives the row the declaration form's list or the
    // agent editor hands over.
    Lista lista;
    // Called twice per case, once for each mode, building a new window each time.
    Detalle detalle;
    // Read only when `lista` is empty. Calling it empty would throw `std::bad_function_call`, so
    // every case without a list supplies it.
    std::function<Fila()> fila = {};
    // Copied into `Apertura::contexto`: `AgenteRuc` for the line windows, empty for all other
    // cases.
    Fila contexto = {};
};

// Lets gtest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nombre;
}

// Builds a `Lista` factory for list type `L`; e.g. `DeLista<frmPagos>("100")` makes a payment list
// for box 100 each time it is called.
template<class L, class... A>
Lista DeLista(A... argumentos)
{
    // `[=]` keeps copies of the arguments, so the factory stays valid after `Casos` returns.
    return [=] { return std::make_unique<L>(argumentos...); };
}

// The case table; its aggregates fill `Caso` in field order: name, box, data, list, detail, then
// the optional row and context.
std::vector<Caso> Casos()
{
    // Each helper below takes a box or table name and returns the lambda a case stores, so the
    // work runs in the test, not while the table is built.
    const auto pago = [](const char *casilla) {
        return [=] {
            Inserta("INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord, fec_pago,"
                    " mto_trib, mto_int, mto_tot_pag, mto_gravado, ind_importa) VALUES (?,"
                    " '200504', '1062', '5', '2005-04-10', '100.00', '', '100.00', '833.33', '0')",
                    {QString::fromLatin1(casilla)});
        };
    };
    const auto agente = [](const char *casilla) {
        return [=] { AgenteConLinea(QString::fromLatin1(casilla)); };
    };
    // The first of the agent's lines for the box, with document type 6 and `kRuc`, as the agent
    // editor would hand it to a line window.
    const auto linea = [](const char *casilla) {
        return [=] {
            const QString c = QString::fromLatin1(casilla);
            return anexos::PrimeraFila(retenciones::SentenciaLineas(c, 6, kRuc));
        };
    };
    // The first row of the named table's selection, for windows the declaration form's lists open.
    const auto primera = [](const char *tabla) {
        return [=] {
            return anexos::PrimeraFila(anexos::TablaAnexo(QString::fromLatin1(tabla)).Seleccion());
        };
    };
    return {
        {"Pagos100", "100", pago("100"), DeLista<frmPagos>(QStringLiteral("100")), De<frmPagosDet>()},
        {"Pagos529", "529", pago("529"), DeLista<frmPagos>(QStringLiteral("529")), De<frmPagosDet>()},
        {"PagosACuenta",
         "127",
         [] {
             Inserta("INSERT INTO TMP_F0762PAGCTA VALUES ('127', '200503', '4307', '8',"
                     " '2005-05-02', '', '', '', '40.00', '40.00', '1.00', '41.00', '1')");
         },
         DeLista<frmPagCta>(),
         De<frmPagCtaDet>()},
        {"Predios",
         "100",
         [] {
             // The temporary window is destroyed at the end of this statement; only what its load
             // did to the database remains for the INSERT that follows.
             frmPredios().Form_Load(); // makes its table
             Inserta("INSERT INTO TMP_F0762PREDIO (tip_doc, num_doc, per_tri, num_for, num_ord,"
                     " mto_trib) VALUES (1, '12345678', '200503', '0621', '1', '833.33')");
         },
         DeLista<frmPredios>(),
         De<frmPrediosdet>()},
        {"Agentes107", "107", agente("107"), DeLista<frmRet>(QStringLiteral("107")), De<frmRetCab>()},
        // A person: the name's three boxes under their headers.
        {"AgentePersona107",
         "107",
         [] {
             // No company name; surname, second surname and given name fill the three person
             // fields.
             Inserta("INSERT INTO TMP_F0762RETCAB VALUES ('107', 1, '07654321', '', 'PEREZ',"
                     " 'SOTO', 'ANA', '900.00', '0')");
         },
         DeLista<frmRet>(QStringLiteral("107")),
         De<frmRetCab>()},
        {"Agentes106", "106", agente("106"), DeLista<frmRet>(QStringLiteral("106")), De<frmRetCab>()},
        {"Agentes111", "111", agente("111"), DeLista<frmRet>(QStringLiteral("111")), De<frmRetCab>()},
        {"AgentesItf", "522", agente("522"), DeLista<frmRet>(QStringLiteral("522")), De<frmRetCab>()},
        {"Recibos107", "107", agente("107"), {}, De<frmRetDet>(), linea("107"), AgenteRuc()},
        {"Rentas106", "106", agente("106"), {}, De<frmOtrasdet>(), linea("106"), AgenteRuc()},
        {"Rentas111", "111", agente("111"), {}, De<frmOtrasdet>(), linea("111"), AgenteRuc()},
        {"Itf", "522", agente("522"), {}, De<frmOtrasdet>(), linea("522"), AgenteRuc()},
        {"Normas124",
         "124",
         [] {
             Inserta(
                 "INSERT INTO TMP_F0762NORMAS VALUES ('124', 1, '27037', '2001', '5', '10.00')");
         },
         DeLista<frmNorma>(QStringLiteral("124")),
         De<frmNormaDet>()},
        {"CreditoExterior",
         "122",
         [] { Inserta("INSERT INTO TMP_F0762FEXT VALUES ('122', '9105', '1500.00')"); },
         DeLista<frmFext>(),
         De<frmFextdet>()},
        {"Amazonia",
         "117",
         [] {
             Inserta("INSERT INTO TMP_F0762RETCAB VALUES ('117', 6, '20100000009', 'SELVA', '', '',"
                     " '', '50.00', '1')");
         },
         DeLista<FrmAmazonia>(),
         De<FrmDetAmazonia>()},
        {"Dividendos",
         {},
         [] {
             // The document number gets its check digit from `vuk::rucWithCheckDigit` instead of
             // being written out whole.
             Inserta("INSERT INTO TMP_F0772DIVID VALUES (?, 'MINERA', '2005-03-15', '1500', '60')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         {},
         De<FrmRetenciones>(),
         [] { return anexos::PrimeraFila(pagos::TablaDividendos().Seleccion()); }},
        {"Fideicomisos",
         {},
         [] {
             Inserta("INSERT INTO TMP_F0762FIDEI VALUES (6, ?, 1, '12345678', 7, 'ACCIONES', 1, '',"
                     " '100.00')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         {},
         De<FrmFide762>(),
         primera("TMP_F0762FIDEI")},
        {"FideicomisosAnteriores",
         {},
         [] {
             Inserta("INSERT INTO TMP_F0772FIDEI (tip_doc_fde, num_doc_fde, des_razon_fde,"
                     " tip_empre_fdu, des_empre_fdu, tip_doc_ben, num_doc_ben, des_nombre_ben,"
                     " des_apepat_ben, des_apemat_ben, des_razon_ben, tip_patri_fdei, mto_saldo,"
                     " des_doc_fde) VALUES (6, ?, 'SOL SA', '01', 'BANCO UNO', 1, '22222222',"
                     " 'JUAN', 'PEREZ', '', 'PEREZ  JUAN', '01', '200', 'D')",
                     {vuk::rucWithCheckDigit("2010007097")});
         },
         {},
         De<FrmFideicomiso>(),
         primera("TMP_F0772FIDEI")},
        {"Extranjero",
         {},
         [] {
             Inserta("INSERT INTO TMP_F0772EXTRA VALUES ('ACME', '0001', '01', '05', '500', 'X',"
                     " 'Y', 'Z')");
         },
         {},
         De<FrmExtranjero>(),
         primera("TMP_F0772EXTRA")},
        {"Condominos",
         {},
         [] { Inserta("INSERT INTO TMP_F0762CONDOMI VALUES (1, '12345678')"); },
         {},
         De<frmCondominio>(),
         primera("TMP_F0762CONDOMI")},
    };
}

class NombresDeAnexos : public EntornoDeclarante, public ::testing::WithParamInterface<Caso>
{
protected:
    // The base setup runs first. The messages it recorded are then cleared, so the check at the
    // end of a case sees only what that case's windows said.
    void SetUp() override
    {
        EntornoDeclarante::SetUp();
        gbRegistraOrden = false;
        env.messages.clear();
    }
    // Clears the global modified flag, so a flag left set by one case's windows doesn't carry into
    // the next case.
    void TearDown() override { gbModificado = false; }
};

// The list as it opens with its row, then its detail window for a new row
// and on the row the list hands over.
TEST_P(NombresDeAnexos, EveryControlIsNamedByItsOwnCaption)
{
    const Caso &c = GetParam();
    // The rows go in before the list loads, so the list shows them when it opens.
    c.datos();
    Fila fila;
    if (c.lista) {
        const std::unique_ptr<anexos::ListaAnexo> lista = c.lista();
        lista->Form_Load();
        Expone(*lista);
        // Exactly the one row `datos` stored; an ASSERT, because with no row there is nothing to
        // hand to the changed-row window.
        ASSERT_EQ(lista->grilla()->Filas(), 1);
        EXPECT_TRUE(prueba::CadaControlNombrado(lista.get()));
        // The grid's current row is the record the changed-row detail window is opened on.
        fila = lista->grilla()->RegistroActual();
    } else {
        fila = c.fila();
    }
    ASSERT_FALSE(fila.isEmpty());
    // A new-row window gets the box and context but no row; the changed-row window also gets the
    // row found above.
    for (const Modo modo : {Modo::Nuevo, Modo::Modifica}) {
        SCOPED_TRACE(modo == Modo::Nuevo ? "new row" : "row being changed");
        anexos::Apertura a;
        a.modo = modo;
        a.casilla = c.casilla;
        a.contexto = c.contexto;
        if (modo == Modo::Modifica)
            a.fila = fila;
        // Each mode builds its own window, destroyed at the end of the iteration before the next
        // one opens.
        const std::unique_ptr<QWidget> detalle = c.detalle(a);
        Expone(*detalle);
        EXPECT_TRUE(prueba::CadaControlNombrado(detalle.get()));
    }
    // No window of the case may show a message box while it loads or shows.
    EXPECT_EQ(env.messages.texts(), QStringList());
}

// Each case runs as `Ventanas/NombresDeAnexos.EveryControlIsNamedByItsOwnCaption/<nombre>`.
INSTANTIATE_TEST_SUITE_P(Ventanas,
                         NombresDeAnexos,
                         ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             return std::string(i.param.nombre);
                         });

// `DeclaracionAbierta` provides the open declaration form (`forma`) that the dialogs are built
// from.
class NombresDeDialogos : public DeclaracionAbierta
{};

// The dialogs the declaration form's boxes and its Importar open.
TEST_F(NombresDeDialogos, EveryControlIsNamedByItsOwnCaption)
{
    // Boxes 535 and 550 get their amounts on the form before any dialog below is built from it.
    forma->Escribe(535, "1,000");
    forma->Escribe(550, "5,000");
    const QList<QPair<const char *, std::function<std::unique_ptr<QWidget>()>>> dialogos{
        {"Exoneradas",
         [this] { return std::make_unique<DesgloseCasilla>(desgloses::Exoneradas(), *forma); }},
        {"Inafectas",
         [this] { return std::make_unique<DesgloseCasilla>(desgloses::Inafectas(), *forma); }},
        {"Perdidas",
         [this] { return std::make_unique<DesgloseCasilla>(desgloses::Perdidas(), *forma); }},
        {"Ficta", [this] { return std::make_unique<DesgloseCasilla>(desgloses::Ficta(), *forma); }},
        {"Ganancias", [this] { return std::make_unique<frmGanancias>(*forma); }},
        {"Importacion", [this] { return std::make_unique<frmSombra>(forma); }},
    };
    for (const auto &[nombre, crea] : dialogos) {
        SCOPED_TRACE(nombre);
        const std::unique_ptr<QWidget> dialogo = crea();
        // The factory returns a plain `QWidget`, so `qobject_cast` finds which `Form_Load` to
        // call. Each of the six dialogs matches one branch: four breakdowns, the gains dialog and
        // the import.
        if (auto *d = qobject_cast<DesgloseCasilla *>(dialogo.get()))
            d->Form_Load();
        else if (auto *g = qobject_cast<frmGanancias *>(dialogo.get()))
            g->Form_Load();
        else if (auto *s = qobject_cast<frmSombra *>(dialogo.get()))
            s->Form_Load();
        // Loaded first, then shown, as the list windows above are.
        Expone(*dialogo);
        EXPECT_TRUE(prueba::CadaControlNombrado(dialogo.get()));
    }
}

} // namespace
