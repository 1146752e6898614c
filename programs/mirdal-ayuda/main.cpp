// mirdal-ayuda: the help window of Mirdal, a program of its own so that no
// page of the help can stop Mirdal or take its memory (see
// platform/visorexterno.h for how the two talk).
//   mirdal-ayuda FOLDER-URL PAGE-MS
// FOLDER-URL is the help folder as a file: URL; the pages to show come on
// standard input, one a line: the page's URL, a blank, and the X window id of
// the window of Mirdal the help window is to stand above (0: none; a line of
// the URL alone names none too).  PAGE-MS is the longest the window may stop
// answering (reading, laying out and painting a page): past it the viewer
// ends itself.  It ends too when its window is closed and when its input
// ends.
#include "platform/forms/CajaAccesible.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "platform/forms/SoloLectura.h"
#include "platform/help.h"
#include "platform/qtspanish.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "programs/mirdal-ayuda/recursosayuda.h"

#include <QApplication>
#include <QImageReader>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VISOR_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VISOR_CON_ASAN 1
#endif
#endif

namespace {

// The address space the viewer may take: what its widgets, fonts and one page
// with its resources need several times over, and never the machine's memory.
constexpr rlim_t kMemoria = rlim_t(1) << 30;

void Limita()
{
    // Few threads, with few memory pools: each pool reserves its own share of
    // the address space, and the image conversions start a thread a core.
    ::mallopt(M_ARENA_MAX, 2);
#ifndef VISOR_CON_ASAN
    const rlimit memoria{kMemoria, kMemoria};
    ::setrlimit(RLIMIT_AS, &memoria);
#endif
    const rlimit sinNucleo{0, 0}; // a page that crashes the viewer leaves no core
    ::setrlimit(RLIMIT_CORE, &sinNucleo);
}

void Responde(const char *que, const QByteArray &url)
{
    std::printf("%s%s%s\n", que, url.isEmpty() ? "" : " ", url.constData());
    std::fflush(stdout);
}

// The watchdog: the event loop beats every tenth of a second; when it stands
// still for longer than allowed (a page whose layout or painting never ends)
// a thread of its own ends the viewer, which the program that asked takes as
// a failure.  Only the time the watchdog itself runs counts, so a machine
// that sleeps wakes no false alarm.  It stops watching once the event loop
// has ended.
std::atomic<unsigned> g_latidos{0};
std::atomic<bool> g_terminado{false};

void Vigila(int limiteMs)
{
    auto *pulso = new QTimer(qApp);
    QObject::connect(pulso, &QTimer::timeout, [] { ++g_latidos; });
    pulso->start(100);
    std::thread([limiteMs] {
        using namespace std::chrono;
        unsigned visto = g_latidos;
        milliseconds quieto{0};
        auto antes = steady_clock::now();
        while (!g_terminado) {
            std::this_thread::sleep_for(milliseconds(50));
            const auto ahora = steady_clock::now();
            const auto paso = std::min(duration_cast<milliseconds>(ahora - antes),
                                       milliseconds(100));
            antes = ahora;
            const unsigned latidos = g_latidos;
            quieto = latidos != visto ? milliseconds(0) : quieto + paso;
            visto = latidos;
            if (quieto.count() > limiteMs && !g_terminado)
                ::_exit(3);
        }
    }).detach();
}

} // namespace

#ifdef VISOR_CON_ASAN
// Built with AddressSanitizer (the sanitizer's own options, read as it
// starts; those of ASAN_OPTIONS come on top):
//  - the sanitizer reserves terabytes of address space before main(), so no
//    cap on the address space can hold: the viewer holds the same figure of
//    resident memory instead, past which, as past the cap, every allocation
//    fails;
//  - a page nested thousands deep overflows the toolkit's stack as it lays
//    the page out, and the viewer ends there as in every build, a crash the
//    program is made to outlive: the crash is left to the system, not told
//    as a fault of the viewer's.
static_assert(kMemoria >> 20 == 1024);
extern "C" const char *__asan_default_options()
{
    return "soft_rss_limit_mb=1024:allocator_may_return_null=1:handle_segv=0";
}
#endif

int main(int argc, char **argv)
{
    Limita();
    QApplication app(argc, argv);
    installQtSpanish();
    // The page takes no input method's text, nor an assistive tool's.
    soloLectura::Instala();
    accesible::Instala();
    const QStringList args = app.arguments();
    const int limite = args.size() == 3 ? args.at(2).toInt() : 0;
    const QUrl carpeta(args.size() == 3 ? args.at(1) : QString());
    if (limite <= 0 || !carpeta.isLocalFile()) {
        std::fprintf(stderr, "usage: mirdal-ayuda FOLDER-URL PAGE-MS\n");
        return 2;
    }
    help::setHelpFile(carpeta.toLocalFile());
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QImageReader::setAllocationLimit(int(help::kMaxImagenesPagina >> 20));
    MessageBoxPresenter presenter;
    msg::setPresenter(&presenter);

    help::VisorAyuda ventana;
    QObject::connect(&ventana, &QDialog::finished, &app, &QCoreApplication::quit);
    QByteArray entrada;
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    QSocketNotifier notificador(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notificador, &QSocketNotifier::activated, [&] {
        char bloque[4096];
        const ssize_t n = ::read(STDIN_FILENO, bloque, sizeof bloque);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            notificador.setEnabled(false);
            app.quit(); // the program that asked has gone
            return;
        }
        if (n > 0)
            entrada.append(bloque, n);
        for (qsizetype fin = entrada.indexOf('\n'); fin >= 0; fin = entrada.indexOf('\n')) {
            const QByteArray linea = entrada.left(fin);
            entrada.remove(0, fin + 1);
            const qsizetype espacio = linea.indexOf(' ');
            const QByteArray url = espacio < 0 ? linea : linea.left(espacio);
            const quint64 duenio = espacio < 0 ? 0 : linea.mid(espacio + 1).toULongLong();
            const QUrl pagina = QUrl::fromEncoded(url, QUrl::StrictMode);
            const bool mostrada = pagina.isLocalFile()
                                  && ventana.Muestra(pagina.toLocalFile(), duenio);
            Responde(mostrada ? "mostrada" : "rechazada", url);
        }
    });
    Vigila(limite);
    Responde("lista", {});
    const int rc = app.exec();
    g_terminado = true;
    return rc;
}
