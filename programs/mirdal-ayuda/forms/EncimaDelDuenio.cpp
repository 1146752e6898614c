#include "programs/mirdal-ayuda/forms/EncimaDelDuenio.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace help {

namespace {

// A manager that puts the owner back above the window at once, again and
// again: the window raises itself no more than this many times a second.
constexpr int kVeces = 3;
constexpr qint64 kSegundo = 1000;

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

xcb_atom_t Atomo(xcb_connection_t *conexion, const char *nombre)
{
    xcb_intern_atom_reply_t *atomo
        = xcb_intern_atom_reply(conexion,
                                xcb_intern_atom(conexion, 0, uint16_t(qstrlen(nombre)), nombre),
                                nullptr);
    const xcb_atom_t valor = atomo ? atomo->atom : 0;
    std::free(atomo);
    return valor;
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
    m_pila = Atomo(m_conexion, "_NET_CLIENT_LIST_STACKING");
    m_pid = Atomo(m_conexion, "_NET_WM_PID");
    // This connection's own interest in the root window: Qt's is not touched.
    m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_conexion)).data->root;
    const uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_conexion, m_raiz, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(m_conexion);
    m_aviso = new QSocketNotifier(xcb_get_file_descriptor(m_conexion), QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncimaDelDuenio::Atiende);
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

void EncimaDelDuenio::Atiende()
{
    bool cambio = false;
    while (xcb_generic_event_t *evento = xcb_poll_for_event(m_conexion)) {
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            cambio = cambio
                     || reinterpret_cast<xcb_property_notify_event_t *>(evento)->atom == m_pila;
        std::free(evento);
    }
    if (xcb_connection_has_error(m_conexion)) {
        m_aviso->setEnabled(false);
        return;
    }
    if (!cambio)
        return;
    Revisa();
    // What the manager changed while the window waited for its answers was
    // read then, and waits in the connection's queue, where the socket says
    // nothing of it: it is looked at once more, back in the event loop.
    QTimer::singleShot(0, this, &EncimaDelDuenio::Atiende);
}

void EncimaDelDuenio::Revisa()
{
    if (!m_duenio || !m_pila || !m_ventana->isVisible())
        return;
    const auto propia = xcb_window_t(m_ventana->winId());
    const auto duenio = xcb_window_t(m_duenio);
    const QList<quint32> pila = Valores(m_raiz, m_pila); // bottom to top
    const qsizetype aqui = pila.indexOf(propia);
    const qsizetype suyo = pila.indexOf(duenio);
    if (aqui < 0 || suyo < aqui)
        return; // above its owner already, or the owner is gone
    // A window of the owner's program above the owner (a message shown over
    // it) stays in sight: the window waits until it is gone.
    const quint32 programa = Valores(duenio, m_pid).value(0);
    for (qsizetype i = suyo + 1; programa && i < pila.size(); ++i)
        if (pila[i] != propia && Valores(pila[i], m_pid).value(0) == programa)
            return;
    if (!m_alzada.isValid() || m_alzada.elapsed() > kSegundo) {
        m_alzada.start();
        m_alzadas = 0;
    }
    if (++m_alzadas > kVeces)
        return; // the manager insists
    m_ventana->raise();
}

QList<quint32> EncimaDelDuenio::Valores(quint32 ventana, quint32 atomo) const
{
    xcb_get_property_reply_t *valor = xcb_get_property_reply(
        m_conexion,
        xcb_get_property(m_conexion, 0, ventana, atomo, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536),
        nullptr);
    QList<quint32> lista;
    if (valor && valor->format == 32) {
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(valor));
        lista = QList<quint32>(v, v + xcb_get_property_value_length(valor) / 4);
    }
    std::free(valor);
    return lista;
}

} // namespace help
