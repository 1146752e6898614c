#pragma once
// What the labels and value lists of an annex list show: the count and total
// texts, the value items of a PARAM group, the message of a failed count or
// deletion, and the count that tells its own failure.

#include "core/listadetalle/TablaAnexo.h"

#include <QList>
#include <QPair>

namespace anexos {

// The empty text for no rows, else `formato` with the count for %1
// ("Cantidad de registros: %1").
QString TextoCuenta(long filas, const QString &formato);
// The table's total under the mask; the empty text when that reads `vacio`
// ("0", "0.00").
QString TextoTotal(const TablaAnexo &tabla, const QString &mascara, const QString &vacio);
// The value items of a PARAM group: (numeric value of Argumento, the first
// `ancho` characters of Funcion), ordered by that numeric value.
QList<QPair<int, QString>> ValoresDeGrupo(const QString &numero,
                                          db::Error *err = nullptr,
                                          int ancho = 20);
// "Error : n Descripción : text " (the message of a failed count or deletion).
QString TextoError(const db::Error &e);
// The rows of the table (of its box); 0 after that message (information
// icon, titled "Error") when they cannot be counted.
long CuentaFilas(const TablaAnexo &tabla);

} // namespace anexos
