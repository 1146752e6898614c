#pragma once
// Help by context number: the help path names a folder of pages, one HTML file
// per context ("<path>/<context>.html") and the contents page
// ("<path>/index.html").  A missing page is not an error.
//
// The pages are read and laid out by a viewer program of their own
// (platform/visorexterno.h, programs/mirdal-ayuda), never by the program that
// asks for them: no page can stop that program or take its memory.

#include <QString>

namespace help {

void setHelpFile(const QString &systemPath);
// Local path of the help folder; empty when no help file is set.
QString helpFolder();
// Local path of the page for a context (it may not exist).
QString pageFor(int context);
// Local path of the contents page (it may not exist).
QString contentsPage();
// Whether the help has a page at that path.
bool hasPage(const QString &page);

// Tells the user that the help has no page to show ("Ayuda").  While that
// message is on the screen, a further one is not shown.
void tellNoHelp();
// Whether that message is on the screen now.
bool tellingNoHelp();

} // namespace help
