// Start-up: settings, the connection and its messages, the environment checks
// and the user rule.
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/hostwindow.h"
#include "platform/profile.h"
#include "platform/singleinstance.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

class FakeFinder : public host::WindowFinder {
public:
    explicit FakeFinder(bool present) : m_present(present) { host::setFinder(this); }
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
    struct Case {
        const char *name;
        std::function<void(const vuk::Environment &)> spoil;
        int number;
    };
    const Case cases[] = {
        {"empty DBName", [](const vuk::Environment &) { setOption("DBName", ""); }, db::ErrFileNotFound},
        {"empty DBPath and DBName",
         [](const vuk::Environment &) { setOption("DBPath", ""); setOption("DBName", ""); }, db::ErrFileNotFound},
        {"missing database", [](const vuk::Environment &e) { QFile::remove(e.databaseFile); }, db::ErrFileNotFound},
        {"missing accounts file", [](const vuk::Environment &e) { QFile::remove(e.accountsFile); },
         db::ErrWorkgroupMissing},
        {"wrong account",
         [](const vuk::Environment &) { profile::writeString(profile::settingsFile(), "Database", "Password", "x"); },
         db::ErrBadAccount},
        {"no settings file", [](const vuk::Environment &e) { QFile::remove(e.settingsFile); }, db::ErrWorkgroupMissing},
        {"empty settings file",
         [](const vuk::Environment &e) { QFile f(e.settingsFile); f.open(QIODevice::WriteOnly); },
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
    RecordingPresenter messages;
    const QString key = "mirdal-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        FakeFinder noHost(false);
        SingleInstance first(key);
        EXPECT_FALSE(VerificaEntorno(first));
        EXPECT_EQ(noHost.asked, QStringList{"Velorian"});
        ASSERT_EQ(messages.boxes.size(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("Debe ejecutar este módulo desde el Coravel del VUK"));
        EXPECT_EQ(messages.last().title, QStringLiteral("Error al ejecutar el módulo"));
        EXPECT_EQ(messages.last().icon, msg::Icon::Critical);
    }
    messages.clear();
    FakeFinder host(true);
    SingleInstance first(key);
    EXPECT_TRUE(VerificaEntorno(first));
    EXPECT_TRUE(messages.boxes.isEmpty());
    SingleInstance second(key);
    EXPECT_FALSE(VerificaEntorno(second));
    ASSERT_EQ(messages.boxes.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("La Aplicación ya se encuentra en ejecución"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    EXPECT_EQ(messages.last().icon, msg::Icon::Information);
}

TEST(Arranque, UserTypeComesFromClavesWithTheNameBound)
{
    TestEnvironment t;
    ASSERT_TRUE(t.connect());
    const struct {
        const char *user;
        const char *type;
    } cases[] = {
        {"ADMIN", "0"},
        {"USUARIO1", "1"},
        {"SINFILA", "1"},               // no CLAVES row: type "1"
        {"x' OR Tipo='0", "1"},         // typed text never becomes SQL
        {"' OR '1'='1", "1"},
    };
    for (const auto &c : cases) {
        gsUsuario = QString::fromUtf8(c.user);
        EXPECT_EQ(TipoUsuario(), QString::fromUtf8(c.type)) << c.user;
    }
}
