// Replacing files without losing them: a full disk, links planted at the name,
// names that are never replaced; the clean-up of new files that killed
// writers left, and that clean-up racing writes.
#include "platform/profile.h"
#include "platform/safefile.h"
#include "tests/support/ArchivosAjenos.h"
#include "tests/support/DiscoLleno.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <iostream>
#include <limits>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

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

// Many short writes held in memory reach the file whole, in their order, and
// so do blocks larger than what is held among them.
TEST(SafeFile, ABufferedFileIsWrittenWhole)
{
    QTemporaryDir dir;
    const QString nombre = dir.filePath(QStringLiteral("00000001.PRN"));
    QByteArray esperado;
    SafeFile f(nombre);
    f.setBuffered(true);
    ASSERT_TRUE(f.open());
    for (int i = 0; i < 20000; ++i) {
        const QByteArray linea = i % 5000 == 4999 ? QByteArray(70000, char('a' + i / 5000))
                                                  : QByteArray::number(i) + "|linea\r\n";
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

// A new file takes a name only where nothing stands: a file, or a link even
// dangling, keeps the name and is never written through; the new file waits
// for another name.
TEST(SafeFile, ANewNameIsNeverTakenFromAnything)
{
    QTemporaryDir dir;
    const QString ocupado = dir.filePath(QStringLiteral("00000001.PRN"));
    const QString enlace = dir.filePath(QStringLiteral("00000002.PRN"));
    const QString libre = dir.filePath(QStringLiteral("00000003.PRN"));
    ASSERT_TRUE(escribe(ocupado, "ajeno"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("no-existe")), enlace));
    SafeFile f(ocupado);
    ASSERT_TRUE(f.open());
    ASSERT_EQ(f.write("propio"), 6);
    for (const QString &nombre : {ocupado, enlace}) {
        EXPECT_FALSE(f.commitNew(nombre)) << nombre.toStdString();
        EXPECT_TRUE(f.nameWasTaken());
    }
    ASSERT_TRUE(f.commitNew(libre));
    EXPECT_EQ(f.fileName(), libre);
    EXPECT_EQ(lee(ocupado), QByteArray("ajeno"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no-existe"))));
    EXPECT_EQ(lee(libre), QByteArray("propio"));
    EXPECT_EQ(archivos(dir.path()), QStringList({"00000001.PRN", "00000002.PRN", "00000003.PRN"}));
    // Taken away again, it goes only while the name still holds it.
    f.withdraw();
    EXPECT_FALSE(safefile::nameTaken(libre));
}

// Where the rename that never replaces is missing, a second link takes the
// name; where hard links are missing too, nothing is named: the name was once
// claimed by an empty file first and then renamed over, so a file put there
// in between was replaced.  Nothing at the name is ever replaced, and no new
// file is left beside it.
TEST(SafeFile, WithoutTheNoReplaceCallsANewNameReplacesNothing)
{
    struct Caso
    {
        int sinLlamadas;
        bool libre; // nothing at the name before
        bool tomado;
    };
    const Caso casos[] = {{1, true, true}, {1, false, false}, {2, true, false}, {2, false, false}};
    const auto restaura = qScopeGuard([] { SafeFile::setWithoutNoReplaceForTests(0); });
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.sinLlamadas << (c.libre ? " free" : " taken"));
        QTemporaryDir dir;
        const QString nombre = dir.filePath(QStringLiteral("00000001.pdf"));
        if (!c.libre)
            ASSERT_TRUE(escribe(nombre, "ajeno"));
        SafeFile::setWithoutNoReplaceForTests(c.sinLlamadas);
        SafeFile f(dir.filePath(QStringLiteral("primero.pdf")));
        ASSERT_TRUE(f.open());
        ASSERT_EQ(f.write("propio"), 6);
        EXPECT_EQ(f.commitNew(nombre), c.tomado);
        EXPECT_EQ(f.nameWasTaken(), !c.libre && c.sinLlamadas == 1);
        if (c.sinLlamadas == 2)
            EXPECT_EQ(f.errorString(),
                      QStringLiteral("el sistema de archivos no permite dar un nombre sin "
                                     "reemplazar lo que haya en él"));
        f.cancelWriting();
        EXPECT_EQ(lee(nombre),
                  c.tomado ? QByteArray("propio")
                           : (c.libre ? QByteArray("<no file>") : QByteArray("ajeno")));
        EXPECT_EQ(archivos(dir.path()),
                  c.libre && !c.tomado ? QStringList() : QStringList{"00000001.pdf"});
    }
}

// The clean-up takes only the new files of its own targets, of their exact
// shape, that a writer left before this program started and nobody holds:
// one start used to remove users' files that merely looked alike, another
// user's file and a file another program held under a POSIX lock.
TEST(SafeFile, CleanUpTakesOnlyOwnNewFilesThatNobodyHolds)
{
    QTemporaryDir dir;
    const QString victima = dir.filePath(QStringLiteral("victima"));
    ASSERT_TRUE(escribe(victima, "no tocar"));
    using ajenos::Bloqueo;
    struct Caso
    {
        const char *nombre;
        QString archivo;
        bool quitado;
        std::function<bool(const QString &)> prepara; // the file at its path
    };
    auto archivo = [](const QString &ruta) { return escribe(ruta, "parcial"); };
    std::vector<std::unique_ptr<Bloqueo>> bloqueos;
    auto bloqueado = [&](Bloqueo::Tipo tipo) {
        return [&bloqueos, &archivo, tipo](const QString &ruta) {
            if (!archivo(ruta))
                return false;
            bloqueos.push_back(std::make_unique<Bloqueo>(ruta, tipo));
            return bloqueos.back()->tomado();
        };
    };
    SafeFile enCurso(dir.filePath(QStringLiteral("KORDA.INI")));
    const Caso casos[] = {
        {"own, left by a killed writer", ajenos::nuevoDe("KORDA.INI"), true, archivo},
        {"own, newer than this start", ajenos::nuevoDe("KORDA.INI"), false, archivo},
        {"another program's shape", ".KORDA.INI.a1b2.tmp", false, archivo},
        {"a user's notes", ".notas.1.tmp", false, archivo},
        {"a user's document", ".Informe final.docx.a1b2.tmp", false, archivo},
        {"another target", ajenos::nuevoDe("OTRO.INI"), false, archivo},
        {"a second name of a file",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         [&](const QString &r) {
             return ::link(QFile::encodeName(victima), QFile::encodeName(r)) == 0;
         }},
        {"a link",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         [&](const QString &r) { return QFile::link(victima, r); }},
        {"a folder",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         [](const QString &r) { return QDir().mkdir(r); }},
        {"flock of another process",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         bloqueado(Bloqueo::Tipo::Flock)},
        {"POSIX write lock of another process",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         bloqueado(Bloqueo::Tipo::EscrituraPosix)},
        {"POSIX read lock of another process",
         ajenos::nuevoDe("KORDA.INI"),
         false,
         bloqueado(Bloqueo::Tipo::LecturaPosix)},
        {"a write still going",
         QString(),
         false,
         [&](const QString &) { return enCurso.open() && enCurso.write("en curso") == 8; }},
    };
    QStringList rutas;
    for (const Caso &c : casos) {
        QString ruta = c.archivo.isEmpty() ? QString() : dir.filePath(c.archivo);
        ASSERT_TRUE(c.prepara(ruta)) << c.nombre;
        if (ruta.isEmpty())
            ruta = enCurso.writtenFileName();
        if (qstrcmp(c.nombre, "own, newer than this start") != 0)
            ASSERT_TRUE(ajenos::envejece(ruta)) << c.nombre;
        rutas << ruta;
    }
    // Another user's file of the exact shape, where this user may make one.
    const QString deOtro = dir.filePath(ajenos::nuevoDe("KORDA.INI"));
    ASSERT_TRUE(archivo(deOtro));
    ASSERT_TRUE(ajenos::envejece(deOtro));
    const bool otroUsuario = ::chown(QFile::encodeName(deOtro).constData(), 65534, 65534) == 0;

    EXPECT_EQ(safefile::removeStale(dir.path(), safefile::newFilePattern({"KORDA\\.INI"})), 1);
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(QFileInfo::exists(rutas.at(int(i))) || QFileInfo(rutas.at(int(i))).isSymLink(),
                  !casos[i].quitado)
            << casos[i].nombre;
    if (otroUsuario)
        EXPECT_TRUE(QFileInfo::exists(deOtro));
    EXPECT_EQ(lee(victima), QByteArray("no tocar"));
    ASSERT_TRUE(enCurso.commit());
    EXPECT_EQ(lee(dir.filePath(QStringLiteral("KORDA.INI"))), QByteArray("en curso"));
}

// Without O_TMPFILE a new file has its name a moment before its lock, and a
// clean-up running then took it: measured on a slow file system, 20 of 20,000
// writes failed.  Here clean-ups sweep the folder one after another without
// pause, each as a program starting at that moment, while one writer saves
// over and over (on tmpfs where there is one: thousands of writes a second),
// the moment before the lock stretched by a yield.  A new file taken in that
// moment makes the writer start over under a fresh name: no write fails, and
// the last one stands.
TEST(SafeFile, CleanUpRacingWritesWithoutTmpfileFailsNoWrite)
{
    const QString raiz = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QTemporaryDir dir(raiz + QStringLiteral("/carrera-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("KORDA.INI"));
    const QRegularExpression patron = safefile::newFilePattern({"KORDA\\.INI"});
    SafeFile::setWithoutTmpfileForTests(true, [] { std::this_thread::yield(); });
    std::atomic<bool> fin{false};
    std::atomic<int> tomados{0};
    std::thread limpieza([&] {
        using namespace std::chrono;
        while (!fin) {
            const qint64 inicio
                = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
            tomados += safefile::removeStale(dir.path(), patron, inicio);
        }
    });
    int escrituras = 0;
    QStringList fallos;
    QByteArray ultimo;
    // Two seconds, or up to five until the clean-ups have met the moment
    // before the lock a few times.
    const auto desde = std::chrono::steady_clock::now();
    for (auto pasado = std::chrono::seconds(0);
         pasado < std::chrono::seconds(2) || (tomados < 20 && pasado < std::chrono::seconds(5));
         pasado = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now()
                                                                   - desde)) {
        ultimo = "[Options]\r\nSysUser=" + QByteArray::number(escrituras++) + "\r\n";
        QString error;
        if (!safefile::write(ini, ultimo, &error))
            fallos << error;
    }
    fin = true;
    limpieza.join();
    SafeFile::setWithoutTmpfileForTests(false);
    RecordProperty("writes", escrituras);
    RecordProperty("new_files_taken_before_their_lock", tomados.load());
    std::cout << escrituras << " writes, " << tomados.load()
              << " new files taken by a clean-up before their lock, " << fallos.size()
              << " writes failed\n";
    EXPECT_TRUE(fallos.isEmpty()) << fallos.size() << " of " << escrituras
                                  << " failed: " << fallos.value(0).toStdString();
    // The race was met, or the test showed nothing.
    EXPECT_GT(tomados.load(), 0);
    EXPECT_EQ(lee(ini), ultimo);
    EXPECT_EQ(archivos(dir.path()), QStringList({"KORDA.INI"}));
}
