#pragma once
// Rows for the annex listings' tests and benchmark: one row of a stored (or,
// with a correl, history) annex table of a return, its values made from the
// table description: codes the reference rows know, periods and dates of
// 2005, amounts with decimals, distinct keys for distinct row numbers.

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace prueba {

// Writes row i of the table (the stored table's name) for the return of the
// RUC and the box; `propios` gives values of its own by field name (lower
// case).  False, with the error, when the row cannot be written.
bool FilaListado(const QSqlDatabase &database,
                 const QString &ruc,
                 const QString &tabla,
                 const QString &casilla,
                 int i,
                 const QString &correl = QString(),
                 const QHash<QString, QVariant> &propios = {},
                 QString *error = nullptr);

} // namespace prueba
