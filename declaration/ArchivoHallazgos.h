#pragma once
// The findings file of the consistency check, Mens.txt in the family folder:
// Windows-1252 text, one finding a line, every line ending in CR LF, with no
// header, count or date.  A check without findings leaves an empty file.  An
// earlier file of the same name is replaced, name and all (a link planted at
// the name is never followed), only once the new file is written whole: a
// check that cannot finish its file leaves the earlier one as it was.

#include "platform/safefile.h"

#include <QString>

#include <memory>

class ArchivoHallazgos
{
public:
    ArchivoHallazgos() = default;
    ~ArchivoHallazgos();
    ArchivoHallazgos(const ArchivoHallazgos &) = delete;
    ArchivoHallazgos &operator=(const ArchivoHallazgos &) = delete;

    // The file's name in the family folder.
    static QString Nombre() { return QStringLiteral("Mens.txt"); }

    // Starts the new file at a path written the system's way ("\"
    // separators).  False, with Error() set, when it cannot be created.
    bool Crea(const QString &rutaSistema);
    bool Abierto() const { return m_archivo && m_archivo->isOpen(); }
    // Writes one line and its CR LF.  A line that cannot be written is
    // remembered and reported by Cierra().
    void Escribe(const QString &linea);
    // Ends the file and puts it in place of the earlier one; false, with
    // Error() set (and the earlier file left), when some line could not be
    // written or the file could not be ended cleanly.
    bool Cierra();
    QString Error() const { return m_error; }

private:
    std::unique_ptr<SafeFile> m_archivo;
    QString m_error;
    bool m_fallo = false;
};
