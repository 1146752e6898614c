#include "printing/forms/RepInconsist.h"

#include "core/Globales.h"
#include "core/forms/Puntero.h"
#include "platform/paths.h"
#include "printing/GeneraReporte.h"
#include "printing/ListaInconsistencias.h"
#include "printing/forms/ImpresoraQt.h"

#include <QCoreApplication>
#include <QDateTime>

void RepInconsist()
{
    PunteroEspera();
    const QString archivo = localPath(gsRutaArchivo);
    report::Error error;
    if (std::unique_ptr<report::Impresora> impresora = CreaImpresora(archivo, NombrePdf::Propio))
        error = report::ImprimeInconsistencias(archivo, *impresora, QDateTime::currentDateTime());
    else
        error = {report::ErrImpresora, {}};
    PunteroNormal();
    if (error.number != 0)
        report::MuestraErrorReporte(error);
    QCoreApplication::processEvents();
}
