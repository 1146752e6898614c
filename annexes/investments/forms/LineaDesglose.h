#pragma once
// A line of a breakdown dialog: the amount box with whole amounts, plain while
// it has the focus and with thousands separators after it.  Only digits and
// Backspace are typed; Enter moves on; the dialog checks the text again on
// Aceptar.

#include "annexes/investments/Desgloses.h"
#include "core/forms/CajaMonto.h"

namespace desgloses {

// The box of line `indice` (TxtMonto_<indice>) under its format.
campos::CajaMonto *NuevaLinea(int indice,
                              QWidget *padre,
                              const montos::FormatoMonto &formato = FormatoLinea());

} // namespace desgloses
