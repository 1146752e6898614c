#pragma once
// Runs a check that must never wait on a fifo, without letting a regression
// hang the test program: when the check is still running after the time
// allowed, a guard opens the fifo's other end, so that an open or a read
// blocked on it returns, and the check is reported as having waited.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sin_esperar {

// Makes a fifo at a local path (whatever stood there is removed first).
inline bool creaFifo(const QString &ruta)
{
    QFile::remove(ruta);
    return ::mkfifo(QFile::encodeName(ruta).constData(), 0644) == 0;
}

// Runs check; true when it ended by itself within the time allowed.
inline bool terminaSolo(const QString &fifo,
                        const std::function<void()> &check,
                        std::chrono::milliseconds limite = std::chrono::seconds(5))
{
    std::atomic<bool> hecho{false};
    std::atomic<bool> espero{false};
    const QByteArray nombre = QFile::encodeName(fifo);
    std::thread guardia([&] {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (!hecho && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (hecho)
            return;
        espero = true;
        // Either end may be the one waited on: a reader waits for a writer to
        // open, a writer for a reader.
        while (!hecho) {
            for (int modo : {O_WRONLY, O_RDONLY}) {
                const int fd = ::open(nombre.constData(), modo | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    check();
    hecho = true;
    guardia.join();
    return !espero;
}

} // namespace sin_esperar
