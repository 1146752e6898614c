// Files read without waiting on what stands at their name, and the locked new
// files of the safe writes with the removal of those a killed writer left.
#include "platform/safefile.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

constexpr int kIntentos = 100;

} // namespace

namespace {

// Opens a regular file for reading without blocking on a fifo or a device:
// what stands at the name is looked at first, and once more through the
// descriptor.  The descriptor, or -1 with *errnum set.
int abreRegular(const QString &path, int *errnum, struct stat *st)
{
    const QByteArray nombre = QFile::encodeName(path);
    if (::stat(nombre.constData(), st) != 0) {
        *errnum = errno;
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        *errnum = S_ISDIR(st->st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *errnum = errno;
        return -1;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        *errnum = S_ISDIR(st->st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

int readRegular(const QString &path, QByteArray *data, qint64 maxBytes)
{
    data->clear();
    int errnum = 0;
    struct stat st;
    const int fd = abreRegular(path, &errnum, &st);
    if (fd < 0)
        return errnum;
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        ::close(fd);
        return EFBIG;
    }
    // The file may grow while it is read: the bound holds for what is read.
    const qint64 tope = maxBytes >= 0 ? maxBytes + 1 : std::numeric_limits<qint64>::max();
    char bloque[65536];
    while (data->size() < tope) {
        const ssize_t n = ::read(fd,
                                 bloque,
                                 size_t(qMin<qint64>(sizeof bloque, tope - data->size())));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            errnum = errno;
            break;
        }
        if (n == 0)
            break;
        data->append(bloque, n);
    }
    ::close(fd);
    if (errnum == 0 && maxBytes >= 0 && data->size() > maxBytes)
        errnum = EFBIG;
    if (errnum != 0)
        data->clear();
    return errnum;
}

QString unreadable(const QString &path)
{
    int errnum = 0;
    struct stat st;
    const int fd = abreRegular(path, &errnum, &st);
    if (fd < 0)
        return reason(errnum);
    char byte;
    const int err = ::read(fd, &byte, 1) < 0 ? errno : 0;
    ::close(fd);
    return err ? reason(err) : QString();
}

int createLocked(const QString &folder,
                 const std::function<QString()> &proposeName,
                 QString *path,
                 int *errnum)
{
    const QByteArray carpeta = QFile::encodeName(folder);
    // Where the file system allows it, the file is made nameless, locked,
    // and only then given its name: no other process ever sees it unlocked.
    int fd = ::open(carpeta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX);
        const QByteArray propio = "/proc/self/fd/" + QByteArray::number(fd);
        for (int intento = 0; intento < kIntentos; ++intento) {
            const QString nombre = folder + QLatin1Char('/') + proposeName();
            if (::linkat(AT_FDCWD,
                         propio.constData(),
                         AT_FDCWD,
                         QFile::encodeName(nombre).constData(),
                         AT_SYMLINK_FOLLOW)
                == 0) {
                *path = nombre;
                return fd;
            }
            if (errno != EEXIST)
                break;
        }
        // No /proc, or no name free: the plain way below says why.
        ::close(fd);
    }
    for (int intento = 0;; ++intento) {
        const QString nombre = folder + QLatin1Char('/') + proposeName();
        // O_EXCL: a fresh file of our own, never a link or another's file.
        fd = ::open(QFile::encodeName(nombre).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            *path = nombre;
            return fd;
        }
        if (errno != EEXIST || intento + 1 >= kIntentos) {
            *errnum = errno;
            return -1;
        }
    }
}

int removeStale(const QString &folder, const QRegularExpression &pattern)
{
    int quitados = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!pattern.match(it.fileName()).hasMatch())
            continue;
        const QByteArray nombre = QFile::encodeName(it.filePath());
        struct stat antes, abierto, ahora;
        if (::lstat(nombre.constData(), &antes) != 0 || !S_ISREG(antes.st_mode))
            continue;
        const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Only the file looked at, and only while no writer holds it; the
        // name is checked once more, since a writer may have just given it
        // the target's name.
        if (::fstat(fd, &abierto) == 0 && abierto.st_dev == antes.st_dev
            && abierto.st_ino == antes.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(nombre.constData(), &ahora) == 0 && ahora.st_dev == abierto.st_dev
            && ahora.st_ino == abierto.st_ino && ::unlink(nombre.constData()) == 0)
            ++quitados;
        ::close(fd);
    }
    return quitados;
}

const QRegularExpression &newFilePattern()
{
    static const QRegularExpression patron(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..+\\.[0-9a-z]+\\.tmp")));
    return patron;
}

} // namespace safefile
