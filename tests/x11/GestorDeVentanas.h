#pragma once
// A window manager (openbox) on the test's X server, for the tests that look
// at windows as a user sees them: framed, stacked, focused and raised by a
// click.  The scripts install it: where it is missing these tests fail.

#include <xcb/xcb.h>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

// What the window manager says of the windows on the screen, read through a
// connection of the test's own.
class Pantalla
{
public:
    Pantalla()
        : m_c(xcb_connect(nullptr, nullptr))
        , m_raiz(xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root)
    {}
    ~Pantalla() { xcb_disconnect(m_c); }
    Pantalla(const Pantalla &) = delete;
    Pantalla &operator=(const Pantalla &) = delete;

    // The windows it manages, oldest first.
    QList<quint32> clientes() { return valores(m_raiz, "_NET_CLIENT_LIST"); }
    // Whether window `arriba` stands above `abajo` (the manager's stacking
    // order, bottom to top).
    bool encima(xcb_window_t arriba, xcb_window_t abajo)
    {
        const QList<quint32> pila = valores(m_raiz, "_NET_CLIENT_LIST_STACKING");
        const qsizetype a = pila.indexOf(arriba);
        const qsizetype b = pila.indexOf(abajo);
        return a >= 0 && b >= 0 && a > b;
    }
    // Whether window `arriba` stands above `abajo` in the X server's own
    // stacking order, where no manager frames them.
    bool encimaSinGestor(xcb_window_t arriba, xcb_window_t abajo)
    {
        xcb_query_tree_reply_t *arbol = xcb_query_tree_reply(m_c,
                                                             xcb_query_tree(m_c, m_raiz),
                                                             nullptr);
        QList<quint32> pila; // bottom to top
        if (arbol) {
            const xcb_window_t *hijas = xcb_query_tree_children(arbol);
            pila = QList<quint32>(hijas, hijas + xcb_query_tree_children_length(arbol));
        }
        std::free(arbol);
        const qsizetype a = pila.indexOf(arriba);
        const qsizetype b = pila.indexOf(abajo);
        return a >= 0 && b >= 0 && a > b;
    }
    // The window the manager made the active one (0: none).
    xcb_window_t activa() { return valores(m_raiz, "_NET_ACTIVE_WINDOW").value(0); }
    // The window the process shows (0: none on the screen).
    xcb_window_t deProceso(qint64 pid)
    {
        for (quint32 w : clientes())
            if (valores(w, "_NET_WM_PID").value(0) == pid)
                return w;
        return 0;
    }
    // Where a window stands with its frame, in screen coordinates.
    QRect marco(xcb_window_t w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
        xcb_translate_coordinates_reply_t *t
            = xcb_translate_coordinates_reply(m_c,
                                              xcb_translate_coordinates(m_c, w, m_raiz, 0, 0),
                                              nullptr);
        QRect r;
        if (g && t)
            r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        const QList<quint32> borde = valores(w, "_NET_FRAME_EXTENTS"); // left right top bottom
        return borde.size() == 4 ? r.adjusted(-int(borde[0]), -int(borde[2]), borde[1], borde[3])
                                 : r;
    }
    // A small window of the test's own, mapped; destroy it with quita.
    xcb_window_t ventanaPropia()
    {
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const xcb_window_t w = xcb_generate_id(m_c);
        // clang-format off
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_raiz, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, nullptr);
        // clang-format on
        xcb_map_window(m_c, w);
        xcb_flush(m_c);
        return w;
    }
    void quita(xcb_window_t w)
    {
        xcb_destroy_window(m_c, w);
        xcb_flush(m_c);
    }

    // What a manager does, for a test that stands in for one: writes a
    // property of 32-bit values (window ids, a process id) on a window (0:
    // the root), or raises a window, and returns once the server has done it.
    void pon(xcb_window_t w, const char *nombre, const QList<quint32> &lista)
    {
        const xcb_atom_t tipo = qstrcmp(nombre, "_NET_WM_PID") == 0 ? XCB_ATOM_CARDINAL
                                                                    : XCB_ATOM_WINDOW;
        xcb_change_property(m_c,
                            XCB_PROP_MODE_REPLACE,
                            w ? w : m_raiz,
                            atomo(nombre, false),
                            tipo,
                            32,
                            uint32_t(lista.size()),
                            lista.constData());
        espera();
    }
    void alza(xcb_window_t w)
    {
        const uint32_t arriba = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_c, w, XCB_CONFIG_WINDOW_STACK_MODE, &arriba);
        espera();
    }

private:
    xcb_atom_t atomo(const char *nombre, bool siExiste = true)
    {
        const auto largo = uint16_t(qstrlen(nombre));
        xcb_intern_atom_reply_t *r
            = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, siExiste, largo, nombre), nullptr);
        const xcb_atom_t valor = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return valor;
    }
    // A round trip: what was sent before it is done.
    void espera() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    // A property of 32-bit values (window ids, a process id, extents).
    QList<quint32> valores(xcb_window_t w, const char *nombre)
    {
        const xcb_atom_t a = atomo(nombre);
        QList<quint32> lista;
        if (a != XCB_ATOM_NONE) {
            xcb_get_property_reply_t *p = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
            if (p && p->format == 32) {
                const auto *v = static_cast<const quint32 *>(xcb_get_property_value(p));
                lista = QList<quint32>(v, v + xcb_get_property_value_length(p) / 4);
            }
            std::free(p);
        }
        return lista;
    }

    xcb_connection_t *m_c;
    xcb_window_t m_raiz;
};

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
        Pantalla pantalla;
        const xcb_window_t prueba = pantalla.ventanaPropia();
        const bool gestionada = QTest::qWaitFor([&] { return pantalla.clientes().contains(prueba); },
                                                1000);
        pantalla.quita(prueba);
        return gestionada;
    }

    QProcess m_gestor;
    bool m_activo = false;
};
