#pragma once
// Reading the fixed-column items of the document-type lists the annex windows
// offer (LlenaComboTipoDoc), and the check of a document number against its
// type.

#include <QString>

namespace anexos {

// A document-type item: code at 1-2, name from 7 (40 wide), LenDoc at 68-69,
// TipoDato at 71.
QString CodigoDocumento(const QString &item);   // the first two characters, trimmed
QString NombreDocumento(const QString &item);   // characters 7 to 46, trimmed
int LargoDocumento(const QString &item);        // Val of 68-69 (0 none)
QString TipoDatoDocumento(const QString &item); // character 71, trimmed

// The document number suits the type: for RUC ("06") its length and form and
// the RUC check digit; for other types a non-blank number of the type's
// length and characters.  Only the digits and letters a number may hold pass,
// whatever reached the box.
bool NumeroDocumentoValido(const QString &tipo, const QString &numero);

} // namespace anexos
