#pragma once
// A choice the user makes in an option tells its window that it changed, as
// an edit of a box does (AvisaCambios in CajaFiltrada.h): an option chosen
// that was not chosen before, by a click, the space bar, an arrow key or its
// access key.  A value the program sets (setChecked, a load) never does, and
// choosing again what was already chosen changes nothing.
//
// A window marks only the options its rules count as changes.  A list's item,
// and any option it does not mark, tell it nothing here: a window that asks
// before closing hears them by what it would store, compared with what it
// held when it loaded or was last saved (its HayCambios), by whatever road
// they were chosen; a choice taken back is no change.

#include <functional>

class QAbstractButton;

namespace campos {

void AvisaEleccion(QAbstractButton *boton, std::function<void()> marca);

} // namespace campos
