/*
 * Makes files look as the start-up clean-ups meet them. nuevoDe builds a temporary name beside a
 * destination. envejece moves a file's times back a day. Bloqueo forks a child that opens the
 * file, takes the lock, reports over a pipe whether it got it, and then sleeps. The destructor
 * kills and reaps that child, and the lock goes with it.
 */
#include "tests/support/ArchivosAjenos.h"

#include "platform/safefile.h"

#include <QFile>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ajenos {

QString nuevoDe(const QString &destino)
{
    return QLatin1Char('.') + destino + QLatin1Char('.') + safefile::randomPart()
           + QStringLiteral(".tmp");
}

bool envejece(const QString &ruta)
{
    timespec tiempos[2];
    ::clock_gettime(CLOCK_REALTIME, &tiempos[0]);
    // Both entries, access time first and modification time second, become now less 24 × 3600 =
    // 86400 seconds.
    tiempos[0].tv_sec -= 24 * 3600;
    tiempos[1] = tiempos[0];
    // Returns true only when utimensat returns 0. A link keeps its target's times untouched.
    return ::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), tiempos, AT_SYMLINK_NOFOLLOW)
           == 0;
}

Bloqueo::Bloqueo(const QString &ruta, Tipo tipo)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    int tubo[2];
    if (::pipe(tubo) != 0)
        return;
    // In the parent, m_pid is the child's id. When fork fails it is -1, and m_tomado stays false.
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only system calls from here: the child of a threaded program.
        ::close(tubo[0]);
        // A read lock only needs the file open for reading; the two write kinds open it for
        // reading and writing.
        const int fd = ::open(nombre.constData(), tipo == Tipo::LecturaPosix ? O_RDONLY : O_RDWR);
        bool ok = fd >= 0;
        if (ok && tipo == Tipo::Flock) {
            // LOCK_NB makes a lock already held elsewhere fail at once, so the parent reads 'n'
            // instead of waiting.
            ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        } else if (ok) {
            struct flock fl = {};
            fl.l_type = tipo == Tipo::LecturaPosix ? F_RDLCK : F_WRLCK;
            fl.l_whence = SEEK_SET;
            // The zeroed l_start and l_len cover the whole file, and F_SETLK fails rather than
            // waits.
            ok = ::fcntl(fd, F_SETLK, &fl) == 0;
        }
        const char listo = ok ? 'y' : 'n';
        if (::write(tubo[1], &listo, 1) != 1)
            ::_exit(1);
        // The child keeps the lock only while it lives, so it waits here until the destructor's
        // signal.
        for (;;)
            ::pause();
    }
    ::close(tubo[1]);
    char listo = 0;
    // The write end was closed here first, so a child that dies without writing makes read return
    // 0 rather than block, and m_tomado stays false.
    m_tomado = m_pid > 0 && ::read(tubo[0], &listo, 1) == 1 && listo == 'y';
    ::close(tubo[0]);
}

Bloqueo::~Bloqueo()
{
    // Reaping after SIGKILL means the child's locks are gone once the destructor returns.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

} // namespace ajenos
