#pragma once
// Notices the platform's bridge does not send, sent on its own connection to
// the accessibility bus and under its own name for each object, and only
// where an assistive tool listens for their kind, as the bridge sends its
// own:
//  - an object's visibility beside its showing.  A reader's library keeps
//    each object's states as it first read them and changes a state only
//    where it is told that one changed; the bridge tells an object's showing
//    as it shows or hides, never its visibility, so an object first read
//    while it did not show stayed invisible to a reader that looks for what
//    shows and is visible (a screen reader's review of the window);
//  - the page a pile of pages holds now (PestanasAccesibles.cpp): the pile's
//    children as a reader's library keeps them are read again;
//  - a window that was active before the bridge came up (VentanaActiva.h).

#include <QString>

class QAccessibleInterface;

namespace accesible {

// The connection the platform's bridge opens to the accessibility bus, and
// the path under which it answers for every object.
inline QString ConexionDelPuente()
{
    return QStringLiteral("a11y");
}
inline QString RutaDelPuente()
{
    return QStringLiteral("/org/a11y/atspi/accessible");
}

// Whether an assistive tool listens for the states that change, and for the
// children an object gains or loses.  Asked of the accessibility registry,
// and again each time a tool starts or stops listening.
bool OyenEstados();
bool OyenHijos();
// Whether an assistive tool listens for the windows' activation.
bool OyenVentanas();

// Tells the assistive tools that the object (or piece of one) became visible
// or invisible.
void DiVisible(QAccessibleInterface *objeto, bool visible);

// Tells the assistive tools that the pile holds `hoja` now, in place of the
// page it held: what their library kept of its children is read again.
void DiHojaNueva(QAccessibleInterface *pila, QAccessibleInterface *hoja);

// Tells the assistive tools that the window became the active one, as the
// bridge tells a window the window system activates: its activation with
// its title, and its state.
void DiActiva(QAccessibleInterface *ventana);

} // namespace accesible
