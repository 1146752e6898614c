#pragma once
// The annex listings of the declaration report: the rows that one annex table
// holds for the return (for one box, or all of them), as a titled listing
// with its column headings, paginated, closed by the number of rows and the
// total of the box.  A sent return's listings read only the history tables of
// its sending (gsCorrel), rows, totals and agents' names alike.
//
//   ListaAnexo       the program's own annex tables, size 8, boxes to x 11150
//   ListaDividendos  the dividends received, size 7, boxes to x 11000; its
//                    closing line depends on the answer boxes 873 to 875
//
// Each listing starts on a page of its own; a row that does not fit starts a
// continuation page under the repeated title and headings, and a closing
// line that does not fit moves to a closing page.  Every total stands inside
// the page frame; what a listing totals, and where, is on its row of the
// report table (FilaReporte::total).  A total is the sum of the amounts as
// the rows print them; a row whose amount cannot be added (a text that is
// not a number) is named on the closing line in the total's place.

#include "printing/ReporteDeclaracion.h"

#include <QSqlDatabase>
#include <QString>

namespace report {

// The writers of the listing rows of the report table.
void ListaAnexo(TrabajoReporte &trabajo, const FilaReporte &fila);
void ListaDividendos(TrabajoReporte &trabajo, const FilaReporte &fila);

} // namespace report
