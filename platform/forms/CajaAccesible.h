#pragma once
// What an assistive tool (a screen reader, a dictation tool, over the
// accessibility interface) reads and writes in a text box, line or page, in
// every window.  It reads the box as the toolkit's own interface does: its
// role, state (read-only or editable), name, value, text, selection, cursor,
// the place of each character and the character at a point.  It writes only
// under the box's rules, judged at the moment of each call (an interface
// lives as long as its box, which is locked and freed while the program
// runs): a read-only or disabled box takes nothing; a box with a road of its
// own for text (EscrituraAsistida: the program's filtered box) takes what is
// written by that road, as it takes a paste; any other editable box takes it
// as the toolkit's own interface would write it.

class QAccessibleInterface;
class QObject;
class QString;

namespace accesible {

// The interface of a line edit, a text edit (a text browser too), a plain
// text edit, a list (combo box), a tab control's pile of pages and each of
// its pages, a grid (table view: read as it is drawn), and a caption of
// several controls; nullptr for any other object.
QAccessibleInterface *Fabrica(const QString &clase, QObject *objeto);

// Installs Fabrica as a factory of the application (once; before any window
// opens): installed after the toolkit's own, it is asked first.  The
// application's notices are gathered from then on (AvisosAsistidos.h),
// nothing behind a modal window acts for a tool (GuardiaModal.h), a window
// is told active when it has the keys and only then (VentanaActiva.h), and
// the toolkit's one harmless complaint is silenced (InstalaFiltroDeQuejas).
void Instala();

// A grid's own notices name its cells as the toolkit counts them, every
// hidden column among them; the toolkit looks for that piece before the
// notice reaches the gathering, which names it as the grid counts what it
// shows (Accesibles.h, HijoDeRejilla), and complains where it finds none:
// nothing is wrong then.  That complaint, of a grid, is dropped; every other
// message goes on to whatever handled messages before (the toolkit's own
// handler, or one installed meanwhile), and the rules that choose what is
// printed stay as they are.  Nothing when the filter stands in front already.
void InstalaFiltroDeQuejas();

} // namespace accesible
