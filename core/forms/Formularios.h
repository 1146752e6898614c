#pragma once
// The one registry of the program's windows, opened by name.  Each library
// registers the windows it offers from its own registration function
// (RegistraListas, RegistraDeclaracion, RegistraPagos ...), which Mirdal's
// main calls before the main window is shown; whoever opens a window names it
// and hands it its opening (Apertura.h), so a window built later plugs in
// without its opener being edited:
//
//     formularios::registraVentana<frmOtrasdet>(QStringLiteral("frmOtrasdet"));
//     ...
//     formularios::abre(QStringLiteral("frmOtrasdet"), this, apertura);
//
// An opener creates a fresh instance of its window (objectName = the name)
// over `padre`, shows it modally and returns once it has closed and been
// released.  Openings nest (a list opens an editor that opens a line editor).
// The main window's commands open theirs with an empty opening, once they
// have set the mode variables and closed what they must; a command whose
// window has no opener sets its variables and does nothing else.

#include "core/Apertura.h"
#include "core/Comandos.h"

#include <QString>

#include <functional>

class QWidget;

namespace formularios {

using Abridor = std::function<void(QWidget *padre, const Apertura &apertura)>;

// Registers (or replaces) the opener of a window; an empty opener removes it.
void registra(const QString &nombre, Abridor abridor);
void quita(const QString &nombre);
bool estaRegistrado(const QString &nombre);
// Calls the opener of the window with the opening; false when none is
// registered.
bool abre(const QString &nombre, QWidget *padre, const Apertura &apertura = {});

// Registers a window built from its opening (`Ventana(const Apertura &,
// QWidget *padre)`) and shown modally.
template<typename Ventana>
void registraVentana(const QString &nombre)
{
    registra(nombre, [](QWidget *padre, const Apertura &apertura) {
        Ventana ventana(apertura, padre);
        ventana.exec();
    });
}

} // namespace formularios
