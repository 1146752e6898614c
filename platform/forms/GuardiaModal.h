#pragma once
// Nothing behind a modal window acts, whoever presses it, and no call of an
// assistive tool ends the program.  A click or a key cannot reach a window a
// modal window blocks, but an assistive tool acts on an object through the
// accessibility bus (presses a button, writes a box, chooses an item, sets a
// value, moves the focus), and the toolkit carries that out on the object
// wherever it stands: a tool's press of the declaration form's Grabar under
// an annex window saved the return.  Here every call of a tool is answered
// first:
//  - a call the bridge's own description of the object does not have (an
//    interface or member it lacks, arguments of other types or number) is
//    answered with an error: the bridge reads the arguments a member should
//    have without looking whether they came (FirmasDelPuente.h);
//  - a call that asks past what its object holds (a table's cell that is not
//    there, a range far past a text) is answered here, or bounded by what
//    the object holds (PreguntasDelPuente.h);
//  - on an object whose window a modal window blocks, only what reads goes
//    on: every other call does nothing (as a click there does) and the tool
//    is told so;
//  - a write into a text is answered by what the text took
//    (EscriturasDelPuente.h);
//  - the rest goes to the bridge.

namespace accesible {

// Stands in front of the platform's bridge on the accessibility bus, as soon
// as the bridge is there (once; before any window opens).
void InstalaGuardiaModal();

} // namespace accesible
