#pragma once
// The reference rows the installer registers in PARAM, in the order in which
// they are written: document types, UIT, dividend rate, form flag, the registry
// of the stored and history tables, rates, relationship, operation and asset
// types, trust kinds, professions, norm types, receipt types and the family's
// form numbers.

#include <QList>
#include <QString>

namespace installer {

struct FilaParametro
{
    QString numero;
    QString argumento;
    QString funcion;
    QString correl; // the empty text where a row has none, never null
};

const QList<FilaParametro> &FilasParametros();

// Funcion of a row of the table registry (group 996): the table's name in 15
// columns, "R 1000" and the number right-aligned in four columns.
QString FuncionRegistroTabla(const QString &tabla, int campos);

} // namespace installer
