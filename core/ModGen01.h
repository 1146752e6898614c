#pragma once
// Shared procedures: dates and the code lists ordered by code.  (The counts
// and totals of the working tables are anexos::TablaAnexo's.)

#include "core/ModGen00.h"

#include <QDate>
#include <QString>

// True when the date (day/month/year) is not later than today.
bool NoEsFechaFutura(const QString &fecha, const QDate &hoy = QDate::currentDate());

// The items of LlenaComboParamCod: group `numero`, codes matching the pattern,
// `longitud` characters of Funcion from `desde`, code 12 wide, ordered by code;
// with a filter, only the rows whose Funcion holds its value at its position.
QList<ItemCombo> ItemsComboParamCod(const QString &numero,
                                    const QString &patron,
                                    int longitud,
                                    int desde,
                                    const FiltroFuncion &filtro = {},
                                    db::Error *err = nullptr);
