#pragma once
// The windows that the main window's commands open but that live in other
// subsystems (the declaration form, the lists of returns, the print
// selection).  Each subsystem registers an opener under the window's name,
// from its library's registration function (RegistraDeclaracion, RegistraListas
// ...), which Mirdal's main calls before the main window is shown:
//
//     formularios::registra(nombres::kFrm0782, [](QWidget *principal) {
//         Frm0782 forma(principal);
//         forma.exec();              // modal; destroyed when it returns
//     });
//
// An opener creates a fresh instance of its window (objectName = the name),
// shows it modally and returns once it has closed and been released.  The
// command has set the mode variables and closed what it must before it calls
// the opener.  A command whose window has no opener sets its variables and
// does nothing else.

#include "core/Comandos.h"

#include <QString>

#include <functional>

class QWidget;

namespace formularios {

// Opens the window modally over the main window `principal`.
using Abridor = std::function<void(QWidget *principal)>;

// Registers (or replaces) the opener of a window; an empty opener removes it.
void registra(const QString &nombre, Abridor abridor);
void quita(const QString &nombre);
bool estaRegistrado(const QString &nombre);
// Calls the opener of the window; false when none is registered.
bool abre(const QString &nombre, QWidget *principal);

} // namespace formularios
