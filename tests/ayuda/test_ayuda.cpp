// The help window shows nothing but the help's own pages.  Before, it followed
// whatever a page named: a fifo image froze the program for good,
// file:///dev/zero grew its memory until it aborted, a link showed
// /etc/passwd, and an http:// link blanked the page with no way back.  The
// window lives in the help's viewer program (test_visor_ayuda.cpp); here it
// is built in the test program, to look at what it reads.
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "programs/mirdal-ayuda/recursosayuda.h"
#include "tests/ayuda/CarpetaDeAyuda.h"
#include "tests/support/SinEsperar.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kSinAyuda = QStringLiteral("No hay ayuda disponible para este tema.");
const QString kFuera = QStringLiteral("Este enlace lleva fuera de la ayuda; no se abre.");

class Ayuda : public CarpetaDeAyuda
{
protected:
    void SetUp() override
    {
        CarpetaDeAyuda::SetUp();
        QImage punto(4, 4, QImage::Format_RGB32);
        punto.fill(Qt::red);
        ASSERT_TRUE(punto.save(enAyuda("punto.png")));
        ASSERT_TRUE(punto.save(raiz.filePath("fuera.png")));
        escribe(raiz.filePath("fuera.html"), "<p>SECRETO DE AFUERA</p>");
    }
    // The URL of a file of the help; "#..." after its name is the fragment.
    QUrl url(const QString &nombre) const
    {
        QUrl u = QUrl::fromLocalFile(enAyuda(nombre.section('#', 0, 0)));
        if (nombre.contains('#'))
            u.setFragment(nombre.section('#', 1));
        return u;
    }
};

// Images and style sheets: only regular files below the help folder; the
// page itself still shows, and the window answers at once.  A refused image
// is not read by the document either, even named by a plain path.
TEST_F(Ayuda, ResourcesAreOnlyRegularFilesBelowTheHelpFolder)
{
    const QString fifo = enAyuda("tubo.png");
    ASSERT_TRUE(sin_esperar::creaFifo(fifo));
    ASSERT_TRUE(QFile::link("/dev/zero", enAyuda("cero.png")));
    ASSERT_TRUE(QFile::link(raiz.filePath("fuera.png"), enAyuda("enlace.png")));
    const QString ruta = pagina(1039,
                                "<html><body><p>PAGINA</p><img src=\"tubo.png\">"
                                "<img src=\"file:///dev/zero\"><img src=\"cero.png\">"
                                "<img src=\"../../fuera.png\"><img src=\"enlace.png\">"
                                "<img src=\""
                                    + fifo.toUtf8() + "\"><img src=\"punto.png\"></body></html>");
    help::VisorAyuda ventana;
    bool mostrada = false;
    EXPECT_TRUE(sin_esperar::terminaSolo(fifo, [&] { mostrada = ventana.Muestra(ruta); }));
    ASSERT_TRUE(mostrada);
    EXPECT_TRUE(mensajes.boxes.isEmpty());
    QTextBrowser *p = ventana.Pagina();
    EXPECT_TRUE(p->toPlainText().contains("PAGINA"));
    const struct
    {
        const char *src;
        bool leido;
    } casos[] = {
        {"punto.png", true},
        {"tubo.png", false},
        {"file:///dev/zero", false},
        {"cero.png", false},
        {"../../fuera.png", false},
        {"enlace.png", false}, // a link inside that leads outside
        {"http://ejemplo.invalid/x.png", false},
    };
    for (const auto &c : casos) {
        QVariant v;
        EXPECT_TRUE(sin_esperar::terminaSolo(fifo, [&] {
            v = p->document()->resource(QTextDocument::ImageResource,
                                        QUrl(QString::fromLatin1(c.src)));
        })) << c.src;
        EXPECT_EQ(v.value<QPixmap>().size() == QSize(4, 4), c.leido) << c.src;
    }
    // Nor does a page of the help read outside it as a page.
    EXPECT_TRUE(p->document()
                    ->resource(QTextDocument::HtmlResource, QUrl("file:///etc/passwd"))
                    .toByteArray()
                    .isEmpty());
    ventana.findChild<QPushButton *>(QStringLiteral("cmdCerrar"))->click();
    EXPECT_FALSE(ventana.isVisible());
}

// A page's images and style sheets count per file, whatever fragment their
// address carries, and together.  Before, `#k` made any number of addresses
// of one file: a 12 KB page that showed one 6 MB image 300 times took 7.4 GB,
// 300 links to one 8 MiB style sheet 21 s and 5 GB.
TEST_F(Ayuda, APagesResourcesCountPerFileAndTogether)
{
    escribe(enAyuda("hoja.css"), "p.roja { color: #ff0000 }");
    help::RecursosDePagina r;
    const QPixmap primera = r.imagen(url("punto.png#0"));
    ASSERT_EQ(primera.size(), QSize(4, 4));
    for (int k = 1; k < 300; ++k)
        ASSERT_EQ(r.imagen(url(QStringLiteral("punto.png#%1").arg(k))).cacheKey(),
                  primera.cacheKey());
    EXPECT_EQ(r.bytesLeidos(), QFileInfo(enAyuda("punto.png")).size());
    EXPECT_EQ(r.bytesImagenes(), 4 * 4 * 4);
    EXPECT_EQ(r.hojaDeEstilo(url("hoja.css#1")), "p.roja { color: #ff0000 }");
    EXPECT_TRUE(r.hojaDeEstilo(url("hoja.css#2")).isEmpty());
    EXPECT_TRUE(r.hojaDeEstilo(url("hoja.css")).isEmpty());

    // Together: two sheets of 6 MiB fit the page's allowance, a third does not.
    r.nuevaPagina();
    for (const char *nombre : {"a.css", "b.css", "c.css"})
        escribe(enAyuda(nombre), QByteArray(6 * 1024 * 1024, ' '));
    EXPECT_FALSE(r.hojaDeEstilo(url("a.css")).isEmpty());
    EXPECT_FALSE(r.hojaDeEstilo(url("b.css")).isEmpty());
    EXPECT_TRUE(r.hojaDeEstilo(url("c.css")).isEmpty());
    EXPECT_EQ(r.bytesLeidos(), 12 * 1024 * 1024);
    // A small file that names a huge picture is not decoded.
    QByteArray bmp(54, '\0');
    auto pon = [&bmp](int en, quint32 valor, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[en + i] = char((valor >> (8 * i)) & 0xff);
    };
    pon(0, 'B' | ('M' << 8), 2);
    pon(2, 54 + 16, 4); // file size
    pon(10, 54, 4);     // pixels' offset
    pon(14, 40, 4);     // header size
    pon(18, 30000, 4);  // width
    pon(22, 30000, 4);  // height
    pon(26, 1, 2);      // planes
    pon(28, 32, 2);     // bits a pixel
    escribe(enAyuda("enorme.bmp"), bmp + QByteArray(16, '\0'));
    EXPECT_TRUE(r.imagen(url("enorme.bmp")).isNull());
    EXPECT_EQ(r.bytesImagenes(), 0);
    // The next page starts with the whole allowance.
    r.nuevaPagina();
    EXPECT_FALSE(r.hojaDeEstilo(url("c.css")).isEmpty());

    // In the window: a sheet named twice applies, read once.
    help::VisorAyuda ventana;
    ASSERT_TRUE(ventana.Muestra(pagina(1039,
                                       "<html><head><link rel=stylesheet type=text/css"
                                       " href=\"hoja.css#1\"><link rel=stylesheet"
                                       " type=text/css href=\"hoja.css#2\"></head>"
                                       "<body><p class=roja>ROJO</p></body></html>")));
    const QTextBlock bloque = ventana.Pagina()->document()->findBlock(0);
    EXPECT_EQ(bloque.text(), "ROJO");
    EXPECT_EQ(QTextCursor(bloque).charFormat().foreground().color(), QColor(Qt::red));
}

// A link leads only to another page of the help.  One that leads outside
// (another folder, /etc/passwd, the network) opens nothing, the page stays,
// and the user is told; a page that is a fifo answers with the no-help
// message at once.
TEST_F(Ayuda, LinksLeadOnlyToPagesOfTheHelp)
{
    ASSERT_TRUE(sin_esperar::creaFifo(enAyuda("tubo.html")));
    const QString principal = pagina(1039,
                                     "<html><body><p>PRINCIPAL</p><a name=\"abajo\"></a>"
                                     "</body></html>");
    pagina(1040, "<html><body><p>OTRA PAGINA</p></body></html>");
    help::VisorAyuda ventana;
    ASSERT_TRUE(ventana.Muestra(principal));
    QTextBrowser *p = ventana.Pagina();
    const QUrl inicio = p->source();
    const struct
    {
        const char *enlace;
        QString mensaje;
    } casos[] = {
        {"file:///etc/passwd", kFuera},
        {"http://ejemplo.invalid/", kFuera},
        {"../../fuera.html", kFuera},
        {"tubo.html", kSinAyuda},
        {"falta.html", kSinAyuda},
        {"#abajo", QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.enlace);
        mensajes.clear();
        EXPECT_TRUE(sin_esperar::terminaSolo(enAyuda("tubo.html"), [&] {
            Q_EMIT p->anchorClicked(QUrl(QString::fromLatin1(c.enlace)));
        }));
        EXPECT_EQ(mensajes.texts(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(p->source(), inicio);
        EXPECT_TRUE(p->toPlainText().contains("PRINCIPAL"));
        EXPECT_FALSE(p->toPlainText().contains("root:"));
        EXPECT_FALSE(p->toPlainText().contains("SECRETO"));
    }
    mensajes.clear();
    Q_EMIT p->anchorClicked(QUrl("1040.html"));
    EXPECT_TRUE(mensajes.boxes.isEmpty());
    EXPECT_TRUE(p->toPlainText().contains("OTRA PAGINA"));
    EXPECT_EQ(p->source().fileName(), QStringLiteral("1040.html"));
    p->backward();
    EXPECT_TRUE(p->toPlainText().contains("PRINCIPAL"));
    // A page the help may not show leaves the window as it was.
    EXPECT_FALSE(ventana.Muestra(raiz.filePath("fuera.html")));
    EXPECT_TRUE(p->toPlainText().contains("PRINCIPAL"));
}

} // namespace
