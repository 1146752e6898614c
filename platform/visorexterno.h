#pragma once
// The help window is a program of its own, mirdal-ayuda, found beside the
// running program: the pages are read, laid out and shown there, never in the
// program that asks for them, so no page can stop that program or take its
// memory.
//
// A request returns at once.  The viewer answers once the page is laid out
// and on the screen, or that it refused the page (help::readPage); when it
// refuses the page, ends before answering (a crash, its memory used up,
// its own watchdog) or does not answer in time, it is ended and the user gets
// the no-help message.  One viewer serves every request while its window is
// open: a second request shows the new page in the same window.  Closing the
// window ends the viewer; the program ends its viewer when it ends.
//
// The help window stands above the window the page was asked from, without
// blocking it; each request names that window, and a new one raises the help
// window above its own.  While the no-help message is waiting or on the
// screen, a further page the viewer cannot show adds no other.
//
// Between the two, one line a message: the program writes the URL of each
// page it asks for, a blank and the X window id of the window asking (0:
// none; the viewer takes a line of the URL alone as one of no window); the
// viewer writes "lista" once it has started, then "mostrada <URL>" or
// "rechazada <URL>" for each page in turn.

#include <QString>

namespace help {

// Asks the viewer for a page (a local path below the help folder), to show
// above the window `owner` (its native id; 0: none), starting the viewer
// when none is open.
void showInViewer(const QString &page, quint64 owner);
// Ends the viewer, if one is open.
void closeViewer();

// The viewer program; empty (the default) for the one beside the running
// program.
void setViewerProgram(const QString &path);
// How long the viewer may take to start, and then to read, lay out and show
// a page, in milliseconds.
void setViewerTimeouts(int startMs, int pageMs);

// What the viewer has done, for the tests: how many requests it has answered
// (a page shown, or one it could not show, whether or not a message was
// given for it), the last page it showed, and its process id (0 when none
// is open).
int viewerAnswers();
QString viewerShownPage();
qint64 viewerPid();

} // namespace help
