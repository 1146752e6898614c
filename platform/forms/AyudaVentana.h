#pragma once
// The help topic of a window: F1, pressed anywhere in the window, opens the
// page of the window's current topic in the help window, which a viewer
// program of its own shows (platform/visorexterno.h) above the window the
// user pressed F1 in: that window goes on at once, and keeps taking keys and
// clicks.  A window sets its topic when it is built and
// changes it as the user moves between its parts.  Where the help has no page
// for a topic the user is told so at once ("Ayuda"); a page the viewer cannot
// show gets the same message once the viewer gives up on it.

class QWidget;

namespace help {

// The program's topic, and F1 in every window: a window's own topic's page
// (or the no-help message when it has none), else for a window without a
// topic the program's contents page, else its topic's page, else the message;
// nothing while the no-help message is on the screen.
void setProgramTopic(int context);
// Sets the window's topic; the first call also makes F1 open it.
void setTopic(QWidget *window, int context);
// The window's current topic; 0 when it has none.
int topic(const QWidget *window);
// What F1 does in the window: opens its topic's page above it; whether there
// was a page to ask the viewer for.
bool showTopic(const QWidget *window);
// Opens the page of a context above `owner` (by default the active window,
// else the program's main window); whether there was a page to ask for.
bool showHelp(int context, const QWidget *owner = nullptr);
// The help's contents page, else the page of `context`, above `owner` as for
// showHelp; whether there was one to ask for.
bool showContents(int context, const QWidget *owner = nullptr);

} // namespace help
