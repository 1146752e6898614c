#include "platform/help.h"

#include "platform/paths.h"
#include "platform/safefile.h"

#include <QFileInfo>
#include <QUrl>

namespace help {

namespace {
QString g_file;

bool esLetra(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The block elements whose nesting the layout pays for.
bool esBloque(const QByteArray &nombre)
{
    static const QByteArrayList
        kBloques{"table", "ul", "ol", "dl", "div", "blockquote", "center", "dir", "menu", "pre"};
    return kBloques.contains(nombre);
}

} // namespace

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

bool layoutFits(const QByteArray &html)
{
    // Counts the open block elements as the tags come, without building the
    // page: an end tag closes its element; an element left open stays open,
    // as the layout takes it.
    int tablas = 0;
    QByteArrayList abiertos;
    const qsizetype n = html.size();
    for (qsizetype i = html.indexOf('<'); i >= 0 && i < n; i = html.indexOf('<', i + 1)) {
        if (html.mid(i, 4) == "<!--") {
            const qsizetype fin = html.indexOf("-->", i + 4);
            if (fin < 0)
                break;
            i = fin + 2;
            continue;
        }
        qsizetype j = i + 1;
        const bool cierre = j < n && html.at(j) == '/';
        if (cierre)
            ++j;
        const qsizetype inicio = j;
        while (j < n && esLetra(html.at(j)))
            ++j;
        const QByteArray nombre = html.mid(inicio, j - inicio).toLower();
        if (!esBloque(nombre))
            continue;
        if (!cierre) {
            abiertos.append(nombre);
            if (nombre == "table")
                ++tablas;
            if (tablas > kMaxTablasAnidadas || abiertos.size() > kMaxBloquesAnidados)
                return false;
            continue;
        }
        const qsizetype k = abiertos.lastIndexOf(nombre);
        if (k < 0)
            continue;
        for (qsizetype m = k; m < abiertos.size(); ++m)
            if (abiertos.at(m) == "table")
                --tablas;
        abiertos.resize(k);
    }
    return true;
}

bool readPage(const QString &page, QByteArray *html)
{
    const QString local = localBelowHelp(QUrl::fromLocalFile(page));
    return !local.isEmpty() && safefile::readRegular(local, html, kMaxPagina) == 0
           && layoutFits(*html);
}

bool readResource(const QUrl &url, QByteArray *data)
{
    const QString local = localBelowHelp(url);
    return !local.isEmpty() && safefile::readRegular(local, data, kMaxRecurso) == 0;
}

} // namespace help
