#include "platform/forms/VentanaActiva.h"

#include "platform/forms/AvisosDirectos.h"
#include "platform/forms/AvisosReunidos.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace accesible {

namespace {

// Whether the platform's bridge answers on the accessibility bus: from then
// on it hears every window's activation (where a tool listens for it).
bool PuenteArriba()
{
    QDBusConnection bus(ConexionDelPuente());
    return bus.isConnected() && bus.objectRegisteredAt(RutaDelPuente());
}

class Vigia : public QObject, public QAccessible::ActivationObserver
{
public:
    using QObject::QObject;

    void accessibilityActiveChanged(bool activo) override
    {
        if (!activo) {
            // A bridge that comes again comes to tools that heard nothing.
            m_oida = false;
            return;
        }
        // The bridge is set up once the toolkit has told its observers.
        m_esperas = 0;
        QMetaObject::invokeMethod(this, &Vigia::Llega, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        // The window system's activation of a window (the toolkit hands its
        // widgets on a copy of their own, not as the window system's).
        if (e->type() == QEvent::WindowActivate && e->spontaneous() && objeto->isWidgetType()
            && static_cast<QWidget *>(objeto)->isWindow()) {
            m_activada = static_cast<QWidget *>(objeto);
            m_oida = PuenteArriba();
        }
        return false;
    }

private:
    // The bridge came up: the active window whose activation it did not
    // hear is told now, and where its focus stands.
    void Llega()
    {
        if (!PuenteArriba()) {
            // Still being set up (it asks the bus meanwhile): looked at again
            // a little later, for a while.
            if (++m_esperas <= kEsperas)
                QTimer::singleShot(kPausa, this, &Vigia::Llega);
            return;
        }
        QWidget *activa = QApplication::activeWindow();
        if (!activa || (activa == m_activada && m_oida))
            return;
        m_activada = activa;
        m_oida = true;
        DiActiva(QAccessible::queryAccessibleInterface(activa));
        if (QWidget *foco = activa->focusWidget(); foco && foco->isVisible()) {
            QAccessibleEvent aviso(foco, QAccessible::Focus);
            QAccessible::updateAccessibility(&aviso);
        }
    }

    static constexpr int kPausa = 50; // ms
    static constexpr int kEsperas = int(kEsperaDelPuente.count()) / kPausa;

    // The window the window system activated last, and whether the bridge
    // heard it.
    QPointer<QWidget> m_activada;
    bool m_oida = false;
    int m_esperas = 0;
};

} // namespace

void InstalaVentanaActiva()
{
    static Vigia *vigia = nullptr;
    if (vigia || !qApp)
        return;
    vigia = new Vigia(qApp);
    qApp->installEventFilter(vigia);
    QAccessible::installActivationObserver(vigia);
}

bool ActivacionAdelantada(QAccessibleEvent *aviso)
{
    if (aviso->type() != QAccessible::StateChanged || !aviso->object()
        || !EsVentana(aviso->object()))
        return false;
    QAccessible::State cambiados = static_cast<QAccessibleStateChangeEvent *>(aviso)
                                       ->changedStates();
    if (!cambiados.active)
        return false;
    cambiados.active = false;
    // (Only its activation: anything else it tells goes on.)
    return cambiados == QAccessible::State();
}

} // namespace accesible
