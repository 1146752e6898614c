#pragma once
// The checks of the document of a party of the trust entries (fiduciary,
// settlor, beneficiary): the type and number pair.  The row itself is
// campos::FilaDocumento.

#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QList>

namespace campos {
class FilaDocumento;
} // namespace campos

namespace inversiones {

// Adds to `ventana`, in this order, the key checks of a party's document
// row: a type chosen (`sinTipo`); a RUC ("06") that is valid (error 1 of the
// message table); the checks `trasRuc`; another type's number not blank; a
// type with a code (error 9); another type's number valid.  The last but one
// and the last tell `invalido`, or error 10 of the table when it is empty.
// They judge the number whole, whatever reached its box.
void ChequeosDocumento(anexos::DetalleAnexo &ventana,
                       const campos::FilaDocumento *fila,
                       const QString &sinTipo,
                       const QString &invalido = {},
                       const QList<anexos::Chequeo> &trasRuc = {});

} // namespace inversiones
