/*
 * Mounts a size-limited tmpfs over a temporary folder, fills it with a single file until no write
 * succeeds, and detaches it on destruction. DispositivoLleno points SafeFile's device at /dev/full
 * for its own lifetime.
 */
#include "tests/support/DiscoLleno.h"

#include "platform/safefile.h"

#include <QFile>

#include <sys/mount.h>
#include <unistd.h>

namespace {
const QString kRelleno = QStringLiteral("/.relleno");
}

DiscoLleno::DiscoLleno(int kilobytes)
{
    // Without a folder nothing is mounted, and montado stays false.
    if (!m_dir.isValid())
        return;
    const QByteArray opciones = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    m_montado = ::mount("tmpfs",
                        QFile::encodeName(m_dir.path()).constData(),
                        "tmpfs",
                        0,
                        opciones.constData())
                == 0;
}

DiscoLleno::~DiscoLleno()
{
    // MNT_DETACH detaches the mount even while files on it are still open.
    if (m_montado)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void DiscoLleno::llena()
{
    if (!m_montado)
        return; // never the real disk
    QFile f(m_dir.path() + kRelleno);
    if (!f.open(QIODevice::Append | QIODevice::Unbuffered))
        return;
    // Whole 4 KiB blocks are written first, then single bytes, until not one free byte is left.
    const QByteArray bloque(4096, 'x');
    while (f.write(bloque) > 0) {
    }
    // The last partial block, byte by byte.
    while (f.write("x", 1) == 1) {
    }
}

void DiscoLleno::vacia()
{
    QFile::remove(m_dir.path() + kRelleno);
}

DispositivoLleno::DispositivoLleno()
{
    SafeFile::setDeviceForTests(QStringLiteral("/dev/full"));
}

DispositivoLleno::~DispositivoLleno()
{
    SafeFile::setDeviceForTests(QString());
}
