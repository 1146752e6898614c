#pragma once
// Keeps the help window above its owner, the window of the asking program
// that F1 was pressed in, without taking anything from that window: it goes
// on taking keys and clicks.
//
// On X11 the window is owned in the window manager's terms (WM_TRANSIENT_FOR,
// written here because Qt writes it only as a window is first shown), and a
// manager keeps an owned window above its owner and raises both together.
// Not for every owner: openbox stacks a modal window above every other window
// owned under it whenever it raises one of them, so one click on the
// declaration form (a modal window) put the help window behind it.  So the
// window also watches the manager's stacking order, and when its owner comes
// to stand above it, it raises itself again, without taking the focus;
// unless a window of the owner's program stands above the owner (a message
// shown over it), which stays in sight until it is gone.  A manager that
// keeps putting the owner back on top is given way to.  Without X (the
// offscreen platform) there is nothing to do.

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class QSocketNotifier;
class QWidget;
struct xcb_connection_t;

namespace help {

class EncimaDelDuenio : public QObject
{
public:
    // `ventana`: the help window; it must outlive this object.
    explicit EncimaDelDuenio(QWidget *ventana);
    ~EncimaDelDuenio() override;

    // The window's owner (its X window id; 0: none).  Call it once the window
    // is shown; it raises the window, above the new owner.
    void Fija(quint64 duenio);

protected:
    // A property of 32-bit values (window ids, a process id), read in a round
    // trip on the watch's connection, while the manager may go on changing
    // the stacking order (a test changes it here).
    virtual QList<quint32> Valores(quint32 ventana, quint32 atomo) const;

private:
    // Reads what the manager says on the watch's connection; a change of the
    // stacking order has the window checked.
    void Atiende();
    // The manager changed its stacking order: the window goes back above its
    // owner when the owner stands above it.
    void Revisa();

    QWidget *m_ventana;
    quint64 m_duenio = 0;
    xcb_connection_t *m_conexion = nullptr; // the watch, apart from Qt's own
    quint32 m_raiz = 0;
    quint32 m_pila = 0; // the _NET_CLIENT_LIST_STACKING atom
    quint32 m_pid = 0;  // the _NET_WM_PID atom
    QSocketNotifier *m_aviso = nullptr;
    QElapsedTimer m_alzada; // since the first of the window's latest raises
    int m_alzadas = 0;      // how many since then
};

} // namespace help
