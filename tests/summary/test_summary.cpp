// Brolin, the summary generator: both outputs byte for byte, the spool row,
// every failure with its message and nothing left behind, and many copies
// running at once against one database.
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/safefile.h"
#include "summary/SummaryRun.h"
#include "tests/support/ArchivosAjenos.h"
#include "tests/support/BaseDanada.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ReporteLineas.h"
#include "tests/support/SinEsperar.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The trailing blanks make the RUC fill the fifteen characters of its field in lineaComandos.
const QString kRuc = QStringLiteral("20100070970    "); // padded to its 15 positions
// The declaration program stores the RUC trimmed; the padded one on the
// command line still finds its rows.
const QString kRucGuardado = kRuc.trimmed();
// Output base name for the default command line: form "0762", the six-character period field
// "200500", week "0" and NC "00012345". The copies are kBase.PRN in RPT and kBase.txt in TMP.
const QString kBase = QStringLiteral("0762200500000012345");

// Builds a command line in the fixed layout: two leading characters, RUC (15), form (4), period
// field (6), one week character, then the NC number. With the defaults it yields kBase.
QString lineaComandos(const QString &nc = QStringLiteral("00012345"),
                      const QString &semana = QStringLiteral("0"))
{
    // Worked from the defaults: 2 + 15 + 4 + 6 + 1 + 8 gives 36 characters. The first 27 of them
    // end just before the week, which is the "command line too short" case.
    return QStringLiteral("  ") + kRuc + QStringLiteral("0762") + QStringLiteral("200500") + semana
           + nc;
}

// A missing file reads as a marker naming it rather than as empty bytes. A failed comparison then
// shows which file was absent, and an expected empty file is not mistaken for a missing one.
QByteArray leer(const QString &localFile)
{
    QFile f(localFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll()
                                       : QByteArray("<missing " + localFile.toUtf8() + ">");
}

// gtest prints std::string readably but not QString, so every compared text goes through this.
std::string str(const QString &s)
{
    return s.toStdString();
}

// One DET row: the box code and its value. A null QVariant is passed to the insert as the value,
// as the cases with nulo do.
struct Casilla
{
    const char *casilla;
    QVariant valor;
};

// Each test gets a fresh environment logged in as ADMIN, an open connection to its database, the
// paths of the RPT and TMP folders, and the options passed to summary::Main.
class SummaryTest : public ::testing::Test
{
protected:
    SummaryTest()
        : env(vuk::Options{QStringLiteral("ADMIN"), false})
    {}

    // An ASSERT here ends SetUp, and gtest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << str(env.error());
        // The connection is opened under the name "summary-fixture". The damaged-database test
        // later closes it by that name, after dropping this handle.
        database = env.open(QStringLiteral("summary-fixture"));
        ASSERT_TRUE(database.isOpen());
        // No separator is added between sysDir and the folder name.
        rpt = env.env().sysDir + QStringLiteral("RPT");
        tmp = env.env().sysDir + QStringLiteral("TMP");
        // The run reads and writes the environment's own settings file, so tests can change DBName
        // or the password there and see the run react.
        opciones.settingsFile = env.env().settingsFile;
        // The clock is fixed, so every run stamps the same time and the spool row's Fecha can be
        // compared exactly.
        opciones.reloj = [] { return QDateTime(QDate(2006, 3, 15), QTime(9, 5, 7)); };
    }

    // The taxpayer row uses document type 6 and the trimmed RUC. A null nombre makes the run fail,
    // as in the "null name" case.
    void contribuyente(const QVariant &nombre)
    {
        // An ASSERT inside a void helper returns only from the helper. The test goes on, but it is
        // marked failed.
        ASSERT_TRUE(db::run(database,
                            QStringLiteral("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, Usuario)"
                                           " VALUES (6, ?, ?, 'ADMIN')"),
                            {kRucGuardado, nombre}));
    }
    // Header row for period 2005, form 0762, week 0 and estado 0. The cases pass null or blank
    // cheque numbers to get the cash layout.
    void cabecera(const QVariant &nrocheque, const QVariant &bcolibrad)
    {
        ASSERT_TRUE(
            db::run(database,
                    QStringLiteral(
                        "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA,"
                        " bcolibrad, nrocheque, estado) VALUES (6, ?, '2005', '0762', 0, ?, ?, 0)"),
                    {kRucGuardado, bcolibrad, nrocheque}));
    }
    // Each box is inserted on its own. The first failing insert stops the helper through its
    // ASSERT.
    void casillas(const QList<Casilla> &filas)
    {
        for (const Casilla &c : filas)
            ASSERT_TRUE(
                db::run(database,
                        QStringLiteral(
                            "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO,"
                            " SEMANA, CASILLA, I_VALOR) VALUES (6, ?, '2005', '0762', 0, ?, ?)"),
                        {kRucGuardado, QString::fromLatin1(c.casilla), c.valor}));
    }
    // A return that Brolin can summarise.
    void declaracionCompleta()
    {
        // Taxpayer, a cheque header and boxes 146, 180 and 598: enough for Main to end with status
        // 0.
        contribuyente(QStringLiteral("QUISPE MAMANI JUAN CARLOS"));
        cabecera(QStringLiteral("123"), QStringLiteral("02"));
        casillas({{"146", QStringLiteral("100")},
                  {"180", QStringLiteral("100")},
                  {"598", QStringLiteral("100")}});
    }

    // Lists only files, sorted by name, so the lists compare in a fixed order. Directories and
    // hidden names are not listed: the folder made in "copy blocked" is absent, and so are
    // dot-named files.
    QStringList files(const QString &dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }
    int spoolRows()
    {
        // Counts the rows of every report code, not only this run's code.
        return db::scalar(database, QStringLiteral("SELECT count(*) FROM SPOOL")).toInt();
    }

    TestEnvironment env;
    QSqlDatabase database;
    QString rpt, tmp;
    summary::Opciones opciones;
};

} // namespace

// CortaLineaComandos cuts by position alone. A short line leaves the later fields empty, and
// characters past the NC field are dropped.
TEST(SummaryCommandLine, FixedPositions)
{
    struct Case
    {
        QString linea;
        const char *ruc, *formulario, *periodo, *semana, *nc, *base;
    };
    // Worked from the second case: after the two leading characters come RUC "201000709701234",
    // form "0762" and period field "200512". Only "2005" of that field becomes gsPeriodo. Then
    // come week "3" and NC "ABCDEFGH"; the final "Z" is beyond the eight NC characters. The base
    // name joins form, the whole period field, week and NC: "07622005123ABCDEFGH". The first case
    // shows a seven-character NC, and the leading two characters, whatever they are, are skipped.
    const Case cases[] = {
        {QStringLiteral("xx20100070970    07622005000001234X"),
         "20100070970    ",
         "0762",
         "2005",
         "0",
         "001234X",
         "07622005000001234X"},
        {QStringLiteral("  201000709701234"
                        "0762"
                        "200512"
                        "3"
                        "ABCDEFGH"
                        "Z"),
         "201000709701234",
         "0762",
         "2005",
         "3",
         "ABCDEFGH",
         "07622005123ABCDEFGH"},
        {QStringLiteral("  20100070970    0762200500"),
         "20100070970    ",
         "0762",
         "2005",
         "",
         "",
         "0762200500"},
        {QString(), "", "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.linea.toStdString());
        // An empty line must give all fields empty, not fail.
        const summary::LineaComandos lc = summary::CortaLineaComandos(c.linea);
        EXPECT_EQ(str(lc.gsRuc), c.ruc);
        EXPECT_EQ(str(lc.gsFormulario), c.formulario);
        EXPECT_EQ(str(lc.gsPeriodo), c.periodo);
        EXPECT_EQ(str(lc.gsSemana), c.semana);
        EXPECT_EQ(str(lc.gsNumeroNC), c.nc);
        EXPECT_EQ(str(lc.gsNombreBase), c.base);
    }
    // The argument's leading blanks survive: TextoArgumentos returns the text after the program
    // name as it stands.
    EXPECT_EQ(str(summary::TextoArgumentos({QStringLiteral("brolin"), QStringLiteral("  A B")})),
              "  A B");
}

TEST(SummaryLayout, RectificationAndAmounts)
{
    struct Rect
    {
        QString casilla;
        bool si;
    };
    // Blank text and exactly "0" are not rectifying. " 0" with its leading blank is rectifying, so
    // the value is not trimmed before it is compared with "0".
    for (const Rect &r : {Rect{QString(), false},
                          Rect{QStringLiteral("0"), false},
                          Rect{QStringLiteral("  "), false},
                          Rect{QStringLiteral("1"), true},
                          Rect{QStringLiteral(" 0"), true}})
        EXPECT_EQ(summary::esRectificatoria(r.casilla), r.si) << str(r.casilla);

    struct Monto
    {
        const char *valor, *mascara;
        int ancho;
        const char *linea;
    };
    // The field is one character wider than ancho: "1,500" is right-aligned in 13 characters for
    // ancho 12. "1234.5" rounds to "1,235". The 17-character "1,234,567,890,123" overflows ancho
    // 14, is not cut, and keeps one leading blank.
    const Monto montos[] = {
        {"1500", "###,###,###,##0", 12, "        1,500"},
        {"-250", "######,###,##0", 13, "          -250"},
        {"1234.5", "###,###,###,##0", 12, "        1,235"},
        {"1234567890123", "#,###,###,###,##0", 14, " 1,234,567,890,123"},
        {"1234567890", "###########0", 12, "   1234567890"},
    };
    for (const Monto &m : montos) {
        SCOPED_TRACE(m.valor);
        // linea starts empty, so each expected text is the whole output of AlineaMonto.
        QString linea;
        summary::AlineaMonto(linea,
                             QString::fromLatin1(m.valor),
                             QString::fromLatin1(m.mascara),
                             m.ancho);
        EXPECT_EQ(str(linea), m.linea);
    }
}

// One folder of expected files per case: the report file (also the copy under
// the base name) and the text file.
TEST_F(SummaryTest, OutputsMatchTheExpectedFiles)
{
    struct Case
    {
        const char *carpeta;
        const char *nombre;
        bool conCabecera;
        QVariant nrocheque, bcolibrad;
        QList<Casilla> filas;
    };
    // nulo stands for a NULL column value in the cases below.
    const QVariant nulo;
    const Case cases[] = {
        // A cheque; name and bank longer than the text file's column.
        {"cheque",
         "QUISPE MAMANI JUAN CARLOS",
         true,
         QStringLiteral("  00456789 "),
         QStringLiteral("02"),
         {{"146", QStringLiteral("12345")},
          {"180", QStringLiteral("2000")},
          {"598", QStringLiteral("2000")},
          {"871", QStringLiteral("0")}}},
        // Cash; no box 146, so box 180 moves left; boxes 721 and 722 are not read.
        {"cash",
         "ROJAS DIAZ PEDRO",
         true,
         nulo,
         nulo,
         {{"180", QStringLiteral("1500")},
          {"598", QStringLiteral("-250")},
          {"721", nulo},
          {"722", QStringLiteral("x")},
          {"028", QStringLiteral("5")}}},
        // Ten and eleven digits; a blank cheque number is cash.
        {"ten_digits",
         "NÚÑEZ ROSA",
         true,
         QStringLiteral("   "),
         nulo,
         {{"146", QStringLiteral("1234567890")},
          {"180", QStringLiteral("1234567890")},
          {"598", QStringLiteral("12345678901")}}},
        // Rectifying; a bank code that PARAM lacks gives no bank name.
        {"rectifying",
         "TORRES VEGA LUIS",
         true,
         QStringLiteral("777"),
         QStringLiteral("77"),
         {{"146", QStringLiteral("0")},
          {"180", QStringLiteral("0")},
          {"598", QStringLiteral("0")},
          {"871", QStringLiteral("1")}}},
        // No header row: neither cash nor a known cheque.
        {"no_header",
         "SALAS PAZ ANA",
         false,
         nulo,
         nulo,
         {{"146", QStringLiteral("350")},
          {"180", QStringLiteral("350")},
          {"598", QStringLiteral("350")}}},
    };
    // Each case starts from empty tables and empty folders. Files or spool rows of an earlier case
    // could otherwise be counted, and the numbered report would not be 00000001.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.carpeta);
        for (const char *t : {"CONT", "CAB", "DET", "SPOOL"})
            ASSERT_TRUE(db::run(database, QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)));
        for (const QString &f : files(rpt))
            QFile::remove(rpt + QLatin1Char('/') + f);
        for (const QString &f : files(tmp))
            QFile::remove(tmp + QLatin1Char('/') + f);
        contribuyente(QString::fromUtf8(c.nombre));
        if (c.conCabecera)
            cabecera(c.nrocheque, c.bcolibrad);
        casillas(c.filas);

        // The default command line, so the outputs carry kBase.
        ASSERT_EQ(summary::Main(lineaComandos(), opciones), 0);
        EXPECT_TRUE(env.messages.boxes.isEmpty());

        const QString esperado = QStringLiteral(TEST_DATA_DIR "/summary/")
                                 + QString::fromLatin1(c.carpeta);
        const QByteArray reporte = leer(esperado + QStringLiteral("/report.prn"));
        // SPOOL was emptied, so the numbered report takes the first number, 00000001.PRN. Its copy
        // under the base name must hold the same bytes.
        EXPECT_EQ(files(rpt),
                  (QStringList{QStringLiteral("00000001.PRN"), kBase + QStringLiteral(".PRN")}));
        EXPECT_EQ(leer(rpt + QStringLiteral("/00000001.PRN")).toStdString(), reporte.toStdString());
        EXPECT_EQ(leer(rpt + QLatin1Char('/') + kBase + QStringLiteral(".PRN")).toStdString(),
                  reporte.toStdString());
        // The temporary text file is gone; only its copy stays.
        EXPECT_EQ(files(tmp), QStringList{kBase + QStringLiteral(".txt")});
        EXPECT_EQ(leer(tmp + QLatin1Char('/') + kBase + QStringLiteral(".txt")).toStdString(),
                  leer(esperado + QStringLiteral("/summary.txt")).toStdString());
    }
}

TEST_F(SummaryTest, SpoolRowsOfAFirstAndALaterRun)
{
    declaracionCompleta();
    // A row of report code RP0012 that already holds file 00000009.PRN. The two RP0013 runs then
    // take files 00000010 and 00000011, while their Secuencia starts at 000001: file numbers run
    // across all codes, and sequences count within one code. The row has no file in RPT.
    ASSERT_TRUE(db::run(database,
                        QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo) VALUES"
                                       " ('RP0012', '000004', '00000009.PRN')")));
    // Both runs use the same NC and so the same base name. The second copy replaces the first, and
    // both numbered reports stay.
    ASSERT_EQ(summary::Main(lineaComandos(), opciones), 0);
    ASSERT_EQ(summary::Main(lineaComandos(), opciones), 0);
    QSqlQuery q = db::query(database,
                            QStringLiteral(
                                "SELECT CodRep, Secuencia, Archivo, Fecha, Usuario, tip_doc_d,"
                                " Doc_id_d FROM SPOOL WHERE CodRep = 'RP0013' ORDER BY Archivo"));
    QStringList rows;
    while (q.next()) {
        QStringList row;
        // The seven selected columns are joined by '|' into one text per row.
        for (int i = 0; i < 7; ++i)
            row << q.value(i).toString();
        rows << row.join(QLatin1Char('|'));
    }
    // Fecha comes from the fixed clock. tip_doc_d and Doc_id_d come from the return, with the RUC
    // trimmed.
    EXPECT_EQ(str(rows.join(QLatin1Char('\n'))),
              "RP0013|000001|00000010.PRN|2006-03-15T09:05:07|ADMIN|6|20100070970\n"
              "RP0013|000002|00000011.PRN|2006-03-15T09:05:07|ADMIN|6|20100070970");
    // Both report files stay; the copies under the base name were replaced.
    EXPECT_EQ(files(rpt),
              (QStringList{QStringLiteral("00000010.PRN"),
                           QStringLiteral("00000011.PRN"),
                           kBase + QStringLiteral(".PRN")}));
    EXPECT_EQ(files(tmp), QStringList{kBase + QStringLiteral(".txt")});
    // The run records its workgroup file in the settings.
    EXPECT_EQ(str(profile::readString(env.env().settingsFile,
                                      QStringLiteral("Options"),
                                      QStringLiteral("SystemDB"))),
              str(env.env().sysPath + QStringLiteral("\\KORDA.MDW")));
}

TEST_F(SummaryTest, FailuresShowTheirMessageAndLeaveNothing)
{
    // The ending that every message of a failed run must carry, partial or not.
    const QString intente = QStringLiteral("\nIntente nuevamente por favor.");
    // prepare sets up the data or the settings of one case. When parcial is set, only the start of
    // the message and the common ending are compared.
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        QString linea;
        const char *titulo;
        QString texto; // the whole text, or its start when parcial
        bool parcial;
    };
    // Worked examples: week "X" is not a digit; left(27) stops before the week; NC "/../../x"
    // would take the base name out of the folder. All three fail with the same start as each
    // other. The 27-character line parses in FixedPositions, yet Main rejects it. "taxpayer
    // missing" inserts only a header, so CONT has no row for the RUC.
    const Case cases[] = {
        {"week not a digit",
         [&] { declaracionCompleta(); },
         lineaComandos(QStringLiteral("00012345"), QStringLiteral("X")),
         "Mensaje",
         QStringLiteral("Error tecnico:  5\n"),
         true},
        {"command line too short",
         [&] { declaracionCompleta(); },
         lineaComandos().left(27),
         "Mensaje",
         QStringLiteral("Error tecnico:  5\n"),
         true},
        {"base name leaving the folder",
         [&] { declaracionCompleta(); },
         lineaComandos(QStringLiteral("/../../x")),
         "Mensaje",
         QStringLiteral("Error tecnico:  5\n"),
         true},
        {"taxpayer missing",
         [&] { cabecera(QVariant(), QVariant()); },
         lineaComandos(),
         "Error",
         QStringLiteral("No existe data para Generar Reporte de Envio!!!\r\n\n"),
         false},
        {"box out of range",
         [&] {
             // Box 701 is added to an otherwise complete return; it and box 1000 fail with the
             // same message start.
             declaracionCompleta();
             casillas({{"701", QStringLiteral("1")}});
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  9\n"),
         true},
        {"box 1000",
         [&] {
             declaracionCompleta();
             casillas({{"1000", QStringLiteral("1")}});
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  9\n"),
         true},
        {"null name",
         [&] { contribuyente(QVariant()); },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  94\n"),
         true},
        {"database missing",
         [&] {
             declaracionCompleta();
             // DBName is pointed at a file that does not exist. The message starts with a newline
             // and then the standard file-not-found text.
             profile::writeString(env.env().settingsFile,
                                  QStringLiteral("Options"),
                                  QStringLiteral("DBName"),
                                  QStringLiteral("NOHAY.MDB"));
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("\n") + db::standardText(db::ErrFileNotFound),
         true},
        {"wrong account",
         [&] {
             declaracionCompleta();
             // A wrong password is the only case compared in full, and its text ends with the
             // retry line.
             profile::writeString(env.env().settingsFile,
                                  QStringLiteral("Database"),
                                  QStringLiteral("Password"),
                                  QStringLiteral("otra"));
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("\n") + db::standardText(db::ErrBadAccount) + intente,
         false},
        {"work folder missing",
         [&] {
             declaracionCompleta();
             // TMP is removed after the return is saved, so only the folder is missing.
             QDir(tmp).removeRecursively();
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  76\n"),
         true},
        {"report folder missing",
         [&] {
             declaracionCompleta();
             QDir(rpt).removeRecursively();
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  76\n"),
         true},
        // The copy under the base name cannot be made: the report file and its
        // spool row go too.
        {"copy blocked",
         [&] {
             declaracionCompleta();
             // A directory at the copy's name blocks the copy. The check below proves that the
             // numbered report and its spool row are then removed too.
             QDir(rpt).mkdir(kBase + QStringLiteral(".PRN"));
         },
         lineaComandos(),
         "Mensaje",
         QStringLiteral("Error tecnico:  75\n"),
         true},
    };
    // The loop resets each case: empty tables, RPT and TMP made again empty, and DBName and the
    // password restored, since two cases change them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *t : {"CONT", "CAB", "DET", "SPOOL"})
            ASSERT_TRUE(db::run(database, QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)));
        QDir(rpt).removeRecursively();
        QDir(tmp).removeRecursively();
        QDir().mkpath(rpt);
        QDir().mkpath(tmp);
        const vuk::Environment &e = env.env();
        profile::writeString(e.settingsFile,
                             QStringLiteral("Options"),
                             QStringLiteral("DBName"),
                             QStringLiteral("VUKDATOS.MDB"));
        profile::writeString(e.settingsFile,
                             QStringLiteral("Database"),
                             QStringLiteral("Password"),
                             e.account.password);
        // Messages are cleared, so the single box checked below is this case's.
        env.messages.clear();
        c.prepare();
        // The snapshot is taken after prepare, so a case that edits the settings is compared with
        // its own edit.
        const QByteArray settingsBefore = leer(e.settingsFile);

        // Every failure in the table ends with status 1.
        EXPECT_EQ(summary::Main(c.linea, opciones), 1);

        // Exactly one box, critical, with only an Ok button.
        ASSERT_EQ(env.messages.boxes.size(), 1);
        const msg::Box &box = env.messages.last();
        EXPECT_EQ(str(box.title), c.titulo);
        EXPECT_EQ(box.icon, msg::Icon::Critical);
        EXPECT_EQ(box.buttons, msg::Buttons::Ok);
        if (c.parcial) {
            EXPECT_TRUE(box.text.startsWith(c.texto)) << str(box.text);
            EXPECT_TRUE(box.text.endsWith(intente)) << str(box.text);
        } else {
            EXPECT_EQ(str(box.text), str(c.texto));
        }
        // Nothing remains in RPT or TMP and SPOOL has no row, whatever step failed.
        EXPECT_TRUE(files(rpt).isEmpty()) << str(files(rpt).join(QLatin1Char(' ')));
        EXPECT_TRUE(files(tmp).isEmpty()) << str(files(tmp).join(QLatin1Char(' ')));
        EXPECT_EQ(spoolRows(), 0);
        // A bad command line fails before the settings file is touched.
        if (c.linea != lineaComandos())
            EXPECT_EQ(leer(e.settingsFile), settingsBefore);
    }
}

// The program itself: exit status and its messages on standard error.
TEST_F(SummaryTest, ProgramExitStatus)
{
    // The built executable is run as a separate process, so its exit code and standard error are
    // what the shell would see.
    const QString brolin = QStringLiteral(BUILD_DIR "/brolin");
    ASSERT_TRUE(QFile::exists(brolin));
    QProcess p;
    // The tables are still empty, so this run has no data and must fail.
    p.start(brolin, {lineaComandos()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    // On standard error a box appears as its title, ": ", its text and a newline. "Error", then
    // the text ending in "\r\n\n", then the added "\n".
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()),
              QStringLiteral("Error: No existe data para Generar Reporte de Envio!!!\r\n\n\n"));
    // A run that fails adds no spool row.
    EXPECT_EQ(spoolRows(), 0);

    // The same command succeeds once the return exists: empty standard error, one spool row, and
    // the text copy in TMP.
    declaracionCompleta();
    p.start(brolin, {lineaComandos()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().isEmpty());
    EXPECT_EQ(spoolRows(), 1);
    EXPECT_EQ(files(tmp), QStringList{kBase + QStringLiteral(".txt")});
}

// Twenty summaries at once against one database: each takes its own file
// number and writes its files whole.
TEST_F(SummaryTest, ConcurrentRunsTakeDistinctFileNumbers)
{
    declaracionCompleta();
    const QString brolin = QStringLiteral(BUILD_DIR "/brolin");
    // Twenty runs with NC "NC000000" to "NC000019". "NC" with six padded digits fills the eight NC
    // characters, so every run has its own base name.
    constexpr int kRuns = 20;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < kRuns; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->start(brolin,
                               {lineaComandos(
                                   QStringLiteral("NC%1").arg(i, 6, 10, QLatin1Char('0')))});
    }
    for (auto &p : procesos) {
        // Each process gets 60 seconds. The runs were all started before any wait, so they
        // overlap.
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    QSqlQuery q = db::query(database,
                            QStringLiteral(
                                "SELECT Archivo, Secuencia FROM SPOOL ORDER BY Archivo"));
    QStringList archivos, secuencias;
    while (q.next()) {
        archivos << q.value(0).toString();
        secuencias << q.value(1).toString();
    }
    // Expected files are 00000001.PRN to 00000020.PRN and sequences 000001 to 000020, each used
    // once with no gap. Sequences are sorted on their own because their order need not follow the
    // file numbers.
    QStringList esperados, secEsperadas;
    for (int i = 1; i <= kRuns; ++i) {
        esperados << QStringLiteral("%1.PRN").arg(i, 8, 10, QLatin1Char('0'));
        secEsperadas << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    }
    EXPECT_EQ(str(archivos.join(QLatin1Char(' '))), str(esperados.join(QLatin1Char(' '))));
    secuencias.sort();
    EXPECT_EQ(str(secuencias.join(QLatin1Char(' '))), str(secEsperadas.join(QLatin1Char(' '))));

    // Every report file is whole: the 32 lines of a cheque summary, each one
    // a command, the last the final blank line; its copy is the same.
    QSet<QString> numerosNC;
    for (const QString &a : esperados) {
        const QByteArray bytes = leer(rpt + QLatin1Char('/') + a);
        // The last command of a complete report. A file cut short would end otherwise.
        ASSERT_TRUE(bytes.endsWith("pPos|10|4900||False|8|0|\r\n")) << str(a);
        // The last element after splitting on CRLF is the empty text after the final CRLF, so it
        // is dropped before counting.
        QStringList lines = report::decodeAnsi(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        // Every line must parse as a report command.
        ASSERT_EQ(lines.size(), 32) << str(a);
        for (const QString &l : lines)
            EXPECT_TRUE(prueba::parseReportLine(l).has_value()) << str(l);
        const QString nc = lines.at(28).mid(lines.at(28).indexOf(QLatin1String("NC ")) + 3, 8);
        numerosNC.insert(nc);
        const QString base = QStringLiteral("0762") + QStringLiteral("200500") + QStringLiteral("0")
                             + nc;
        // The base-name copy must equal this numbered report.
        EXPECT_EQ(leer(rpt + QLatin1Char('/') + base + QStringLiteral(".PRN")), bytes) << str(base);
        EXPECT_TRUE(QFile::exists(tmp + QLatin1Char('/') + base + QStringLiteral(".txt")))
            << str(base);
    }
    // Twenty distinct NC numbers across twenty files: no run's report replaced another's.
    EXPECT_EQ(numerosNC.size(), kRuns);
    // No temporary text file is left behind.
    EXPECT_EQ(files(tmp).size(), kRuns);
}

// Two databases in one folder share RPT, and their spools count on their own:
// summaries of both at once used to take the same numbers, the later report
// replacing the earlier.  Now every row of each spool names the report of
// its own run.
TEST_F(SummaryTest, RunsOfTwoDatabasesSharingTheReportFolderKeepTheirReports)
{
    declaracionCompleta();
    // The second database: a copy of the first beside it, named by a
    // settings file of its own.
    const QString otraBase = QFileInfo(env.env().databaseFile).dir().filePath("OTRA.MDB");
    // VACUUM INTO writes a full copy of the database to OTRA.MDB beside the first.
    ASSERT_TRUE(db::run(database, QStringLiteral("VACUUM INTO ?"), {otraBase}));
    // A run finds its settings through WINDIR. A second folder with its own KORDA.INI, naming
    // OTRA.MDB, sends a run to the copy.
    const QString otroWindows = env.env().root + QStringLiteral("/windows2");
    ASSERT_TRUE(QDir().mkpath(otroWindows));
    ASSERT_TRUE(QFile::copy(env.env().settingsFile, otroWindows + QStringLiteral("/KORDA.INI")));
    ASSERT_TRUE(profile::writeString(otroWindows + QStringLiteral("/KORDA.INI"),
                                     QStringLiteral("Options"),
                                     QStringLiteral("DBName"),
                                     QStringLiteral("OTRA.MDB")));
    constexpr int kPorBase = 6;
    std::vector<std::unique_ptr<QProcess>> procesos;
    QMap<QString, QString> baseDe; // NC number -> the windows folder of its run
    // Even i use the first database and odd i use the copy, six each. All twelve runs share one
    // RPT folder.
    for (int i = 0; i < 2 * kPorBase; ++i) {
        const QString windows = i % 2 ? otroWindows : env.env().windir;
        const QString nc = QStringLiteral("NC%1").arg(i, 6, 10, QLatin1Char('0'));
        // Records each NC's folder, so a report file can be traced back to the database of the run
        // that wrote it.
        baseDe[nc] = windows;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("WINDIR"), windows);
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->setProcessEnvironment(entorno);
        procesos.back()->start(QStringLiteral(BUILD_DIR "/brolin"), {lineaComandos(nc)});
    }
    for (auto &p : procesos) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // The copy is opened under its own connection name to read its spool.
    QSqlDatabase otra = db::open(QStringLiteral("summary-otra"),
                                 otraBase,
                                 env.env().accountsFile,
                                 env.env().account,
                                 nullptr);
    ASSERT_TRUE(otra.isOpen());
    QStringList nombrados;
    // For each database, every spool row's file in the shared RPT must carry the NC of a run that
    // used that database.
    for (const auto &[base, windows] :
         {std::pair{database, env.env().windir}, std::pair{otra, otroWindows}}) {
        QSqlQuery q = db::query(base, QStringLiteral("SELECT Archivo FROM SPOOL"));
        int filas = 0;
        while (q.next()) {
            ++filas;
            const QString archivo = q.value(0).toString();
            nombrados << archivo;
            const QStringList lineas = report::decodeAnsi(leer(rpt + QLatin1Char('/') + archivo))
                                           .split(QStringLiteral("\r\n"));
            // Guards the at(28) below against a short or missing file.
            ASSERT_GT(lineas.size(), 28) << str(archivo);
            const QString nc = lineas.at(28).mid(lineas.at(28).indexOf(QLatin1String("NC ")) + 3, 8);
            EXPECT_EQ(str(baseDe.value(nc)), str(windows)) << str(archivo) << " " << str(nc);
        }
        // Each spool holds exactly its six runs.
        EXPECT_EQ(filas, kPorBase);
    }
    // The handle is dropped before db::close closes the connection by name.
    otra = QSqlDatabase();
    db::close(QStringLiteral("summary-otra"));
    // Twelve distinct names: no file is claimed by both spools.
    nombrados.removeDuplicates();
    EXPECT_EQ(nombrados.size(), 2 * kPorBase);
}

// A fifo at the settings file's name used to hang Brolin for good, and a
// device there was read without end: both are named at once.
TEST_F(SummaryTest, SettingsThatAreNoFileAreNamedAtOnce)
{
    declaracionCompleta();
    const QString ini = env.env().settingsFile;
    // First a fifo, then a link to /dev/zero, at the settings file's name. Neither is a regular
    // file.
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "/dev/zero");
        env.messages.clear();
        QFile::remove(ini);
        if (fifo)
            ASSERT_TRUE(sin_esperar::creaFifo(ini));
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ini));
        int rc = 0;
        // Main runs inside sin_esperar::terminaSolo with the settings path, which must return
        // true, and the run must end with status 1.
        EXPECT_TRUE(
            sin_esperar::terminaSolo(ini, [&] { rc = summary::Main(lineaComandos(), opciones); }));
        EXPECT_EQ(rc, 1);
        ASSERT_EQ(env.messages.boxes.size(), 1);
        // The message names the path in its system form.
        EXPECT_EQ(env.messages.last().text,
                  QStringLiteral("No se puede leer el archivo de configuración ") + systemPath(ini)
                      + QStringLiteral(" (no es un archivo)."));
        EXPECT_EQ(spoolRows(), 0);
    }
}

// A run killed on the way left its new files in TMP and RPT for ever.  The
// next run removes them, and only them: it used to remove a user's file of
// eight digits in TMP, and any file whose name merely looked like a new one.
// The new file of a run still going, in another process, stays.
TEST_F(SummaryTest, NewFilesOfKilledRunsGoAtTheNextRunAndNothingElse)
{
    declaracionCompleta();
    // Each planted file holds "parcial" and is aged by ajenos::envejece.
    auto crea = [](const QString &ruta) {
        return escribe(ruta, "parcial") && ajenos::envejece(ruta);
    };
    // New-file names of the run's own outputs in their own folders: the text copy in TMP, and the
    // report copy and a numbered report in RPT. All three must be removed.
    const QStringList propios = {tmp + "/" + ajenos::nuevoDe("0762200500000099999.txt"),
                                 rpt + "/" + ajenos::nuevoDe("0762200500000099999.PRN"),
                                 rpt + "/" + ajenos::nuevoDe("00000007.PRN")};
    // Files that must stay: a user's eight-digit name in TMP, dot names of other programs,
    // new-file names of KORDA.INI and of a numbered report in TMP (not their folder), a text
    // new-file name in RPT, and a dot name in RPT of another form.
    const QStringList deOtros = {tmp + "/12345678",
                                 tmp + "/.notas.1.tmp",
                                 tmp + "/.Informe final.docx.a1b2.tmp",
                                 tmp + "/" + ajenos::nuevoDe("KORDA.INI"),
                                 tmp + "/" + ajenos::nuevoDe("00000007.PRN"),
                                 rpt + "/" + ajenos::nuevoDe("0762200500000099999.txt"),
                                 rpt + "/.0762200500000099999.PRN.zz9.tmp"};
    for (const QString &f : propios + deOtros)
        ASSERT_TRUE(crea(f)) << str(f);
    // A run still going holds the new file of its text.
    int tubo[2];
    // The child writes a SafeFile of another base name, sends the name of its written file through
    // the pipe, and waits in pause until it is killed. Its new file stays held by a live process.
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t otra = ::fork();
    if (otra == 0) {
        ::close(tubo[0]);
        SafeFile f(tmp + "/0762200500000088888.txt");
        if (!f.open(QIODevice::WriteOnly) || f.write("en curso") != 8)
            ::_exit(1);
        // The name is sent with a trailing newline, which the parent strips with n - 1.
        const QByteArray escrito = QFile::encodeName(f.writtenFileName()) + '\n';
        if (::write(tubo[1], escrito.constData(), escrito.size()) != escrito.size())
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(tubo[1]);
    char leido[4096];
    // One read is taken to return the whole name.
    const ssize_t n = ::read(tubo[0], leido, sizeof leido);
    ::close(tubo[0]);
    ASSERT_GT(n, 1);
    const QString viva = QFile::decodeName(QByteArray(leido, int(n) - 1));
    // The live file is aged like the others, so only its process being alive can keep it.
    ASSERT_TRUE(ajenos::envejece(viva));

    // The child is killed and reaped only after the run, so its file is still held while the run
    // cleans up.
    const int rc = summary::Main(lineaComandos(), opciones);
    ::kill(otra, SIGKILL);
    ::waitpid(otra, nullptr, 0);
    EXPECT_EQ(rc, 0);
    for (const QString &f : propios)
        EXPECT_FALSE(QFileInfo::exists(f)) << str(f);
    for (const QString &f : deOtros + QStringList{viva})
        EXPECT_TRUE(QFileInfo::exists(f)) << str(f);
    // Hidden names are not listed, so only the copy and the user's 12345678 show here, though the
    // kept dot-named files exist.
    EXPECT_EQ(files(tmp), (QStringList{kBase + QStringLiteral(".txt"), QStringLiteral("12345678")}));
}

namespace {

// Bytes of the earlier copies. A run that fails must leave them as they are.
const QByteArray kCopiaAnterior = "copia anterior\r\n";

} // namespace

// Measured before: on a full disk the run ended with status 0, no message and
// copies of 0 bytes.  Now it fails with its message and leaves nothing: no
// report file, no spool row, no temporary file; the earlier copies and the
// settings file keep their bytes.  Once on a real full file system (the
// program itself, for its exit status), once with the copies' data sent to
// /dev/full.
TEST_F(SummaryTest, FullDiskFailsWithItsMessageAndKeepsTheEarlierFiles)
{
    declaracionCompleta();
    const QString prn = rpt + QLatin1Char('/') + kBase + QStringLiteral(".PRN");
    const QString txt = tmp + QLatin1Char('/') + kBase + QStringLiteral(".txt");
    {
        // A 256-sized file system. The test is skipped where mounting is not allowed.
        DiscoLleno disco(256);
        if (!disco.montado())
            GTEST_SKIP() << "mount not permitted here";
        // RPT and TMP live on the small disk.
        for (const QString &carpeta : {rpt, tmp}) {
            // RPT and TMP become links to folders on the small disk.
            const QString enDisco = disco.ruta() + QLatin1Char('/') + QFileInfo(carpeta).fileName();
            ASSERT_TRUE(QDir().mkpath(enDisco));
            QDir(carpeta).removeRecursively();
            ASSERT_TRUE(QFile::link(enDisco, carpeta));
        }
        // The earlier copies are written before the disk is filled.
        ASSERT_TRUE(escribe(prn, kCopiaAnterior));
        ASSERT_TRUE(escribe(txt, kCopiaAnterior));
        // So do the settings, which the run writes at its start.
        const QString windows = disco.ruta() + QStringLiteral("/windows");
        ASSERT_TRUE(QDir().mkpath(windows));
        ASSERT_TRUE(QFile::copy(env.env().settingsFile, windows + QStringLiteral("/KORDA.INI")));
        const QByteArray settings = leer(windows + QStringLiteral("/KORDA.INI"));
        // Nothing more fits once the disk is filled, and this includes the settings file that the
        // run writes first.
        disco.llena();

        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("WINDIR"), windows);
        p.setProcessEnvironment(entorno);
        p.start(QStringLiteral(BUILD_DIR "/brolin"), {lineaComandos()});
        ASSERT_TRUE(p.waitForFinished(30000));
        // The program exits with status 1, and standard error carries message 75 with the
        // full-disk reason.
        EXPECT_EQ(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("Mensaje: Error tecnico:  75\n"))) << str(err);
        EXPECT_TRUE(err.contains(QStringLiteral(": no queda espacio en el disco)"))) << str(err);
        // Only the earlier copies remain, with their bytes.
        EXPECT_EQ(files(rpt), QStringList{kBase + QStringLiteral(".PRN")});
        EXPECT_EQ(files(tmp), QStringList{kBase + QStringLiteral(".txt")});
        EXPECT_EQ(leer(prn), kCopiaAnterior);
        EXPECT_EQ(leer(txt), kCopiaAnterior);
        EXPECT_EQ(spoolRows(), 0);
        EXPECT_EQ(leer(windows + QStringLiteral("/KORDA.INI")), settings);
        // Removes the links only, before DiscoLleno's scope ends.
        QFile::remove(rpt);
        QFile::remove(tmp);
    }
    // Real folders again for the second part.
    QDir().mkpath(rpt);
    QDir().mkpath(tmp);
    ASSERT_TRUE(escribe(prn, kCopiaAnterior));
    ASSERT_TRUE(escribe(txt, kCopiaAnterior));
    const QByteArray settings = leer(env.env().settingsFile);
    {
        DispositivoLleno lleno;
        EXPECT_EQ(summary::Main(lineaComandos(), opciones), 1);
    }
    // The text file, written first, is the first to meet the full device.
    ASSERT_EQ(env.messages.boxes.size(), 1);
    // Message 75, the standard path-access text, the text copy's path and the reason in
    // parentheses, then the retry line.
    EXPECT_EQ(str(env.messages.last().text),
              str(QStringLiteral("Error tecnico:  75\n")
                  + report::TextoEstandar(report::ErrPathAccess) + QStringLiteral(" (") + txt
                  + QStringLiteral(
                      ": no queda espacio en el disco)\nIntente nuevamente por favor.")));
    EXPECT_EQ(files(rpt), QStringList{kBase + QStringLiteral(".PRN")});
    EXPECT_EQ(files(tmp), QStringList{kBase + QStringLiteral(".txt")});
    EXPECT_EQ(leer(prn), kCopiaAnterior);
    EXPECT_EQ(leer(txt), kCopiaAnterior);
    EXPECT_EQ(spoolRows(), 0);
    // The settings file keeps its bytes.
    EXPECT_EQ(leer(env.env().settingsFile), settings);
}

// Links planted at the outputs' names: the copies replace the links
// themselves and the files they point to keep their bytes; a dangling link
// at the next report number is passed over, never written through.
TEST_F(SummaryTest, OutputsNeverFollowLinksPlantedAtTheirNames)
{
    declaracionCompleta();
    // The victim holds bytes that must not change. noExiste must never be created.
    const QString victima = env.env().root + QStringLiteral("/victima");
    const QString noExiste = env.env().root + QStringLiteral("/creado-por-el-enlace");
    ASSERT_TRUE(escribe(victima, "no tocar"));
    const QString prn = rpt + QLatin1Char('/') + kBase + QStringLiteral(".PRN");
    const QString txt = tmp + QLatin1Char('/') + kBase + QStringLiteral(".txt");
    // Both copies' names start as links to the victim.
    ASSERT_TRUE(QFile::link(victima, prn));
    ASSERT_TRUE(QFile::link(victima, txt));
    // A dangling link at the first report number.
    ASSERT_TRUE(QFile::link(noExiste, rpt + QStringLiteral("/00000001.PRN")));

    ASSERT_EQ(summary::Main(lineaComandos(), opciones), 0) << str(env.messages.texts().join('\n'));
    EXPECT_EQ(leer(victima), QByteArray("no tocar"));
    EXPECT_FALSE(QFile::exists(noExiste));
    EXPECT_TRUE(QFileInfo(rpt + QStringLiteral("/00000001.PRN")).isSymLink());
    // The run passes over number 1 and takes 00000002.PRN.
    EXPECT_EQ(str(db::scalar(database, QStringLiteral("SELECT Archivo FROM SPOOL")).toString()),
              "00000002.PRN");
    // The copies replaced the links themselves.
    for (const QString &copia : {prn, txt})
        EXPECT_FALSE(QFileInfo(copia).isSymLink()) << str(copia);
    EXPECT_EQ(leer(prn), leer(rpt + QStringLiteral("/00000002.PRN")));
    // The text copy holds the real summary, not the victim's bytes.
    EXPECT_TRUE(leer(txt).startsWith("DOCUMENTO")) << leer(txt).toStdString();
}

// A name holding CR or LF stays on its one line of the text file (it added
// lines before), as in the report file; a character Windows-1252 cannot hold
// becomes "?" in both.
TEST_F(SummaryTest, NameWithLineBreaksAndForeignCharactersStaysOnItsLine)
{
    contribuyente(QStringLiteral("ROJAS\r\nDIAZ\rX\u2603\U0001F600"));
    // No cheque gives the cash layout, so the cash expected file gives the line count.
    cabecera(QVariant(), QVariant());
    casillas({{"146", QStringLiteral("100")},
              {"180", QStringLiteral("100")},
              {"598", QStringLiteral("100")}});
    ASSERT_EQ(summary::Main(lineaComandos(), opciones), 0);
    const QByteArray esperado = leer(QStringLiteral(TEST_DATA_DIR "/summary/cash/summary.txt"));
    const QByteArray texto = leer(tmp + QLatin1Char('/') + kBase + QStringLiteral(".txt"));
    // The same count of CRLF as the expected file, and every CR and LF is part of one.
    EXPECT_EQ(texto.count("\r\n"), esperado.count("\r\n"));
    EXPECT_EQ(texto.count('\r'), texto.count("\r\n"));
    EXPECT_EQ(texto.count('\n'), texto.count("\r\n"));
    EXPECT_TRUE(texto.contains("RAZON SOCIAL   : ROJAS  DIAZ X??\r\n")) << texto.toStdString();
    const QByteArray reporte = leer(rpt + QLatin1Char('/') + kBase + QStringLiteral(".PRN"));
    // The report's label is wider, and the name is the same.
    EXPECT_TRUE(reporte.contains("RAZON SOCIAL     : ROJAS  DIAZ X??")) << reporte.toStdString();
}

// Blanks that another program wrote into a text an annex table wants not
// empty are not damage: the summary is written.
TEST_F(SummaryTest, AValueAgainstATableRuleIsNoDamage)
{
    declaracionCompleta();
    // Writes blanks for this RUC into the database file, as another program would.
    base_danada::blancosDeOtroPrograma(env.env().databaseFile, kRucGuardado);
    // Status 0, no message, and the report copy is written.
    EXPECT_EQ(summary::Main(lineaComandos(), opciones), 0);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_TRUE(files(rpt).contains(kBase + QStringLiteral(".PRN")));
}

// A damaged database, or a file that is not a family database, is named so
// (not "locked"), the run writes nothing, and the file keeps its bytes.
TEST_F(SummaryTest, DamagedOrForeignDatabaseIsNamedAndLeftAsItIs)
{
    declaracionCompleta();
    // The fixture connection is dropped and closed, so the database file can be replaced.
    database = QSqlDatabase();
    db::close(QStringLiteral("summary-fixture"));
    // A healthy copy, restored before each case is damaged.
    const QString original = env.env().databaseFile + QStringLiteral(".sano");
    ASSERT_TRUE(QFile::copy(env.env().databaseFile, original));
    for (const base_danada::Caso &c : base_danada::casos()) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(env.env().databaseFile);
        ASSERT_TRUE(QFile::copy(original, env.env().databaseFile));
        c.dana(env.env().databaseFile);
        // The snapshot is taken after the damage, so the run must leave the damaged bytes as they
        // are.
        const QByteArray antes = base_danada::bytes(env.env().databaseFile);
        env.messages.clear();
        EXPECT_EQ(summary::Main(lineaComandos(), opciones), 1);
        ASSERT_EQ(env.messages.boxes.size(), 1);
        // The message must contain the words of this case.
        EXPECT_TRUE(env.messages.last().text.contains(QString::fromUtf8(c.dice)))
            << str(env.messages.last().text);
        EXPECT_TRUE(files(rpt).isEmpty());
        EXPECT_TRUE(files(tmp).isEmpty());
        // The run changes no byte of the database file.
        EXPECT_EQ(base_danada::bytes(env.env().databaseFile), antes);
    }
}
