#pragma once
// Opening an annex window by name.  Annex windows register with the program's
// one window registry (formularios::registra in core/forms/Formularios.h), like
// every window that lives in another library, so that a window built later
// plugs in without its opener being edited.  The opener hands the window its
// opening (mode, box, selected row, context, reload) through AbreVentana; the
// window's registered opener reads it with AperturaEnCurso() while it builds
// the window:
//
//     formularios::registra(QStringLiteral("frmOtrasdet"), [](QWidget *padre) {
//         frmOtrasdet ventana(anexos::AperturaEnCurso(), padre);
//         ventana.exec();
//     });
//
// Openings nest (a list opens an editor that opens a line editor); each
// window sees its own.

#include "core/anexos/AperturaAnexo.h"
#include "core/forms/Formularios.h"

class QWidget;

namespace anexos {

// Opens the window registered under `nombre` modally over `padre` with this
// opening; false when no window of that name is registered.
bool AbreVentana(const QString &nombre, QWidget *padre, const Apertura &apertura);
// The opening of the window being opened now (a default one outside
// AbreVentana).
const Apertura &AperturaEnCurso();

// Registers a window opened by name that is built from its opening
// (`Ventana(const Apertura &, QWidget *padre)`) and shown modally.
template <typename Ventana>
void RegistraVentana(const QString &nombre)
{
    formularios::registra(nombre, [](QWidget *padre) {
        Ventana ventana(AperturaEnCurso(), padre);
        ventana.exec();
    });
}

} // namespace anexos
