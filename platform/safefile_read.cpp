// Files read without waiting on what stands at their name.
#include "platform/safefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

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

} // namespace safefile
