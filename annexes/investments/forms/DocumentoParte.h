#pragma once
// The document of a party of the trust entries (fiduciary, settlor,
// beneficiary) and of a co-owner: the key filter of its number, by the chosen
// document type, and the checks of the type and number pair.  The type's name
// beside its list is the base's (CamposDetalle.h).

#include "core/anexos/forms/DetalleAnexo.h"
#include "core/forms/CajaFiltrada.h"

#include <QList>

class QComboBox;
class QLineEdit;

namespace inversiones {

// Digits for a type whose data kind is "5", else letters and digits; upper
// case.
campos::CajaFiltrada::Filtro FiltroNumeroDocumento(const QComboBox *tipo);

// Adds to `ventana`, in this order, the key checks of a party's document:
// a type chosen (`sinTipo`); a RUC ("06") that is valid (error 1 of the
// message table); the checks `trasRuc`; another type's number not blank; a
// type with a code (error 9); another type's number valid.  The last but one
// and the last tell `invalido`, or error 10 of the table when it is empty.
void ChequeosDocumento(anexos::DetalleAnexo &ventana,
                       QComboBox *tipo,
                       QLineEdit *numero,
                       const QString &sinTipo,
                       const QString &invalido = {},
                       const QList<anexos::Chequeo> &trasRuc = {});

} // namespace inversiones
