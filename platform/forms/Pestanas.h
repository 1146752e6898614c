#pragma once
// A window's pages (tab controls) as a keyboard user and a reader meet them.
//
//  - A page switched by the keys (Ctrl+Tab, Ctrl+Shift+Tab, a tab's access
//    key Alt+letter), wherever the focus stood (a box, a button, the tab
//    bar), leaves the focus on a control of the page that shows: the one the
//    page had, else its first; a switch that leaves the focus on no control
//    (on the page itself, or on nothing) does the same.  The tab bar's own
//    keys (arrows, Home, End) and a click on a tab leave it where it is.
//  - A reader is told the page by its name (the tab's caption): it says it
//    with the control the focus lands on.
//  - A reader finds only the page that shows in its tab control: the pages
//    that do not show are no part of the window it reads, so a switch tells
//    it which page came and which went, and that what it read on the page
//    that went shows no more (PestanasAccesibles.cpp).

class QWidget;

namespace pestanas {

// Prepares every tab control of the window, once its pages are added.
void Prepara(QWidget *ventana);

// The control of the page the focus goes to when it comes to the page: the
// first that takes the focus by Tab (through the pages of a tab control
// inside it, the page that shows), nullptr when none does.
QWidget *PrimerControl(QWidget *pagina);

} // namespace pestanas
