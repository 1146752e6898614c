// The host check against a real X server (run under Xvfb, no window manager),
// and Mirdal's start-up as a process.
#include "platform/hostwindow.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstring>

namespace {

// Processes pending events and syncs with the X server before asking XcbWindowFinder, so a window
// just shown, hidden or retitled by Qt has reached the server when the query runs.
bool found(const QString &title)
{
    QCoreApplication::processEvents();
    QApplication::sync();
    return host::XcbWindowFinder().visibleTopLevelTitled(title);
}

// A top-level window of the test with a child window (of "another program")
// titled like the host.
struct ChildWindow
{
    // Opens its own xcb connection, apart from Qt's, so the windows it makes belong to another
    // client, as another program's would.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_window_t parent = 0, child = 0;
    ChildWindow(const char *title)
    {
        xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        parent = xcb_generate_id(c);
        // clang-format off
        xcb_create_window(c, XCB_COPY_FROM_PARENT, parent, s->root, 0, 0, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, nullptr);
        // clang-format on
        const char *outer = "Otro programa";
        // The outer top-level window gets a different title, so only the child, which is not
        // top-level, carries the title being searched for.
        xcb_change_property(c,
                            XCB_PROP_MODE_REPLACE,
                            parent,
                            XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING,
                            8,
                            uint32_t(std::strlen(outer)),
                            outer);
        child = xcb_generate_id(c);
        // clang-format off
        xcb_create_window(c, XCB_COPY_FROM_PARENT, child, parent, 10, 10, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, nullptr);
        // clang-format on
        xcb_change_property(c,
                            XCB_PROP_MODE_REPLACE,
                            child,
                            XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING,
                            8,
                            uint32_t(std::strlen(title)),
                            title);
        // The child is mapped first; it becomes viewable only once its parent is mapped on the
        // next line.
        xcb_map_window(c, child);
        xcb_map_window(c, parent);
        xcb_aux_sync();
    }
    // A GetInputFocus round trip: once its reply arrives, the server has handled every earlier
    // request on this connection, so found() sees both windows. The reply is freed at once.
    void xcb_aux_sync() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    // Closing the connection makes the server destroy this client's windows, so the child titled
    // like the host is gone when its block ends.
    ~ChildWindow() { xcb_disconnect(c); }
};

} // namespace

TEST(HostWindow, OnlyAVisibleTopLevelWithTheExactTitleCounts)
{
    EXPECT_FALSE(found("Velorian"));
    QWidget hidden;
    hidden.setWindowTitle("Velorian");
    // winId() creates the native window without mapping it, so the title exists on the server on a
    // window that is not visible.
    hidden.winId(); // exists on the server, never shown
    EXPECT_FALSE(found("Velorian"));

    QWidget other;
    other.setWindowTitle("velorian");
    other.show();
    QWidget trailing;
    trailing.setWindowTitle("Velorian ");
    trailing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&trailing));
    // Neither a title differing only in case nor one with a trailing space matches, so the match
    // is exact.
    EXPECT_FALSE(found("Velorian"));

    {
        ChildWindow child("Velorian");
        EXPECT_FALSE(found("Velorian"));
    }

    QWidget host;
    host.setWindowTitle("Velorian");
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_TRUE(found("Velorian"));
    host.hide();
    // Gives the unmap time to reach the server before found() asks again.
    QTest::qWait(50);
    EXPECT_FALSE(found("Velorian"));
}

TEST(MirdalProcess, RefusesToStartWithoutTheHostAndAsASecondCopy)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok());
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert("WINDIR", t.env().windir);
    // Both failure cases below are checked through the process's standard error.
    pe.insert("VUK_MESSAGES", "console");
    // Makes the child process draw on the same X server that the host window is on.
    pe.insert("QT_QPA_PLATFORM", "xcb");
    const QString mirdal = QStringLiteral(BUILD_DIR "/mirdal");

    // With no visible "Velorian" window, the program must exit with a nonzero code and say so.
    QProcess alone;
    alone.setProcessEnvironment(pe);
    alone.start(mirdal, {});
    ASSERT_TRUE(alone.waitForFinished(20000));
    EXPECT_NE(alone.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(alone.readAllStandardError())
            .contains(
                "Error al ejecutar el módulo: Debe ejecutar este módulo desde el Coravel del VUK"));

    QWidget host;
    host.setWindowTitle("Velorian");
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Ensures the host window is on the server before the program starts and looks for it.
    QApplication::sync();

    QProcess first;
    first.setProcessEnvironment(pe);
    first.start(mirdal, {});
    ASSERT_TRUE(first.waitForStarted());
    // Wait for its main window (its status bar shows the form and period).
    bool shown = false;
    // Polls up to 200 times, 50 ms apart, for about 10 seconds in all, until the main window's
    // title shows.
    for (int i = 0; i < 200 && !shown; ++i) {
        QTest::qWait(50);
        shown = host::XcbWindowFinder().visibleTopLevelTitled(
            "0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");
    }
    EXPECT_TRUE(shown);

    // A second start while the first copy runs must be refused.
    QProcess second;
    second.setProcessEnvironment(pe);
    second.start(mirdal, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError())
                    .contains("Declaración Pago Anual Impuesto a la Renta: La Aplicación ya se "
                              "encuentra en ejecución"));
    // Stops the first copy so it does not outlive the test.
    first.terminate();
    first.waitForFinished(5000);
}
