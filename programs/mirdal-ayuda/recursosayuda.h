#pragma once
// What one page of the help loads besides itself: its images and style
// sheets, counted for the page as a whole.  A file is one resource whatever
// fragment its address carries ("a.png#1" and "a.png#2" are a.png): it is
// read once and its image decoded once, every address of it shares that one
// image, and a style sheet is handed over only the first time the page names
// it (its rules are in the page by then).  The bytes all the page's resources
// read together, and the pixels their images decode to, are capped: past the
// caps a resource is not loaded, and the page shows without it.

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QUrl>

namespace help {

// What the images and style sheets of one page may read together, and what
// its images may take once decoded (4 bytes a pixel).
constexpr qint64 kMaxRecursosPagina = 16 * 1024 * 1024;
constexpr qint64 kMaxImagenesPagina = 64 * 1024 * 1024;

class RecursosDePagina
{
public:
    // A new page: nothing loaded yet, the whole allowance left.
    void nuevaPagina();
    // An image (an absolute URL): the decoded image, or a null pixmap when
    // the help may not show it or the page's allowance does not reach.
    QPixmap imagen(const QUrl &url);
    // A style sheet (an absolute URL): its text the first time the page
    // names it, empty after that and when it may not be read.
    QByteArray hojaDeEstilo(const QUrl &url);

    // What the page's resources have read, and what its images take decoded.
    qint64 bytesLeidos() const { return m_leidos; }
    qint64 bytesImagenes() const { return m_imagenes; }

private:
    // Reads a resource the help may show, within what the page has left.
    bool lee(const QUrl &url, QByteArray *datos);

    QHash<QUrl, QPixmap> m_imagenesVistas; // null: refused
    QSet<QUrl> m_hojasVistas;
    qint64 m_leidos = 0;
    qint64 m_imagenes = 0;
};

} // namespace help
