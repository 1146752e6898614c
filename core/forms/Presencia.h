#pragma once
// When the user enters or leaves a field.  Entering and leaving are the
// user's: Tab, Enter, a click, or the program moving the focus on within the
// window.  A message box or another window that takes the focus for a while
// and gives it back is neither, whatever the reason the focus changes with:
// the field was never left, so nothing runs around it.  Every field of every
// window learns of its entering and leaving from here; no window hooks a
// field's focus events itself.

#include <functional>

class QFocusEvent;
class QWidget;

namespace campos {

class Presencia
{
public:
    // The field took the focus: true when the user entered it (false when
    // the focus only came back to it).
    bool Entra();
    // The field lost the focus (the event's reason, and where the focus went):
    // true when the user left it for another field of its window.
    bool Sale(const QWidget *campo, const QFocusEvent *evento);
    // The user is in the field (entered it and has not left it).
    bool Dentro() const { return m_dentro; }

private:
    bool m_dentro = false;
};

// Runs `alEntrar` whenever the user enters `widget` (a list, a tab bar: the
// fields that are not boxes), under the rule above.
void AlEntrar(QWidget *widget, std::function<void()> alEntrar);

} // namespace campos
