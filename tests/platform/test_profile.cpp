// Settings files with profile-string semantics.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns the file's raw bytes, so expectations compare line endings and encoding byte for byte.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Writes the bytes as given, with no text-mode translation, so CR, LF and single-byte accented
// characters reach the file exactly as the test spells them.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

} // namespace

TEST(Profile, ReadsValuesTheWayTheFamilyWritesThem)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    // Backslashes, commas and semicolons are plain characters; names compare
    // without case; blanks around a value and one pair of quotes go.
    writeAll(ini,
             "[Other]\r\nSysPath=wrong\r\n[options]\r\n  sYsPaTh =   C:\\VUK\\  \r\n"
             "DBName=\"A,B;C.MDB\"\r\nSysUser=Jos\xe9\r\n");
    // [Other] holds a SysPath first; getting the [options] value shows that section names compare
    // without case and that a key is looked up only inside its own section.
    EXPECT_EQ(profile::readString(ini, "Options", "SysPath"), QStringLiteral("C:\\VUK\\"));
    EXPECT_EQ(profile::readString(ini, "OPTIONS", "DBName"), QStringLiteral("A,B;C.MDB"));
    EXPECT_EQ(profile::readString(ini, "Options", "SysUser"),
              QStringLiteral("José")); // Windows-1252
    // A key missing from an existing section yields the default passed in.
    EXPECT_EQ(profile::readString(ini, "Options", "Missing", "def"), QStringLiteral("def"));
    // A file that does not exist yields an empty string when no default is given.
    EXPECT_EQ(profile::readString(dir.filePath("none.ini"), "Options", "SysPath"), QString());
}

TEST(Profile, ValueIsCutToTheBuffer)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("K.INI"));
    writeAll(ini, "[Options]\r\nLong=" + QByteArray(300, 'x') + "\r\n");
    // 300 bytes of value come back as 254 characters.
    EXPECT_EQ(profile::readString(ini, "Options", "Long").size(), 254);
}

TEST(Profile, WriteChangesOnlyItsOwnLine)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    const QByteArray before
        = "; family settings\r\n[Options]\r\nSysPath=C:\\VUK\\\r\nsystemdb=old\r\n"
          "SysMenu=1,2;3\r\n\r\n[Other]\r\nX=1\r\n";
    writeAll(ini, before);
    // The existing line is spelled "systemdb"; it is replaced under the name as written here,
    // while the comment line, the blank line and [Other] stay byte for byte.
    ASSERT_TRUE(profile::writeString(ini, "Options", "SystemDB", "C:\\VUK\\KORDA.MDW"));
    QByteArray expected = before;
    expected.replace("systemdb=old", "SystemDB=C:\\VUK\\KORDA.MDW");
    EXPECT_EQ(readAll(ini), expected);

    // A new key goes to the end of its section, before the blank line.
    ASSERT_TRUE(profile::writeString(ini, "options", "NewKey", "v"));
    // The new key lands after SysMenu, so the blank line still separates [Options] from [Other].
    expected.replace("SysMenu=1,2;3\r\n", "SysMenu=1,2;3\r\nNewKey=v\r\n");
    EXPECT_EQ(readAll(ini), expected);

    // A missing section (and file) is created.
    const QString fresh = dir.filePath(QStringLiteral("NEW.INI"));
    ASSERT_TRUE(profile::writeString(fresh, "Options", "SystemDB", "x"));
    // A created file gets CRLF endings, with the section header first.
    EXPECT_EQ(readAll(fresh), QByteArray("[Options]\r\nSystemDB=x\r\n"));
}

// Editors save the settings with a lone CR at each line end or with a UTF-8
// byte-order mark; both are read, and a write keeps their form.
TEST(Profile, ReadsAndKeepsCrOnlyLinesAndAByteOrderMark)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    struct Caso
    {
        const char *nombre;
        QByteArray antes;
        QByteArray despues;
    } casos[] = {
        {"CR only",
         "[Options]\rSysPath=C:\\VUK\\\rSysUser=Jos\xe9\r",
         "[Options]\rSysPath=C:\\VUK\\\rSysUser=Jos\xe9\rSystemDB=C:\\VUK\\KORDA.MDW\r"},
        {"BOM",
         "\xEF\xBB\xBF[Options]\r\nSysPath=C:\\VUK\\\r\nSysUser=Jos\xC3\xA9\r\n",
         "\xEF\xBB\xBF[Options]\r\nSysPath=C:\\VUK\\\r\nSysUser=Jos\xC3\xA9\r\nSystemDB=C:"
         "\\VUK\\KORDA.MDW\r\n"},
        {"BOM and LF",
         "\xEF\xBB\xBF[Options]\nSysPath=C:\\VUK\\\nSysUser=Jos\xC3\xA9",
         "\xEF\xBB\xBF[Options]\nSysPath=C:\\VUK\\\nSysUser=Jos\xC3\xA9\nSystemDB=C:\\VUK\\KORDA."
         "MDW\n"},
    };
    // Each case overwrites the same file, so nothing carries over from the case before.
    for (const Caso &c : casos) {
        writeAll(ini, c.antes);
        EXPECT_EQ(profile::readString(ini, "Options", "SysPath"), QStringLiteral("C:\\VUK\\"))
            << c.nombre;
        // The CR-only case holds the single byte E9, and the BOM cases hold the UTF-8 pair C3 A9;
        // both must read as José.
        EXPECT_EQ(profile::readString(ini, "Options", "SysUser"), QStringLiteral("José"))
            << c.nombre;
        ASSERT_TRUE(profile::writeString(ini, "Options", "SystemDB", "C:\\VUK\\KORDA.MDW"))
            << c.nombre;
        // In "BOM and LF" the last line has no terminator; the write first ends it with LF, then
        // appends SystemDB and another LF.
        EXPECT_EQ(readAll(ini), c.despues) << c.nombre;
    }
}

TEST(Profile, SaysWhyTheSettingsFileCannotBeRead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    // unreadable returns a reason in Spanish, or an empty string when the file can be read.
    EXPECT_EQ(profile::unreadable(ini), QStringLiteral("no existe"));
    QDir().mkdir(ini);
    EXPECT_EQ(profile::unreadable(ini), QStringLiteral("es una carpeta"));
    // The folder is removed so that the same path can become a file.
    QDir().rmdir(ini);
    writeAll(ini, "[Options]\r\n");
    EXPECT_EQ(profile::unreadable(ini), QString());
}
