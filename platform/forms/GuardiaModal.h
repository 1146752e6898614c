#pragma once
// Nothing behind a modal window acts, whoever presses it.  A click or a key
// cannot reach a window a modal window blocks, but an assistive tool acts on
// an object through the accessibility bus (presses a button, writes a box,
// chooses an item, moves the focus), and the toolkit carries that out on the
// object wherever it stands: a tool's press of the declaration form's Grabar
// under an annex window saved the return.  Here every call of a tool that
// acts on an object is answered first: where a modal window blocks the
// object's window, it does nothing (as a click there does) and the tool is
// told so; what only reads goes on as before.

namespace accesible {

// Stands in front of the platform's bridge on the accessibility bus, as soon
// as the bridge is there (once; before any window opens).
void InstalaGuardiaModal();

} // namespace accesible
