#include "programs/mirdal-ayuda/forms/EncimaDelDuenio.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdlib>

namespace help {

namespace {

// What the manager insists on: a window that raised itself this shortly
// before and is below its owner again does not try again.
constexpr qint64 kInsiste = 250;

bool EnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Qt's own connection: the owner is written after Qt's show, in order.
xcb_connection_t *ConexionDeQt()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

EncimaDelDuenio::EncimaDelDuenio(QWidget *ventana)
    : QObject(ventana)
    , m_ventana(ventana)
{
    if (!EnX11())
        return;
    m_conexion = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_conexion)) {
        xcb_disconnect(m_conexion);
        m_conexion = nullptr;
        return;
    }
    const char nombre[] = "_NET_CLIENT_LIST_STACKING";
    xcb_intern_atom_reply_t *atomo
        = xcb_intern_atom_reply(m_conexion,
                                xcb_intern_atom(m_conexion, 0, sizeof nombre - 1, nombre),
                                nullptr);
    m_pila = atomo ? atomo->atom : 0;
    std::free(atomo);
    // This connection's own interest in the root window: Qt's is not touched.
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(m_conexion)).data->root;
    const uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_conexion, raiz, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(m_conexion);
    m_aviso = new QSocketNotifier(xcb_get_file_descriptor(m_conexion), QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, [this] {
        bool cambio = false;
        while (xcb_generic_event_t *evento = xcb_poll_for_event(m_conexion)) {
            if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                cambio = cambio
                         || reinterpret_cast<xcb_property_notify_event_t *>(evento)->atom == m_pila;
            std::free(evento);
        }
        if (xcb_connection_has_error(m_conexion))
            m_aviso->setEnabled(false);
        else if (cambio)
            Revisa();
    });
}

EncimaDelDuenio::~EncimaDelDuenio()
{
    if (m_conexion)
        xcb_disconnect(m_conexion);
}

void EncimaDelDuenio::Fija(quint64 duenio)
{
    xcb_connection_t *qt = EnX11() ? ConexionDeQt() : nullptr;
    const auto otra = xcb_window_t(duenio);
    m_duenio = otra == duenio ? duenio : 0;
    m_alzada.invalidate();
    if (qt) {
        const auto propia = xcb_window_t(m_ventana->winId());
        if (m_duenio)
            xcb_change_property(qt,
                                XCB_PROP_MODE_REPLACE,
                                propia,
                                XCB_ATOM_WM_TRANSIENT_FOR,
                                XCB_ATOM_WINDOW,
                                32,
                                1,
                                &otra);
        else
            xcb_delete_property(qt, propia, XCB_ATOM_WM_TRANSIENT_FOR);
        xcb_flush(qt);
    }
    m_ventana->raise();
}

void EncimaDelDuenio::Revisa()
{
    if (!m_duenio || !m_pila || !m_ventana->isVisible()
        || (m_alzada.isValid() && m_alzada.elapsed() < kInsiste))
        return;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(m_conexion)).data->root;
    xcb_get_property_reply_t *pila = xcb_get_property_reply(
        m_conexion,
        xcb_get_property(m_conexion, 0, raiz, m_pila, XCB_ATOM_WINDOW, 0, 65536),
        nullptr);
    if (!pila)
        return;
    // Bottom to top.
    const auto *ventanas = static_cast<const xcb_window_t *>(xcb_get_property_value(pila));
    const int cuantas = xcb_get_property_value_length(pila) / int(sizeof(xcb_window_t));
    int propia = -1;
    int duenio = -1;
    for (int i = 0; i < cuantas; ++i) {
        if (ventanas[i] == xcb_window_t(m_ventana->winId()))
            propia = i;
        else if (ventanas[i] == xcb_window_t(m_duenio))
            duenio = i;
    }
    std::free(pila);
    if (propia >= 0 && duenio > propia) {
        m_alzada.start();
        m_ventana->raise();
    }
}

} // namespace help
