#include "printing/ReporteDeclaracion.h"

#include "printing/ListadosAnexos.h"

namespace report {

// The writers of the form pages and the annex listings register here, one
// call per file of writers.
void RegistraPaginasReporte()
{
    RegistraListadosAnexos();
}

} // namespace report
