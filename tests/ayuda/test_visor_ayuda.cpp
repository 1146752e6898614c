// F1 and Contenido ask the help's own viewer program for a page and go on at
// once: whatever a page holds, the program keeps answering and keeps its
// memory.  Before, the window lived in the program, and a page could take the
// program over: 30 nested tables spelled `< table>` (or `<` and a newline, or
// in UTF-16) left it without answer for a minute and 3,000 crashed it; a
// 118-byte page with cellpadding=100000000 froze it for minutes; one 6 MB
// image shown 300 times through `#k` aborted it at 7.4 GB.
#include "platform/forms/AyudaVentana.h"
#include "platform/visorexterno.h"
#include "programs/mirdal-ayuda/lecturaayuda.h"
#include "tests/ayuda/CarpetaDeAyuda.h"
#include "tests/support/EsperaAyuda.h"
#include "tests/support/SinEsperar.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <functional>

namespace {

const QString kSinAyuda = QStringLiteral("No hay ayuda disponible para este tema.");

// What the process holds in memory, in bytes (its own, not the viewer's).
qint64 Residente(qint64 pid = 0)
{
    QFile estado(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith(pid ? "VmHWM:" : "VmRSS:"))
            return linea.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

class VisorAyuda : public CarpetaDeAyuda
{
protected:
    void SetUp() override
    {
        CarpetaDeAyuda::SetUp();
        help::setViewerTimeouts(10000, 1000);
        memoria = Residente();
    }
    void TearDown() override
    {
        help::closeViewer();
        help::setViewerTimeouts(10000, 4000);
        help::setViewerProgram(QStringLiteral(BUILD_DIR "/mirdal-ayuda"));
        // The test program never holds what the pages load.
        EXPECT_LT(Residente() - memoria, 64 * 1024 * 1024);
        CarpetaDeAyuda::TearDown();
    }

    struct Respuesta
    {
        QString texto;  // the page shown (its file name), or the message
        qint64 llamada; // how long F1 itself took, in ms
        qint64 pausa;   // the longest the program's event loop stood still
        qint64 total;   // until the answer
    };
    // F1 on a context, the way a window's F1 asks, with a timer of the
    // program's that must keep firing until the answer comes.
    Respuesta pide(int contexto)
    {
        QElapsedTimer reloj;
        reloj.start();
        qint64 ultimo = 0;
        qint64 pausa = 0;
        QTimer latido;
        QObject::connect(&latido, &QTimer::timeout, [&] {
            pausa = qMax(pausa, reloj.elapsed() - ultimo);
            ultimo = reloj.elapsed();
        });
        latido.start(20);
        const auto antes = espera_ayuda::ahora(mensajes.boxes);
        help::showHelp(contexto);
        const qint64 llamada = reloj.elapsed();
        const QString texto = espera_ayuda::respuesta(antes, mensajes.boxes);
        return {texto, llamada, qMax(pausa, reloj.elapsed() - ultimo), reloj.elapsed()};
    }

    // What the user gets: the page, the message, or either (a page slow
    // enough that it depends on the machine whether the viewer finishes it
    // in time).
    enum Fin { Pagina, Mensaje, Cualquiera };
    struct Caso
    {
        const char *caso;
        QByteArray html;
        Fin fin;
    };
    // Each page in turn: the program answers through it, and the user sees
    // the page or the no-help message.
    void prueba(const std::vector<Caso> &casos)
    {
        int contexto = 2000;
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.caso);
            mensajes.clear();
            const QString ruta = pagina(++contexto, c.html);
            const Respuesta r = pide(contexto);
            EXPECT_LT(r.llamada, 500);
            EXPECT_LT(r.pausa, 500);
            EXPECT_LT(r.total, 15000);
            const bool mostrada = r.texto == QFileInfo(ruta).fileName();
            if (mostrada) {
                EXPECT_EQ(help::viewerShownPage(), ruta);
                EXPECT_TRUE(mensajes.boxes.isEmpty());
            } else {
                EXPECT_EQ(mensajes.texts(), QStringList{kSinAyuda}) << r.texto.toStdString();
            }
            if (c.fin != Cualquiera)
                EXPECT_EQ(mostrada, c.fin == Pagina) << r.texto.toStdString();
        }
    }

    qint64 memoria = 0;
};

// A page nested too deeply to lay out, whatever its spelling: the viewer
// stalls or crashes on it, and the user gets the message within seconds.
TEST_F(VisorAyuda, DeepNestingInAnySpellingLeavesTheProgramAnswering)
{
    QByteArray utf16("\xff\xfe", 2);
    for (char c : anidado("<table><tr><td>", "</td></tr></table>", 30))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    prueba({
        {"30 tables as < table>", anidado("< table><tr><td>", "</td></tr></table>", 30), Mensaje},
        {"30 tables as < and a newline",
         anidado("<\ntable><tr><td>", "</td></tr></table>", 30),
         Mensaje},
        {"30 tables in UTF-16", utf16, Mensaje},
        {"3000 nested tables", anidado("<table><tr><td>", "</td></tr></table>", 3000), Mensaje},
        {"30 tables left open", anidado("<table><tr><td>", "", 30), Mensaje},
        {"tables side by side",
         QByteArray("<table><tr><td>a</td></tr></table>").repeated(200),
         Pagina},
    });
}

// Pages within every limit whose layout never ends.
TEST_F(VisorAyuda, PagesThatNeverFinishLayingOutLeaveTheProgramAnswering)
{
    QByteArray reglas;
    for (int i = 0; i < 10; ++i)
        reglas += "span" + QByteArray(" span").repeated(i) + " { color: #00" + QByteArray::number(i)
                  + "000 }\n";
    prueba({
        {"cellpadding",
         "<html><body><table cellpadding=100000000><tr><td>x</td></tr></table></body></html>",
         Mensaje},
        {"cellspacing",
         "<html><body><table cellspacing=100000000><tr><td>x</td></tr></table></body></html>",
         Mensaje},
        {"CSS padding",
         "<html><head><style>td { padding: 100000000px }</style></head>"
         "<body><table><tr><td>x</td></tr></table></body></html>",
         Mensaje},
        {"18000 nested spans with style rules",
         "<html><head><style>" + reglas + "</style></head><body>"
             + QByteArray("<span>").repeated(18000) + "x" + QByteArray("</span>").repeated(18000)
             + "</body></html>",
         Mensaje},
        {"a row of 20000 cells",
         "<html><body><table><tr>" + QByteArray("<td>x</td>").repeated(20000)
             + "</tr></table></body></html>",
         Cualquiera},
    });
}

// What a page loads counts per file and for the page as a whole: the page
// shows, the viewer stays small, and the program holds none of it.
TEST_F(VisorAyuda, APagesResourcesCannotTakeTheProgramsMemory)
{
    help::setViewerTimeouts(10000, 4000);
    QImage ruido(1450, 1400, QImage::Format_RGB888);
    auto *azar = QRandomGenerator::global();
    for (int y = 0; y < ruido.height(); ++y)
        azar->fillRange(reinterpret_cast<quint32 *>(ruido.scanLine(y)), ruido.bytesPerLine() / 4);
    ASSERT_TRUE(ruido.save(enAyuda("grande.bmp"))); // about 6 MB
    // A sheet as large as a resource may be, quick to read once.
    escribe(enAyuda("grande.css"), QByteArray(8 * 1024 * 1024 - 32, ' ') + "p.c1 { color: red }\n");
    QByteArray imagenes;
    QByteArray hojas;
    for (int k = 0; k < 300; ++k) {
        imagenes += "<img src=\"grande.bmp#" + QByteArray::number(k) + "\">";
        hojas += "<link rel=\"stylesheet\" type=\"text/css\" href=\"grande.css#"
                 + QByteArray::number(k) + "\">";
    }
    prueba({
        {"one image at 300 addresses", "<html><body>" + imagenes + "</body></html>", Pagina},
        {"300 links to one big style sheet",
         "<html><head>" + hojas + "</head><body><p class=c1>x</p></body></html>",
         Pagina},
    });
    // The viewer decoded the image once: far below what 300 copies take.
    EXPECT_LT(Residente(help::viewerPid()), 256 * 1024 * 1024);
}

// Good pages show in one viewer window: a second F1 shows its page there.  A
// page the viewer may not show, or one that crashes it, gets the message, and
// the next good page shows again.  Closing ends the viewer.
TEST_F(VisorAyuda, GoodPagesShowInOneViewerWindow)
{
    help::setViewerTimeouts(10000, 4000);
    const QString principal = pagina(1039, "<html><body><p>PRINCIPAL</p></body></html>");
    pagina(1040, "<html><body><p>OTRA</p></body></html>");
    pagina(1041, "<p>" + QByteArray(help::kMaxPagina, 'x') + "</p>");
    // A page refused with none on the screen: the viewer, empty, is ended.
    EXPECT_EQ(pide(1041).texto, kSinAyuda);
    EXPECT_EQ(help::viewerPid(), 0);
    mensajes.clear();
    EXPECT_EQ(pide(1039).texto, "1039.html");
    EXPECT_EQ(help::viewerShownPage(), principal);
    const qint64 visor = help::viewerPid();
    ASSERT_NE(visor, 0);
    EXPECT_EQ(pide(1040).texto, "1040.html");
    EXPECT_EQ(help::viewerPid(), visor);
    EXPECT_TRUE(mensajes.boxes.isEmpty());

    // No page: the message at once, without the viewer.
    EXPECT_FALSE(help::showHelp(4242));
    EXPECT_EQ(mensajes.texts(), QStringList{kSinAyuda});
    // Pages the viewer refuses, too large or a fifo, leave the page shown.
    mensajes.clear();
    EXPECT_EQ(pide(1041).texto, kSinAyuda);
    ASSERT_TRUE(sin_esperar::creaFifo(enAyuda("1042.html")));
    EXPECT_TRUE(sin_esperar::terminaSolo(enAyuda("1042.html"),
                                         [&] { EXPECT_EQ(pide(1042).texto, kSinAyuda); }));
    EXPECT_EQ(help::viewerPid(), visor);
    EXPECT_EQ(help::viewerShownPage(), enAyuda("1040.html"));
    // A page that crashes the viewer.
    pagina(1043, anidado("<table><tr><td>", "</td></tr></table>", 3000));
    EXPECT_EQ(pide(1043).texto, kSinAyuda);
    EXPECT_EQ(help::viewerPid(), 0);
    EXPECT_EQ(::kill(pid_t(visor), 0), -1);
    EXPECT_EQ(pide(1039).texto, "1039.html");
    const qint64 otro = help::viewerPid();
    ASSERT_NE(otro, 0);
    help::closeViewer();
    EXPECT_EQ(help::viewerPid(), 0);
    EXPECT_EQ(::kill(pid_t(otro), 0), -1);
}

// The viewer reads a request a line: the page's URL and, after a blank, the
// window to stand above (0: none).  A line of the URL alone names none too.
// Before, the viewer cut such a line at the blank it does not have, and
// refused the page as one with an empty URL.
TEST_F(VisorAyuda, ARequestLineNamesTheWindowToStandAboveOrNone)
{
    const QByteArray url = QUrl::fromLocalFile(
                               pagina(1039, "<html><body><p>PRINCIPAL</p></body></html>"))
                               .toEncoded();
    QProcess visor;
    visor.start(QStringLiteral(BUILD_DIR "/mirdal-ayuda"),
                {QUrl::fromLocalFile(carpeta).toString(QUrl::FullyEncoded), QStringLiteral("4000")});
    auto respuesta = [&visor] {
        (void) QTest::qWaitFor([&] { return visor.canReadLine(); }, 10000);
        return visor.readLine().trimmed();
    };
    ASSERT_EQ(respuesta(), "lista");
    const struct
    {
        const char *caso;
        QByteArray linea;
    } casos[] = {
        {"a window", url + " 4242"},
        {"none", url + " 0"},
        {"the URL alone", url},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        visor.write(c.linea + '\n');
        EXPECT_EQ(respuesta(), "mostrada " + url);
    }
    visor.closeWriteChannel();
    EXPECT_TRUE(visor.waitForFinished(10000));
    EXPECT_EQ(visor.exitCode(), 0);
}

// F1 held down asks again and again: in the window while the no-help message
// waits to be shown, then on the message itself.  One message tells it, and
// the program's help does not come up over it; once it is closed, the next F1
// gets its own.  Before, 50 presses over a page the viewer refused gave 50
// boxes, one over the other.
TEST_F(VisorAyuda, F1HeldDownGivesOneMessageAtATime)
{
    help::setViewerTimeouts(10000, 4000);
    const QString programa = pagina(1039, "<html><body><p>PRINCIPAL</p></body></html>");
    pagina(1041, "<p>" + QByteArray(help::kMaxPagina, 'x') + "</p>"); // the viewer refuses it
    help::setProgramTopic(1039);
    // The box stays on the screen while the user reads it, and F1, still
    // down, lands on it: a window without a topic of its own.
    QWidget caja;
    struct EnPantalla : msg::Presenter
    {
        msg::Answer present(const msg::Box &b) override
        {
            registro->present(b);
            if (mientras)
                mientras();
            return msg::Answer::Ok;
        }
        RecordingPresenter *registro = nullptr;
        std::function<void()> mientras;
    } enPantalla;
    enPantalla.registro = &mensajes;
    msg::setPresenter(&enPantalla);
    const struct
    {
        const char *caso;
        int contexto;
        bool visor; // the viewer is asked, and answers each request
    } casos[] = {
        {"a page the viewer refuses", 1041, true},
        {"no page at all", 4242, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.clear();
        const int antes = help::viewerAnswers();
        int pedidas = 0;
        auto respondidas = [&] { return help::viewerAnswers() - antes >= (c.visor ? pedidas : 0); };
        enPantalla.mientras = [&] {
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(&caja, Qt::Key_F1);
                QTest::qWait(5);
            }
            (void) QTest::qWaitFor(respondidas, 20000);
            QTest::qWait(100);
        };
        QElapsedTimer reloj;
        reloj.start();
        while (mensajes.boxes.isEmpty() && reloj.elapsed() < 20000) {
            ++pedidas;
            help::showHelp(c.contexto);
            QTest::qWait(5);
        }
        ASSERT_FALSE(mensajes.boxes.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor(respondidas, 20000));
        QTest::qWait(100);
        EXPECT_EQ(mensajes.texts(), QStringList{kSinAyuda});
        EXPECT_EQ(help::viewerAnswers() - antes, c.visor ? pedidas : 0); // each answer counts
        EXPECT_NE(help::viewerShownPage(), programa);

        // Closed, the message is given again.
        enPantalla.mientras = nullptr;
        mensajes.clear();
        const auto otra = espera_ayuda::ahora(mensajes.boxes);
        help::showHelp(c.contexto);
        EXPECT_EQ(espera_ayuda::respuesta(otra, mensajes.boxes), kSinAyuda);
    }
    msg::setPresenter(&mensajes);
    help::setProgramTopic(0);
}

// A viewer that cannot start, never answers, or answers what was not asked
// is ended, and the user gets the message.
TEST_F(VisorAyuda, AViewerThatFailsIsEndedAndTheUserTold)
{
    pagina(1039, "<html><body><p>PRINCIPAL</p></body></html>");
    help::setViewerTimeouts(500, 500);
    const struct
    {
        const char *caso;
        QByteArray guion; // the viewer's stand-in; empty: none there
    } casos[] = {
        {"no viewer program", QByteArray()},
        {"never answers", "#!/bin/sh\nexec sleep 60\n"},
        {"started, never shows", "#!/bin/sh\necho lista\nexec sleep 60\n"},
        {"answers what was not asked",
         "#!/bin/sh\necho lista\necho mostrada file:///etc/passwd\nexec sleep 60\n"},
        {"ends at once", "#!/bin/sh\nexit 0\n"},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.clear();
        const QString programa = raiz.filePath(QStringLiteral("visor%1").arg(++n));
        if (!c.guion.isEmpty()) {
            escribe(programa, c.guion);
            ASSERT_TRUE(QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner));
        }
        help::setViewerProgram(programa);
        const Respuesta r = pide(1039);
        EXPECT_EQ(r.texto, kSinAyuda);
        EXPECT_LT(r.llamada, 500);
        EXPECT_LT(r.total, 5000);
        EXPECT_EQ(help::viewerPid(), 0);
        EXPECT_EQ(mensajes.boxes.size(), 1);
    }
}

} // namespace
