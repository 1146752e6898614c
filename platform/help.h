#pragma once
// Help by context number: the help path names a folder of pages, one HTML file
// per context ("<path>/<context>.html") and the contents page
// ("<path>/index.html").  A missing page is not an error.

#include <QString>

namespace help {

void setHelpFile(const QString &systemPath);
// Local path of the page for a context (it may not exist).
QString pageFor(int context);
// Local path of the contents page (it may not exist).
QString contentsPage();
// Whether the help has a page at that path.
bool hasPage(const QString &page);

} // namespace help
