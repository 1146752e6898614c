#pragma once
// A window is told to an assistive tool as active when it becomes the window
// that has the keys, once, and at no other time.
//  - The platform's bridge tells a window's activation as the window system
//    hands it on.  The bridge comes up with the event loop, and a window
//    shown and activated before then (a program's first window, often) was
//    never told: a reader said nothing until the first key.  Such a window
//    is told as the bridge comes up, as a window just activated, with its
//    focus.
//  - The toolkit tells a window's activation a second time, from the focus
//    change of its native window, as the state the window has at that
//    moment, which is before the application has changed its active window:
//    a window that lost the keys to another program's window (the help
//    window F1 opens) was told active again, and one that took them was told
//    inactive first.  That notice is not handed on.

#include <chrono>

class QAccessibleEvent;

namespace accesible {

// How long, at most, the program looks for the platform's bridge once the
// toolkit says it is active: a window active meanwhile is told by then.
constexpr std::chrono::milliseconds kEsperaDelPuente{2000};

// Watches which window's activation the bridge heard, and tells the active
// window as the bridge comes up where it did not (once; before any window
// opens).
void InstalaVentanaActiva();

// Whether a notice is the one a window's focus change tells of its
// activation, ahead of the activation itself.
bool ActivacionAdelantada(QAccessibleEvent *aviso);

} // namespace accesible
