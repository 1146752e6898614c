// A window under a window manager, whose frame puts the window's inside
// below a title bar: a window the program grows keeps its centre and does not
// slide down by the bar's height (a move places the frame, not the inside;
// the order-number list came back 20 pixels lower, and a click aimed at its
// Salir missed).
#include "platform/forms/Medidas.h"
#include "tests/x11/GestorDeVentanas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

TEST(MarcoX11, AWindowGrownByTheProgramKeepsItsCentreUnderAWindowManager)
{
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox (scripts/install-deps.sh) is not running";
    {
        QWidget w;
        w.setWindowTitle(QStringLiteral("Registrar número de orden"));
        w.resize(300, 200);
        w.move(200, 200);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The manager has framed the window: its inside lies below the bar.
        QTRY_VERIFY_WITH_TIMEOUT(w.geometry().top() > w.frameGeometry().top(), 5000);
        QTest::qWait(200);
        const QPoint centro = w.frameGeometry().center();
        medidas::Crece(&w, QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(w.size(), QSize(400, 300), 5000);
        QTest::qWait(300);
        EXPECT_LE(qAbs(w.frameGeometry().center().x() - centro.x()), 1);
        EXPECT_LE(qAbs(w.frameGeometry().center().y() - centro.y()), 1);
    }
}

} // namespace
