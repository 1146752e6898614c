#pragma once
// Whether an object is visible, as the assistive tools' library keeps it.
// The library keeps each object's states as it first read them and changes
// a state only where it is told that one changed; the platform's bridge
// tells an object's showing as it shows or hides, never its visibility, so
// an object first read while it did not show (a page not chosen) stayed
// invisible to a reader that looks for what shows and is visible (a
// screen reader's review of the window).  This tells the visibility beside
// the showing, on the bridge's own connection and under the bridge's own
// name for the object.

class QAccessibleInterface;

namespace accesible {

// Tells the assistive tools that the object (or piece of one) became visible
// or invisible.  Nothing where no tool's bus is there.
void DiVisible(QAccessibleInterface *objeto, bool visible);

} // namespace accesible
