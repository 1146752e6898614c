/*
 * Registers two openers with the form registry: the print selection runs as a modal dialog over
 * the main window and then restores the normal pointer, and the inconsistency printout calls
 * RepInconsist with no window of its own.
 */
#include "printing/forms/RegistroModuloImpresion.h"

#include "core/Comandos.h"
#include "core/forms/Formularios.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/Puntero.h"
#include "printing/ReporteDeclaracion.h"
#include "printing/forms/RepInconsist.h"
#include "printing/forms/frmImprimir.h"

void RegistraModuloImpresion()
{
    // The dialog lives on the stack, so exec() blocks until it closes, and the pointer is reset
    // only after that.
    formularios::registra(nombres::kFrmImprimir,
                          [](QWidget *principal, const formularios::Apertura &) {
                              frmImprimir forma(principal);
                              forma.exec();
                              PunteroNormal();
                          });
    formularios::registra(FrmConsist::kImpresion,
                          [](QWidget *, const formularios::Apertura &) { RepInconsist(); });
}
