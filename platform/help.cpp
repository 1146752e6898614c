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

bool showContext(int context)
{
    const QString page = pageFor(context);
    if (g_file.isEmpty() || !QFileInfo::exists(page))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

} // namespace help
