#pragma once
// Extraction of the personalised data archive into the work folder.  Only the
// expected file names are written, each under its own name in the folder,
// wherever the archive stores it (the entry's last path component, after a
// slash or a backslash): the folders and paths stored in the archive are neither
// recreated nor followed, and every other entry is passed over unread.  An
// expected file stored as a link is refused, as is an archive whose expected
// files exceed the caps.  Nothing is ever written outside the folder, and
// after a failure none of the expected names is left in it.

#include <QString>
#include <QStringList>

namespace personalizado {

struct LimitesDescompresion
{
    qint64 porEntrada = 64LL * 1024 * 1024; // bytes of one extracted file
    qint64 total = 256LL * 1024 * 1024;     // bytes of all extracted files
};

struct ResultadoDescompresion
{
    bool ok = false;
    QString motivo;       // why it failed (for the user, in Spanish)
    QStringList escritos; // local paths written
};

// Extracts the entries of `archivo` whose last path component is one of
// `nombres` into the local folder `carpeta`.  An archive that names one of
// them twice (under two paths, or as a folder too) is refused whole, with the
// reason a damaged archive gets.
ResultadoDescompresion Descomprime(const QString &archivo,
                                   const QString &carpeta,
                                   const QStringList &nombres,
                                   const LimitesDescompresion &limites = {});

// Removes the named files from the folder (links themselves, never what they
// point at); a file that cannot be removed is left.
void BorraArchivos(const QString &carpeta, const QStringList &nombres);

} // namespace personalizado
