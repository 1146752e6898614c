// Typing into box 105 of the declaration form, which drives the whole chain
// (504 to 506, 113, 514, 518, 513, 528, 515, the tax, the balance, 146): a
// nine-digit amount typed a thousand times through key events on the real
// form, timing every keystroke with the repaint that follows it.  Target: a median under 2 ms per keystroke.
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "declaration/forms/Frm0782.h"
#include "tests/support/Controles.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>

using prueba::Control;

namespace {

double percentil(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype i = std::min<qsizetype>(v.size() - 1, qsizetype(p * v.size()));
    return v[i];
}

} // namespace

int main(int argc, char **argv)
{
    SinPantalla();
    QApplication app(argc, argv);
    TestEnvironment t;
    if (!t.ok() || !t.connect() || !t.install()) {
        std::fprintf(stderr, "no environment: %s\n", qPrintable(t.error()));
        return 1;
    }
    giOpcion = 1;
    Frm0782 forma;
    forma.Form_Load();
    forma.show();
    // Without a window manager the server never activates the window: it is
    // made the application's active window, and the keys go to the box.
    if (!QTest::qWaitForWindowExposed(&forma)) {
        std::fprintf(stderr, "the form was never shown\n");
        return 1;
    }
    QApplication::setActiveWindow(&forma);
    {
        // Box 105 lies on the second category sub-tab of the income tab.
        auto *pestanas = Control<QTabWidget>(&forma, "tab0795");
        const QSignalBlocker sinAvisos(pestanas);
        pestanas->setCurrentIndex(1);
        Control<QTabWidget>(&forma, "SSTab2")->setCurrentIndex(1);
    }
    CajaValor *caja = forma.TxtValor(105);
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    const int vueltas = Vueltas(argc, argv, 1000);
    // clang-format off
    const Qt::Key digitos[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                               Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    // clang-format on
    QList<double> tiempos;
    tiempos.reserve(vueltas * 9);
    QElapsedTimer reloj;
    for (int v = 0; v < vueltas; ++v) {
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace); // not timed: empties the box
        for (Qt::Key d : digitos) {
            reloj.start();
            QTest::keyClick(caja, d);
            QApplication::processEvents(); // the repaint of the boxes that changed
            tiempos << reloj.nsecsElapsed() / 1e6;
        }
    }
    const QString final = forma.TxtValor(120)->text();
    std::printf("keystrokes: %lld (%d x 9 digits into box 105)\n",
                static_cast<long long>(tiempos.size()),
                vueltas);
    std::printf(
        "median: %.3f ms  p95: %.3f ms  max: %.3f ms per keystroke (target: median < 2 ms)\n",
        percentil(tiempos, 0.5),
        percentil(tiempos, 0.95),
        percentil(tiempos, 1.0));
    std::printf("box 105 = %s, tax (120) = %s\n", qPrintable(caja->text()), qPrintable(final));
    if (caja->text() != QLatin1String("123456789")) {
        std::printf("box 105 did not take the keys\n");
        return 1;
    }
    return Meta(percentil(tiempos, 0.5) < 2.0);
}
