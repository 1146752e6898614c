#pragma once
// Text that reaches a widget without a key press, as a user can bring it:
// dropped onto it (delivered through the window system, as a drag from
// another program arrives) or committed by an input method.

#include <QString>

class QWidget;

namespace prueba {

// Drags text from outside over the middle of the widget and drops it there;
// true when the window took the drop.
bool Suelta(QWidget *w, const QString &texto);
// Commits composed text to the widget.
void Compone(QWidget *w, const QString &texto);

} // namespace prueba
