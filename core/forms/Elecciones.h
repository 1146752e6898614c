#pragma once
// A choice the user makes in a control whose value is saved tells its window
// that it changed, as an edit of a box does (AvisaCambios in CajaFiltrada.h):
// an option chosen that was not chosen before, by a click, the space bar, an
// arrow key or its access key; a list's other item, by the mouse, a key or the
// wheel.  A value the program sets (setChecked, setCurrentIndex, a load,
// SeleccionaCombo, which announces its item as chosen) never does, and
// choosing again what was already chosen changes nothing.

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace campos {

void AvisaEleccion(QAbstractButton *boton, std::function<void()> marca);
void AvisaEleccion(QComboBox *lista, std::function<void()> marca);

// Every option, check box and list under `contenedor`, and every text box the
// user can edit there (by its edits, as AvisaCambios with Cambio::Edicion).
void AvisaEleccionesDe(QWidget *contenedor, const std::function<void()> &marca);

} // namespace campos
