#include "platform/singleinstance.h"

#include "platform/safefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

SingleInstance::SingleInstance(const QString &key)
    : m_key(key)
{}

SingleInstance::~SingleInstance()
{
    release();
}

SingleInstance::Result SingleInstance::acquire(const QString &databaseFile)
{
    release();
    m_error.clear();
    const QString canonica = QFileInfo(databaseFile).canonicalFilePath();
    m_path = (canonica.isEmpty() ? databaseFile : canonica) + QLatin1Char('.') + m_key
             + QStringLiteral(".lock");
    // Readable by every user (the lock needs no more); never through a link,
    // and never waiting on a fifo planted at the name: only a regular file
    // serves.
    m_fd = ::open(QFile::encodeName(m_path).constData(),
                  O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0666);
    if (m_fd < 0) {
        m_error = safefile::reason(errno);
        return Result::Failed;
    }
    struct stat st
    {};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        m_error = safefile::reason(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return Result::Failed;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int err = errno;
        ::close(m_fd);
        m_fd = -1;
        if (err == EWOULDBLOCK)
            return Result::Running;
        m_error = safefile::reason(err);
        return Result::Failed;
    }
    return Result::Acquired;
}

void SingleInstance::release()
{
    // The file stays: removing it could let a second copy lock a new file
    // while a third still waits on the old one.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
