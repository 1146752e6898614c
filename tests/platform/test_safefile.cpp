// Replacing files without losing them: a full disk, links planted at the name.
#include "platform/profile.h"
#include "platform/safefile.h"
#include "tests/support/DiscoLleno.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A settings file of the size seen emptied on a full disk.
const QByteArray kIni
    = "[Options]\r\nSysPath=C:\\VUK\\\r\nDBPath=C:\\VUK\\\r\nDBName=VUK.MDB\r\nSysUser=ADMIN\r\n"
      "SystemDB=C:\\VUK\\KORDA.MDW\r\n[Database]\r\nUser=vuk\r\nPassword=clave-de-prueba-123\r\n"
      "[Other]\r\nComentario=relleno de la prueba 0123456789\r\n";

// Nothing but the files the test put there: no half-written new file left.
QStringList archivos(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

// The two ways a write fails on a full disk, each through every writer.
struct Escritor
{
    const char *nombre;
    std::function<bool(const QString &, QString *)> escribe;
};

const Escritor kEscritores[] = {
    {"profile",
     [](const QString &f, QString *e) {
         return profile::writeString(f, "Options", "SystemDB", "D:\\OTRO\\CAMINO\\KORDA.MDW", e);
     }},
    {"safefile",
     [](const QString &f, QString *e) { return safefile::write(f, QByteArray(200000, 'z'), e); }},
};

} // namespace

// Measured before: a settings write on a full tmpfs reported success and
// left KORDA.INI empty.  Now the write fails, says why, and the old bytes stay.
TEST(SafeFile, FullFileSystemKeepsTheOldFile)
{
    DiscoLleno disco;
    if (!disco.montado())
        GTEST_SKIP() << "mount not permitted here";
    const QString ini = disco.ruta() + QStringLiteral("/KORDA.INI");
    ASSERT_TRUE(escribe(ini, kIni));
    disco.llena();
    for (const Escritor &w : kEscritores) {
        QString error;
        EXPECT_FALSE(w.escribe(ini, &error)) << w.nombre;
        EXPECT_EQ(error, QStringLiteral("no queda espacio en el disco")) << w.nombre;
        EXPECT_EQ(lee(ini), kIni) << w.nombre;
        EXPECT_EQ(archivos(disco.ruta()), QStringList({".relleno", "KORDA.INI"})) << w.nombre;
    }
    // With room again the same write goes through.
    disco.vacia();
    ASSERT_TRUE(profile::writeString(ini, "Options", "SystemDB", "D:\\KORDA.MDW"));
    EXPECT_EQ(profile::readString(ini, "Options", "SystemDB"), QStringLiteral("D:\\KORDA.MDW"));
    EXPECT_EQ(profile::readString(ini, "Database", "Password"),
              QStringLiteral("clave-de-prueba-123"));
}

// The same failure on any machine: the new data goes to /dev/full.
TEST(SafeFile, FailingDeviceKeepsTheOldFile)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    ASSERT_TRUE(escribe(ini, kIni));
    DispositivoLleno lleno;
    for (const Escritor &w : kEscritores) {
        QString error;
        EXPECT_FALSE(w.escribe(ini, &error)) << w.nombre;
        EXPECT_EQ(error, QStringLiteral("no queda espacio en el disco")) << w.nombre;
        EXPECT_EQ(lee(ini), kIni) << w.nombre;
    }
    // A small write that the device only refuses at the end is caught too.
    SafeFile f(ini);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.write("x", 1), -1);
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(lee(ini), kIni);
    EXPECT_EQ(archivos(dir.path()), QStringList({"KORDA.INI"}));

    // Writes held in memory fail at the latest when the file is finished,
    // with the device's reason, and the old file stays.
    SafeFile enBloques(ini);
    enBloques.setBuffered(true);
    ASSERT_TRUE(enBloques.open());
    enBloques.write("x", 1);
    EXPECT_FALSE(enBloques.commit());
    EXPECT_EQ(enBloques.errorString(), QStringLiteral("no queda espacio en el disco"));
    EXPECT_EQ(lee(ini), kIni);
    EXPECT_EQ(archivos(dir.path()), QStringList({"KORDA.INI"}));
}

// Many short writes held in memory reach the file whole, in their order.
TEST(SafeFile, ABufferedFileIsWrittenWhole)
{
    QTemporaryDir dir;
    const QString nombre = dir.filePath(QStringLiteral("00000001.PRN"));
    QByteArray esperado;
    SafeFile f(nombre);
    f.setBuffered(true);
    ASSERT_TRUE(f.open());
    for (int i = 0; i < 20000; ++i) {
        const QByteArray linea = QByteArray::number(i) + "|linea\r\n";
        esperado += linea;
        ASSERT_EQ(f.write(linea), linea.size());
    }
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(lee(nombre), esperado);
    EXPECT_EQ(archivos(dir.path()), QStringList({"00000001.PRN"}));
}

// A link planted at the name is replaced itself; the file it points to (or
// the nothing it points to) is never written.
TEST(SafeFile, ReplacesALinkAtTheNameNeverItsTarget)
{
    QTemporaryDir dir;
    const QString victima = dir.filePath(QStringLiteral("victima"));
    ASSERT_TRUE(escribe(victima, "no tocar"));
    struct Caso
    {
        const char *nombre;
        QString destino;
    } casos[] = {{"to a file", victima}, {"dangling", dir.filePath(QStringLiteral("no-existe"))}};
    for (const Caso &c : casos) {
        const QString nombre = dir.filePath(QStringLiteral("salida.txt"));
        QFile::remove(nombre);
        ASSERT_TRUE(QFile::link(c.destino, nombre)) << c.nombre;
        ASSERT_TRUE(safefile::write(nombre, "nuevo")) << c.nombre;
        EXPECT_FALSE(QFileInfo(nombre).isSymLink()) << c.nombre;
        EXPECT_EQ(lee(nombre), QByteArray("nuevo")) << c.nombre;
        EXPECT_EQ(lee(victima), QByteArray("no tocar")) << c.nombre;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no-existe")))) << c.nombre;
    }
}

// Only a file gives way: a folder at the name is refused and stays; a file
// replaced keeps its permissions; a write never committed leaves nothing.
TEST(SafeFile, RefusesWhatIsNotAFileKeepsModeAndDropsUnfinishedWrites)
{
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkdir(carpeta));
    QString error;
    EXPECT_FALSE(safefile::write(carpeta, "x", &error));
    EXPECT_EQ(error, QStringLiteral("es una carpeta"));
    EXPECT_TRUE(QFileInfo(carpeta).isDir());

    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    ASSERT_TRUE(escribe(ini, kIni));
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0640), 0);
    ASSERT_TRUE(safefile::write(ini, "[Options]\r\n"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    {
        SafeFile f(ini);
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.write("a medias"), 8);
    }
    EXPECT_EQ(lee(ini), QByteArray("[Options]\r\n"));
    EXPECT_EQ(archivos(dir.path()), QStringList({"KORDA.INI"}));
}
