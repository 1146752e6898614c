#pragma once
// The installer's input file env762.txt: one line per table of the form's
// submission list, thirteen fields each closed by "|" (field 0 unused, 1 to 3
// texts, 4 to 12 numbers; text after the thirteenth "|" is ignored).  The first
// blank line ends the list.  Windows-1252 text.

#include <QByteArray>
#include <QList>
#include <QString>

namespace installer {

struct FilaEnvio
{
    int linea = 0;                                     // 1-based line of the file
    QString tablaO;                                    // field 1, trimmed
    QString tablaD;                                    // field 2 as it stands, one blank when empty
    QString tablaExt;                                  // field 3, trimmed
    int indice = 0, obliga = 0, cTipDocD = 0;          // fields 4 to 6, bytes
    double cDocIdD = 0, cFormulario = 0, cPeriodo = 0; // fields 7 to 9
    double cEstado = 0, cEnvio = 0, cSemana = 0;       // fields 10 to 12
};

struct LecturaEnvio
{
    QList<FilaEnvio> filas;
    int lineaError = 0; // the line at fault, 0 when the whole file is
    QString error;      // empty when the file was read and every line is sound
    bool ok() const { return error.isEmpty(); }
};

// Interprets the file's bytes; stops at the first line at fault.
LecturaEnvio InterpretaEnvio(const QByteArray &contenido);
// Reads and interprets the file at a local path.
LecturaEnvio LeeArchivoEnvio(const QString &rutaLocal);

} // namespace installer
