#pragma once
// How the investment annex lists opened from a box of the declaration form
// write their total back into it.

#include "annexes/base/forms/ListaAnexo.h"

class Frm0782;

namespace inversiones {

// The box's new length limit, then the text (which runs the form's
// calculation for the box).
anexos::EscribeCasilla EscritorCasilla(Frm0782 &forma, int casilla);

} // namespace inversiones
