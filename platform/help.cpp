#include "platform/help.h"

#include "platform/paths.h"

#include <QFileInfo>

namespace help {

namespace {
QString g_file;
}

void setHelpFile(const QString &systemPath)
{
    g_file = systemPath;
}

QString pageFor(int context)
{
    return localPath(g_file) + QLatin1Char('/') + QString::number(context)
           + QStringLiteral(".html");
}

QString contentsPage()
{
    return localPath(g_file) + QStringLiteral("/index.html");
}

bool hasPage(const QString &page)
{
    return !g_file.isEmpty() && QFileInfo::exists(page);
}

} // namespace help
