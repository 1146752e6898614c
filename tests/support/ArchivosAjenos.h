#pragma once
// Files as the start-up clean-ups meet them: new files that a killed writer
// left some time ago, and files that another process holds locked.

#include <QString>

namespace ajenos {

// The name of a new file of the safe-write routine beside `destino` (a file
// name): "." destino "." twelve random letters or digits ".tmp".
QString nuevoDe(const QString &destino);

// Gives a file (a local path, not followed when it is a link) the times of a
// day ago, as a file left by a program killed before this one started.
bool envejece(const QString &ruta);

// A lock that another process holds on a file while this object lives.
class Bloqueo
{
public:
    enum class Tipo { Flock, EscrituraPosix, LecturaPosix };
    Bloqueo(const QString &ruta, Tipo tipo);
    ~Bloqueo();
    Bloqueo(const Bloqueo &) = delete;
    Bloqueo &operator=(const Bloqueo &) = delete;

    // The other process holds the lock.
    bool tomado() const { return m_tomado; }

private:
    int m_pid = -1;
    bool m_tomado = false;
};

} // namespace ajenos
