/*
 * Prints the findings file under the wait pointer, then shows either the failure or, when the
 * printer wrote to a file, that file's path. Pending events are processed before it returns.
 */
#include "printing/forms/RepInconsist.h"

#include "core/Globales.h"
#include "core/forms/Puntero.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "printing/GeneraReporte.h"
#include "printing/ListaInconsistencias.h"
#include "printing/forms/ImpresoraQt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

void RepInconsist()
{
    PunteroEspera();
    const QString archivo = localPath(gsRutaArchivo);
    // Starts as a printer error, so if no printer can be created that error is reported and
    // nothing is printed.
    report::Error error{report::ErrImpresora, {}};
    QString escrito;
    if (std::unique_ptr<report::Impresora> impresora = CreaImpresora(archivo)) {
        error = report::ImprimeInconsistencias(archivo, *impresora, QDateTime::currentDateTime());
        escrito = impresora->archivoEscrito();
    }
    // The pointer is restored before any message box, so the message appears with the normal
    // cursor.
    PunteroNormal();
    if (error.number != 0)
        report::MuestraErrorReporte(error);
    else if (!escrito.isEmpty())
        msg::show(QStringLiteral("La lista de inconsistencias se guardó en el archivo ")
                      + QDir::toNativeSeparators(escrito),
                  QStringLiteral("Impresión"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
    QCoreApplication::processEvents();
}
