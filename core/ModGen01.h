#pragma once
// Shared procedures: dates, working-table counts and totals, and the code
// lists ordered by code.

#include "core/ModGen00.h"

#include <QDate>
#include <QString>

// True when the date "dd/mm/yyyy" is not later than today.
bool NoEsFechaFutura(const QString &fecha, const QDate &hoy = QDate::currentDate());
// Rows of a table; 0 (after an "Error" box) when it cannot be counted.
long CuentaFilas(const QString &tabla, bool bPorCasilla = false);
// Total of an amount field of a table, for one box when casilla is not blank;
// "0" when there are no rows or the total is negative.
QString SumaTemporal(const QString &tabla, const QString &campo, const QString &casilla = QString());

// The items of LlenaComboParamCod: group `numero`, codes matching the pattern,
// `longitud` characters of Funcion from `desde`, code 12 wide, ordered by code;
// with a filter, only the rows whose Funcion holds its value at its position.
QList<ItemCombo> ItemsComboParamCod(const QString &numero, const QString &patron, int longitud, int desde,
                                    const FiltroFuncion &filtro = {}, db::Error *err = nullptr);
