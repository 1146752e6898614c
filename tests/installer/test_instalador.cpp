// The installer's run: settings and connection with their messages, the
// executor that reports and goes on, repeated installs, and the program run
// as a process.
#include "installer/Instalador.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "tests/support/BaseDanada.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/SinEsperar.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

using installer::Resultado;

namespace {

void setOption(const QString &key, const QString &value)
{
    profile::writeString(profile::settingsFile(), "Options", key, value);
}

QByteArray huella(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int cuenta(const QSqlDatabase &d, const QString &sql, const QVariantList &binds = {})
{
    return db::scalar(d, sql, binds).toInt();
}

Resultado instala()
{
    Resultado r;
    installer::Instala(&r);
    return r;
}

} // namespace

TEST(Instalador, MissingSysPathStopsWithItsMessageAndTouchesNothing)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(const vuk::Environment &)> quita;
    };
    const Caso casos[] = {
        {"no settings file", [](const vuk::Environment &e) { QFile::remove(e.settingsFile); }},
        {"no key",
         [](const vuk::Environment &e) {
             QFile f(e.settingsFile);
             f.open(QIODevice::WriteOnly);
             f.write("[Options]\r\nDBName=VUKDATOS.MDB\r\n");
         }},
        {"empty value", [](const vuk::Environment &) { setOption("SysPath", ""); }},
        {"blanks only", [](const vuk::Environment &) { setOption("SysPath", "\"    \""); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TestEnvironment t;
        c.quita(t.env());
        const QByteArray antes = huella(t.env().databaseFile);
        EXPECT_EQ(instala(), Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().text, QStringLiteral("Debe instalar primero el VUK "));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Mensaje"));
        EXPECT_EQ(t.messages.last().icon, msg::Icon::Information);
        EXPECT_EQ(t.messages.last().buttons, msg::Buttons::Ok);
        EXPECT_EQ(huella(t.env().databaseFile), antes);
    }
}

// A fifo at KORDA.INI used to hang the installer for good; a device there was
// read without end.  Both are named at once and nothing is installed.
TEST(Instalador, SettingsThatAreNoFileAreNamedAtOnce)
{
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "/dev/zero");
        TestEnvironment t;
        const QString ini = t.env().settingsFile;
        QFile::remove(ini);
        if (fifo)
            ASSERT_TRUE(sin_esperar::creaFifo(ini));
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ini));
        const QByteArray antes = huella(t.env().databaseFile);
        Resultado r = Resultado::Completo;
        EXPECT_TRUE(sin_esperar::terminaSolo(ini, [&] { r = installer::Instalador().Main(); }));
        EXPECT_EQ(r, Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().text,
                  QStringLiteral("No se puede leer el archivo de configuración ") + systemPath(ini)
                      + QStringLiteral(" (no es un archivo)."));
        EXPECT_EQ(huella(t.env().databaseFile), antes);
    }
}

TEST(Instalador, SysPathEndings)
{
    {
        // Two final backslashes are used as one.
        TestEnvironment t;
        setOption("SysPath", t.env().sysPath + "\\");
        installer::Instalador i;
        EXPECT_EQ(i.Main(), Resultado::Completo);
        EXPECT_EQ(i.sysPath(), t.env().sysPath);
        EXPECT_TRUE(t.messages.boxes.isEmpty());
    }
    {
        // Without its final backslash SysPath stays as it is, and the database
        // file joined to it is not found.
        TestEnvironment t;
        QString bare = t.env().sysPath;
        bare.chop(1);
        setOption("SysPath", "  " + bare);
        installer::Instalador i;
        EXPECT_EQ(i.Main(), Resultado::Detenido);
        EXPECT_EQ(i.sysPath(), bare);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Error de Conección"));
        EXPECT_TRUE(t.messages.last().text.endsWith("\n 3024"));
    }
}

TEST(Instalador, ConnectionFailuresShowTheirMessageAndCreateNothing)
{
    {
        TestEnvironment t;
        QSqlDatabase other = t.open("holder");
        ASSERT_TRUE(db::run(other, "BEGIN EXCLUSIVE"));
        ASSERT_TRUE(db::run(other, "DELETE FROM ERROR"));
        EXPECT_EQ(instala(), Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().text, QStringLiteral(" 3051- La Base de datos esta bloqueda"));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Error de Conección"));
        EXPECT_EQ(t.messages.last().icon, msg::Icon::None);
        db::run(other, "ROLLBACK");
        EXPECT_EQ(cuenta(other, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%0762%'"), 0);
    }
    {
        // The account is the one of the settings file: a wrong password there
        // is refused like the engine refuses it.
        TestEnvironment t;
        profile::writeString(profile::settingsFile(), "Database", "Password", "otra");
        EXPECT_EQ(instala(), Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().text, db::standardText(db::ErrBadAccount) + "\n 3029");
        QSqlDatabase d = t.open("check");
        EXPECT_EQ(cuenta(d, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%0762%'"), 0);
    }
    {
        // ... and another account that the accounts file knows is used.
        TestEnvironment t;
        ASSERT_TRUE(accounts::writeFile(t.env().accountsFile, {{"instalador", "clave nueva"}}));
        profile::writeString(profile::settingsFile(), "Database", "User", "instalador");
        profile::writeString(profile::settingsFile(), "Database", "Password", "clave nueva");
        EXPECT_EQ(instala(), Resultado::Completo);
        EXPECT_TRUE(t.messages.boxes.isEmpty());
    }
    {
        TestEnvironment t;
        setOption("DBName", "");
        EXPECT_EQ(instala(), Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_TRUE(t.messages.last().text.endsWith("\n 3024"));
    }
}

// Before, a zero-byte database got the program's tables created in it before
// the install stopped, and a damaged one was called locked.  Now the install
// stops at the connection with the real cause and the file keeps its bytes.
TEST(Instalador, DamagedOrForeignDatabaseIsNamedAndChangedInNothing)
{
    for (const base_danada::Caso &c : base_danada::casos()) {
        SCOPED_TRACE(c.nombre);
        TestEnvironment t;
        c.dana(t.env().databaseFile);
        const QByteArray antes = base_danada::bytes(t.env().databaseFile);
        EXPECT_EQ(instala(), Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_TRUE(t.messages.last().text.contains(QString::fromUtf8(c.dice)))
            << t.messages.last().text.toStdString();
        EXPECT_TRUE(t.messages.last().text.endsWith("\n " + QString::number(c.numero)))
            << t.messages.last().text.toStdString();
        EXPECT_EQ(base_danada::bytes(t.env().databaseFile), antes);
    }
}

// Blanks that another program wrote into a text the table wants not empty
// are not damage: a later install runs through and keeps the row.
TEST(Instalador, AValueAgainstATableRuleIsNoDamage)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    base_danada::blancosDeOtroPrograma(t.env().databaseFile);
    EXPECT_EQ(instala(), Resultado::Completo);
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    QSqlDatabase d = t.open("check");
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM F0762CONDOMI WHERE num_RUC = '   ' COLLATE BINARY"),
              1);
}

// Another program writing the database while the install starts: the install
// stops with the engine's message instead of reporting every statement.
TEST(Instalador, DatabaseHeldForWritingStopsTheInstall)
{
    TestEnvironment t;
    QSqlDatabase other = t.open("holder");
    ASSERT_TRUE(db::run(other, "BEGIN IMMEDIATE"));
    ASSERT_TRUE(db::run(other, "DELETE FROM ERROR"));
    EXPECT_EQ(instala(), Resultado::Detenido);
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_TRUE(t.messages.last().text.startsWith("Error Número : 3260\n"))
        << t.messages.last().text.toStdString();
    EXPECT_EQ(t.messages.last().icon, msg::Icon::Critical);
    db::run(other, "ROLLBACK");
    EXPECT_EQ(cuenta(other, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%0762%'"), 0);
}

TEST(Instalador, SecondInstallKeepsStoredTablesAndRenewsTheSiblingWorkingTables)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("check");
    // A stored table laid out otherwise beforehand is kept as it is.
    ASSERT_TRUE(db::run(d, "CREATE TABLE F0762DETRTA (otro TEXT)"));
    ASSERT_TRUE(db::run(d, "INSERT INTO F0762DETRTA VALUES ('queda')"));
    // An older working table of the sibling trusts is replaced.
    ASSERT_TRUE(db::run(d, "CREATE TABLE TMP_F0772FIDEI (viejo TEXT)"));
    ASSERT_TRUE(t.install());
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM pragma_table_info('TMP_F0772FIDEI')"), 20);
    EXPECT_EQ(db::scalar(d, "SELECT otro FROM F0762DETRTA").toString(), QStringLiteral("queda"));

    ASSERT_TRUE(db::run(d,
                        "INSERT INTO F0772DIVIDEND (tip_doc_d, doc_id_d, periodo, formulario, "
                        "num_RUC, fec_retenida)"
                        " VALUES (6, '10076543210', '2005', '0762', '20100047218', '2005-03-01')"));
    ASSERT_TRUE(db::run(
        d,
        "INSERT INTO TMP_F0772DIVID (num_RUC, fec_retenida) VALUES ('20100047218', '2005-03-01')"));
    ASSERT_TRUE(
        db::run(d, "INSERT INTO TMP_F0762CONDOMI (tip_doc_con, num_RUC) VALUES (1, '12345678')"));
    for (const QString &tmp : {"TMP_F0772EXTRA", "TMP_F0772FIDEI", "TMP_F0782ITF", "TMP_F0782RET"})
        ASSERT_TRUE(db::run(d, "ALTER TABLE " + tmp + " ADD COLUMN marca TEXT"));
    const int tablas = cuenta(d, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    const int parametros = cuenta(d, "SELECT count(*) FROM PARAM");

    ASSERT_TRUE(t.install());
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), tablas);
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM PARAM"), parametros);
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM F0772DIVIDEND"), 1);
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM TMP_F0762CONDOMI"), 1);
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM TMP_F0772DIVID"), 0);
    for (const QString &tmp : {"TMP_F0772EXTRA", "TMP_F0772FIDEI", "TMP_F0782ITF", "TMP_F0782RET"})
        EXPECT_EQ(cuenta(d, "SELECT count(*) FROM pragma_table_info(?) WHERE name = 'marca'", {tmp}), 0)
            << tmp.toStdString();
    EXPECT_EQ(db::scalar(d, "SELECT otro FROM F0762DETRTA").toString(), QStringLiteral("queda"));
}

TEST(Instalador, ExecutorReportsFailuresAndTheInstallGoesOn)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("check");
    // A view where a table belongs: the engine says the table exists.
    ASSERT_TRUE(db::run(d, "CREATE VIEW F0762DETRTA AS SELECT 1 AS x"));
    // An index of that name: any other failure.
    ASSERT_TRUE(db::run(d, "CREATE INDEX F0762CONDOMI ON CONT (NOMBRE)"));
    t.messages.answer({msg::Answer::Yes});

    Resultado r;
    EXPECT_FALSE(installer::Instala(&r));
    EXPECT_EQ(r, Resultado::ConFallas);
    ASSERT_EQ(t.messages.boxes.size(), 2);
    const msg::Box &pregunta = t.messages.boxes[0];
    EXPECT_EQ(
        pregunta.text,
        QStringLiteral(
            "\nSe  detectado que ya existen las tablas del VUK GASTRELO Desea Sobreescribirlas?"));
    EXPECT_EQ(pregunta.title, QStringLiteral("Mensaje"));
    EXPECT_EQ(pregunta.icon, msg::Icon::Question);
    EXPECT_EQ(pregunta.buttons, msg::Buttons::YesNo);
    EXPECT_EQ(msg::defaultAnswer(pregunta), msg::Answer::No);
    const msg::Box &error = t.messages.boxes[1];
    EXPECT_TRUE(error.text.startsWith(QStringLiteral("Error Número : 3146\n")))
        << error.text.toStdString();
    EXPECT_EQ(error.title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    EXPECT_EQ(error.icon, msg::Icon::Critical);

    // Answered Yes, nothing was dropped all the same, and every later step ran.
    EXPECT_EQ(
        cuenta(d, "SELECT count(*) FROM sqlite_master WHERE type = 'view' AND name = 'F0762DETRTA'"),
        1);
    EXPECT_TRUE(db::tableExists(d, "F0762FEXT"));
    EXPECT_TRUE(db::tableExists(d, "TMP_F0762IMPORTA"));
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM PARAM WHERE NUMERO = '880'"), 40);
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM envio_t"), 3);
}

TEST(Instalador, ExisteTablaComparesTheUpperCasedStoredName)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("check");
    ASSERT_TRUE(db::run(d, "CREATE TABLE tabla_Mixta (x TEXT)"));
    installer::Instalador i;
    ASSERT_TRUE(i.ConectaBase(t.env().sysPath));
    EXPECT_TRUE(i.ExisteTabla("TABLA_MIXTA"));
    EXPECT_FALSE(i.ExisteTabla("tabla_Mixta"));
    EXPECT_TRUE(i.ExisteTabla("CAB"));
    EXPECT_FALSE(i.ExisteTabla("F0762DETRTA"));
}

TEST(Instalador, ProgramReportsOnStandardErrorAndExitsNonZeroWhenItStops)
{
    TestEnvironment t;
    const QString program = QStringLiteral(BUILD_DIR "/quessa");
    ASSERT_TRUE(QFile::exists(program));
    auto corre = [&](QByteArray *err) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINDIR", t.env().windir);
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.start(program, {});
        EXPECT_TRUE(p.waitForFinished(30000));
        *err = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray err;
    EXPECT_EQ(corre(&err), 0);
    EXPECT_TRUE(err.isEmpty()) << err.constData();
    QSqlDatabase d = t.open("check");
    EXPECT_TRUE(db::tableExists(d, "HF0762RETDET"));
    d = QSqlDatabase();

    setOption("SysPath", "");
    EXPECT_NE(corre(&err), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(err).contains(
        QStringLiteral("Mensaje: Debe instalar primero el VUK ")))
        << err.constData();
}

// On a full disk the install stops with the disk's failure as its last word
// (it ended with "no such savepoint: envio", the engine having rolled the
// install back).
TEST(Instalador, AFullDiskStopsWithTheDisksFailure)
{
    TestEnvironment t;
    DiscoLleno disco(2048);
    if (!disco.montado())
        GTEST_SKIP() << "mount not permitted here";
    // The family folder on the small disk.
    const QString familia = disco.ruta() + QStringLiteral("/VUK/");
    ASSERT_TRUE(QDir().mkpath(familia + QStringLiteral("tmp")));
    for (const QString &archivo : {QStringLiteral("VUKDATOS.MDB"),
                                   QStringLiteral("KORDA.MDW"),
                                   QStringLiteral("tmp/env762.txt")})
        ASSERT_TRUE(QFile::copy(t.env().sysDir + archivo, familia + archivo))
            << archivo.toStdString();
    setOption("SysPath", systemPath(familia));
    const QByteArray antes = huella(familia + QStringLiteral("VUKDATOS.MDB"));
    disco.llena();
    EXPECT_EQ(instala(), Resultado::Detenido);
    // Every statement the disk refuses is reported and the install goes on,
    // until the engine undoes the install: that stops it, with the disk's
    // own failure as the last word.  Nothing of the install is kept.
    ASSERT_FALSE(t.messages.boxes.isEmpty());
    for (const msg::Box &b : t.messages.boxes)
        EXPECT_TRUE(b.text.contains(QStringLiteral("disk is full"))) << b.text.toStdString();
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Error"));
    EXPECT_TRUE(t.messages.last().text.startsWith(QStringLiteral("Error Número : ")));
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("disk is full")))
        << t.messages.last().text.toStdString();
    EXPECT_EQ(huella(familia + QStringLiteral("VUKDATOS.MDB")), antes);
    // With room again the same install completes.
    disco.vacia();
    t.messages.clear();
    EXPECT_EQ(instala(), Resultado::Completo);
    EXPECT_TRUE(t.messages.boxes.isEmpty());
}
