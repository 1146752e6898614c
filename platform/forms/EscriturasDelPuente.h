#pragma once
// What an assistive tool writes into a text (a text set, inserted, deleted,
// cut or pasted) is answered by what the text took.  The platform's bridge
// answered "done" to every write, whatever the text did with it: a
// read-only page or a locked box that took nothing was said to have taken
// it, and a cut put its range on the clipboard though nothing was cut.  The
// write is made here, through the same interface the bridge writes through
// (the box's own rules judge it there), and answered "done" only where the
// text changed; a cut takes its range to the clipboard only then.  The
// range a tool names is bounded here, one range for the text and the
// clipboard alike: a reversed one takes nothing, an end of -1 runs to the
// text's end, offsets outside the text are brought into it.  A copy takes
// that same range, and one that holds nothing leaves the clipboard alone
// (the bridge put the empty text a reversed range reads on it).

#include <QDBusMessage>

#include <optional>

class QAccessibleInterface;

namespace accesible {

// The answer to a tool's write into `objeto`; nothing for any other call
// (the bridge answers it).
std::optional<QDBusMessage> Escribe(QAccessibleInterface *objeto, const QDBusMessage &llamada);

} // namespace accesible
