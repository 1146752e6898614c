#pragma once
// What the help's viewer reads: only what lies below the help folder
// (platform/help.h).  A page or an image is read when it is a regular file
// there (links resolved), of a bounded size, never a fifo or a device;
// anything outside the folder or on the network is not opened at all.

#include <QByteArray>
#include <QString>

class QUrl;

namespace help {

// The largest page and the largest image or style sheet read, in bytes.
constexpr qint64 kMaxPagina = 256 * 1024;
constexpr qint64 kMaxRecurso = 8 * 1024 * 1024;

// The canonical local path of what a URL names when it is a file below the
// help folder; empty for anything else (another folder, the network).
QString localBelowHelp(const QUrl &url);
// Reads a page (a local path) that the help may show: below the help folder,
// a regular file of at most kMaxPagina bytes.
bool readPage(const QString &page, QByteArray *html);

} // namespace help
