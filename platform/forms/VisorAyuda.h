#pragma once
// The window that shows a page of the help: the page's HTML in a browser
// pane, its links followed inside it, and a Cerrar button.  One window serves
// every request: asking for another page shows that page in it.  It is
// application-modal but does not block its caller, so it opens over the modal
// window the user pressed F1 in and gives the focus back when it closes.

#include <QString>

class QDialog;

namespace help {

// Shows the page (a local file); false when the help may not show it (see
// help::readPage).  Links in it lead only to other pages of the help: one
// that leads elsewhere opens nothing, and the user is told.
bool showInViewer(const QString &page);
// The open help window, if any (for the tests).
QDialog *viewer();

} // namespace help
