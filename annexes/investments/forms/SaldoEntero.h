#pragma once
// The balance box of the investment entries kept in whole currency units:
// digits only while typing (at most 12), thousands separators once the focus
// leaves it (15 wide), stored as plain digits.

namespace anexos {
class CajaFiltrada;
}
class QString;

namespace inversiones {

// The balance as stored: the digits of a whole amount ("" for a blank box).
QString SaldoEntero(const QString &texto);
// Makes `caja` a whole-balance box (its key filter and its focus formats).
void PreparaSaldoEntero(anexos::CajaFiltrada *caja);

} // namespace inversiones
