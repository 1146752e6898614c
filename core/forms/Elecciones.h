#pragma once
// A choice the user makes in an option tells its window that it changed, as
// an edit of a box does (AvisaCambios in CajaFiltrada.h): an option chosen
// that was not chosen before, by a click, the space bar, an arrow key or its
// access key.  A value the program sets (setChecked, a load) never does, and
// choosing again what was already chosen changes nothing.
//
// A list's item marks nothing here: a window that asks before closing hears
// it by what it would store, compared with what it held when it loaded or
// was last saved (its HayCambios), by whatever road the item was chosen.

#include <functional>

class QAbstractButton;
class QWidget;

namespace campos {

void AvisaEleccion(QAbstractButton *boton, std::function<void()> marca);

// Every option and check box under `contenedor` (AvisaEleccion), and every
// text box the user can edit there (by its edits, as AvisaCambios with
// Cambio::Edicion).
void AvisaCambiosDe(QWidget *contenedor, const std::function<void()> &marca);

} // namespace campos
