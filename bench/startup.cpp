// Mirdal from launch to its main window shown, beside a bare Qt program that
// shows one empty window, in the same run.  Needs an X server (bench/run.sh
// starts one).  Target: Mirdal's median at most 1.5 times the bare program's.
#include "bench/Medicion.h"
#include "platform/hostwindow.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

double launchUntilShown(const QString &program, const QString &title, const QProcessEnvironment &env)
{
    host::XcbWindowFinder finder;
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    p.start(program, {});
    double ms = -1;
    while (timer.elapsed() < 20000) {
        if (finder.visibleTopLevelTitled(title)) {
            ms = timer.nsecsElapsed() / 1e6;
            break;
        }
        QTest::qWait(1);
    }
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment t;
    if (!t.ok()) {
        std::fprintf(stderr, "no environment: %s\n", qPrintable(t.error()));
        return 1;
    }
    QWidget host;
    host.setWindowTitle(QStringLiteral("Velorian"));
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        std::fprintf(stderr, "the host window was never shown\n");
        return 1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINDIR"), t.env().windir);
    env.insert(QStringLiteral("VUK_MESSAGES"), QStringLiteral("console"));
    const QString mirdal = QStringLiteral(BUILD_DIR "/mirdal");
    const QString bare = QStringLiteral(BUILD_DIR "/bench/bare_window");
    const QString mirdalTitle = QStringLiteral(
        "0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;

    // One warm-up each, then alternate so both see the same machine state.
    launchUntilShown(mirdal, mirdalTitle, env);
    launchUntilShown(bare, QStringLiteral("bench-bare-window"), env);
    QList<double> m, b;
    for (int i = 0; i < runs; ++i) {
        m << launchUntilShown(mirdal, mirdalTitle, env);
        b << launchUntilShown(bare, QStringLiteral("bench-bare-window"), env);
    }
    if (m.contains(-1) || b.contains(-1)) {
        std::fprintf(stderr, "a window never showed\n");
        return 1;
    }
    const double mm = mediana(m), bm = mediana(b);
    std::printf("startup: mirdal median %.1f ms, bare Qt window median %.1f ms, ratio %.2f (target "
                "<= 1.5)\n",
                mm,
                bm,
                mm / bm);
    return Meta(mm / bm <= 1.5);
}
