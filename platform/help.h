#pragma once
// Help by context number: the help path names a folder of pages, one HTML file
// per context ("<path>/<context>.html").  A missing page is not an error.

#include <QString>

namespace help {

void setHelpFile(const QString &systemPath);
QString helpFile();
// Local path of the page for a context (it may not exist).
QString pageFor(int context);
// Opens the page when it exists; returns whether a page was opened.
bool showContext(int context);

} // namespace help
