#pragma once
// A box the user may read but not change (read-only) takes no text by any
// road.  Its keys are refused by the box itself; an input method's commit
// (a dead key's accent, a composed letter) reaches it as an event of its
// own, which a read-only box of the toolkit takes all the same: the
// compose input context sends it to whatever has the focus.  One filter on
// the application stops those events before any read-only text box, line or
// page, so every window gets the rule, not one window at a time.  An
// assistive tool's text (the accessibility interface) takes a road of its
// own, which the toolkit's interface opens into a read-only box as well: the
// program's own interface (CajaAccesible.h, installed beside this filter)
// keeps that road to the box's rules.
// A read-only page (a text box of several lines, a help page) is still read
// by keys: the same filter gives it a caret that the arrows, Home, End and
// the page keys move and, with Shift, select, as a reader follows it line by
// line; none of them changes its text.

class QObject;

namespace soloLectura {

// The object is a text box whose text the user may not change (a read-only
// line or text box); a disabled one takes no focus and needs no guard.
bool EsDeSoloLectura(const QObject *objeto);

// Installs the filter on the application (once; before any window opens).
void Instala();

} // namespace soloLectura
