#include "platform/help.h"

#include "platform/paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace help {

namespace {
QString g_file;
}

void setHelpFile(const QString &systemPath) { g_file = systemPath; }
QString helpFile() { return g_file; }

QString pageFor(int context)
{
    return localPath(g_file) + QLatin1Char('/') + QString::number(context) + QStringLiteral(".html");
}

QString contentsPage() { return localPath(g_file) + QStringLiteral("/index.html"); }

bool hasPage(const QString &page) { return !g_file.isEmpty() && QFileInfo::exists(page); }

bool showPage(const QString &page)
{
    return hasPage(page) && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

bool showContext(int context) { return showPage(pageFor(context)); }

} // namespace help
