/*
 * Runs the report job and turns its errors into the job's message. GeneraReporte registers a spool
 * file, writes the declaration report through a ReportWriter 104 characters wide and commits only
 * after ReporteDeclaracion returns. Any report::Error thrown on the way is shown through
 * MuestraErrorReporte and yields an empty result.
 */
#include "printing/GeneraReporte.h"

#include "core/Globales.h"
#include "platform/messages.h"
#include "platform/vbformat.h"
#include "printing/Spool.h"

namespace report {

QString TextoErrorReporte(const Error &error)
{
    // Numbers 55 and 2055 give no message; 20545, 482 and 380 have fixed texts; any other number
    // gives the technical message with the number and the error's text.
    switch (error.number) {
    case 2055:
    case ErrArchivoAbierto:
        return {};
    case 20545:
        return QStringLiteral("La Impresión ha sido Cancelada.");
    case ErrImpresora:
        return QStringLiteral("No existe una impresora seleccionada.Verifique.");
    case ErrValorNoValido:
        return QStringLiteral("No Existe Información a Imprimir.Verifique.");
    }
    return QStringLiteral("Error Técnico : (") + vb::Str(error.number) + QStringLiteral(") ")
           + error.text;
}

void MuestraErrorReporte(const Error &error)
{
    const QString texto = TextoErrorReporte(error);
    if (!texto.isEmpty())
        msg::show(texto, QStringLiteral("Impresión"), msg::Icon::Critical, msg::Buttons::Ok);
}

ResultadoReporte GeneraReporte(const SeleccionImpresion &seleccion,
                               const ValoresImpresos &valores,
                               const QList<FilaReporte> &filas)
{
    ResultadoReporte r;
    try {
        SpoolRegistration registro(gdbDatos,
                                   gsRutaRpt,
                                   kReporteDeclaracion,
                                   6,
                                   gsRuc.trimmed(),
                                   gsUsuario);
        // Set as soon as the file is registered, and read again after the commit.
        gsRutaArchivo = registro.ruta();
        ReportWriter w(&registro.file(), ReportWriter::kDeclaracion);
        w.giAnchoPagina = 104;
        TrabajoReporte trabajo(w, seleccion, gdbDatos, valores);
        ReporteDeclaracion(trabajo, filas);
        registro.commit();
        gsRutaArchivo = registro.ruta(); // the name the report took
        r.ok = true;
        r.archivo = registro.archivo();
        // The page count is taken from the writer after the whole report is written.
        r.paginas = w.giPagina;
    } catch (const Error &e) {
        // Before its commit the registration is gone with its file: nothing
        // of the job remains.
        MuestraErrorReporte(e);
        // Clears every field, so a failed job returns ok false, no file and 0 pages.
        r = {};
    }
    return r;
}

} // namespace report
