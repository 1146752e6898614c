#pragma once
// The balance box of the investment entries kept in whole currency units:
// digits only while typing (at most 12), thousands separators once the focus
// leaves it (15 wide), stored as plain digits.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaFiltrada;
class CajaMonto;
} // namespace campos

namespace inversiones {

// The balance as stored: the digits of a whole amount ("" for a blank box).
QString SaldoEntero(const QString &texto);
// The whole-balance box TxtMtoSaldo.
campos::CajaMonto *NuevoSaldoEntero(QWidget *padre);
// The box bound to the field mto_saldo, stored as SaldoEntero; a key typed
// into it marks the window changed.
anexos::CampoDetalle CampoSaldo(campos::CajaFiltrada *caja);
// The balance is required: a number other than zero ("Debe registrar el saldo
// al 31/12/" and the period).
anexos::Chequeo ChequeoSaldo(campos::CajaFiltrada *caja);

} // namespace inversiones
