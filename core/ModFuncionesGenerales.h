#pragma once
// Shared procedures: statement execution and the user's type.

#include "platform/database.h"

#include <QString>
#include <QVariantList>

// Runs one data-changing statement on gdbDatos with its bound values.  Rows the
// statement cannot change (a duplicate key, an empty required field) are passed
// over and the others changed.  A statement that cannot run at all shows
// "Error Número : ..." under "Error al Ejecutar Sentencia SQL"; the result says
// whether it ran, so that a caller that saves or deletes can stop.
bool EjecutaSQL(const QString &sql, const QVariantList &binds = {}, db::Error *err = nullptr);

// The CLAVES type of gsUsuario; "1" when the user has no row.
QString TipoUsuario();
// DescError of the ERROR row of the code; empty when there is none.
QString LeeDescError(int codigo);
