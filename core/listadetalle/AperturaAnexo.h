#pragma once
// An annex window is opened like every window of the program, by name with
// its opening (core/Apertura.h); the annex base names the opening's parts as
// its own.

#include "core/Apertura.h"
#include "core/listadetalle/TablaAnexo.h"

namespace anexos {

using formularios::Apertura;
using formularios::EscribeCasilla;
using formularios::Modo;

} // namespace anexos
