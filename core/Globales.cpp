/*
 * Hands out the shared utility component with a fallback, and resets every global declared in the
 * header to its starting value.
 */
#include "core/Globales.h"

#include "platform/Libreria.h"

const Libreria &libreria()
{
    // A function-local static is built on the first call and is used only while goLibreria is
    // null.
    static const Libreria propia;
    return goLibreria ? *goLibreria : propia;
}

void ReiniciaGlobales()
{
    gsRuc.clear();
    gsPeriodo.clear();
    gsFormulario.clear();
    giSemana = 0;
    gsCorrel.clear();
    gsNOrden.clear();
    gsControl.clear();
    gsNombre.clear();
    giOpcion = 0;
    gbEnviadas = false;
    gbRegistraOrden = false;
    gbOrdenCambiado = false;
    gbyConsulta = 0;
    gbModificado = false;
    gbCargando = false;
    gsUIT.clear();
    gdTasaDividendos = 0;
    gsRutaArchivo.clear();
    gsSysPath.clear();
    gsRutaBase.clear();
    gsRutaRpt.clear();
    gsRutaTmp.clear();
    // gsUsuario goes back to its declared start, a single blank, not to an empty string.
    gsUsuario = QStringLiteral(" ");
    gdbDatos = QSqlDatabase();
}
