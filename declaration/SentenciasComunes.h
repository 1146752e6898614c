#pragma once
// Small pieces the routines that copy and save a return's rows share: table
// names checked before they go into a statement, quoted field names, a failure
// reported through err, and a statement run on the main connection.

#include "platform/database.h"

#include <QString>
#include <QVariantList>

namespace sentencias {

// Table names come from the program itself; anything else is refused.
bool esNombreTabla(const QString &nombre);

// A field name in double quotes.
QString citado(const QString &campo);

// Fills err with the engine's error `numero`, its standard text and the
// detail in parentheses; always false.
bool falla(db::Error *err, int numero, const QString &detalle);

// Runs a statement with its values on gdbDatos; err
// receives the outcome (cleared on success).
bool ejecuta(const QString &sql, const QVariantList &binds, db::Error *err);

} // namespace sentencias
