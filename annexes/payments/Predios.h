#pragma once
// The payments on rented, sub-let or lent property of box 100: their working
// table, which the installer does not create, and the list's statement.

#include "core/listadetalle/TablaAnexo.h"

namespace predios {

inline const QString kTabla = QStringLiteral("TMP_F0762PREDIO");

// Creates the working table from its description when it is missing; false
// with the engine's error when it cannot.
bool CreaTabla(db::Error *err = nullptr);
// The table, totalling the payments divided by 0.12 (mto_trib).
anexos::TablaAnexo Tabla();
// Every payment, the period first as the list shows it (mmyyyy).
anexos::Sentencia SentenciaLista();

} // namespace predios
