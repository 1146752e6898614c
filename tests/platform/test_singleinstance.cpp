// One copy per database: the lock beside the database file, seen by every
// process and every user, and gone with a copy that was killed.
#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kClave = QStringLiteral("mirdal-0762");

// A child process that takes the lock, says so through a pipe and waits to
// be killed.  Returns its pid, or -1 when it could not take the lock.
pid_t copiaQueEspera(const QString &base)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        SingleInstance copia(kClave);
        const char r = copia.acquire(base) == SingleInstance::Result::Acquired ? 'y' : 'n';
        (void) !::write(tubo[1], &r, 1);
        for (;;)
            ::pause();
    }
    ::close(tubo[1]);
    char r = 'n';
    const bool leido = ::read(tubo[0], &r, 1) == 1;
    ::close(tubo[0]);
    if (!leido || r != 'y') {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

} // namespace

// A copy killed with SIGKILL (no clean-up at all) leaves its lock file, and
// the next start takes the database all the same.
TEST(SingleInstance, KilledCopyDoesNotBlockTheNextStart)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("VUKDATOS.MDB"));
    QFile(base).open(QIODevice::WriteOnly);
    const pid_t otra = copiaQueEspera(base);
    ASSERT_GT(otra, 0);
    SingleInstance segunda(kClave);
    EXPECT_EQ(segunda.acquire(base), SingleInstance::Result::Running);
    ASSERT_EQ(::kill(otra, SIGKILL), 0);
    ASSERT_EQ(::waitpid(otra, nullptr, 0), otra);
    EXPECT_TRUE(QFile::exists(segunda.lockPath()));
    EXPECT_EQ(segunda.acquire(base), SingleInstance::Result::Acquired);
    // The database reached through a link shares the lock.
    const QString enlace = dir.filePath(QStringLiteral("OTRO.MDB"));
    ASSERT_TRUE(QFile::link(base, enlace));
    SingleInstance tercera(kClave);
    EXPECT_EQ(tercera.acquire(enlace), SingleInstance::Result::Running);
}

// A copy started by another user is held up by the same lock.
TEST(SingleInstance, AnotherUserSeesTheLock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching users needs root";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString base = dir.filePath(QStringLiteral("VUKDATOS.MDB"));
    QFile(base).open(QIODevice::WriteOnly);
    SingleInstance primera(kClave);
    ASSERT_EQ(primera.acquire(base), SingleInstance::Result::Acquired);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        SingleInstance otra(kClave);
        const SingleInstance::Result r = otra.acquire(base);
        ::_exit(r == SingleInstance::Result::Running    ? 0
                : r == SingleInstance::Result::Acquired ? 1
                                                        : 2);
    }
    int estado = -1;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0)
        << "1: the other user took the lock, 2: could not open it, 3: no such user";
}
