/*
 * Answers whether a window with a given title is shown on the X server's desktop, as a pluggable
 * finder. The XCB finder uses the program's own X connection when it has one, else opens and
 * closes a connection of its own. Its search reads the window manager's client list on the root
 * window when there is one, and otherwise walks the root's children, looking inside each frame for
 * the client window. Small helpers wrap single XCB requests, and every reply is freed on scope
 * exit. setFinder swaps the process-wide finder, and finder() returns it.
 */
#include "platform/hostwindow.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace host {

namespace {

// XCB replies are allocated with malloc and belong to the caller, so Reply frees each one with
// free on every return path.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Passing 1 for only_if_exists means an atom nobody has interned comes back as XCB_ATOM_NONE
// rather than being created; a failed request gives NONE too.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    if (prop == XCB_ATOM_NONE)
        return {};
    // Asks for up to 1<<16 32-bit units (256 KiB); a property of another type comes back with no
    // value and so reads as empty.
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1 << 16), nullptr));
    if (!r || r->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

bool hasProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop)
{
    if (prop == XCB_ATOM_NONE)
        return false;
    // A length of 0 fetches only the type, and XCB_ATOM_ANY accepts any type; type NONE means the
    // property is absent.
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, XCB_ATOM_ANY, 0, 0), nullptr));
    return r && r->type != XCB_ATOM_NONE;
}

QList<xcb_window_t> children(xcb_connection_t *c, xcb_window_t w)
{
    QList<xcb_window_t> out;
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!r)
        return out;
    const xcb_window_t *kids = xcb_query_tree_children(r.get());
    for (int i = 0; i < xcb_query_tree_children_length(r.get()); ++i)
        out.append(kids[i]);
    return out;
}

struct Atoms
{
    xcb_atom_t wmState, netWmName, utf8, clientList, netWmState, hidden;
};

// _NET_WM_NAME as UTF-8 is preferred; when it is empty, the legacy WM_NAME is read as a Latin-1
// STRING.
QString titleOf(xcb_connection_t *c, xcb_window_t w, const Atoms &a)
{
    const QByteArray net = property(c, w, a.netWmName, a.utf8);
    if (!net.isEmpty())
        return QString::fromUtf8(net);
    return QString::fromLatin1(property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

// Viewable, or iconic under a window manager that keeps it in its list.
bool visible(xcb_connection_t *c, xcb_window_t w, const Atoms &a, bool managed)
{
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (!r)
        return false;
    if (r->map_state == XCB_MAP_STATE_VIEWABLE)
        return true;
    if (!managed)
        return false;
    // WM_STATE: 1 normal, 3 iconic.
    const QByteArray st = property(c, w, a.wmState, a.wmState);
    if (st.size() >= 4) {
        uint32_t state;
        // WM_STATE's first 32-bit field is the state, delivered in host byte order; the size check
        // keeps a short value from being read past its end.
        std::memcpy(&state, st.constData(), 4);
        return state == 1 || state == 3;
    }
    return false;
}

// The client window inside a frame: the first descendant carrying WM_STATE.
xcb_window_t clientOf(xcb_connection_t *c, xcb_window_t w, const Atoms &a, int depth = 0)
{
    if (hasProperty(c, w, a.wmState))
        return w;
    // The window itself is checked before the depth limit, so windows from depth 0 through 5 are
    // examined, and children of a depth-5 window are not.
    if (depth > 4)
        return XCB_WINDOW_NONE;
    for (xcb_window_t kid : children(c, w)) {
        const xcb_window_t found = clientOf(c, kid, a, depth + 1);
        if (found != XCB_WINDOW_NONE)
            return found;
    }
    return XCB_WINDOW_NONE;
}

XcbWindowFinder g_xcb;
WindowFinder *g_finder = &g_xcb;

} // namespace

namespace {
// Declared ahead because the member function below calls it before its definition.
bool search(xcb_connection_t *c, int screenNumber, const QString &title);
}

bool XcbWindowFinder::visibleTopLevelTitled(const QString &title)
{
    // The program's own connection when it already talks to the X server.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (auto *x11 = gui->nativeInterface<QNativeInterface::QX11Application>()) {
            // The borrowed connection is not disconnected, and screen 0 is searched on it.
            if (xcb_connection_t *own = x11->connection())
                return search(own, 0, title);
        }
    }
    int screenNumber = 0;
    // With a null display name, DISPLAY is used and screenNumber receives its default screen; a
    // failed connect still returns an object that must be disconnected.
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return false;
    }
    const bool found = search(c, screenNumber, title);
    xcb_disconnect(c);
    return found;
}

namespace {
bool search(xcb_connection_t *c, int screenNumber, const QString &title)
{
    bool found = false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // A screen number past the last screen leaves it.rem at 0, and the search finds nothing.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (it.rem) {
        const xcb_window_t root = it.data->root;
        const Atoms a{atom(c, "WM_STATE"),
                      atom(c, "_NET_WM_NAME"),
                      atom(c, "UTF8_STRING"),
                      atom(c, "_NET_CLIENT_LIST"),
                      atom(c, "_NET_WM_STATE"),
                      atom(c, "_NET_WM_STATE_HIDDEN")};
        const QByteArray list = property(c, root, a.clientList, XCB_ATOM_WINDOW);
        if (!list.isEmpty()) {
            // A window manager keeps the list of top-level client windows.
            const int n = int(list.size() / sizeof(xcb_window_t));
            for (int i = 0; i < n && !found; ++i) {
                xcb_window_t w;
                // memcpy avoids an unaligned read from the byte array.
                std::memcpy(&w, list.constData() + i * sizeof(xcb_window_t), sizeof w);
                // The title is compared first, so the attribute round trip happens only for a
                // matching window; a match ends the loop.
                found = titleOf(c, w, a) == title && visible(c, w, a, true);
            }
        } else {
            for (xcb_window_t top : children(c, root)) {
                Reply<xcb_get_window_attributes_reply_t> attr(
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
                // Override-redirect windows (menus, tooltips) and unmapped frames are never client
                // windows the user sees as top-level.
                if (!attr || attr->override_redirect || attr->map_state != XCB_MAP_STATE_VIEWABLE)
                    continue;
                xcb_window_t client = clientOf(c, top, a);
                if (client == XCB_WINDOW_NONE)
                    client = top;
                // When the client is the top-level itself it is already known viewable; otherwise
                // the client inside the frame must be viewable too.
                if (titleOf(c, client, a) == title
                    && (client == top || visible(c, client, a, false))) {
                    found = true;
                    break;
                }
            }
        }
    }
    return found;
}
} // namespace

WindowFinder *finder()
{
    return g_finder;
}
void setFinder(WindowFinder *f)
{
    // A null finder restores the XCB finder, so finder() never returns null.
    g_finder = f ? f : &g_xcb;
}

} // namespace host
