#include "platform/forms/GuardiaModal.h"

#include "platform/forms/AvisosDirectos.h"
#include "platform/forms/EscriturasDelPuente.h"
#include "platform/forms/FirmasDelPuente.h"
#include "platform/forms/PreguntasDelPuente.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace accesible {

namespace {

const QString kConexion = ConexionDelPuente();
const QString kRuta = RutaDelPuente();
const QString kValor = QStringLiteral("org.a11y.atspi.Value");

// The object of the bus at a path (a piece of a widget, or a widget).
QAccessibleInterface *Interfaz(const QString &ruta)
{
    bool ok = false;
    const QAccessible::Id n = ruta.section(QLatin1Char('/'), -1).toUInt(&ok);
    QAccessibleInterface *i = ok ? QAccessible::accessibleInterface(n) : nullptr;
    return i && i->isValid() ? i : nullptr;
}

// The widget an object of the bus stands for (a piece of a widget: the
// widget).
QWidget *Widget(QAccessibleInterface *objeto)
{
    for (QAccessibleInterface *i = objeto; i && i->isValid(); i = i->parent())
        if (QObject *o = i->object(); o && o->isWidgetType())
            return static_cast<QWidget *>(o);
    return nullptr;
}

// Whether a modal window blocks the widget's window: it is neither that
// modal window nor a window over it (a message it shows, a menu of its own).
bool Bloqueado(const QWidget *w)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !w)
        return false;
    for (const QWidget *v = w->window(); v;
         v = v->parentWidget() ? v->parentWidget()->window() : nullptr)
        if (v == modal)
            return false;
    return true;
}

// A value set by the member the bridge describes for it: the bridge reads
// that call as a property's set (its third argument, which it does not have)
// and ends the program.  It is done here as the bridge does the property's
// set: the value in the kind the object holds.
QDBusMessage FijaValor(QAccessibleInterface *objeto, const QDBusMessage &m)
{
    QAccessibleValueInterface *valor = objeto ? objeto->valueInterface() : nullptr;
    if (!valor)
        return m.createErrorReply(QDBusError::UnknownInterface,
                                  QStringLiteral("The object holds no value"));
    QVariant v(m.arguments().constFirst().toDouble());
    const QVariant ahora = valor->currentValue();
    if (ahora.isValid() && ahora.metaType() != v.metaType())
        v.convert(ahora.metaType());
    valor->setCurrentValue(v);
    return m.createReply();
}

class Guardia : public QDBusVirtualObject
{
public:
    explicit Guardia(QDBusVirtualObject *puente)
        : QDBusVirtualObject(puente)
        , m_puente(puente)
    {}

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        if (!m_puente)
            return false;
        if (m.type() != QDBusMessage::MethodCallMessage)
            return m_puente->handleMessage(m, bus);
        // A call the bridge's description of the object does not have (its
        // member, its arguments) is answered here: the bridge would read
        // what is not there.
        QAccessibleInterface *objeto = Interfaz(m.path());
        const auto firmas = FirmasDe(m_puente->introspect(m.path()));
        const Juicio juicio = Juzga(firmas.get(), m);
        if (!juicio.error.isEmpty()) {
            bus.send(m.createErrorReply(juicio.error, juicio.motivo));
            return true;
        }
        if (!SoloLee(m) && Bloqueado(Widget(objeto))) {
            // Done as a click there is: not at all.  A member that answers
            // whether it did answers no.
            bus.send(juicio.salida == QLatin1String("b")
                         ? m.createReply(false)
                         : m.createErrorReply(QDBusError::AccessDenied,
                                              QStringLiteral("A modal window blocks the object")));
            return true;
        }
        // What it asks past what the object holds is answered here, or
        // bounded by it; a write into a text, by what the text took.
        QDBusMessage llamada = m;
        if (const auto respuesta = Responde(objeto, llamada)) {
            bus.send(*respuesta);
            return true;
        }
        if (const auto respuesta = Escribe(objeto, m)) {
            bus.send(*respuesta);
            return true;
        }
        if (m.interface() == kValor && m.member() == QLatin1String("SetCurrentValue")) {
            bus.send(FijaValor(objeto, m));
            return true;
        }
        return m_puente->handleMessage(llamada, bus);
    }

    QString introspect(const QString &ruta) const override
    {
        return m_puente ? m_puente->introspect(ruta) : QString();
    }

private:
    QPointer<QDBusVirtualObject> m_puente;
};

// Puts the guard in front of the bridge, where the bridge answers alone.
void PonDelante()
{
    QDBusConnection bus(kConexion);
    if (!bus.isConnected())
        return;
    QObject *registrado = bus.objectRegisteredAt(kRuta);
    if (!registrado || dynamic_cast<Guardia *>(registrado))
        return;
    auto *puente = qobject_cast<QDBusVirtualObject *>(registrado);
    if (!puente)
        return;
    auto *guardia = new Guardia(puente);
    bus.unregisterObject(kRuta, QDBusConnection::UnregisterNode);
    if (!bus.registerVirtualObject(kRuta, guardia, QDBusConnection::SubPath)) {
        // The bridge answers alone again rather than no one.
        delete guardia;
        bus.registerVirtualObject(kRuta, puente, QDBusConnection::SubPath);
    }
}

// The bridge opens its connection once a tool is there: the guard follows.
class Observador : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool activo) override
    {
        if (activo)
            QTimer::singleShot(0, qApp, &PonDelante);
    }
};

} // namespace

void InstalaGuardiaModal()
{
    static Observador *observador = nullptr;
    if (observador)
        return;
    observador = new Observador;
    QAccessible::installActivationObserver(observador);
    // (Where the bridge is there already; asking whether it is active would
    // make it.)
    if (QDBusConnection(kConexion).isConnected())
        QTimer::singleShot(0, qApp, &PonDelante);
}

} // namespace accesible
