#pragma once
// Full disks for tests.  DiscoLleno mounts a small tmpfs (the test runs as
// root where mount is permitted; elsewhere montado() is false and the test
// skips) and fills it to the last byte, so every further write fails for lack
// of space.  DispositivoLleno sends the new data of every SafeFile to
// /dev/full, so the same failure path is tested on any machine.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

class DiscoLleno
{
public:
    // A tmpfs of kilobytes KiB at a fresh folder.
    explicit DiscoLleno(int kilobytes = 64);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno &) = delete;
    DiscoLleno &operator=(const DiscoLleno &) = delete;

    bool montado() const { return m_montado; }
    QString ruta() const { return m_dir.path(); }
    // Writes a filler file until no byte more fits (only on the small disk:
    // when it is not mounted, nothing).
    void llena();
    // Removes the filler: the disk has room again.
    void vacia();

private:
    QTemporaryDir m_dir;
    bool m_montado = false;
};

class DispositivoLleno
{
public:
    DispositivoLleno();
    ~DispositivoLleno();
    DispositivoLleno(const DispositivoLleno &) = delete;
    DispositivoLleno &operator=(const DispositivoLleno &) = delete;
};

// Whole files as bytes, for the checks that the old data stayed.
inline bool escribe(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray lee(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}
