#pragma once
// The findings file of the consistency check, Mens.txt in the family folder:
// Windows-1252 text, one finding a line, every line ending in CR LF, with no
// header, count or date.  A check without findings leaves an empty file.  An
// earlier file of the same name is replaced when the check creates it.

#include <QFile>
#include <QString>

class ArchivoHallazgos {
public:
    ArchivoHallazgos() = default;
    ~ArchivoHallazgos();
    ArchivoHallazgos(const ArchivoHallazgos &) = delete;
    ArchivoHallazgos &operator=(const ArchivoHallazgos &) = delete;

    // The file's name in the family folder.
    static QString Nombre() { return QStringLiteral("Mens.txt"); }

    // Creates the file (emptying an earlier one) at a path written the
    // system's way ("\" separators).  False, with Error() set, when it cannot
    // be created.
    bool Crea(const QString &rutaSistema);
    // Writes one line and its CR LF.  A line that cannot be written is
    // remembered and reported by Cierra().
    void Escribe(const QString &linea);
    // Closes the file; false, with Error() set, when some line could not be
    // written or the file could not be closed cleanly.
    bool Cierra();
    QString Error() const { return m_error; }

private:
    QFile m_archivo;
    QString m_error;
    bool m_fallo = false;
};
