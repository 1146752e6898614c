#pragma once
// The tax office's delivery of a taxpayer's personalised data, which lies
// outside the system: a zip archive, named as the import dialog looks for it,
// holding the eleven text files (Windows-1252, CRLF line ends).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vuk {

// Writes a zip archive holding the entries (name in the archive, content).
bool escribeZip(const QString &ruta,
                const QList<QPair<QString, QByteArray>> &entradas,
                QString *error = nullptr);

// The text of one file: each line followed by CR LF, in Windows-1252.
QByteArray textoArchivo(const QStringList &lineas);

// A record line: each field closed by "|".
QString lineaRegistro(const QStringList &campos);

// Writes the archive of the RUC into the local folder: lineas[k - 1] are the
// lines of file k (missing entries are empty files).  Returns the archive's
// path, or an empty text with error set.
QString escribeArchivoPersonalizado(const QString &carpeta,
                                    const QString &ruc,
                                    const QList<QStringList> &lineas,
                                    QString *error = nullptr);

// Sample records of every kind for a taxpayer (the demo's archive).
QList<QStringList> datosPersonalizadosDeMuestra(const QString &ruc);

} // namespace vuk
