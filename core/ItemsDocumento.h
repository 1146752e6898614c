#pragma once
// The items of the document-type lists (LlenaComboTipoDoc): reading their
// fixed columns, the keys a document number takes by its type, and the check
// of a number against its type.

#include <QString>

namespace documentos {

// A document-type item: code at 1-2, name from 7 (40 wide), LenDoc at 68-69,
// TipoDato at 71.
QString CodigoDocumento(const QString &item);   // the first two characters, trimmed
QString NombreDocumento(const QString &item);   // characters 7 to 46, trimmed
int LargoDocumento(const QString &item);        // Val of 68-69 (0 none)
QString TipoDatoDocumento(const QString &item); // character 71, trimmed

// Which keys a document number takes, by the chosen type's data kind.
enum class ReglaNumero {
    // Letters and digits for a type whose data kind is "0", digits for any
    // other (and for no type).
    AlfanumericoSiTipoCero,
    // Digits for a type whose data kind is "5", letters and digits for any
    // other (and for no type).
    NumericoSiTipoCinco,
    // Digits, whatever the type.
    SoloDigitos,
};

// The key `tecla` typed into the number of a document of type `item`: the key
// in upper case, or 0 when the number does not take it.
int TeclaNumero(const QString &item, int tecla, ReglaNumero regla);

// The document number suits the type: for RUC ("06") its length and form and
// the RUC check digit; for other types a non-blank number of the type's
// length and characters.  Only the digits and letters a number may hold pass,
// whatever reached the box.
bool NumeroDocumentoValido(const QString &tipo, const QString &numero);

} // namespace documentos
