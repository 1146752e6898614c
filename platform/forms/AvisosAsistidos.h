#pragma once
// What the application tells an assistive tool (a screen reader) of its
// changes.  One action of the user (a key, a click, a tool's write, a return
// opened) may change many things many times over: the calculations that
// follow an amount write each box they touch as a number and then in its
// display form, a window being built names every label and sets every state,
// a page switched shows and hides each thing on it.  A reader flooded with
// such notices falls behind the keys.  So the notices are gathered while the
// action runs and told once it is done (the event loop's next turn, or the
// next input, whichever comes first; one input handed from a widget to its
// parents is one action):
// - each object tells each kind of change (its text, name, description,
//   value, each state, whether it shows) once, as it stands then, and nothing
//   where it ends as it started;
// - a line's text is told as the change it is, from its text as a reader
//   knows it to its text as it stands, whoever changed it (the program,
//   undo and redo, a mask's places, a tool), not as the toolkit reports it;
// - the line the user types in tells each edit of theirs at once (a reader
//   echoes every key in its turn); what the program writes into it is
//   gathered as for any line;
// - what does not show tells nothing: an object that has shown keeps its
//   changes until it shows again and tells them then, before it is told to
//   show; one never seen showing (a window being built or loaded) is learnt
//   whole when it shows;
// - every object whose showing ends otherwise than it started tells it once,
//   with its visibility, so that what a reader's library holds of what shows
//   stays true; a window shown or hidden stands for everything inside it (as
//   it comes); a pile of pages holds only the page that shows, so a page
//   switched tells the page that went and the page that came (and that the
//   pile's children changed), each object that showed on the page that went
//   tells it shows no more where a tool listens for states (and shows again
//   as its page comes back), once the user's keys are up, and what showed or
//   hid on a page while it did not show is told as it comes back;
// - where the focus ends is told after the changes, so a box that rewrites
//   itself as the user enters it says its text once, and as the action ends
//   whatever keys are still down (Ctrl held over several Ctrl+Tab says each
//   page as it comes); only the focused line tells its cursor and selection,
//   and not while a menu stands over it.
// Notices of a moment (a dialog or a menu opening, an object destroyed, a
// window's activation), a password's, and those of a view's pieces go out as
// they come.  None of this runs while no assistive tool listens: the toolkit
// gives no notices then.

class QLineEdit;
class QString;

namespace accesible {

// Puts the gathering in front of whatever handled the notices before it
// (the platform's bridge to the assistive tools, or a handler installed
// meanwhile), which then gets what the gathering tells.  Nothing when it
// stands in front already.  A handler installed after it keeps its place.
void InstalaAvisos();

// A tool read the whole text of a line (`texto`, as the tool is given it):
// what it is told of the line later is told from that text.
void LineaLeida(QLineEdit *caja, const QString &texto);

} // namespace accesible
