#include "platform/help.h"

#include "platform/messages.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace help {

namespace {
QString g_file;
bool g_diciendo = false; // the no-help message is on the screen
} // namespace

void setHelpFile(const QString &systemPath)
{
    g_file = systemPath;
}

QString helpFolder()
{
    return g_file.isEmpty() ? QString() : localPath(g_file);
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

void tellNoHelp()
{
    // F1 held down asks again while the box is up: one box tells it.
    if (g_diciendo)
        return;
    g_diciendo = true;
    msg::show(QStringLiteral("No hay ayuda disponible para este tema."),
              QStringLiteral("Ayuda"),
              msg::Icon::Information,
              msg::Buttons::Ok);
    g_diciendo = false;
}

bool tellingNoHelp()
{
    return g_diciendo;
}

} // namespace help
