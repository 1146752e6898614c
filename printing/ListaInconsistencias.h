#pragma once
// The printed list of inconsistencies: the findings file of the consistency
// check (one finding a line) printed straight on a printer as framed pages
// with a numbered row per finding and the count at the end.
//
// A finding is measured and cut on the same text (its trailing blanks
// dropped, its leading blanks kept): a finding longer than 90 characters
// takes 89 and a "-" on its first row and goes on in rows of four blanks and
// at most 89 characters more, so no character is lost.  Page 1 carries the
// header; every page holds about 40 rows, from y 1000 every 270 twips; the
// frame closes the rows of the last page and the count line.

#include "printing/Interprete.h"
#include "printing/ReportFile.h"

#include <QDateTime>
#include <QString>

namespace report {

// The title line of the header.
inline const QString kTituloListaInconsistencias = QStringLiteral(
    "Declaración Pago Anual Impuesto a la Renta 2005 - Versión 1.0");

// Prints the findings file (a local path) on the printer, the header dated
// `ahora`.  Returns Error{0} when the document was ended; on any failure
// (the file cannot be read, the printer fails) the document is abandoned,
// never left half, and the failure is returned for the message.
Error ImprimeInconsistencias(const QString &archivo, Impresora &impresora, const QDateTime &ahora);

} // namespace report
