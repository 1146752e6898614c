#pragma once
// Loading the eleven files of a personalised data archive into the working
// tables of the open return: every file is checked first, then the accepted
// records are stored with ind_importa "1", the agent rows of their payers are
// added or raised, the running totals per box are kept and the import marker
// of the return is written.  All of it is one transaction: a failure leaves
// the working tables as they were and says which file and line failed.

#include "annexes/payments/ValidaImportacion.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>

namespace personalizado {

// The totals the dialog carries into the boxes when it closes: entries 1 to 11
// the box of file k and the running total of its stored amounts, entry 12 the
// running total of the tax paid of file 01 (box 133).  A total is decimal text,
// empty until a record of its file is stored.
struct TotalesImportacion
{
    std::array<QString, 13> casilla;
    std::array<QString, 13> suma;
    // Adds cents to entry k.
    void Suma(int k, qint64 centimos);
    // The cents of entry k (0 when empty).
    qint64 Centimos(int k) const;
};

// The declaration key the import marker row holds.
struct ClaveImportacion
{
    QString ruc;
    QString periodo;
    QString formulario;
};

// A record the import left out, named by the fields that identify it in its
// annex, as its line holds them (trimmed and upper-cased, a long one cut).
struct RegistroOmitido
{
    QString documento, nombre; // a payer's document number and name
    QString formulario, orden; // a payment's form and order number
    QString periodo;           // YYYYMM when it is well formed
    QString importe;
};

struct ResultadoTransferencia
{
    bool ok = false;
    QString mensaje;                  // the message for the user when it failed
    QString titulo;                   // the title of that message ("" the program's)
    QString archivo;                  // the file that failed, when one did
    int linea = 0;                    // its line (from 1), when one did
    std::array<int, 12> filas{};      // rows stored per file (index k)
    std::array<int, 12> rechazadas{}; // records the checks refused, per file
    std::array<int, 12> repetidas{};  // records whose key the table already held
    // The first records of each file left out for either reason, as many as
    // the warning may name.
    std::array<QList<RegistroOmitido>, 12> primerasRechazadas;
    std::array<QList<RegistroOmitido>, 12> primerasRepetidas;
};

// Progress: the file being loaded (1 to 11), the lines of it read so far and
// its line count.  Called before and after each file and every few hundredths
// of a second in between; the dialog repaints and processes pending events there.
using Avance = std::function<void(int archivo, int linea, int lineas)>;

// Loads the files "<base>01" to "<base>11" (base a local path ending in ".0").
// On success the totals grow by what was stored; on failure they are left as
// they were.
ResultadoTransferencia Transferencia(QSqlDatabase database,
                                     const QString &base,
                                     const ClaveImportacion &clave,
                                     const ContextoValidacion &ctx,
                                     TotalesImportacion &totales,
                                     const Avance &avance = {});

// The messages of the import.
QString MensajeFaltanArchivos();
QString MensajeArchivoDanado();

} // namespace personalizado
