// The lists of saved and sent returns: what each user sees, the deletion of a
// whole return, the questions before it, and the picks that open the
// declaration form.
#include "core/EliminaDeclaracion.h"
#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/Formularios.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmModFor.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using msg::Answer;

// Each test starts from an installed environment with two saved returns, A of ADMIN and B of
// USUARIO1, and three sendings: A twice ("001", "002") and B once ("001"). The messages of this
// setup are cleared, so a test counts only its own boxes.
class Listas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << qPrintable(env.error());
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        const auto contribuyentes = vuk::sampleTaxpayers();
        rucA = contribuyentes.at(0).ruc; // of ADMIN
        rucB = contribuyentes.at(3).ruc; // of USUARIO1
        // sendReturn gives back the correlative, counted per taxpayer: A's second sending is "002"
        // while B's first is again "001".
        QString error;
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucA, {}, &error)) << qPrintable(error);
        ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucB, {}, &error)) << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, rucA, &error), QStringLiteral("001"))
            << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, rucA, &error), QStringLiteral("002"))
            << qPrintable(error);
        ASSERT_EQ(vuk::sendReturn(gdbDatos, rucB, &error), QStringLiteral("001"))
            << qPrintable(error);
        // Box counts in the tests start from zero after this.
        env.messages.clear();
        // The lists read these globals when built; tests that need another user or mode set them
        // before constructing a list.
        gsUsuario = QStringLiteral("ADMIN");
        gsPeriodo = QStringLiteral("2005");
    }
    // Runs after every test, including the ones that register a handler for nombres::kFrm0782
    // capturing their own locals.
    void TearDown() override { formularios::quita(nombres::kFrm0782); }

    // Every row of each return in every table, to compare before and after.
    QMap<QString, int> conteos(const QString &ruc, bool historia, const QString &correl = QString())
    {
        // Maps each table name to the rows of ruc in it: the history tables plus HCAB and HDET, or
        // the stored ones plus CAB and DET. An empty correl is passed on as is to prueba::FilasDe.
        // Comparing two such maps checks every table at once.
        QMap<QString, int> m;
        QStringList tablas = historia ? prueba::TablasHistoria() : prueba::TablasAlmacen();
        tablas << (historia ? QStringLiteral("HCAB") : QStringLiteral("CAB"))
               << (historia ? QStringLiteral("HDET") : QStringLiteral("DET"));
        for (const QString &t : tablas)
            m.insert(t, prueba::FilasDe(gdbDatos, t, ruc, correl));
        return m;
    }

    // Texts of one column in row order; column 0 gives the document numbers as the list shows
    // them.
    static QStringList columna(const ModeloDeclaraciones *m, int col)
    {
        QStringList out;
        for (int f = 0; f < m->rowCount(); ++f)
            out << m->Texto(f, col);
        return out;
    }

    // Returns the first row whose column 0 equals ruc and, when colCorrel is 0 or more, whose
    // colCorrel text, trimmed, equals correl; -1 if none matches. With colCorrel -1 any
    // correlative of ruc matches.
    static int filaDe(const ModeloDeclaraciones *m,
                      const QString &ruc,
                      int colCorrel = -1,
                      const QString &correl = QString())
    {
        for (int f = 0; f < m->rowCount(); ++f)
            if (m->Texto(f, 0) == ruc
                && (colCorrel < 0 || m->Texto(f, colCorrel).trimmed() == correl))
                return f;
        return -1;
    }

    TestEnvironment env;
    QString rucA, rucB;
};

// The rows each list should show for one user, given as "A" and "B" so that a case reads the same
// whatever the sample numbers are.
struct CasoUsuario
{
    const char *usuario;
    QStringList grabadas; // which of "A"/"B" the saved list shows, in order
    QStringList enviadas; // the sent list to delete (estado 1 only)
    QStringList orden;    // the order-number list (every estado)
};

TEST_F(Listas, EachListShowsWhatTheUserRuleAllows)
{
    // A second sending of A that the environment marked otherwise: the
    // order-number list shows it, the deletion list does not.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("UPDATE HCAB SET estado = 2 WHERE DOC_ID_D = ? AND CORREL = '002'"),
                {rucA}));
    // ADMIN sees both taxpayers; the order list has A twice because it shows both of A's sendings
    // whatever their estado, while the deletion list drops A's "002", which has estado 2.
    const QList<CasoUsuario> casos{
        {"ADMIN", {"A", "B"}, {"A", "B"}, {"A", "A", "B"}},
        {"USUARIO1", {"B"}, {"B"}, {"B"}},
        {"usuario1", {"B"}, {"B"}, {"B"}}, // names compare like every text of the family
        {"SINCLAVE", {}, {}, {}},          // no CLAVES row: type "1", no taxpayers
        {"X' OR '1'='1", {}, {}, {}},      // a name is a value, never SQL
    };
    // An unexpected number is kept as it is, so a failure shows which return came through.
    auto nombres = [&](const QStringList &rucs) {
        QStringList out;
        for (const QString &r : rucs)
            out << (r == rucA ? QStringLiteral("A") : r == rucB ? QStringLiteral("B") : r);
        return out;
    };
    // Each window is built inside its own block, so it is destroyed before the globals change for
    // the next one.
    for (const CasoUsuario &c : casos) {
        SCOPED_TRACE(c.usuario);
        gsUsuario = QString::fromUtf8(c.usuario);
        giOpcion = 2;
        gbEnviadas = false;
        {
            frmModFor lista;
            EXPECT_EQ(nombres(columna(lista.datos(), 0)), c.grabadas);
            // The grid is enabled just when the list has rows; for SINCLAVE and the quoted name it
            // stays disabled.
            EXPECT_EQ(lista.grid()->isEnabled(), !c.grabadas.isEmpty());
        }
        // Mode 3 with sent returns is the deletion list of sendings; frmAbrirEnv is built under
        // the same globals.
        giOpcion = 3;
        gbEnviadas = true;
        {
            frmModFor lista;
            EXPECT_EQ(nombres(columna(lista.datos(), 0)), c.enviadas);
        }
        {
            frmAbrirEnv lista;
            EXPECT_EQ(nombres(columna(lista.datos(), 0)), c.orden);
        }
    }
    // No user, not even one with a quote in the name, may make any list show a box.
    EXPECT_TRUE(env.messages.boxes.isEmpty())
        << qPrintable(env.messages.texts().join(QLatin1Char('|')));
}

TEST_F(Listas, WindowsAndColumnsFollowTheMode)
{
    // B's sending is marked as a rectification with a sending date, so its row must show "SI" and
    // that date as dd/MM/yyyy.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral(
                    "UPDATE HCAB SET RECTIFICA = '1', FEC_ENV = '2006-03-20' WHERE DOC_ID_D = ?"),
                {rucB}));
    giOpcion = 2;
    gbEnviadas = false;
    {
        frmModFor lista;
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Modificar Formulario"));
        EXPECT_EQ(lista.findChild<QPushButton *>(QStringLiteral("CmdOpciones_0"))->text(),
                  QStringLiteral("&Modificar"));
        EXPECT_EQ(lista.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Seleccione la Declaración  que desea modificar :"));
        // In the saved-return mode columns 5 to 10 are hidden and 0 to 4 and 11 are shown.
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(lista.grid()->isColumnHidden(c), c >= 5 && c <= 10) << c;
        const int f = filaDe(lista.datos(), rucA);
        EXPECT_EQ(lista.datos()->Texto(f, 2), QStringLiteral("2005"));
        EXPECT_EQ(lista.datos()->Texto(f, 3), QStringLiteral("0762"));
        EXPECT_EQ(lista.datos()->Texto(f, 11), QStringLiteral("  ")); // week 0
        EXPECT_EQ(lista.datos()->Valor(f, 4).toInt(), 0);
    }
    giOpcion = 3;
    gbEnviadas = true;
    {
        frmModFor lista;
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Eliminar Formularios"));
        EXPECT_EQ(lista.findChild<QPushButton *>(QStringLiteral("CmdOpciones_0"))->text(),
                  QStringLiteral("&Eliminar"));
        EXPECT_EQ(lista.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Seleccione la Declaración que desea eliminar :"));
        EXPECT_EQ(lista.findChild<QWidget *>(QStringLiteral("fradecreg"))
                      ->property("title")
                      .toString(),
                  QStringLiteral("Declaraciones Enviadas"));
        // In the sent mode only columns 4 and 10 are hidden.
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(lista.grid()->isColumnHidden(c), c == 4 || c == 10) << c;
        // A has two sendings here; column 8 holds the correlative, so this picks "001".
        const int a = filaDe(lista.datos(), rucA, 8, QStringLiteral("001"));
        const int b = filaDe(lista.datos(), rucB);
        ASSERT_GE(a, 0);
        EXPECT_EQ(lista.datos()->Texto(a, 9), QStringLiteral("NO"));
        EXPECT_EQ(lista.datos()->Texto(b, 9), QStringLiteral("SI"));
        EXPECT_EQ(lista.datos()->Texto(b, 6), QStringLiteral("20/03/2006"));
        // A's sending date was not changed after the setup sent it, so it shows today's date.
        EXPECT_EQ(lista.datos()->Texto(a, 6),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    {
        frmAbrirEnv lista;
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Registrar número de orden"));
        EXPECT_EQ(lista.findChild<QPushButton *>(QStringLiteral("CmdOpciones_0"))->text(),
                  QStringLiteral("&Registrar"));
        const int b = filaDe(lista.datos(), rucB);
        EXPECT_EQ(lista.datos()->Texto(b, 2), QStringLiteral("2005"));
        EXPECT_EQ(lista.datos()->Texto(b, 8), QStringLiteral("1")); // as stored
        EXPECT_EQ(lista.datos()->Texto(b, 9), QStringLiteral(" ")); // week 0
    }
}

TEST_F(Listas, DeletingASavedReturnRemovesEveryRowOfItAndNothingElse)
{
    // Both snapshots are taken before the deletion: B's saved return and A's sent copies must come
    // out unchanged.
    const QMap<QString, int> otraAntes = conteos(rucB, false);
    const QMap<QString, int> enviadaAntes = conteos(rucA, true);
    // Each table must hold rows of B, or an unchanged count would prove nothing.
    for (auto it = otraAntes.cbegin(); it != otraAntes.cend(); ++it)
        ASSERT_GT(it.value(), 0) << qPrintable(it.key()); // every table holds rows of both

    giOpcion = 3;
    gbEnviadas = false;
    frmModFor lista;
    lista.FijaFilaActual(filaDe(lista.datos(), rucA));
    // Ok answers the first question and Yes the second; each box takes the next answer in order.
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);

    // Just the two questions: an error would add a third box.
    EXPECT_EQ(env.messages.boxes.size(), 2)
        << qPrintable(env.messages.texts().join(QLatin1Char('|')));
    const QMap<QString, int> despues = conteos(rucA, false);
    for (auto it = despues.cbegin(); it != despues.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << qPrintable(it.key());
    EXPECT_EQ(conteos(rucB, false), otraAntes);
    EXPECT_EQ(conteos(rucA, true), enviadaAntes); // the sent copies stay
    // The list is read again after the deletion and now shows only B.
    EXPECT_EQ(columna(lista.datos(), 0), QStringList{rucB});
}

TEST_F(Listas, DeletingOneSentCorrelativeLeavesTheOthers)
{
    const QMap<QString, int> segunda = conteos(rucA, true, QStringLiteral("002"));
    const QMap<QString, int> otra = conteos(rucB, true, QStringLiteral("001"));
    const QMap<QString, int> grabada = conteos(rucA, false);
    // The "001" sending of A must have rows in HF0762PAGOS, so the zero counts after the deletion
    // mean something.
    ASSERT_GT(conteos(rucA, true, QStringLiteral("001")).value(QStringLiteral("HF0762PAGOS")), 0);

    giOpcion = 3;
    gbEnviadas = true;
    frmModFor lista;
    lista.FijaFilaActual(filaDe(lista.datos(), rucA, 8, QStringLiteral("001")));
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);

    // The picked row's correlative is copied to gsCorrel before the deletion.
    EXPECT_EQ(gsCorrel, QStringLiteral("001"));
    const QMap<QString, int> primera = conteos(rucA, true, QStringLiteral("001"));
    for (auto it = primera.cbegin(); it != primera.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << qPrintable(it.key());
    EXPECT_EQ(conteos(rucA, true, QStringLiteral("002")), segunda);
    EXPECT_EQ(conteos(rucB, true, QStringLiteral("001")), otra);
    EXPECT_EQ(conteos(rucA, false), grabada);
    // Of the three sendings (A "001", A "002", B "001") two remain in the reread list.
    EXPECT_EQ(lista.datos()->rowCount(), 2);
}

// One way through the questions: the answers queued, the boxes that should appear and whether the
// return goes.
struct CasoPregunta
{
    const char *nombre;
    QList<Answer> respuestas;
    int cajas;
    bool elimina;
};

TEST_F(Listas, TheTwoQuestionsBeforeADeletion)
{
    const QList<CasoPregunta> casos{
        {"cancel at the first", {Answer::Cancel}, 1, false},
        {"no at the second", {Answer::Ok, Answer::No}, 2, false},
        {"ok and yes", {Answer::Ok, Answer::Yes}, 2, true},
    };
    for (const CasoPregunta &c : casos) {
        SCOPED_TRACE(c.nombre);
        env.messages.clear();
        giOpcion = 3;
        gbEnviadas = false;
        frmModFor lista;
        lista.FijaFilaActual(filaDe(lista.datos(), rucA));
        for (Answer a : c.respuestas)
            env.messages.answers << a;
        lista.CmdOpciones_Click(0);
        ASSERT_EQ(env.messages.boxes.size(), c.cajas);
        const msg::Box &primera = env.messages.boxes.at(0);
        EXPECT_EQ(primera.text,
                  QStringLiteral("Se eliminarán todos los registros de la declaración "));
        EXPECT_EQ(primera.title, QStringLiteral("Eliminar Formulario"));
        EXPECT_EQ(primera.icon, msg::Icon::Exclamation);
        EXPECT_EQ(primera.buttons, msg::Buttons::OkCancel);
        // Index 1 is the second button, Cancel for OkCancel and No for YesNo.
        EXPECT_EQ(primera.defaultButton, 1); // Cancel
        if (c.cajas > 1) {
            const msg::Box &segunda = env.messages.boxes.at(1);
            EXPECT_EQ(segunda.text, QStringLiteral("¿Confirma que va a eliminar la declaración?"));
            EXPECT_EQ(segunda.title, QStringLiteral("Eliminar Formularios"));
            EXPECT_EQ(segunda.icon, msg::Icon::Question);
            EXPECT_EQ(segunda.buttons, msg::Buttons::YesNo);
            EXPECT_EQ(segunda.defaultButton, 1); // No
        }
        // A saved return has one CAB row and two F0762RETDET rows; both go only on Ok and Yes.
        EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("CAB"), rucA), c.elimina ? 0 : 1);
        EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("F0762RETDET"), rucA), c.elimina ? 0 : 2);
    }
}

TEST_F(Listas, ADeletionThatFailsHalfwayLeavesEverything)
{
    // A table past the middle of the deletion refuses to lose rows.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("CREATE TRIGGER no_borra BEFORE DELETE ON F0762PAGOS"
                                       " BEGIN SELECT RAISE(ABORT, 'bloqueada'); END")));
    // The trigger aborts any delete on F0762PAGOS, which comes after DET, CAB and some annex
    // tables in the deletion.
    const QMap<QString, int> antes = conteos(rucA, false);
    giOpcion = 3;
    gbEnviadas = false;
    frmModFor lista;
    lista.show();
    lista.FijaFilaActual(filaDe(lista.datos(), rucA));
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);

    // The two questions and then the error box, which names the table and says nothing was
    // deleted.
    ASSERT_EQ(env.messages.boxes.size(), 3);
    EXPECT_TRUE(env.messages.last().text.contains(QStringLiteral("F0762PAGOS")))
        << qPrintable(env.messages.last().text);
    EXPECT_TRUE(env.messages.last().text.contains(QStringLiteral("No se eliminó ningún registro")));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    // Every count is as before, so the rows deleted before F0762PAGOS were put back too.
    EXPECT_EQ(conteos(rucA, false), antes); // DET, CAB and the annexes before it included
    // The list stays open and still holds both saved returns after the failure.
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.datos()->rowCount(), 2);

    // Once the table gives way the same list deletes the return.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DROP TRIGGER no_borra")));
    // The earlier answers were used up, so both are queued again.
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);
    EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("F0762PAGOS"), rucA), 0);
    EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("CAB"), rucA), 0);
}

TEST_F(Listas, TheUserRuleIsAskedAgainBeforeADeletionOrAnOpening)
{
    gsUsuario = QStringLiteral("USUARIO1");
    int abiertas = 0;
    // The handler only counts openings, so the test can tell that a refused pick opens nothing.
    formularios::registra(nombres::kFrm0782,
                          [&](QWidget *, const formularios::Apertura &) { ++abiertas; });

    giOpcion = 3;
    gbEnviadas = false;
    // All three lists are read while B still belongs to USUARIO1, so each holds B.
    frmModFor borrar;
    ASSERT_EQ(columna(borrar.datos(), 0), QStringList{rucB});
    giOpcion = 2;
    frmModFor modificar;
    frmAbrirEnv orden;
    ASSERT_EQ(columna(orden.datos(), 0), QStringList{rucB});

    // The taxpayer passes to another user while the lists are open.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("UPDATE CONT SET Usuario = 'ADMIN' WHERE DOC_ID_D = ?"),
                        {rucB}));
    // B's rows before the refused deletion, to show nothing of it was removed.
    const QMap<QString, int> antes = conteos(rucB, false);

    giOpcion = 3;
    env.messages.answer({Answer::Ok, Answer::Yes});
    // The deletion asks its two questions, then checks the owner again, finds ADMIN, and refuses
    // with a third box naming B.
    borrar.CmdOpciones_Click(0);
    ASSERT_EQ(env.messages.boxes.size(), 3);
    EXPECT_TRUE(env.messages.last().text.contains(rucB));
    EXPECT_EQ(conteos(rucB, false), antes);

    giOpcion = 2;
    // Modify and the order list also check again: each refuses with one box of its own (five in
    // all) and opens nothing.
    modificar.CmdOpciones_Click(0);
    orden.CmdOpciones_Click(0);
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(env.messages.boxes.size(), 5);

    // The same checks with the taxpayer his own again let everything through.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("UPDATE CONT SET Usuario = 'USUARIO1' WHERE DOC_ID_D = ?"),
                        {rucB}));
    // The same windows, with the taxpayer back with USUARIO1, open the form once each without any
    // answer queued.
    modificar.CmdOpciones_Click(0);
    orden.CmdOpciones_Click(0);
    EXPECT_EQ(abiertas, 2);
}

TEST_F(Listas, ADocumentNumberWithAnyCharactersIsDeletedByValue)
{
    // The number carries a quote and a comment mark; it must be passed as a value, so only its own
    // rows go.
    const QString raro = QStringLiteral("20'1 OR 1=1--");
    // A CONT row for ADMIN makes the odd number appear in ADMIN's list.
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, Usuario) "
                                       "VALUES (6, ?, 'RARO', 'ADMIN')"),
                        {raro}));
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, raro, {}, &error)) << qPrintable(error);
    const QMap<QString, int> a = conteos(rucA, false), b = conteos(rucB, false);

    giOpcion = 3;
    gbEnviadas = false;
    frmModFor lista;
    lista.FijaFilaActual(filaDe(lista.datos(), raro));
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);

    const QMap<QString, int> despues = conteos(raro, false);
    for (auto it = despues.cbegin(); it != despues.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << qPrintable(it.key());
    EXPECT_EQ(conteos(rucA, false), a);
    EXPECT_EQ(conteos(rucB, false), b);
}

TEST_F(Listas, ModifyOpensTheFormAndComesBackToTheSameOrNearestRow)
{
    // What the form sees at opening: the globals set by the pick and whether the list was enabled
    // meanwhile.
    struct Visto
    {
        int opcion;
        QString ruc, periodo, nombre;
        int semana;
        bool listaHabilitada;
    };
    QList<Visto> vistos;
    frmModFor *lista = nullptr;
    bool borraAlCerrar = false;
    // The handler records the globals and, when borraAlCerrar is set, deletes the picked return's
    // CAB row before returning.
    formularios::registra(nombres::kFrm0782, [&](QWidget *, const formularios::Apertura &) {
        vistos.append({giOpcion, gsRuc, gsPeriodo, gsNombre, giSemana, lista->isEnabled()});
        if (borraAlCerrar) // the return leaves the list while the form is open
            db::run(gdbDatos, QStringLiteral("DELETE FROM CAB WHERE DOC_ID_D = ?"), {gsRuc});
    });
    giOpcion = 2;
    gbEnviadas = false;
    // Stale values on purpose: the pick must overwrite them, giving week 0 and period "2005".
    giSemana = 7;
    gsPeriodo = QStringLiteral("1999");
    frmModFor forma;
    lista = &forma;
    // Row 1 holds B, as the recorded number shows.
    forma.FijaFilaActual(1);
    forma.grdContrib_DblClick();

    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos.at(0).opcion, 2);
    EXPECT_EQ(vistos.at(0).ruc, rucB);
    EXPECT_EQ(vistos.at(0).periodo, QStringLiteral("2005"));
    EXPECT_EQ(vistos.at(0).nombre, vuk::sampleTaxpayers().at(3).nombre);
    EXPECT_EQ(vistos.at(0).semana, 0);
    // The list is disabled while the form is open and enabled again once it returns.
    EXPECT_FALSE(vistos.at(0).listaHabilitada);
    EXPECT_TRUE(forma.isEnabled());
    EXPECT_EQ(forma.FilaActual(), 1);

    borraAlCerrar = true;
    // The second opening removes B while the form is open. Reread, the list has one row, and
    // remembered row 1 of 1 becomes row 0, A.
    forma.CmdOpciones_Click(0);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(forma.datos()->rowCount(), 1);
    EXPECT_EQ(forma.FilaActual(), 0); // the nearest row that is left
    // A return gone while the form was open raises no box.
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

// A list read again when its window is active again keeps the return the
// user chose wherever the new reading puts it, or the row now at its place
// when it is gone.  The lists once kept the place, and so whatever return had
// come to it.
TEST_F(Listas, ActiveAgainEachListKeepsTheChosenReturn)
{
    const QString rucC = vuk::sampleTaxpayers().at(2).ruc; // sorts between A and B
    MDIFrm principal;
    BarradeEstadoVUK *barra = principal.barraEstado();
    // Making this window active and then the list again is what makes the list read itself again.
    QWidget otra;
    otra.show();
    const auto vuelve = [&](VentanaLista &lista) {
        QApplication::setActiveWindow(&otra);
        QApplication::setActiveWindow(&lista);
        ASSERT_EQ(QApplication::activeWindow(), &lista);
    };
    // The document number of the current row.
    const auto actual = [](const VentanaLista &lista) {
        return lista.datos()->Texto(lista.FilaActual(), 0);
    };
    // The list shows B last; a return of C comes before it, then B goes.
    const auto comprueba =
        [&](VentanaLista &lista, const std::function<void()> &agregaC, const QString &tablaDeB) {
            lista.show();
            // For frmModFor the rows are A, B (filas 2): after C is saved they are A, C, B, and
            // the current row must follow B from 1 to 2. For frmAbrirEnv they are A, A, B, and B
            // goes from 2 to 3.
            const int filas = lista.datos()->rowCount();
            lista.FijaFilaActual(filas - 1);
            ASSERT_EQ(actual(lista), rucB);
            agregaC();
            vuelve(lista);
            ASSERT_EQ(lista.datos()->rowCount(), filas + 1);
            EXPECT_EQ(lista.FilaActual(), filas);
            EXPECT_EQ(actual(lista), rucB);
            // The status bar shows the return the current row holds.
            EXPECT_EQ(barra->numdoc(), rucB);
            // With B deleted, the remembered row is past the end: frmModFor goes from 2 to 1 and
            // frmAbrirEnv from 3 to 2, and both land on C.
            ASSERT_TRUE(db::run(gdbDatos,
                                QStringLiteral("DELETE FROM %1 WHERE DOC_ID_D = ?").arg(tablaDeB),
                                {rucB}));
            vuelve(lista);
            EXPECT_EQ(actual(lista), rucC);
            EXPECT_EQ(barra->numdoc(), rucC);
        };
    QString error;
    // Both lists are built with the form "0762", which the status bar shows.
    gsFormulario = QStringLiteral("0762");
    {
        SCOPED_TRACE("frmModFor");
        giOpcion = 2;
        gbEnviadas = false;
        frmModFor lista;
        comprueba(
            lista,
            [&] {
                ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, rucC, {}, &error))
                    << qPrintable(error);
            },
            QStringLiteral("CAB"));
    }
    {
        SCOPED_TRACE("frmAbrirEnv");
        frmAbrirEnv lista;
        comprueba(
            lista,
            [&] {
                ASSERT_EQ(vuk::sendReturn(gdbDatos, rucC, &error), QStringLiteral("001"))
                    << qPrintable(error);
            },
            QStringLiteral("HCAB"));
    }
    // Neither rereading raises a box.
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Listas, StatusBarFollowsTheRowsAndIsEmptiedOnLeaving)
{
    MDIFrm principal;
    BarradeEstadoVUK *barra = principal.barraEstado();
    giOpcion = 2;
    gbEnviadas = false;
    {
        frmModFor lista;
        // Activating fills the bar from the current row, row 0, which is A.
        lista.Form_Activate();
        EXPECT_EQ(barra->numdoc(), rucA);
        EXPECT_EQ(barra->razonsocial(), vuk::sampleTaxpayers().at(0).nombre);
        EXPECT_EQ(barra->formulario(), QStringLiteral("0762"));
        EXPECT_EQ(barra->periodo_ejercicio(), QStringLiteral("2005"));
        // Moving to row 1 updates the bar and also gsRuc and gsNombre.
        lista.FijaFilaActual(1);
        EXPECT_EQ(barra->numdoc(), rucB);
        EXPECT_EQ(gsRuc, rucB);
        EXPECT_EQ(gsNombre, vuk::sampleTaxpayers().at(3).nombre);
        // Button 1 ends the list; the saved-return list empties every field of the bar.
        lista.CmdOpciones_Click(1);
        EXPECT_EQ(barra->numdoc(), QString());
        EXPECT_EQ(barra->razonsocial(), QString());
        EXPECT_EQ(barra->formulario(), QString());
        EXPECT_EQ(barra->periodo_ejercicio(), QString());
    }
    gsFormulario = QStringLiteral("0762");
    {
        frmAbrirEnv lista;
        // The last row of the order list is B's only sending.
        lista.FijaFilaActual(lista.datos()->rowCount() - 1);
        EXPECT_EQ(barra->numdoc(), rucB);
        EXPECT_EQ(barra->razonsocial(), vuk::sampleTaxpayers().at(3).nombre);
        EXPECT_EQ(barra->formulario(), QStringLiteral("0762"));
        EXPECT_EQ(barra->periodo_ejercicio(), QStringLiteral("2005"));
        lista.CmdOpciones_Click(1);
        EXPECT_EQ(barra->numdoc(), rucB); // this list leaves the bar as it is
    }
}

TEST_F(Listas, RegisterSetsTheSentReturnAndSalirEndsTheMode)
{
    // A's "002" gets an order number; its CONTROL value is read from HCAB to compare with what the
    // form receives.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral(
                    "UPDATE HCAB SET NORDEN = '12345678' WHERE DOC_ID_D = ? AND CORREL = '002'"),
                {rucA}));
    const QString control
        = db::scalar(gdbDatos,
                     QStringLiteral(
                         "SELECT CONTROL FROM HCAB WHERE DOC_ID_D = ? AND CORREL = '002'"),
                     {rucA})
              .toString();
    struct Visto
    {
        bool registra, cambiado;
        QString ruc, correl, control, orden;
        int opcion;
    };
    QList<Visto> vistos;
    formularios::registra(nombres::kFrm0782, [&](QWidget *, const formularios::Apertura &) {
        vistos.append(
            {gbRegistraOrden, gbOrdenCambiado, gsRuc, gsCorrel, gsControl, gsNOrden, giOpcion});
    });
    giOpcion = 2;
    // Both flags are set beforehand: the pick must keep gbRegistraOrden set and clear
    // gbOrdenCambiado.
    gbRegistraOrden = true;
    gbOrdenCambiado = true;
    frmAbrirEnv lista;
    // In this list the correlative is column 7; in frmModFor it is column 8.
    int fila = filaDe(lista.datos(), rucA, 7, QStringLiteral("002"));
    ASSERT_GE(fila, 0);
    lista.FijaFilaActual(fila);
    lista.grdContrib_DblClick();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.at(0).registra);
    EXPECT_FALSE(vistos.at(0).cambiado);
    EXPECT_EQ(vistos.at(0).ruc, rucA);
    EXPECT_EQ(vistos.at(0).correl, QStringLiteral("002"));
    EXPECT_EQ(vistos.at(0).control, control);
    EXPECT_EQ(vistos.at(0).orden, QStringLiteral("12345678"));
    EXPECT_EQ(vistos.at(0).opcion, 2);
    // After the form returns, the list is still on the picked row.
    EXPECT_EQ(lista.FilaActual(), fila);

    // Salir ends the registering mode by clearing gbRegistraOrden.
    lista.CmdOpciones_Click(1);
    EXPECT_FALSE(gbRegistraOrden);
}

TEST_F(Listas, AnEmptyListDoesNothing)
{
    // SINCLAVE has no CLAVES row and sees no return, so both lists are empty.
    gsUsuario = QStringLiteral("SINCLAVE");
    int abiertas = 0;
    formularios::registra(nombres::kFrm0782,
                          [&](QWidget *, const formularios::Apertura &) { ++abiertas; });
    giOpcion = 2;
    gbEnviadas = false;
    frmModFor lista;
    // With no rows the grid is disabled and the command opens nothing and shows no box.
    EXPECT_FALSE(lista.grid()->isEnabled());
    lista.CmdOpciones_Click(0);
    frmAbrirEnv orden;
    EXPECT_FALSE(orden.grid()->isEnabled());
    orden.CmdOpciones_Click(0);
    EXPECT_EQ(abiertas, 0);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Listas, AListThatCannotBeReadSaysSo)
{
    // Without HCAB the list of sent returns cannot be read.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DROP TABLE HCAB")));
    giOpcion = 3;
    gbEnviadas = true;
    frmModFor lista;
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Error"));
    // The error text ends with a newline, a space and the database's error number for a missing
    // table.
    EXPECT_TRUE(env.messages.last().text.endsWith(QStringLiteral("\n ")
                                                  + QString::number(db::ErrNoSuchTable)));
    EXPECT_FALSE(lista.grid()->isEnabled());
}

TEST_F(Listas, CommandsOpenFreshListsThatCloseWithSalir)
{
    // Registers the list windows under their names so formularios::abre can open them.
    RegistraListas();
    for (const QString &nombre : {nombres::kFrmModFor, nombres::kFrmAbrirEnv}) {
        SCOPED_TRACE(qPrintable(nombre));
        QString vista;
        // The timer runs once the modal window's event loop is going; it records which window is
        // modal and clicks its Salir button, which lets abre return.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            vista = w->objectName();
            QMetaObject::invokeMethod(w->findChild<QPushButton *>(QStringLiteral("CmdOpciones_1")),
                                      "click");
        });
        giOpcion = 2;
        gbEnviadas = false;
        EXPECT_TRUE(formularios::abre(nombre, nullptr));
        // The modal window's object name is the name it was opened by.
        EXPECT_EQ(vista, nombre);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The tables a deletion clears are the installer's stored and history
// tables, found in the database, with the header and box rows first; another
// table that happens to carry the declaration key is not this form's and keeps
// its rows, and the import marker has no history twin to clear.
TEST_F(Listas, DeletionCoversEveryTableOfTheInstaller)
{
    // Tables carrying the declaration key that the installer did not make: one stored, one
    // history, and a history twin of the import marker.
    for (const char *t : {"F0762AJENA", "HF0762AJENA", "HF0762IMPORTA"})
        ASSERT_TRUE(db::run(gdbDatos,
                            QStringLiteral(
                                "CREATE TABLE %1 (TIP_DOC_D INTEGER, DOC_ID_D TEXT, PERIODO TEXT,"
                                " FORMULARIO TEXT, CORREL TEXT)")
                                .arg(QString::fromLatin1(t))));
    // A row of A in the foreign table; it must survive A's deletion.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("INSERT INTO F0762AJENA VALUES (6, ?, '2005', '0762', NULL)"),
                {rucA}));
    const QStringList grabadas = TablasDeDeclaracion(gdbDatos, false);
    EXPECT_EQ(grabadas.mid(0, 2), (QStringList{QStringLiteral("DET"), QStringLiteral("CAB")}));
    for (const QString &t : prueba::TablasAlmacen())
        EXPECT_TRUE(grabadas.contains(t, Qt::CaseInsensitive)) << qPrintable(t);
    // DET and CAB plus the installer's stored tables: F0762AJENA would make one more.
    EXPECT_EQ(grabadas.size(), prueba::TablasAlmacen().size() + 2);

    const QStringList enviadas = TablasDeDeclaracion(gdbDatos, true);
    EXPECT_EQ(enviadas.mid(0, 2), (QStringList{QStringLiteral("HDET"), QStringLiteral("HCAB")}));
    for (const QString &t : prueba::TablasHistoria())
        EXPECT_TRUE(enviadas.contains(t, Qt::CaseInsensitive)) << qPrintable(t);
    // HDET and HCAB plus the installer's history tables; HF0762AJENA and HF0762IMPORTA would make
    // more.
    EXPECT_EQ(enviadas.size(), prueba::TablasHistoria().size() + 2);

    giOpcion = 3;
    gbEnviadas = false;
    frmModFor lista;
    lista.FijaFilaActual(filaDe(lista.datos(), rucA));
    env.messages.answer({Answer::Ok, Answer::Yes});
    lista.CmdOpciones_Click(0);
    EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("CAB"), rucA), 0);
    EXPECT_EQ(prueba::FilasDe(gdbDatos, QStringLiteral("F0762AJENA"), rucA), 1);
}

// A row inside the range stays (2 of 5 gives 2); one past the end goes to the last row (5 of 5
// gives 4, 9 of 3 gives 2); no rows or a negative row gives -1.
TEST(FilaCercana, GoesToTheNearestRowThatIsLeft)
{
    struct
    {
        int recordada, filas, esperada;
    } casos[] = {{2, 5, 2}, {4, 5, 4}, {5, 5, 4}, {9, 3, 2}, {0, 0, -1}, {-1, 4, -1}};
    for (const auto &c : casos)
        EXPECT_EQ(FilaCercana(c.recordada, c.filas), c.esperada) << c.recordada << "/" << c.filas;
}

} // namespace
