#pragma once
// Opening an annex window by name, with its opening.  Each library registers
// the annex windows it offers under their names (from its registration
// function, RegistraPagos() ...), so that a window built later plugs in
// without its opener being edited; the opener hands the window its opening
// (mode, box, selected row, context, reload), which the window receives as it
// is built:
//
//     anexos::RegistraVentana<frmOtrasdet>(QStringLiteral("frmOtrasdet"));
//     ...
//     anexos::AbreVentana(QStringLiteral("frmOtrasdet"), this, apertura);
//
// Openings nest (a list opens an editor that opens a line editor); each
// window is built from its own.  The lists behind the declaration form's
// boxes open with AbreLista (ListaAnexo.h).

#include "core/anexos/AperturaAnexo.h"

#include <QString>

#include <functional>

class QWidget;

namespace anexos {

// Builds the window with the opening over `padre` and shows it modally; it
// returns once the window has closed and been released.
using AbridorVentana = std::function<void(QWidget *padre, const Apertura &apertura)>;

// Registers (or, with an empty opener, removes) the window of that name.
void RegistraAbridor(const QString &nombre, AbridorVentana abridor);
// Opens the window registered under `nombre` modally over `padre` with this
// opening; false when no window of that name is registered.
bool AbreVentana(const QString &nombre, QWidget *padre, const Apertura &apertura);

// Registers a window built from its opening (`Ventana(const Apertura &,
// QWidget *padre)`) and shown modally.
template<typename Ventana>
void RegistraVentana(const QString &nombre)
{
    RegistraAbridor(nombre, [](QWidget *padre, const Apertura &apertura) {
        Ventana ventana(apertura, padre);
        ventana.exec();
    });
}

} // namespace anexos
