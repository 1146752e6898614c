#include "platform/safefile.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString g_deviceForTests;

// The size of the blocks a buffered file is written in.
constexpr qsizetype kBloque = 64 * 1024;

} // namespace

QString safefile::reason(int errnum)
{
    switch (errnum) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio en el disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("permiso denegado");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case EIO:
        return QStringLiteral("error de E/S en el dispositivo");
    case ENOENT:
        return QStringLiteral("no existe");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case EINVAL:
        return QStringLiteral("no es un archivo");
    case EFBIG:
        return QStringLiteral("es demasiado grande");
    case EEXIST:
        return QStringLiteral("el nombre ya está ocupado");
    }
    return qt_error_string(errnum);
}

SafeFile::SafeFile(const QString &target, QObject *parent)
    : QIODevice(parent)
    , m_target(target)
{}

SafeFile::~SafeFile()
{
    cancelWriting();
}

void SafeFile::setDeviceForTests(const QString &device)
{
    g_deviceForTests = device;
}

namespace {

// How far the tests take this file system's calls away (see
// SafeFile::setWithoutNoReplaceForTests).
int g_sinLlamadas = 0;

// Gives the file `de` the name `a` only where nothing stands at `a`: 0, EEXIST
// when something does, or the error.  The name is claimed and given in one
// step, by a rename that never replaces or else by a second link; a file
// system with neither gets EOPNOTSUPP, and nothing at `a` is ever replaced.
int renombraSinReemplazar(const QByteArray &de, const QByteArray &a)
{
    int err = EINVAL;
    if (g_sinLlamadas < 1) {
        if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        err = errno;
    }
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP)
        return err;
    err = EPERM;
    if (g_sinLlamadas < 2) {
        if (::link(de.constData(), a.constData()) == 0) {
            ::unlink(de.constData());
            return 0;
        }
        err = errno;
    }
    if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS)
        return EOPNOTSUPP;
    return err;
}

} // namespace

void SafeFile::setWithoutNoReplaceForTests(int level)
{
    g_sinLlamadas = level;
}

bool SafeFile::fail(int errnum)
{
    m_failed = true;
    setErrorString(safefile::reason(errnum));
    return false;
}

void SafeFile::closeDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void SafeFile::releaseLock()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

bool SafeFile::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0) {
        setErrorString(QStringLiteral("El archivo ya está abierto"));
        return false;
    }
    if ((mode & ReadWrite) != WriteOnly || (mode & (Append | ExistingOnly))) {
        setErrorString(QStringLiteral("Modo de apertura no válido"));
        return false;
    }
    m_failed = false;
    m_nombreOcupado = false;
    m_dev = 0;
    m_ino = 0;
    m_pending.clear();
    m_finished = false;
    m_temp.clear();
    if (!g_deviceForTests.isEmpty()) {
        m_fd = ::open(QFile::encodeName(g_deviceForTests).constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            return fail(errno);
    } else {
        // Only a file (or a link, which is replaced itself) gives way to the
        // new one: never a folder, a device or a pipe.
        struct stat actual;
        if (!m_paraNombreNuevo && ::lstat(QFile::encodeName(m_target).constData(), &actual) == 0
            && !S_ISREG(actual.st_mode) && !S_ISLNK(actual.st_mode))
            return fail(S_ISDIR(actual.st_mode) ? EISDIR : EINVAL);
        const QFileInfo info(m_target);
        const QString prefijo = QStringLiteral(".") + info.fileName() + QLatin1Char('.');
        int errnum = 0;
        m_fd = safefile::createLocked(
            info.absolutePath(),
            [&prefijo] { return prefijo + safefile::randomPart() + QStringLiteral(".tmp"); },
            &m_temp,
            &errnum);
        if (m_fd < 0)
            return fail(errnum);
        struct stat propio;
        if (::fstat(m_fd, &propio) == 0) {
            m_dev = propio.st_dev;
            m_ino = propio.st_ino;
        }
        // A copy of the descriptor keeps the lock after finish() closes it.
        m_lockFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        // The new file keeps the permissions of the one it replaces.
        struct stat st;
        if (!m_paraNombreNuevo && ::lstat(QFile::encodeName(m_target).constData(), &st) == 0
            && S_ISREG(st.st_mode))
            ::fchmod(m_fd, st.st_mode & 07777);
    }
    QIODevice::open(mode | Unbuffered);
    return true;
}

bool SafeFile::writeAll(const char *data, qint64 len)
{
    qint64 hecho = 0;
    while (hecho < len) {
        const ssize_t n = ::write(m_fd, data + hecho, size_t(len - hecho));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        hecho += n;
    }
    return true;
}

bool SafeFile::flushPending()
{
    const bool ok = m_pending.isEmpty() || writeAll(m_pending.constData(), m_pending.size());
    m_pending.resize(0); // keeps its memory for the next block
    return ok;
}

qint64 SafeFile::writeData(const char *data, qint64 len)
{
    if (m_failed || m_fd < 0)
        return -1;
    // A block as large as the buffer's goes to the file as it is, once what
    // is buffered before it has gone.
    if (!m_buffered || len >= kBloque) {
        if (!flushPending() || !writeAll(data, len))
            return -1;
        return len;
    }
    m_pending.append(data, len);
    if (m_pending.size() >= kBloque && !flushPending())
        return -1;
    return len;
}

bool SafeFile::finish()
{
    if (m_finished)
        return !m_failed;
    if (m_fd < 0 || m_failed) {
        if (!m_failed)
            setErrorString(QStringLiteral("El archivo no está abierto"));
        m_failed = true;
        return false;
    }
    if (flushPending() && g_deviceForTests.isEmpty() && ::fsync(m_fd) != 0)
        fail(errno);
    if (::close(m_fd) != 0 && !m_failed)
        fail(errno);
    m_fd = -1;
    m_finished = true;
    return !m_failed;
}

bool SafeFile::commit()
{
    if (!finish()) {
        cancelWriting();
        return false;
    }
    if (m_temp.isEmpty()) { // a test device: nothing to rename
        QIODevice::close();
        return true;
    }
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData())
        != 0) {
        fail(errno);
        cancelWriting();
        return false;
    }
    enPlaza();
    return true;
}

void SafeFile::enPlaza()
{
    m_temp.clear();
    releaseLock();
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    QIODevice::close();
}

bool SafeFile::commitNew(const QString &name)
{
    m_nombreOcupado = false;
    if (!finish()) {
        cancelWriting();
        return false;
    }
    if (m_temp.isEmpty()) { // a test device: nothing to rename
        m_target = name;
        QIODevice::close();
        return true;
    }
    const int err = renombraSinReemplazar(QFile::encodeName(m_temp), QFile::encodeName(name));
    if (err == EEXIST) {
        m_nombreOcupado = true;
        setErrorString(safefile::reason(err));
        return false;
    }
    if (err != 0) {
        fail(err);
        if (err == EOPNOTSUPP)
            setErrorString(QStringLiteral("el sistema de archivos no permite dar un nombre "
                                          "sin reemplazar lo que haya en él"));
        cancelWriting();
        return false;
    }
    m_target = name;
    enPlaza();
    return true;
}

void SafeFile::withdraw()
{
    const QByteArray nombre = QFile::encodeName(m_target);
    struct stat st;
    if (m_ino != 0 && ::lstat(nombre.constData(), &st) == 0 && st.st_dev == m_dev
        && st.st_ino == m_ino)
        ::unlink(nombre.constData());
}

void SafeFile::cancelWriting()
{
    m_pending.clear();
    closeDescriptor();
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
    m_temp.clear();
    releaseLock(); // only once the name is gone
    if (isOpen())
        QIODevice::close();
}

namespace safefile {

bool write(const QString &target, const QByteArray &data, QString *error)
{
    SafeFile f(target);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

QString reason(const QFileDevice &file)
{
    const QString texto = file.errorString();
    for (int errnum : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EIO, ENOENT, EISDIR})
        if (texto == qt_error_string(errnum))
            return reason(errnum);
    return texto;
}

bool nameTaken(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace safefile
