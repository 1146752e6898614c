#pragma once
// The values of the return being printed.

#include "platform/database.h"

#include <QString>

#include <array>

namespace report {

// The values of the return being printed: the text of every box and three
// fields of its header row, loaded once before each report job and handed to
// it; the page frame and the printed pages read only these, never the
// database.
struct ValoresImpresos
{
    // Boxes 1 to 700 by their number (element 0 is never used) and 800 to
    // 999 (element box - 800).  Read them through Casilla().
    std::array<QString, 701> aCasilla;
    std::array<QString, 200> aCasilla800;
    // Bank and number of a cheque payment, and "1" when the return rectifies
    // an earlier one.
    QString gsBancoCheque;
    QString gsNroCheque;
    QString gsRectifica;

    // The value of a box; "" for a box the return has no row for, and for a
    // number that has no place in the stores (701 to 799, beyond 999, below
    // 1).
    QString Casilla(int numero) const;
    // Stores a value under a box number; false (nothing stored) when the
    // number has no place in the stores or is 721 or 722.
    bool GuardaCasilla(int numero, const QString &valor);
};

// Loads the values of the return named by the current declaration key
// (gsRuc, gsPeriodo, gsFormulario, giSemana and, for a sent return, gsCorrel)
// from DET and CAB, or HDET and HCAB when gbEnviadas.  Every value is bound.
// Rows of a box outside the stores are skipped, a Null value is kept as "".
// On a database failure the values are left empty and the error is returned;
// the caller reports it and writes no report.
db::Error CargarCasillas(const QSqlDatabase &database, ValoresImpresos *valores);

} // namespace report
