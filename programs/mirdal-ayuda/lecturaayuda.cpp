/*
 * Resolves a URL to its canonical path strictly below the help folder, and reads a page only from
 * such a path, capped at kMaxPagina bytes.
 */
#include "programs/mirdal-ayuda/lecturaayuda.h"

#include "platform/help.h"
#include "platform/safefile.h"

#include <QFileInfo>
#include <QUrl>

namespace help {

QString localBelowHelp(const QUrl &url)
{
    const QString ayuda = helpFolder();
    if (ayuda.isEmpty() || !url.isLocalFile())
        return {};
    const QString carpeta = QFileInfo(ayuda).canonicalFilePath();
    const QString archivo = QFileInfo(url.toLocalFile()).canonicalFilePath();
    // The added slash keeps a sibling folder such as /ayuda2 from passing for /ayuda; an empty
    // canonical path means the file is not there.
    if (carpeta.isEmpty() || archivo.isEmpty() || !archivo.startsWith(carpeta + QLatin1Char('/')))
        return {};
    return archivo;
}

bool readPage(const QString &page, QByteArray *html)
{
    const QString local = localBelowHelp(QUrl::fromLocalFile(page));
    return !local.isEmpty() && safefile::readRegular(local, html, kMaxPagina) == 0;
}

} // namespace help
