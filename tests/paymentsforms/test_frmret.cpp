// The withholding agent list and editor, opened from their boxes on the
// declaration form with keys and clicks.  The line editors are stood in for
// by windows that write one line, as theirs do after each accepted line.
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/RegistroPagos.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/Formularios.h"
#include "platform/Libreria.h"
#include "tests/support/DeclaracionAbierta.h"
#include "tests/support/Legibilidad.h"
#include "tests/support/VentanaModal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using msg::Answer;

// A line the stand-in line editor writes: per_tri and amount (and, for box
// 107, receipt type and number).
struct Linea
{
    // Both strings go into the line table as they are; tipoCp and numeroCp are read only for box
    // 107, where each line is a receipt, so other boxes can leave the defaults.
    QString periodo, monto;
    int tipoCp = 2;
    QString numeroCp = "1";
};

// SetUp swaps the line editors for EscribeLineas and keeps the taxpayers whose RUC is valid;
// TearDown takes the registrations back. Tests queue rows in lineas before clicking the editor's
// first button, and read aperturas to see what each opening was given.
class AgentesTest : public DeclaracionAbierta
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so this fixture's registrations
        // sit inside the base's lifetime.
        DeclaracionAbierta::SetUp();
        RegistraPagos();
        for (const char *n : {"frmRetDet", "frmOtrasdet"})
            formularios::registra(QString::fromLatin1(n),
                                  [this](QWidget *, const anexos::Apertura &a) {
                                      EscribeLineas(a);
                                  });
        // Only RUCs that pass the library's check are kept. Index 0 becomes the declarant and
        // indexes 1 and 2 serve as agents, which is why at least three are needed.
        for (const vuk::SampleTaxpayer &t : vuk::sampleTaxpayers())
            if (libreria().EsRucValido(t.ruc))
                rucs << t.ruc;
        ASSERT_GE(rucs.size(), 3);
        // The agent editor compares what is typed against gsRuc to raise "El RUC es igual al del
        // declarante".
        gsRuc = rucs.at(0);
    }
    void TearDown() override
    {
        // Every box and form name is set back to an empty handler, because the lambdas registered
        // in SetUp capture this and must not be reached after the fixture is gone.
        for (int c : retenciones::Casillas())
            DeclaracionParaAnexos::RegistraAsistente(c, {});
        for (const char *n : {"frmRetCab", "frmRetDet", "frmOtrasdet"})
            formularios::registra(QString::fromLatin1(n), {});
        DeclaracionAbierta::TearDown();
    }

    // The stand-in line editor: writes the queued lines of the agent it was
    // opened for, then makes its opener reload.
    void EscribeLineas(const anexos::Apertura &a)
    {
        // Each opening is kept in aperturas so tests can check the number passed for type 99 and
        // the soloLectura flag of a sent return.
        aperturas << a;
        // The lines take the agent's type and number from the opener's context, so they share the
        // agent's key. For a type 99 agent the number arrives as "0".
        const int tipo = a.contexto.value("tip_doc_ret").toInt();
        const QString numero = a.contexto.value("numero").toString();
        const anexos::TablaAnexo t = retenciones::TablaLineas(a.casilla);
        for (const Linea &l : std::as_const(lineas)) {
            anexos::Fila f{{"tip_doc_ret", tipo}, {"per_tri", l.periodo}, {"ind_importa", "0"}};
            // Box 107 writes receipts (num_doc_ret, receipt type, series E001, number, date,
            // mto_imp_cp). Other boxes write num_RUC and mto_retenido. For example, {"200504",
            // "-200.00", 7, "2"} becomes receipt type 7, number 2, amount -200.00.
            if (a.casilla == "107") {
                f.insert({{"num_doc_ret", numero},
                          {"tip_cp", l.tipoCp},
                          {"num_serie_cp", "E001"},
                          {"num_cp", l.numeroCp},
                          {"fec_emision_cp", "15/03/2005"},
                          {"mto_imp_cp", l.monto}});
            } else {
                f.insert({{"num_RUC", numero}, {"mto_retenido", l.monto}});
            }
            db::Error e;
            // A failed insert marks the test failed and reports the database's text, but the
            // remaining lines are still tried.
            EXPECT_TRUE(t.Inserta(f, &e)) << e.text.toStdString();
        }
        // The queue is emptied, so a second opening writes nothing unless the test queues lines
        // again.
        lineas.clear();
        // Calling the opener's reload is what updates the editor's grid and "Cantidad de
        // registros" after the lines are written. Without it the counts the tests check would be
        // stale.
        if (a.recarga)
            a.recarga();
    }

    // Runs `accion` on the window `nombre` as soon as it opens modally (the
    // scripts of these tests take the window's address).
    template<class W>
    static void AlAbrir(const char *nombre, std::function<void(W *)> accion)
    {
        // This adapts the shared helper, whose scripts take a reference, to scripts taking a
        // pointer. accion is captured by value, so it outlives this call.
        prueba::AlAbrir<W>(QString::fromLatin1(nombre), [accion](W &w) { accion(&w); });
    }
    // Opens the list of the box with Enter, runs `accion` in it.
    void AbreLista(int casilla, std::function<void(frmRet *)> accion)
    {
        // The script has to be queued before Enter, because the list opens modally inside the key
        // press and control only comes back here once it closes. Sale then leaves the box, which
        // is when its value is checked.
        AlAbrir<frmRet>("frmRet", std::move(accion));
        QLineEdit *caja = Enfoca(casilla);
        QTest::keyClick(caja, Qt::Key_Return);
        Sale();
    }
    // Helpers that drive the editor with real mouse clicks and keys, so its signal handlers run as
    // they would for a user.
    static void Click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void Tipo(frmRetCab *e, const QString &codigo)
    {
        // The item is picked by the first two characters of its text, so "06" matches the item
        // whose text starts with 06. setCurrentIndex does not emit activated, which Qt emits only
        // for user choices, so the signal is emitted here for the editor to react as to a pick.
        for (int i = 0; i < e->CboTipo->count(); ++i)
            if (e->CboTipo->itemText(i).left(2) == codigo) {
                e->CboTipo->setCurrentIndex(i);
                Q_EMIT e->CboTipo->activated(i);
                return;
            }
        // If no item matches, the test is failed and the caller carries on with the type left
        // unchanged.
        ADD_FAILURE() << "no type " << codigo.toStdString();
    }
    static void Escribe(QLineEdit *caja, const QString &texto)
    {
        // The box is emptied with select-all and Backspace, and the text is typed key by key, so
        // edits go through the box's own key handling rather than setText.
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, texto);
    }
    void Agente(const QString &casilla,
                int tipo,
                const QString &numero,
                const QString &razon,
                const QString &total)
    {
        // Writes an agent row straight into the header table with empty surname and given-name
        // fields. The values bind to the placeholders in order: box, type, number, name, total.
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762RETCAB (casilla, tip_doc_ret, num_doc_ret, "
                            "des_razon, des_ape_pat,"
                            " des_ape_mat, des_nombres, mto_total, ind_importa) VALUES (?, ?, ?, "
                            "?, '', '', '', ?, '0')",
                            {casilla, tipo, numero, razon, total}));
    }
    void LineaRta(const QString &casilla,
                  int tipo,
                  const QString &numero,
                  const QString &periodo,
                  const QString &monto)
    {
        // Writes one line into TMP_F0762DETRTA, the line table these tests use for every box
        // except 107; box 107 keeps its receipts in TMP_F0762RETDET.
        ASSERT_TRUE(db::run(gdbDatos,
                            "INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, per_tri, "
                            "mto_retenido, ind_importa)"
                            " VALUES (?, ?, ?, ?, ?, '0')",
                            {casilla, tipo, numero, periodo, monto}));
    }
    // Returns each row of the three tables as "table|value|value…", ordered by the first four
    // columns. Snapshots taken before and after an action can then be compared to show nothing was
    // written.
    QStringList Foto()
    {
        QStringList out;
        for (const char *t : {"TMP_F0762RETCAB", "TMP_F0762RETDET", "TMP_F0762DETRTA"}) {
            QSqlQuery q = db::query(gdbDatos,
                                    QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4").arg(t));
            while (q.next()) {
                QStringList f{QString::fromLatin1(t)};
                for (int i = 0; i < q.record().count(); ++i)
                    f << q.value(i).toString();
                out << f.join('|');
            }
        }
        return out;
    }
    // Returns the first column of the first result row as an int, used here with count(*) queries.
    int Cuenta(const char *sql) { return db::scalar(gdbDatos, QString::fromLatin1(sql)).toInt(); }

    QStringList rucs;
    QList<Linea> lineas;
    QList<anexos::Apertura> aperturas;
};

// The agent script below runs when boton(0) opens the editor. The two receipts add up to 1000.00 +
// (-200.00) = 800.00, which then drives boxes 107, 507 and 508.
TEST_F(AgentesTest, ANewAgentOfBox107WithACreditNoteGoesIntoTheBoxAndTheReturnRecomputes)
{
    AbreLista(107, [&](frmRet *l) {
        EXPECT_EQ(l->windowTitle(),
                  " 107 - Renta bruta obtenida por el ejercicio individual (Profesión,arte,ciencia "
                  "u oficio)");
        EXPECT_EQ(l->lblNum->text(), "107");
        // Before any agent exists the count label is empty rather than zero.
        EXPECT_EQ(l->lblCuenta()->text(), "");
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            EXPECT_TRUE(e->esNuevo());
            EXPECT_EQ(e->CboTipo->currentIndex(), -1);
            Tipo(e, "06");
            Escribe(e->txtrucdes, rucs.at(1));
            Escribe(e->txtNombre[3], "Empresa uno");
            lineas = {{"200503", "1000.00", 2, "1"}, {"200504", "-200.00", 7, "2"}};
            Click(e->cmdDetalle[0]);
            EXPECT_EQ(e->lblnumcom->text(), "Cantidad de registros : 2");
            EXPECT_FALSE(e->txtrucdes->isEnabled()); // the agent has lines: type and number stay
            EXPECT_FALSE(e->CboTipo->isEnabled());
            for (QWidget *w : std::initializer_list<QWidget *>{e->CboTipo, e->txtrucdes})
                EXPECT_TRUE(prueba::ValorLegible(w))
                    << w->objectName().toStdString() << " " << prueba::ContrasteDelValor(w);
            // The credit note shows its absolute value in parentheses.
            const QModelIndex nota = e->gridRet->model()->index(1, 4);
            // The column's delegate turns -200.00 into "(200.00)", so the check asks the delegate
            // and not the raw model value.
            EXPECT_EQ(static_cast<QStyledItemDelegate *>(e->gridRet->itemDelegateForColumn(4))
                          ->displayText(nota.data(), QLocale()),
                      "(200.00)");
            // The message log is cleared so only what cmdDetalle[3] (save) shows is compared.
            env.messages.clear();
            Click(e->cmdDetalle[3]);
            EXPECT_EQ(env.messages.texts(),
                      QStringList{"La información fue grabada satisfactoriamente. "});
        });
        // boton(0) opens a new agent in the editor, which is when the script queued above runs.
        Click(l->boton(0));
        // The box follows the total at once, as a plain number.
        EXPECT_EQ(T(107), "800");
        EXPECT_EQ(l->lblCuenta()->text(), "1  Registros");
        EXPECT_EQ(l->lblTotal()->text(), "800");
        // The name typed as "Empresa uno" is listed in capitals, with the two trailing spaces the
        // check pins exactly.
        EXPECT_EQ(l->grilla()->model()->index(0, 1).data().toString(), "EMPRESA UNO  ");
        Click(l->boton(3));
    });
    // The stored total keeps two decimals, 800.00, while the box shows 800.
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT mto_total FROM TMP_F0762RETCAB").toString(), "800.00");
    EXPECT_EQ(forma->Vale(107), 800);
    EXPECT_EQ(forma->Vale(507), 160); // a fifth off the fees, recomputed from the box
    EXPECT_EQ(forma->Vale(508), 640);
}

// Each step adds one input, then save is clicked and the first message is recorded. The expected
// list therefore fixes the order in which the editor's checks run: a check that ran too early
// would show up in the wrong step.
TEST_F(AgentesTest, TheAgentChecksSpeakInTheirOrder)
{
    struct Paso
    {
        std::function<void(frmRetCab *)> hace;
        const char *mensaje;
    };
    QStringList vistos;
    AbreLista(108, [&](frmRet *l) {
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            const QList<Paso> pasos{
                {[](frmRetCab *) {}, "Debe seleccionar el tipo de documento"},
                {[&](frmRetCab *e) {
                     Tipo(e, "06");
                     Escribe(e->txtrucdes, gsRuc);
                 },
                 "El RUC es igual al del declarante"},
                {[&](frmRetCab *e) { Escribe(e->txtrucdes, "2010"); },
                 "La longitud del RUC no es válida"},
                {[&](frmRetCab *e) {
                     // The first ten characters of a valid RUC are kept and the last digit is
                     // raised by one modulo 10 (a final 9 becomes 0). The length still passes, but
                     // the number check fails.
                     Escribe(e->txtrucdes,
                             rucs.at(1).left(10)
                                 + QString::number((rucs.at(1).right(1).toInt() + 1) % 10));
                 },
                 "El número de RUC no es válido"},
                {[&](frmRetCab *e) { Escribe(e->txtrucdes, rucs.at(1)); },
                 "Debe ingresar la razón social"},
                {[&](frmRetCab *e) { Escribe(e->txtNombre[3], "ACME"); },
                 "Debe ingresar al menos un registro"},
                {[&](frmRetCab *e) {
                     // With the editor still open, the type is switched to 01 to reach the checks
                     // for a personal document and its surname and name fields.
                     e->CboTipo->setEnabled(true);
                     Tipo(e, "01");
                     Escribe(e->txtrucdes, "123");
                 },
                 "La longitud del documento  no es válida"},
                {[&](frmRetCab *e) { Escribe(e->txtrucdes, "12345678"); },
                 "Debe ingresar el apellido paterno o el apellido materno"},
                {[&](frmRetCab *e) { Escribe(e->txtNombre[1], "ROJAS"); },
                 "Debe ingresar los nombres"},
                {[&](frmRetCab *e) { Escribe(e->txtNombre[2], "ANA"); },
                 "Debe ingresar al menos un registro"},
            };
            for (const Paso &p : pasos) {
                p.hace(e);
                env.messages.clear();
                Click(e->cmdDetalle[3]);
                // A step that raised no box is recorded as an empty string, so it still takes a
                // slot and shows as a mismatch in vistos.
                vistos << (env.messages.boxes.isEmpty() ? QString() : env.messages.last().text);
                if (!env.messages.boxes.isEmpty())
                    EXPECT_EQ(env.messages.last().title,
                              "Casilla 108 - Otras rentas de cuarta categoría");
            }
            EXPECT_TRUE(e->isVisible());
            // cmdDetalle[4] is Salir. The Yes queued before boton(0) answers the question it asks.
            Click(e->cmdDetalle[4]); // nothing saved: closes after the question
        });
        // Answers must be queued before the click that opens the editor, since the editor runs
        // modally inside that click.
        env.messages.answer({Answer::Yes});
        Click(l->boton(0));
        Click(l->boton(3));
    });
    EXPECT_EQ(vistos,
              (QStringList{"Debe seleccionar el tipo de documento",
                           "El RUC es igual al del declarante",
                           "La longitud del RUC no es válida",
                           "El número de RUC no es válido",
                           "Debe ingresar la razón social",
                           "Debe ingresar al menos un registro",
                           "La longitud del documento  no es válida",
                           "Debe ingresar el apellido paterno o el apellido materno",
                           "Debe ingresar los nombres",
                           "Debe ingresar al menos un registro"}));
    // None of the ten save attempts left a header row behind.
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762RETCAB"), 0);
}

// An agent with the same type and number already exists in box 106, so a new agent typed with that
// key must be refused.
TEST_F(AgentesTest, ADuplicateAgentIsRefusedAndLeavingWritesNothing)
{
    Agente("106", 6, rucs.at(1), "UNO", "10.00");
    LineaRta("106", 6, rucs.at(1), "200501", "10.00");
    const QStringList antes = Foto();
    AbreLista(106, [&](frmRet *l) {
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            Tipo(e, "06");
            Escribe(e->txtrucdes, rucs.at(1));
            Escribe(e->txtNombre[3], "OTRO");
            env.messages.clear();
            // Detalle and save each raise the duplicate message, which gives the two entries
            // expected below. Since aperturas stays empty, the line editor was never opened for
            // the duplicate key.
            Click(e->cmdDetalle[0]);
            Click(e->cmdDetalle[3]);
            Click(e->cmdDetalle[1]); // Modificar and Eliminar say nothing
            Click(e->cmdDetalle[2]);
            EXPECT_EQ(env.messages.texts(),
                      (QStringList{"Ya se ingresó este tipo y número de documento",
                                   "Ya se ingresó este tipo y número de documento"}));
            EXPECT_TRUE(aperturas.isEmpty());
            Click(e->cmdDetalle[4]);
        });
        Click(l->boton(0));
        Click(l->boton(3));
    });
    // The tables match the snapshot and the box still shows 10 from the existing 10.00 total.
    EXPECT_EQ(Foto(), antes);
    EXPECT_EQ(T(106), "10");
}

// The same type and number exist in boxes 106 and 108. Deleting from 106 must key on the box as
// well, so 108's header and line survive.
TEST_F(AgentesTest, DeletingAnAgentTakesItsLinesOnlyAndAsksFirst)
{
    Agente("106", 6, rucs.at(1), "UNO", "30.00");
    LineaRta("106", 6, rucs.at(1), "200501", "10.00");
    LineaRta("106", 6, rucs.at(1), "200502", "20.00");
    Agente("108", 6, rucs.at(1), "UNO", "5.00"); // the same document in another box
    LineaRta("108", 6, rucs.at(1), "200501", "5.00");
    AbreLista(106, [&](frmRet *l) {
        EXPECT_EQ(l->lblCuenta()->text(), "Cantidad de registros: 1");
        EXPECT_EQ(l->lblTotal()->text(), "30");
        // The list's own question (the base asks, and No keeps the rows).
        env.messages.answer({Answer::No});
        Click(l->boton(2));
        EXPECT_EQ(l->lblCuenta()->text(), "Cantidad de registros: 1");
        env.messages.answer({Answer::Yes});
        Click(l->boton(2));
        EXPECT_EQ(env.messages.last().text,
                  "¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada. ");
        // With the only agent of 106 gone, the box goes empty rather than 0.
        EXPECT_EQ(T(106), ""); // the last agent went
        Click(l->boton(3));
    });
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762RETCAB WHERE casilla = '106'"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762DETRTA WHERE casilla = '106'"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762DETRTA WHERE casilla = '108'"), 1);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762RETCAB WHERE casilla = '108'"), 1);
}

TEST_F(AgentesTest, ADeletionThatFailsOnItsLastStatementLeavesTheTablesAsTheyWere)
{
    Agente("129", 6, rucs.at(1), "UNO", "30.00");
    LineaRta("129", 6, rucs.at(1), "200501", "30.00");
    // The trigger makes every delete on the line table abort. Because the snapshot still matches
    // afterwards, nothing the list deleted before that statement may remain deleted.
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER falla BEFORE DELETE ON TMP_F0762DETRTA"
                        " BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    const QStringList antes = Foto();
    AbreLista(129, [&](frmRet *l) {
        env.messages.answer({Answer::Yes});
        Click(l->boton(2));
        // The failure is shown as a message starting with "Error : ", and the list keeps its row.
        EXPECT_TRUE(env.messages.last().text.startsWith("Error : "));
        EXPECT_EQ(l->lblCuenta()->text(), "Cantidad de registros: 1");
        Click(l->boton(3));
    });
    EXPECT_EQ(Foto(), antes);
}

TEST_F(AgentesTest, ASaveMadeToFailIsToldAndKeepsTheEditorOpenWithItsInput)
{
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER falla BEFORE INSERT ON TMP_F0762RETCAB"
                        " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    AbreLista(131, [&](frmRet *l) {
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            // For box 131 the type combo is hidden, since only type 06 applies, and the number
            // label reads RUC.
            EXPECT_FALSE(e->CboTipo->isVisible()); // type 06 only
            EXPECT_EQ(e->Label1[0]->text(), "RUC");
            Escribe(e->txtrucdes, rucs.at(2));
            Escribe(e->txtNombre[3], "TRES");
            lineas = {{"200501", "50.00"}};
            Click(e->cmdDetalle[0]);
            // The snapshot is taken after the lines exist, so it shows that the failed save added
            // no header and removed no lines.
            const QStringList antes = Foto();
            env.messages.clear();
            Click(e->cmdDetalle[3]);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(env.messages.last().title, "Mensaje");
            EXPECT_TRUE(env.messages.last().text.contains("disco lleno"));
            EXPECT_EQ(e->txtNombre[3]->text(), "TRES");
            EXPECT_EQ(Foto(), antes);
            // Leaving without saving removes the lines of the new agent.
            env.messages.answer({Answer::No});
            Click(e->cmdDetalle[4]);
        });
        Click(l->boton(0));
        Click(l->boton(3));
    });
    EXPECT_EQ(Foto(), QStringList{});
    EXPECT_EQ(T(131), "");
}

TEST_F(AgentesTest, SalirOnANewAgentChecksItFirstAndTypingNamesMarksTheChange)
{
    // An existing type 1 agent with a surname and given names, whose only line is 1500.00.
    Agente("111", 1, "12345678", "", "0.00");
    ASSERT_TRUE(db::run(gdbDatos,
                        "UPDATE TMP_F0762RETCAB SET des_ape_pat = 'PEREZ', des_nombres = 'LUIS'"));
    LineaRta("111", 1, "12345678", "200501", "1500.00");
    AbreLista(111, [&](frmRet *l) {
        // An existing agent: only a name is typed, so leaving saves it.
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            EXPECT_FALSE(e->txtrucdes->isEnabled());
            EXPECT_FALSE(e->CboTipo->isEnabled());
            EXPECT_TRUE(prueba::ValorLegible(e->CboTipo)) << prueba::ContrasteDelValor(e->CboTipo);
            // Typing into txtNombre[1] marks the change. Salir then saves without asking, storing
            // the value in capitals as des_ape_mat "DIAZ".
            Escribe(e->txtNombre[1], "diaz");
            env.messages.clear();
            Click(e->cmdDetalle[4]);
            EXPECT_TRUE(env.messages.boxes.isEmpty());
        });
        // boton(1) opens the selected agent, which is when the first script above runs.
        Click(l->boton(1));
        EXPECT_EQ(db::scalar(gdbDatos, "SELECT des_ape_mat FROM TMP_F0762RETCAB").toString(),
                  "DIAZ");
        EXPECT_EQ(db::scalar(gdbDatos, "SELECT mto_total FROM TMP_F0762RETCAB").toString(),
                  "1500.00");

        // A new agent whose name was emptied after its lines: Yes to saving
        // runs its checks.
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            Escribe(e->txtrucdes, rucs.at(1));
            Escribe(e->txtNombre[3], "DOS");
            lineas = {{"200502", "700.00"}};
            Click(e->cmdDetalle[0]);
            // The name is emptied after the lines were written. The Yes to Salir's question
            // therefore leads to the razón social check, which keeps the editor open.
            e->txtNombre[3]->clear();
            env.messages.clear();
            env.messages.answer({Answer::Yes});
            Click(e->cmdDetalle[4]);
            EXPECT_EQ(env.messages.texts(),
                      (QStringList{"Los datos han sido modificados, Si desea conservar los cambios "
                                   "debe presionar SI "
                                   "¿Desea guardar los cambios?",
                                   "Debe ingresar la razón social"}));
            EXPECT_TRUE(e->isVisible());
            // With the name typed again, the second Yes saves.
            Escribe(e->txtNombre[3], "DOS");
            env.messages.answer({Answer::Yes});
            Click(e->cmdDetalle[4]);
        });
        Click(l->boton(0));
        // Both agents now count: 1500.00 + 700.00 = 2200.
        EXPECT_EQ(T(111), "2200");
        Click(l->boton(3));
    });
    EXPECT_EQ(forma->Vale(111), 2200);
}

TEST_F(AgentesTest, AConsolidatedAgentHasNumberZeroAndLosesOneLineAtATime)
{
    AbreLista(106, [&](frmRet *l) {
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            // Type 99 disables the RUC and the name frame, and the line editor is opened with
            // number "0".
            Tipo(e, "99");
            EXPECT_FALSE(e->txtrucdes->isEnabled());
            EXPECT_FALSE(e->Franombres->isEnabled());
            lineas = {{"200501", "10.00"}, {"200502", "20.00"}};
            Click(e->cmdDetalle[0]);
            EXPECT_EQ(aperturas.last().contexto.value("numero").toString(), "0");
            // Row 1 is the second line (200502, 20.00). Deleting it after Yes leaves only 200501
            // at 10.00, which becomes the agent's total and the box's value.
            e->gridRet->selectRow(1);
            env.messages.answer({Answer::Yes});
            Click(e->cmdDetalle[2]);
            EXPECT_EQ(e->lblnumcom->text(), "Cantidad de registros : 1");
            Click(e->cmdDetalle[3]);
        });
        Click(l->boton(0));
        Click(l->boton(3));
    });
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762RETCAB"), 1);
    QSqlQuery q = db::query(gdbDatos,
                            "SELECT casilla, tip_doc_ret, num_RUC, per_tri FROM TMP_F0762DETRTA");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), "0");
    EXPECT_EQ(q.value(3).toString(), "200501");
    EXPECT_FALSE(q.next());
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT mto_total FROM TMP_F0762RETCAB WHERE num_doc_ret = '0'")
                  .toString(),
              "10.00");
    EXPECT_EQ(T(106), "10");
}

TEST_F(AgentesTest, ATypeNinetyNineReceiptIsDeletedAloneByItsFullKey)
{
    Agente("107", 6, rucs.at(1), "UNO", "30.00");
    // Two receipts of type 99 share the agent, period and series and differ only in number (1 and
    // 2) and amount. Deleting one therefore has to match the receipt number too, or both would go.
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200503', 99, '0', '1', "
                        "'2005-03-15', '10.00', '0'),"
                        " ('107', 6, ?, '200503', 99, '0', '2', '2005-03-15', '20.00', '0')",
                        {rucs.at(1), rucs.at(1)}));
    AbreLista(107, [&](frmRet *l) {
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            EXPECT_EQ(e->lblnumcom->text(), "Cantidad de registros : 2");
            e->gridRet->selectRow(0);
            env.messages.answer({Answer::Yes});
            Click(e->cmdDetalle[2]);
            EXPECT_EQ(e->lblnumcom->text(), "Cantidad de registros : 1");
            Click(e->cmdDetalle[3]);
        });
        // The editor script above runs only when boton(1) opens the selected agent here. Deleting
        // row 0 removed the 10.00 receipt, leaving 20.
        l->grilla()->selectRow(0);
        Click(l->boton(1));
        EXPECT_EQ(T(107), "20");
        Click(l->boton(3));
    });
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMP_F0762RETDET"), 1);
}

TEST_F(AgentesTest, Box522ShowsTheBankMovementAndATotalTooLargeIsRefused)
{
    // A box 522 agent whose only line is 8.00.
    Agente("522", 6, rucs.at(1), "BANCO", "8.00");
    LineaRta("522", 6, rucs.at(1), "200501", "8.00");
    AbreLista(522, [&](frmRet *l) {
        EXPECT_TRUE(l->Label1->isVisible());
        EXPECT_TRUE(l->grilla()->isColumnHidden(7));
        EXPECT_FALSE(l->grilla()->isColumnHidden(8));
        // Column 8 is shown and column 7 hidden in this box. The delegate formats column 8's value
        // with a thousands separator.
        const QModelIndex mov = l->grilla()->model()->index(0, 8);
        EXPECT_EQ(static_cast<QStyledItemDelegate *>(l->grilla()->itemDelegateForColumn(8))
                      ->displayText(mov.data(), QLocale()),
                  "10,000.00");
        EXPECT_EQ(l->grilla()->model()->headerData(0, Qt::Horizontal).toString(), "Número de RUC");
        // A second line too large for the total is added behind the list's back, and Get_RET
        // reloads the list to pick it up.
        LineaRta("522", 6, rucs.at(1), "200502", "9999999999999.00");
        l->Get_RET();
        env.messages.clear();
        // boton(3) refuses to close while the total is too large, and the list stays visible.
        // After the line is deleted and the list reloaded, the second click closes it.
        Click(l->boton(3));
        EXPECT_EQ(env.messages.texts(),
                  QStringList{
                      "El total es demasiado grande. Debe modificar alguno de los montos. "});
        EXPECT_TRUE(l->isVisible());
        db::run(gdbDatos, "DELETE FROM TMP_F0762DETRTA WHERE per_tri = '200502'");
        l->Get_RET();
        Click(l->boton(3));
    });
    // The list wrote "8"; the box had the focus back and was left: a
    // deduction shows in parentheses.
    EXPECT_EQ(T(522), "(8)");
}

TEST_F(AgentesTest, EveryBoxOpensItsListAndTakesItsTotal)
{
    struct Caso
    {
        int casilla;
        const char *titulo;
        const char *tituloTotal;
    };
    const QList<Caso> casos{
        {106, "Casilla 106 - Otras Rentas de Segunda Categoría", "Total monto atribuido"},
        {107,
         " 107 - Renta bruta obtenida por el ejercicio individual (Profesión,arte,ciencia u "
         "oficio)",
         "Total ingreso atribuido"},
        {108, "Casilla 108 - Otras rentas de cuarta categoría", "Total ingreso atribuido"},
        {111, "Casilla 111 - Total Rentas de Quinta Categoría", "Total remuneración"},
        {129,
         "Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría",
         "Total monto retenido"},
        {130,
         "Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría",
         "Total monto retenido"},
        {131,
         "Casilla 131 - Impuesto retenido sobre Rentas de Quinta categoría",
         "Total monto retenido"},
        {522,
         "Casilla 522 - ITF (Impuesto a las Transacciones Financieras)",
         "Total Monto Retenido al 31/12/2005"},
    };
    // Each case uses its own box, so rows left by earlier cases do not mix into the totals checked
    // here.
    for (const Caso &c : casos) {
        const QString casilla = QString::number(c.casilla);
        Agente(casilla, 6, rucs.at(1), "UNO", "1234.50");
        // Box 107 needs a receipt row in TMP_F0762RETDET. Every other box gets its line in
        // TMP_F0762DETRTA.
        if (c.casilla == 107)
            ASSERT_TRUE(db::run(gdbDatos,
                                "INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200503', 2, "
                                "'E001', '1', '2005-03-15',"
                                " '1234.50', '0')",
                                {rucs.at(1)}));
        else
            LineaRta(casilla, 6, rucs.at(1), "200501", "1234.50");
        AbreLista(c.casilla, [&](frmRet *l) {
            EXPECT_EQ(l->windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(l->lblTituloTotal()->text(), QString::fromUtf8(c.tituloTotal));
            // 1234.50 is shown rounded to a whole number, "1,235", and the declaration's value for
            // the box is 1235.
            EXPECT_EQ(l->lblTotal()->text(), "1,235");
            Click(l->boton(3));
        });
        EXPECT_EQ(forma->Vale(c.casilla), 1235) << c.casilla;
    }
}

TEST_F(AgentesTest, ASentReturnShowsTheAgentReadOnly)
{
    Agente("108", 6, rucs.at(1), "UNO", "10.00");
    LineaRta("108", 6, rucs.at(1), "200501", "10.00");
    const QStringList antes = Foto();
    // This global puts the forms in sent-return mode. It is cleared again below because it
    // outlives the test.
    gbRegistraOrden = true;
    AbreLista(108, [&](frmRet *l) {
        // A double click does nothing; Modificar shows the agent.
        l->Grid_DblClick();
        AlAbrir<frmRetCab>("frmRetCab", [&](frmRetCab *e) {
            QStringList activos;
            for (QPushButton *b : std::as_const(e->cmdDetalle))
                if (b->isEnabled())
                    activos << b->text();
            EXPECT_EQ(activos, (QStringList{"&Detalle", "&Salir"}));
            Click(e->cmdDetalle[1]);
            ASSERT_EQ(aperturas.size(), 1);
            EXPECT_TRUE(aperturas.first().soloLectura);
            env.messages.clear();
            // Salir closes without any question, and the final snapshot shows nothing was written.
            Click(e->cmdDetalle[4]);
            EXPECT_TRUE(env.messages.boxes.isEmpty());
        });
        Click(l->boton(1));
        Click(l->boton(3));
    });
    gbRegistraOrden = false;
    EXPECT_EQ(Foto(), antes);
}

} // namespace
