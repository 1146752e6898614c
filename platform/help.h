#pragma once
// Help by context number: the help path names a folder of pages, one HTML file
// per context ("<path>/<context>.html") and the contents page
// ("<path>/index.html").  A missing page is not an error.
//
// The help shows only what lies below its folder: a page or an image is read
// when it is a regular file there (links resolved), of a bounded size, never
// a fifo or a device; anything outside the folder or on the network is not
// opened at all.  The pages are read and laid out by a viewer program of
// their own (platform/visorexterno.h), never by the program that asks for
// them: no page can stop that program or take its memory.

#include <QByteArray>
#include <QString>

class QUrl;

namespace help {

// The largest page and the largest image or style sheet read, in bytes.
constexpr qint64 kMaxPagina = 256 * 1024;
constexpr qint64 kMaxRecurso = 8 * 1024 * 1024;

void setHelpFile(const QString &systemPath);
// Local path of the help folder; empty when no help file is set.
QString helpFolder();
// Local path of the page for a context (it may not exist).
QString pageFor(int context);
// Local path of the contents page (it may not exist).
QString contentsPage();
// Whether the help has a page at that path.
bool hasPage(const QString &page);

// The canonical local path of what a URL names when it is a file below the
// help folder; empty for anything else (another folder, the network).
QString localBelowHelp(const QUrl &url);
// Tells the user that the help has no page to show ("Ayuda").
void tellNoHelp();

// Reads a page (a local path) that the help may show: below the help folder,
// a regular file of at most kMaxPagina bytes.
bool readPage(const QString &page, QByteArray *html);
// Reads an image or a style sheet the help may show: below the help folder,
// a regular file of at most kMaxRecurso bytes.
bool readResource(const QUrl &url, QByteArray *data);

} // namespace help
