#include "printing/ReporteDeclaracion.h"

#include "printing/FormularioImpreso.h"
#include "printing/ListadosAnexos.h"

namespace report {

// The writers of the form pages and the annex listings register here, one
// call per file of writers.
void RegistraPaginasReporte()
{
    RegistraHojaRentaImponible();
    RegistraHojaDeuda();
    RegistraHojaComplementaria();
    RegistraHojaExoneradas();
    RegistraListadosAnexos();
}

} // namespace report
