#pragma once
// The report job of the print selection: registers a report file in the spool
// under "RP0012", writes the declaration report into it and commits the
// registration only when the whole report was written.  A job that fails
// shows its message (title "Impresión") and leaves neither a spool row nor a
// file behind, so nothing of it can be shown or printed.

#include "printing/ReporteDeclaracion.h"

#include <QString>

namespace report {

// Error numbers the job's messages know.
enum ErrorTrabajo : int {
    ErrArchivoAbierto = 55,
    ErrValorNoValido = 380,
    ErrImpresora = 482,
};

struct ResultadoReporte
{
    bool ok = false;
    QString archivo; // "00000043.PRN"
    int paginas = 0; // pages written (giPagina after the job)
};

// The job for the current return (gsRuc, gsNombre, gsNOrden, gsControl, and
// its values as CargarCasillas loaded them), on gdbDatos, in the
// report folder gsRutaRpt, for gsUsuario: the rows of the report table that
// the selection asks for.  On success gsRutaArchivo names the committed file.
ResultadoReporte GeneraReporte(const SeleccionImpresion &seleccion,
                               const ValoresImpresos &valores,
                               const QList<FilaReporte> &filas = TablaReporte());

// The text of the job's message for an error; empty when the error shows
// none (55, 2055).
QString TextoErrorReporte(const Error &error);
// Shows that message (critical icon, title "Impresión") when there is one.
void MuestraErrorReporte(const Error &error);

} // namespace report
