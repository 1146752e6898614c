#pragma once
// The report table with writers of the tests' own: the rows of one of the
// program's writers given another, or every row writing its page frame alone.

#include "printing/FormularioImpreso.h"
#include "printing/ListadosAnexos.h"
#include "printing/ReporteDeclaracion.h"

#include <QList>

namespace prueba {

using FuncionEscritor = void (*)(report::TrabajoReporte &, const report::FilaReporte &);

// Whether the program's function writes the row.
inline bool EscritaPor(const report::FilaReporte &fila, FuncionEscritor funcion)
{
    const FuncionEscritor *f = fila.escritor.target<FuncionEscritor>();
    return f && *f == funcion;
}

// Gives `escritor` to the rows of `filas` (the program's table, or a copy of
// it whose writers were replaced) that the program's function writes.
inline void ReemplazaEscritor(QList<report::FilaReporte> &filas,
                              FuncionEscritor funcion,
                              const report::EscritorPaginas &escritor)
{
    const QList<report::FilaReporte> &programa = report::TablaReporte();
    for (qsizetype i = 0; i < filas.size() && i < programa.size(); ++i)
        if (EscritaPor(programa.at(i), funcion))
            filas[i].escritor = escritor;
}

// The program's table with every row writing its page frame alone: the form
// pages at x 0, the listings (the rows with a table) at x 150.
inline QList<report::FilaReporte> SoloMarcos()
{
    QList<report::FilaReporte> filas = report::TablaReporte();
    for (report::FilaReporte &f : filas)
        f.escritor = [](report::TrabajoReporte &t, const report::FilaReporte &fila) {
            t.CabeceraHoja(fila.tabla.isEmpty() ? 0 : 150, fila.tabla);
        };
    return filas;
}

} // namespace prueba
