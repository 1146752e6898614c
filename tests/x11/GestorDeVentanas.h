#pragma once
// A window manager (openbox) on the test's X server, for the tests that look
// at windows as a user sees them: framed, stacked, focused and raised by a
// click.  The scripts install it: where it is missing these tests fail.

#include <xcb/xcb.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>

class GestorDeVentanas
{
public:
    GestorDeVentanas()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return;
        m_gestor.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_gestor.waitForStarted(5000))
            return;
        for (int intento = 0; intento < 10 && !m_activo; ++intento)
            m_activo = Gestiona();
    }
    ~GestorDeVentanas()
    {
        m_gestor.terminate();
        m_gestor.waitForFinished(5000);
    }
    // Whether it manages the screen; false when openbox is not installed or
    // did not start.
    bool activo() const { return m_activo; }

private:
    // Whether the manager takes up a window mapped now: a window mapped while
    // it is still starting may stay unmanaged for good, so it is asked with
    // a window of the test's own, once more until it answers.
    static bool Gestiona()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const char nombre[] = "_NET_CLIENT_LIST";
        xcb_intern_atom_reply_t *atomo
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nombre - 1, nombre), nullptr);
        const xcb_window_t prueba = xcb_generate_id(c);
        // clang-format off
        xcb_create_window(c, XCB_COPY_FROM_PARENT, prueba, pantalla->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, pantalla->root_visual, 0, nullptr);
        // clang-format on
        xcb_map_window(c, prueba);
        xcb_flush(c);
        const bool gestionada
            = atomo
              && QTest::qWaitFor(
                  [&] {
                      xcb_get_property_reply_t *lista
                          = xcb_get_property_reply(c,
                                                   xcb_get_property(c,
                                                                    0,
                                                                    pantalla->root,
                                                                    atomo->atom,
                                                                    XCB_ATOM_WINDOW,
                                                                    0,
                                                                    4096),
                                                   nullptr);
                      bool esta = false;
                      if (lista) {
                          const auto *v = static_cast<const xcb_window_t *>(
                              xcb_get_property_value(lista));
                          esta = std::find(v, v + xcb_get_property_value_length(lista) / 4, prueba)
                                 != v + xcb_get_property_value_length(lista) / 4;
                      }
                      std::free(lista);
                      return esta;
                  },
                  1000);
        std::free(atomo);
        xcb_destroy_window(c, prueba);
        xcb_disconnect(c);
        return gestionada;
    }

    QProcess m_gestor;
    bool m_activo = false;
};
