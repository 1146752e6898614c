/*
 * Loads one page's images and style sheets through lee, which charges every byte read against the
 * page's remaining allowance; imagen also charges the decoded pixels. nuevaPagina empties both
 * caches and resets both counts, so it must run before each page loads its resources.
 */
#include "programs/mirdal-ayuda/recursosayuda.h"

#include "platform/safefile.h"
#include "programs/mirdal-ayuda/lecturaayuda.h"

#include <QBuffer>
#include <QImageReader>

namespace help {

namespace {
QUrl SinFragmento(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}
} // namespace

void RecursosDePagina::nuevaPagina()
{
    m_imagenesVistas.clear();
    m_hojasVistas.clear();
    m_leidos = 0;
    m_imagenes = 0;
}

bool RecursosDePagina::lee(const QUrl &url, QByteArray *datos)
{
    const QString local = localBelowHelp(url);
    const qint64 quedan = kMaxRecursosPagina - m_leidos;
    // One resource reads at most kMaxRecurso and never more than the page has left: with 15 MiB
    // already read, the next one may read only 1 MiB.
    if (local.isEmpty() || quedan <= 0
        || safefile::readRegular(local, datos, qMin(kMaxRecurso, quedan)) != 0)
        return false;
    m_leidos += datos->size();
    return true;
}

QPixmap RecursosDePagina::imagen(const QUrl &url)
{
    const QUrl archivo = SinFragmento(url);
    const auto vista = m_imagenesVistas.constFind(archivo);
    if (vista != m_imagenesVistas.cend())
        return *vista;
    // The slot exists before anything is read, so a refused image stays cached as a null pixmap
    // and is neither read nor decoded again.
    QPixmap &pixmap = m_imagenesVistas[archivo];
    QByteArray datos;
    if (!lee(archivo, &datos))
        return pixmap;
    // The size the image declares decides before it is decoded: a small
    // file can name a huge picture.
    QBuffer buffer(&datos);
    QImageReader lector(&buffer);
    const QSize tamanio = lector.size();
    // Four bytes a pixel: a 2000×1000 image counts 8,000,000 bytes against the page's 64 MiB.
    const qint64 bytes = qint64(tamanio.width()) * tamanio.height() * 4;
    if (!tamanio.isValid() || tamanio.isEmpty() || bytes > kMaxImagenesPagina - m_imagenes)
        return pixmap;
    QImage imagen = lector.read();
    if (imagen.isNull() || imagen.size() != tamanio)
        return pixmap;
    m_imagenes += bytes;
    pixmap = QPixmap::fromImage(std::move(imagen));
    return pixmap;
}

QByteArray RecursosDePagina::hojaDeEstilo(const QUrl &url)
{
    const QUrl archivo = SinFragmento(url);
    if (m_hojasVistas.contains(archivo))
        return {};
    m_hojasVistas.insert(archivo);
    QByteArray datos;
    return lee(archivo, &datos) ? datos : QByteArray();
}

} // namespace help
