// The locked new files of the safe writes, and the removal of those that a
// killed writer left behind.
#include "platform/safefile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

// Names tried before giving up: taken ones, and fresh files a clean-up took
// before they were locked.
constexpr int kIntentos = 100;

// The file system stamps files from the coarse clock: a file made after
// this program started is never stamped earlier than its start.
qint64 ahora()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

const qint64 g_inicio = ahora();

bool g_sinTmpfile = false;
std::function<void()> g_pausa;

qint64 marca(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool mismoArchivo(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void bloquea(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// The locked file is still the one at its name: a clean-up that took it
// before the lock removed it (no link left) or its name now holds another.
bool sigueEnSuNombre(int fd, const QByteArray &nombre)
{
    struct stat propio, actual;
    return ::fstat(fd, &propio) == 0 && propio.st_nlink > 0
           && ::lstat(nombre.constData(), &actual) == 0 && mismoArchivo(propio, actual);
}

// A nameless file, locked before it gets its name, so no clean-up ever sees
// it unlocked.  -1 when the file system cannot make one (or no name was free).
int creaSinNombre(const QString &folder, const std::function<QString()> &proposeName, QString *path)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_TMPFILE | O_WRONLY | O_CLOEXEC,
                          0666);
    if (fd < 0)
        return -1;
    bloquea(fd);
    const QByteArray propio = "/proc/self/fd/" + QByteArray::number(fd);
    for (int intento = 0; intento < kIntentos; ++intento) {
        const QString nombre = folder + QLatin1Char('/') + proposeName();
        const QByteArray local = QFile::encodeName(nombre);
        if (::linkat(AT_FDCWD, propio.constData(), AT_FDCWD, local.constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            *path = nombre;
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    ::close(fd);
    return -1;
}

// No record lock (POSIX or open-file) of anyone else on the file.  The
// clean-up's own read lock keeps a writer's lock out until it is done.
bool sinBloqueoDeRegistro(int fd)
{
    struct flock propio = {};
    propio.l_type = F_RDLCK;
    propio.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &propio) == 0) {
        struct flock otro = {};
        otro.l_type = F_WRLCK;
        otro.l_whence = SEEK_SET;
        return ::fcntl(fd, F_OFD_GETLK, &otro) == 0 && otro.l_type == F_UNLCK;
    }
    if (errno != EINVAL)
        return false; // another holds a write lock
    // A kernel without open-file locks: ask for the other processes' locks.
    struct flock otro = {};
    otro.l_type = F_WRLCK;
    otro.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &otro) == 0 && otro.l_type == F_UNLCK;
}

// Removes one file of the folder when it is a new file left behind: see
// removeStale().
bool quitaSiAbandonado(int carpeta, const char *nombre, qint64 olderThan)
{
    struct stat antes;
    if (::fstatat(carpeta, nombre, &antes, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(antes.st_mode)
        || antes.st_uid != ::geteuid() || antes.st_nlink != 1 || marca(antes) >= olderThan)
        return false;
    const int fd = ::openat(carpeta,
                            nombre,
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat abierto, ahora;
    const bool quitado = ::fstat(fd, &abierto) == 0 && mismoArchivo(abierto, antes)
                         && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sinBloqueoDeRegistro(fd)
                         && ::fstat(fd, &abierto) == 0 && abierto.st_nlink == 1
                         && ::fstatat(carpeta, nombre, &ahora, AT_SYMLINK_NOFOLLOW) == 0
                         && mismoArchivo(ahora, abierto) && ::unlinkat(carpeta, nombre, 0) == 0;
    ::close(fd); // the locks go with it
    return quitado;
}

} // namespace

int createLocked(const QString &folder,
                 const std::function<QString()> &proposeName,
                 QString *path,
                 int *errnum)
{
    if (!g_sinTmpfile) {
        const int fd = creaSinNombre(folder, proposeName, path);
        if (fd >= 0)
            return fd;
        // No O_TMPFILE here, no /proc, or no name free: the plain way below.
    }
    for (int intento = 0;; ++intento) {
        const QString nombre = folder + QLatin1Char('/') + proposeName();
        const QByteArray local = QFile::encodeName(nombre);
        // O_EXCL: a fresh file of our own, never a link or another's file.
        const int fd = ::open(local.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0666);
        if (fd >= 0) {
            if (g_pausa)
                g_pausa();
            bloquea(fd);
            if (sigueEnSuNombre(fd, local)) {
                *path = nombre;
                return fd;
            }
            // A clean-up took it before the lock: start over.
            ::close(fd);
            *errnum = EEXIST;
        } else if (errno != EEXIST) {
            *errnum = errno;
            return -1;
        } else {
            *errnum = EEXIST;
        }
        if (intento + 1 >= kIntentos)
            return -1;
    }
}

QString randomPart()
{
    constexpr quint64 kTope = 4738381338321616896ULL; // 36^12
    return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(kTope),
                                    12,
                                    36,
                                    QLatin1Char('0'));
}

QRegularExpression newFilePattern(const QStringList &targets)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.(?:") + targets.join(QLatin1Char('|'))
        + QStringLiteral(")\\.[0-9a-z]{12}\\.tmp")));
}

qint64 programStart()
{
    return g_inicio;
}

int removeStale(const QString &folder, const QRegularExpression &pattern, qint64 olderThan)
{
    // Every name is looked up inside the folder opened once, so a folder
    // swapped for another on the way is never walked into.
    const int carpeta = ::open(QFile::encodeName(folder).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0)
        return 0;
    const int lista = ::dup(carpeta);
    DIR *d = lista >= 0 ? ::fdopendir(lista) : nullptr;
    if (!d) {
        if (lista >= 0)
            ::close(lista);
        ::close(carpeta);
        return 0;
    }
    QList<QByteArray> candidatos;
    while (const dirent *e = ::readdir(d)) {
        if (pattern.match(QFile::decodeName(e->d_name)).hasMatch())
            candidatos << QByteArray(e->d_name);
    }
    ::closedir(d);
    int quitados = 0;
    for (const QByteArray &nombre : std::as_const(candidatos))
        quitados += quitaSiAbandonado(carpeta, nombre.constData(), olderThan) ? 1 : 0;
    ::close(carpeta);
    return quitados;
}

} // namespace safefile

void SafeFile::setWithoutTmpfileForTests(bool on, std::function<void()> pause)
{
    safefile::g_sinTmpfile = on;
    safefile::g_pausa = on ? std::move(pause) : std::function<void()>();
}
