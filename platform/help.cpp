#include "platform/help.h"

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/safefile.h"

#include <QFileInfo>
#include <QUrl>

namespace help {

namespace {
QString g_file;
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

QString localBelowHelp(const QUrl &url)
{
    if (g_file.isEmpty() || !url.isLocalFile())
        return {};
    const QString carpeta = QFileInfo(localPath(g_file)).canonicalFilePath();
    const QString archivo = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (carpeta.isEmpty() || archivo.isEmpty() || !archivo.startsWith(carpeta + QLatin1Char('/')))
        return {};
    return archivo;
}

void tellNoHelp()
{
    msg::show(QStringLiteral("No hay ayuda disponible para este tema."),
              QStringLiteral("Ayuda"),
              msg::Icon::Information,
              msg::Buttons::Ok);
}

bool readPage(const QString &page, QByteArray *html)
{
    const QString local = localBelowHelp(QUrl::fromLocalFile(page));
    return !local.isEmpty() && safefile::readRegular(local, html, kMaxPagina) == 0;
}

bool readResource(const QUrl &url, QByteArray *data)
{
    const QString local = localBelowHelp(url);
    return !local.isEmpty() && safefile::readRegular(local, data, kMaxRecurso) == 0;
}

} // namespace help
