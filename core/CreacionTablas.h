#pragma once
// The statements that create the program's tables, built over their one
// description (core/TablasPrograma).

#include "core/TablasPrograma.h"

#include <QString>

namespace tablas {

// The column type as it is declared: "Byte", "INTEGER", "DATE", "Text(n)".
QString TipoDeclarado(const Campo &campo);
// CREATE TABLE statement of a table: the primary key as a named constraint,
// key fields NOT NULL, text fields compared without case, and a text field
// that does not accept the empty text refusing it.
QString SentenciaCreacion(const Tabla &tabla);

} // namespace tablas
