// The help window shows nothing but the help's own pages.  Before, it followed
// whatever a page named: a fifo image froze the program for good,
// file:///dev/zero grew its memory until it aborted, 3,000 nested tables
// crashed it (30 left it without answer for a minute), a link showed
// /etc/passwd, and an http:// link blanked the page with no way back.
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/VisorAyuda.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/SinEsperar.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kSinAyuda = QStringLiteral("No hay ayuda disponible para este tema.");
const QString kFuera = QStringLiteral("Este enlace lleva fuera de la ayuda; no se abre.");

class Ayuda : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        carpeta = raiz.filePath("0762/Mirdal");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        help::setHelpFile(carpeta);
        QImage punto(4, 4, QImage::Format_RGB32);
        punto.fill(Qt::red);
        ASSERT_TRUE(punto.save(QDir(carpeta).filePath("punto.png")));
        ASSERT_TRUE(punto.save(raiz.filePath("fuera.png")));
        escribe(raiz.filePath("fuera.html"), "<p>SECRETO DE AFUERA</p>");
    }
    void TearDown() override
    {
        if (QDialog *visor = help::viewer())
            delete visor;
        help::setHelpFile(QString());
    }
    static void escribe(const QString &ruta, const QByteArray &bytes)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void pagina(int contexto, const QByteArray &html)
    {
        escribe(QDir(carpeta).filePath(QString::number(contexto) + ".html"), html);
    }
    static QTextBrowser *panel()
    {
        QDialog *visor = help::viewer();
        return visor ? visor->findChild<QTextBrowser *>(QStringLiteral("txtAyuda")) : nullptr;
    }

    QTemporaryDir raiz;
    QString carpeta;
    RecordingPresenter mensajes;
};

QByteArray anidado(const char *abre, const char *cierra, int veces)
{
    return "<html><body>" + QByteArray(abre).repeated(veces) + "HONDO"
           + QByteArray(cierra).repeated(veces) + "</body></html>";
}

// Images and style sheets: only regular files below the help folder; the
// page itself still shows, and the program answers at once.
TEST_F(Ayuda, ResourcesAreOnlyRegularFilesBelowTheHelpFolder)
{
    ASSERT_TRUE(sin_esperar::creaFifo(QDir(carpeta).filePath("tubo.png")));
    ASSERT_TRUE(QFile::link("/dev/zero", QDir(carpeta).filePath("cero.png")));
    ASSERT_TRUE(QFile::link(raiz.filePath("fuera.png"), QDir(carpeta).filePath("enlace.png")));
    pagina(1039,
           "<html><body><p>PAGINA</p><img src=\"tubo.png\"><img src=\"file:///dev/zero\">"
           "<img src=\"cero.png\"><img src=\"../../fuera.png\"><img src=\"enlace.png\">"
           "<img src=\"punto.png\"></body></html>");
    bool mostrada = false;
    EXPECT_TRUE(sin_esperar::terminaSolo(QDir(carpeta).filePath("tubo.png"),
                                         [&] { mostrada = help::showHelp(1039); }));
    ASSERT_TRUE(mostrada);
    EXPECT_TRUE(mensajes.boxes.isEmpty());
    QTextBrowser *p = panel();
    ASSERT_NE(p, nullptr);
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
        const QString fifo = QDir(carpeta).filePath("tubo.png");
        QVariant v;
        EXPECT_TRUE(sin_esperar::terminaSolo(fifo, [&] {
            v = p->document()->resource(QTextDocument::ImageResource,
                                        QUrl(QString::fromLatin1(c.src)));
        })) << c.src;
        EXPECT_EQ(!v.toByteArray().isEmpty() || !v.value<QImage>().isNull(), c.leido) << c.src;
    }
    // Nor does a page of the help read outside it as a page.
    EXPECT_TRUE(p->document()
                    ->resource(QTextDocument::HtmlResource, QUrl("file:///etc/passwd"))
                    .toByteArray()
                    .isEmpty());
}

// A page nested too deeply to lay out at once is refused with the no-help
// message, before the layout starts; pages of ordinary depth show.
TEST_F(Ayuda, PagesTooDeepToLayOutAreRefused)
{
    const struct
    {
        const char *caso;
        QByteArray html;
        bool muestra;
    } casos[] = {
        {"3000 nested tables", anidado("<table><tr><td>", "</td></tr></table>", 3000), false},
        {"30 nested tables", anidado("<table><tr><td>", "</td></tr></table>", 30), false},
        {"30 tables left open", anidado("<table><tr><td>", "", 30), false},
        {"3000 nested lists", anidado("<ul><li>", "</li></ul>", 3000), false},
        {"a page too large", "<p>" + QByteArray(help::kMaxPagina, 'x') + "</p>", false},
        {"tables at the bound",
         anidado("<table><tr><td>", "</td></tr></table>", help::kMaxTablasAnidadas),
         true},
        {"many tables side by side",
         QByteArray("<table><tr><td>a</td></tr></table>").repeated(200),
         true},
        {"tables in a comment",
         "<!--" + QByteArray("<table>").repeated(50) + "--><p>HONDO</p>",
         true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.clear();
        pagina(2000, c.html);
        EXPECT_EQ(help::showHelp(2000), c.muestra);
        if (c.muestra) {
            EXPECT_TRUE(mensajes.boxes.isEmpty());
        } else {
            ASSERT_EQ(mensajes.boxes.size(), 1);
            EXPECT_EQ(mensajes.last().text, kSinAyuda);
        }
    }
}

// A link leads only to another page of the help.  One that leads outside
// (another folder, /etc/passwd, the network) opens nothing, the page stays,
// and the user is told; a help page that is a fifo answers with the no-help
// message at once.
TEST_F(Ayuda, LinksLeadOnlyToPagesOfTheHelp)
{
    ASSERT_TRUE(sin_esperar::creaFifo(QDir(carpeta).filePath("tubo.html")));
    pagina(1039, "<html><body><p>PRINCIPAL</p><a name=\"abajo\"></a></body></html>");
    pagina(1040, "<html><body><p>OTRA PAGINA</p></body></html>");
    ASSERT_TRUE(help::showHelp(1039));
    QTextBrowser *p = panel();
    ASSERT_NE(p, nullptr);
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
        EXPECT_TRUE(sin_esperar::terminaSolo(QDir(carpeta).filePath("tubo.html"), [&] {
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

    // The page of a topic standing as a fifo.
    QFile::remove(QDir(carpeta).filePath("1041.html"));
    ASSERT_TRUE(sin_esperar::creaFifo(QDir(carpeta).filePath("1041.html")));
    mensajes.clear();
    bool mostrada = true;
    EXPECT_TRUE(sin_esperar::terminaSolo(QDir(carpeta).filePath("1041.html"),
                                         [&] { mostrada = help::showHelp(1041); }));
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(mensajes.texts(), QStringList{kSinAyuda});
}

} // namespace
