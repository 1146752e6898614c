#pragma once
// Rows for the working tables of a return's annexes, made from the installer's
// own table descriptions, and snapshots of a database for before/after
// comparisons (the save and the opening of a return, their tests and
// benchmark); what the tests read of a working table beyond what the program
// reads.

#include "core/listadetalle/TablaAnexo.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace anexos {

// A generated value of field `campo` (position in its table) of row `fila`:
// distinct rows give distinct keys; amounts are plain numbers; dates are
// dates of 2005; no text is empty.
QVariant ValorGenerado(const QString &tabla, int campo, int fila);

// Appends rows desde .. desde + filas - 1 of generated values to a working
// table, in one transaction of its own unless one is open (enTransaccion).
bool LlenaTemporal(QSqlDatabase &database,
                   const QString &tabla,
                   int filas,
                   int desde = 0,
                   bool enTransaccion = false,
                   QString *error = nullptr);

// The rows a query returns, one text line per row (fields joined by "|", null
// as `nulo`), in the query's order.
QStringList FilasDeConsulta(const QSqlDatabase &database,
                            const QString &sql,
                            const QString &nulo = QString());

// Every row of a table as one text line per row (fields joined by "|", null
// as "<null>"), sorted; only the rows of the condition when one is given.
QStringList Filas(const QSqlDatabase &database,
                  const QString &tabla,
                  const QString &condicion = QString(),
                  const QVariantList &valores = {});

// Every table of the database with all its rows: equal snapshots mean an
// unchanged database.
QStringList Instantanea(const QSqlDatabase &database);

// The table and the total field asked for (none, or one of its fields) are
// both in the description.
bool TablaValida(const QString &nombre, const QString &campoTotal = {});
// The row of the table with this full key (empty when none).
Fila LeeFila(const TablaAnexo &tabla, const Fila &clave, db::Error *err = nullptr);
// The first row a statement gives, as a list's grid hands it to the window
// it opens (a failure where there is none).
Fila PrimeraFila(const Sentencia &s);

} // namespace anexos
