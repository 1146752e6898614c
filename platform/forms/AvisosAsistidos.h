#pragma once
// What the text lines tell an assistive tool (a screen reader) of their
// changes.  One action of the user (a key, a click, a focus change, a
// tool's write, a return loaded) may rewrite a line many times over: the
// calculations that follow an amount write each box they touch as a number
// and then in its display form, and each write is a notice.  A reader
// flooded with them falls behind the keys.  So a line's notices are gathered
// while the action runs and told once it is done, before the next input is
// taken:
// - a line whose text differs from what it showed before the action tells
//   it once: the part of its old text from the first place that differs to
//   the last, replaced by the new text's;
// - a line whose text ends as it started tells nothing;
// - only the line that has the focus once the action is done tells where
//   its cursor or selection went;
// - the line being typed in tells its own edits (each character it took)
//   as they come, so a reader echoes every key in its turn; what the
//   program then writes into it is gathered as for any line.
// Every other notice goes out as it comes.  None of this runs while no
// assistive tool listens: the toolkit gives no notices then.

namespace accesible {

// Puts the gathering in front of whatever handled the notices before it
// (the platform's bridge to the assistive tools, or a handler installed
// meanwhile), which then gets what the gathering tells.  Nothing when it
// stands in front already.
void InstalaAvisos();

} // namespace accesible
