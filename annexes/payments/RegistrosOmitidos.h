#pragma once
// The records an import left out: those the checks refused (the user has to
// type them into the box's annex) and those whose key the working table
// already held.  The import itself stays silent about them; the dialog shows
// the warning made here after its own messages.  The warning names the first
// records of each file by what identifies them in their annex and counts the
// rest, so that it fits the screen whatever the archive holds.

#include "annexes/payments/CargaPersonalizada.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace personalizado {

// The most records of one file the warning names.
constexpr int kOmitidosPorArchivo = 10;
// The most lines the whole warning takes, so that its box fits a screen 1024
// pixels high (a long record counts as the lines the box wraps it to); the
// records beyond what fits are counted, not named.
constexpr int kRenglonesOmitidos = 56;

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

// The fields that name a record of the kind (a line of its file) in the
// warning: whatever the line holds, each field shown as it came, cut short.
RegistroOmitido IdentificaOmitido(int clase, QStringView linea);

// The warning for the user, naming each file by the archive's base name;
// empty when nothing was left out.
QString MensajeOmitidos(const ResultadoTransferencia &resultado, const QString &nombreBase);

} // namespace personalizado
