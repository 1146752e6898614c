#pragma once
// The records an import left out: those the checks refused (the user has to
// type them into the box's annex) and those whose key the working table
// already held.  The import itself stays silent about them; the dialog shows
// the warning made here after its own messages.  The warning names the first
// records of each file by what identifies them in their annex and counts the
// rest, so that it fits the box it is shown in whatever the archive holds.

#include "annexes/payments/CargaPersonalizada.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace personalizado {

// The most records of one file the warning names.
constexpr int kOmitidosPorArchivo = 10;

// The room the warning has in the box that shows it, which the screen it
// opens on decides: the lines the box holds, the width of a line the box
// shows before it wraps it between words, and the width of a text in the
// box's font (all in pixels).  A long line counts as the lines it wraps to;
// the records beyond what fits are counted, not named.
struct EspacioAviso
{
    int renglones = 0;
    int ancho = 0;
    std::function<int(const QString &)> mide;
};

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

// The warning for the user, naming each file by the archive's base name and
// taking no more room than `espacio`; empty when nothing was left out.
QString MensajeOmitidos(const ResultadoTransferencia &resultado,
                        const QString &nombreBase,
                        const EspacioAviso &espacio);

} // namespace personalizado
