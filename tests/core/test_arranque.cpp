// Start-up: settings, the connection and its messages, the environment checks
// and the user rule.
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/hostwindow.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/safefile.h"
#include "platform/singleinstance.h"
#include "tests/support/ArchivosAjenos.h"
#include "tests/support/BaseDanada.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/SinEsperar.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FakeFinder : public host::WindowFinder
{
public:
    explicit FakeFinder(bool present)
        : m_present(present)
    {
        host::setFinder(this);
    }
    ~FakeFinder() override { host::setFinder(nullptr); }
    bool visibleTopLevelTitled(const QString &title) override
    {
        asked << title;
        return m_present;
    }
    QStringList asked;

private:
    bool m_present;
};

QString options(const QString &key)
{
    return profile::readString(profile::settingsFile(), "Options", key);
}

void setOption(const QString &key, const QString &value)
{
    profile::writeString(profile::settingsFile(), "Options", key, value);
}

} // namespace

TEST(Arranque, ReadsTrimmedSettingsAndJoinsPathsAsText)
{
    TestEnvironment t;
    setOption("SysPath", "   " + t.env().sysPath + "  ");
    setOption("SysUser", "  USUARIO1 ");
    LeeConfiguracion();
    EXPECT_EQ(gsSysPath, t.env().sysPath);
    EXPECT_EQ(gsRutaBase, t.env().sysPath + "VUKDATOS.MDB");
    EXPECT_EQ(gsRutaRpt, t.env().sysPath + "RPT");
    EXPECT_EQ(gsRutaTmp, t.env().sysPath + "TMP");
    EXPECT_EQ(gsUsuario, QStringLiteral("USUARIO1"));
    EXPECT_EQ(QDir::current().absolutePath() + "/", t.env().sysDir);

    // Without its final backslash nothing adds a separator.
    QString bare = t.env().sysPath;
    bare.chop(1);
    setOption("SysPath", bare);
    LeeConfiguracion();
    EXPECT_EQ(gsRutaRpt, bare + "RPT");
    EXPECT_EQ(gsRutaTmp, bare + "TMP");
}

TEST(Arranque, ConnectsAndWritesTheWorkgroupPath)
{
    TestEnvironment t;
    ASSERT_TRUE(t.connect());
    EXPECT_TRUE(gdbDatos.isOpen());
    EXPECT_EQ(options("SystemDB"), t.env().sysPath + "KORDA.MDW");
    EXPECT_TRUE(t.messages.boxes.isEmpty());
}

TEST(Arranque, ConnectionFailuresEndStartUpWithTheirMessage)
{
    struct Case
    {
        const char *name;
        std::function<void(const vuk::Environment &)> spoil;
        int number;
    };
    const Case cases[] = {
        {"empty DBName",
         [](const vuk::Environment &) { setOption("DBName", ""); },
         db::ErrFileNotFound},
        {"empty DBPath and DBName",
         [](const vuk::Environment &) {
             setOption("DBPath", "");
             setOption("DBName", "");
         },
         db::ErrFileNotFound},
        {"missing database",
         [](const vuk::Environment &e) { QFile::remove(e.databaseFile); },
         db::ErrFileNotFound},
        {"missing accounts file",
         [](const vuk::Environment &e) { QFile::remove(e.accountsFile); },
         db::ErrWorkgroupMissing},
        {"wrong account",
         [](const vuk::Environment &) {
             profile::writeString(profile::settingsFile(), "Database", "Password", "x");
         },
         db::ErrBadAccount},
        {"empty settings file",
         [](const vuk::Environment &e) {
             QFile f(e.settingsFile);
             f.open(QIODevice::WriteOnly);
         },
         db::ErrWorkgroupMissing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment t;
        c.spoil(t.env());
        LeeConfiguracion();
        db::Error err;
        EXPECT_FALSE(ConectaBase(&err)) << c.name;
        EXPECT_EQ(err.number, c.number) << c.name;
        ASSERT_EQ(t.messages.boxes.size(), 1) << c.name;
        const msg::Box &box = t.messages.last();
        EXPECT_EQ(box.title, QStringLiteral("Error de Conección")) << c.name;
        EXPECT_EQ(box.icon, msg::Icon::None);
        EXPECT_EQ(box.text, err.text + "\n " + QString::number(c.number)) << c.name;
        EXPECT_FALSE(gdbDatos.isOpen()) << c.name;
        // The workgroup path is written at every start, also when the
        // connection then fails.
        EXPECT_EQ(options("SystemDB"), gsSysPath + "KORDA.MDW") << c.name;
    }
}

// Every start writes SystemDB.  On a full disk that write emptied KORDA.INI
// and no program of the family could start afterwards; now the file keeps
// its bytes and the start goes on.
TEST(Arranque, StartOnAFullDiskKeepsTheSettingsFile)
{
    TestEnvironment t;
    DiscoLleno disco;
    if (disco.montado()) {
        // The Windows folder on a small disk.
        ASSERT_TRUE(escribe(disco.ruta() + "/KORDA.INI", lee(t.env().settingsFile)));
        qputenv("WINDIR", QFile::encodeName(disco.ruta()));
    }
    setOption("SystemDB", "otro"); // so that the start has something to write
    const QByteArray antes = lee(profile::settingsFile());
    disco.llena();
    DispositivoLleno lleno; // and, on any machine, a device that takes no byte
    ASSERT_TRUE(t.connect());
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    EXPECT_EQ(lee(profile::settingsFile()), antes);
    EXPECT_EQ(options("SystemDB"), QStringLiteral("otro"));
}

// A settings file that cannot be read is named as the cause (before, the
// message blamed the accounts file); one saved with CR-only line ends or a
// byte-order mark is read and the connection goes through.
TEST(Arranque, SettingsFileThatCannotBeReadIsNamed)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> spoil;
        QString reason;
    };
    const Case cases[] = {
        {"missing", [](const QString &f) { QFile::remove(f); }, QStringLiteral("no existe")},
        {"a folder",
         [](const QString &f) {
             QFile::remove(f);
             QDir().mkdir(f);
         },
         QStringLiteral("es una carpeta")},
    };
    for (const Case &c : cases) {
        TestEnvironment t;
        c.spoil(t.env().settingsFile);
        LeeConfiguracion();
        EXPECT_FALSE(ConectaBase()) << c.name;
        ASSERT_EQ(t.messages.boxes.size(), 1) << c.name;
        EXPECT_EQ(t.messages.last().text,
                  QStringLiteral("No se puede leer el archivo de configuración ")
                      + systemPath(t.env().settingsFile) + " (" + c.reason + ").")
            << c.name;
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Error de Conección"));
        EXPECT_FALSE(gdbDatos.isOpen()) << c.name;
    }
    for (const char *form : {"cr", "bom"}) {
        TestEnvironment t;
        QFile f(t.env().settingsFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        if (qstrcmp(form, "cr") == 0)
            bytes.replace("\r\n", "\r");
        else
            bytes.prepend("\xEF\xBB\xBF");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        EXPECT_TRUE(t.connect()) << form;
        EXPECT_TRUE(t.messages.boxes.isEmpty()) << form;
        EXPECT_EQ(gsRutaBase, t.env().sysPath + "VUKDATOS.MDB") << form;
    }
}

// A damaged file used to be reported as locked, and a zero-byte one let the
// program start with no tables at all.
TEST(Arranque, DamagedOrForeignDatabaseIsNamedSoAndLeftAsItIs)
{
    for (const base_danada::Caso &c : base_danada::casos()) {
        TestEnvironment t;
        c.dana(t.env().databaseFile);
        const QByteArray antes = base_danada::bytes(t.env().databaseFile);
        LeeConfiguracion();
        db::Error err;
        EXPECT_FALSE(ConectaBase(&err)) << c.nombre;
        EXPECT_EQ(err.number, c.numero) << c.nombre << " " << err.text.toStdString();
        ASSERT_EQ(t.messages.boxes.size(), 1) << c.nombre;
        EXPECT_TRUE(t.messages.last().text.contains(QString::fromUtf8(c.dice)))
            << t.messages.last().text.toStdString();
        EXPECT_TRUE(t.messages.last().text.endsWith("\n " + QString::number(c.numero))) << c.nombre;
        EXPECT_FALSE(gdbDatos.isOpen()) << c.nombre;
        EXPECT_EQ(base_danada::bytes(t.env().databaseFile), antes) << c.nombre;
    }
}

// Blanks that another program wrote into a text the table wants not empty
// are not damage: Mirdal starts on the file.
TEST(Arranque, AValueAgainstATableRuleIsNoDamage)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    base_danada::blancosDeOtroPrograma(t.env().databaseFile);
    LeeConfiguracion();
    db::Error err;
    EXPECT_TRUE(ConectaBase(&err)) << err.text.toStdString();
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM F0762CONDOMI").toInt(), 1);
}

TEST(Arranque, LockedDatabaseGivesItsOwnText)
{
    TestEnvironment t;
    QSqlDatabase other = t.open("holder");
    ASSERT_TRUE(db::run(other, "BEGIN EXCLUSIVE"));
    ASSERT_TRUE(db::run(other, "DELETE FROM ERROR"));
    LeeConfiguracion();
    EXPECT_FALSE(ConectaBase());
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral(" 3051- Base esta bloqueda"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Error de Conección"));
    db::run(other, "ROLLBACK");
}

TEST(Arranque, HostAndSecondCopyChecks)
{
    TestEnvironment t;
    const QString key = QStringLiteral("mirdal-0762");
    {
        FakeFinder noHost(false);
        SingleInstance first(key);
        EXPECT_FALSE(VerificaEntorno(first));
        EXPECT_EQ(noHost.asked, QStringList{"Velorian"});
        ASSERT_EQ(t.messages.boxes.size(), 1);
        EXPECT_EQ(t.messages.last().text,
                  QStringLiteral("Debe ejecutar este módulo desde el Coravel del VUK"));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Error al ejecutar el módulo"));
        EXPECT_EQ(t.messages.last().icon, msg::Icon::Critical);
    }
    t.messages.clear();
    FakeFinder host(true);
    SingleInstance first(key);
    EXPECT_TRUE(VerificaEntorno(first));
    EXPECT_TRUE(t.messages.boxes.isEmpty());
    // The lock lives beside the database the settings name, not in the
    // user's own folders: every copy on this database sees it.
    EXPECT_EQ(first.lockPath(),
              QFileInfo(t.env().databaseFile).canonicalFilePath() + ".mirdal-0762.lock");
    SingleInstance second(key);
    EXPECT_FALSE(VerificaEntorno(second));
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("La Aplicación ya se encuentra en ejecución"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    EXPECT_EQ(t.messages.last().icon, msg::Icon::Information);
    // A copy on another database is not held up.
    t.messages.clear();
    TestEnvironment other;
    SingleInstance third(key);
    EXPECT_TRUE(VerificaEntorno(third));
    EXPECT_TRUE(other.messages.boxes.isEmpty());
    // A link planted at the lock's name is refused, not followed.
    first.release();
    QFile::remove(first.lockPath());
    ASSERT_TRUE(QFile::link(other.env().settingsFile, first.lockPath()));
    SingleInstance fourth(key);
    qputenv("WINDIR", t.env().windir.toLocal8Bit());
    EXPECT_FALSE(VerificaEntorno(fourth));
    ASSERT_EQ(other.messages.boxes.size(), 1);
    EXPECT_TRUE(other.messages.last().text.startsWith(
        QStringLiteral("No se pudo crear el archivo de bloqueo ")))
        << other.messages.last().text.toStdString();
}

// A fifo at KORDA.INI or at the lock file's name used to hang the start for
// good, with no window and no message: the open waited for a writer.  Now the
// start ends at once with a message that names the file; a device linked at
// the name is refused the same way rather than read without end.
TEST(Arranque, SettingsOrLockThatIsNoFileIsRefusedAtOnce)
{
    struct Caso
    {
        const char *nombre;
        bool bloqueo; // the lock file's name, else KORDA.INI
        bool fifo;    // a fifo, else a link to /dev/zero
        const char *motivo;
    };
    const Caso casos[] = {
        {"fifo at KORDA.INI", false, true, "no es un archivo"},
        {"/dev/zero at KORDA.INI", false, false, "no es un archivo"},
        {"fifo at the lock", true, true, "no es un archivo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TestEnvironment t;
        FakeFinder host(true);
        const QString lock = QFileInfo(t.env().databaseFile).canonicalFilePath()
                             + ".mirdal-0762.lock";
        const QString ruta = c.bloqueo ? lock : t.env().settingsFile;
        if (c.fifo) {
            ASSERT_TRUE(sin_esperar::creaFifo(ruta));
        } else {
            QFile::remove(ruta);
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ruta));
        }
        SingleInstance instancia(QStringLiteral("mirdal-0762"));
        bool sigue = true;
        EXPECT_TRUE(sin_esperar::terminaSolo(ruta, [&] { sigue = VerificaEntorno(instancia); }));
        EXPECT_FALSE(sigue);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        const QString esperado
            = c.bloqueo ? QStringLiteral("No se pudo crear el archivo de bloqueo ")
                              + systemPath(lock) + " (" + c.motivo + ")."
                        : QStringLiteral("No se puede leer el archivo de configuración ")
                              + systemPath(t.env().settingsFile) + " (" + c.motivo + ").";
        EXPECT_EQ(t.messages.last().text, esperado);
    }
}

// A report or a PDF cut short by a kill leaves its hidden new file beside the
// target (".<name>.<random>.tmp"), and nothing read those names again.  The
// copy that takes the database's lock removes them.  It used to remove every
// unlocked file of a like shape in those folders, the Windows folder shared
// with other programs among them: users' files, another user's, one that
// another program held under a POSIX lock, a user's eight-digit file in TMP.
// Now only the programs' own new files that a killed writer left go; a new
// file that a print still running is writing (another process here) stays,
// and so does every other file.
TEST(Arranque, StartRemovesOnlyTheProgramsOwnNewFilesLeftByAKill)
{
    TestEnvironment t;
    const QString windows = t.env().windir + "/";
    const QString familia = t.env().sysDir;
    const QString rpt = familia + "RPT/";
    const QString tmp = familia + "TMP/";
    auto crea = [](const QString &ruta) { return escribe(ruta, "parcial"); };
    // Writes that a kill cut short: the same writer, in a child killed mid-way.
    auto escrituraMatada = [](const QString &destino) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            SafeFile f(destino);
            if (!f.open(QIODevice::WriteOnly) || f.write("medio reporte") != 13)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        // Until the new file shows, the child is still opening it.
        const QString carpeta = QFileInfo(destino).absolutePath();
        const QString patron = "." + QFileInfo(destino).fileName() + ".*.tmp";
        QStringList vistos;
        for (int i = 0; i < 500 && vistos.isEmpty(); ++i) {
            vistos = QDir(carpeta).entryList({patron}, QDir::Files | QDir::Hidden);
            if (vistos.isEmpty())
                QTest::qWait(10);
        }
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        return vistos.isEmpty() ? QString() : carpeta + "/" + vistos.first();
    };
    // Each of the programs' own targets, in its folder.
    QStringList huerfanos;
    for (const QString &destino : {windows + "KORDA.INI",
                                   familia + "Mens.txt",
                                   familia + "Mens.pdf",
                                   rpt + "00000001.PRN",
                                   rpt + "00000001.pdf",
                                   rpt + "0762200500000012345.PRN",
                                   tmp + "0762200500000012345.txt"}) {
        huerfanos << escrituraMatada(destino);
        ASSERT_FALSE(huerfanos.last().isEmpty()) << destino.toStdString();
    }
    // Others' files that look alike, in every folder; an own name that
    // another program holds under a POSIX lock; a print still running.
    QStringList deOtros;
    for (const QString &carpeta : {windows, familia, rpt, tmp})
        deOtros << carpeta + ".notas.1.tmp" << carpeta + ".Informe final.docx.a1b2.tmp"
                << carpeta + ".KORDA.INI.a1b2.tmp" << carpeta + ".oculto.txt"
                << carpeta + "12345678";
    deOtros << windows + ajenos::nuevoDe("OTRO.INI") << familia + ajenos::nuevoDe("KORDA.MDW")
            << rpt + ajenos::nuevoDe("Informe.PRN") << tmp + ajenos::nuevoDe("00000001.PRN")
            << rpt + "00000003.PRN.tmp";
    for (const QString &f : deOtros)
        ASSERT_TRUE(crea(f)) << f.toStdString();
    const QString deOtroUsuario = windows + ajenos::nuevoDe("KORDA.INI");
    ASSERT_TRUE(crea(deOtroUsuario));
    if (::chown(QFile::encodeName(deOtroUsuario).constData(), 65534, 65534) == 0)
        deOtros << deOtroUsuario;
    const QString retenido = familia + ajenos::nuevoDe("Mens.txt");
    ASSERT_TRUE(crea(retenido));
    deOtros << retenido;
    const QString carpetaPropia = rpt + ajenos::nuevoDe("00000009.PRN");
    ASSERT_TRUE(QDir().mkdir(carpetaPropia));
    deOtros << carpetaPropia;
    // Every one of them older than the start, so that their age keeps none.
    for (const QString &f : huerfanos + deOtros)
        ASSERT_TRUE(ajenos::envejece(f)) << f.toStdString();
    ajenos::Bloqueo posix(retenido, ajenos::Bloqueo::Tipo::EscrituraPosix);
    ASSERT_TRUE(posix.tomado());
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t impresion = ::fork();
    if (impresion == 0) {
        ::close(tubo[0]);
        SafeFile f(rpt + "00000002.PRN");
        const bool ok = f.open(QIODevice::WriteOnly) && f.write("en curso") == 8;
        const QByteArray nombre = QFile::encodeName(f.writtenFileName()) + '\n';
        if (!ok || ::write(tubo[1], nombre.constData(), nombre.size()) != nombre.size())
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(tubo[1]);
    char leido[4096];
    const ssize_t n = ::read(tubo[0], leido, sizeof leido);
    ::close(tubo[0]);
    ASSERT_GT(n, 1);
    const QString viva = QFile::decodeName(QByteArray(leido, int(n) - 1));
    ASSERT_TRUE(ajenos::envejece(viva));

    FakeFinder host(true);
    SingleInstance instancia(QStringLiteral("mirdal-0762"));
    EXPECT_TRUE(VerificaEntorno(instancia));
    ::kill(impresion, SIGKILL);
    ::waitpid(impresion, nullptr, 0);

    for (const QString &f : std::as_const(huerfanos))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(viva)) << viva.toStdString();
    for (const QString &f : std::as_const(deOtros))
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(t.messages.boxes.isEmpty());
}

TEST(Arranque, UserTypeComesFromClavesWithTheNameBound)
{
    TestEnvironment t;
    ASSERT_TRUE(t.connect());
    const struct
    {
        const char *user;
        const char *type;
    } cases[] = {
        {"ADMIN", "0"},
        {"USUARIO1", "1"},
        {"SINFILA", "1"},       // no CLAVES row: type "1"
        {"x' OR Tipo='0", "1"}, // typed text never becomes SQL
        {"' OR '1'='1", "1"},
    };
    for (const auto &c : cases) {
        gsUsuario = QString::fromUtf8(c.user);
        EXPECT_EQ(TipoUsuario(), QString::fromUtf8(c.type)) << c.user;
    }
}
