#pragma once
// Reading the fixed-column items of the code lists the investment windows
// offer (document types and PARAM codes), and the checks of a document
// number that the trust and co-owner windows share.

#include <QString>

namespace inversiones {

// A document-type item: code at 1-2, name from 7 (40 wide), LenDoc at 68-69,
// TipoDato at 71.
QString CodigoDocumento(const QString &item);   // the first two characters, trimmed
QString NombreDocumento(const QString &item);   // characters 7 to 46, trimmed
int LargoDocumento(const QString &item);        // Val of 68-69 (0 none)
QString TipoDatoDocumento(const QString &item); // character 71, trimmed
// A PARAM item: the code's first `ancho` characters, trimmed; the description
// from character 7, `largo` wide, trimmed.
QString CodigoParam(const QString &item, int ancho);
QString DescripcionParam(const QString &item, int largo);

// The document number suits the type: for RUC ("06") its length and form and
// the RUC check digit; for other types a non-blank number of the type's
// length and characters.  Only the digits and letters a number may hold pass,
// whatever reached the box.
bool NumeroDocumentoValido(const QString &tipo, const QString &numero);

} // namespace inversiones
