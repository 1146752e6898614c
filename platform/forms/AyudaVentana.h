#pragma once
// The help topic of a window: F1, pressed anywhere in the window, opens the
// page of the window's current topic in the help window (VisorAyuda).  A window sets its
// topic when it is built and changes it as the user moves between its parts.
// Where the help has no page for a topic, or the page cannot be shown, the
// user is told so ("Ayuda") rather than left with nothing on the screen.

class QWidget;

namespace help {

// The program's topic, and F1 in every window: a window's own topic's page
// (or the no-help message when it has none), else for a window without a
// topic the program's contents page, else its topic's page, else the message.
void setProgramTopic(int context);
// Sets the window's topic; the first call also makes F1 open it.
void setTopic(QWidget *window, int context);
// The window's current topic; 0 when it has none.
int topic(const QWidget *window);
// What F1 does in the window: opens its topic's page; whether a page opened.
bool showTopic(const QWidget *window);
// Opens the page of a context; whether a page opened.
bool showHelp(int context);
// The help's contents page, else the page of `context`; whether one opened.
bool showContents(int context);

} // namespace help
