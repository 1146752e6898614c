#pragma once
// The records an import left out, told per file: those the checks refused
// (the user has to type them into the box's annex) and those whose key the
// working table already held.  The import itself stays silent about them; the
// dialog shows this text after its own messages.

#include "annexes/payments/CargaPersonalizada.h"

#include <QList>
#include <QString>

namespace personalizado {

// What one file of an import left out.
struct OmitidosArchivo
{
    int archivo = 0; // 1 to 11
    QString casilla; // the box its records belong to
    int rechazados = 0;
    int repetidos = 0;
};

// The files that left a record out, in file order; empty when the import
// stored every record (or failed and stored nothing).
QList<OmitidosArchivo> Omitidos(const ResultadoTransferencia &resultado);

// The message for the user, naming each file by the archive's base name;
// empty when nothing was left out.
QString MensajeOmitidos(const ResultadoTransferencia &resultado, const QString &nombreBase);

} // namespace personalizado
