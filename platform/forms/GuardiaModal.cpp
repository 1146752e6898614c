#include "platform/forms/GuardiaModal.h"

#include "platform/forms/AvisosDirectos.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace accesible {

namespace {

const QString kConexion = ConexionDelPuente();
const QString kRuta = RutaDelPuente();

// The calls that act on an object (interface, member): all of them answer
// whether they did.  A property set (a value) acts too.
bool Actua(const QDBusMessage &m)
{
    static const QSet<QString> acciones = {
        QStringLiteral("org.a11y.atspi.Action.DoAction"),
        QStringLiteral("org.a11y.atspi.EditableText.SetTextContents"),
        QStringLiteral("org.a11y.atspi.EditableText.InsertText"),
        QStringLiteral("org.a11y.atspi.EditableText.CutText"),
        QStringLiteral("org.a11y.atspi.EditableText.DeleteText"),
        QStringLiteral("org.a11y.atspi.EditableText.PasteText"),
        QStringLiteral("org.a11y.atspi.Component.GrabFocus"),
        QStringLiteral("org.a11y.atspi.Component.SetExtents"),
        QStringLiteral("org.a11y.atspi.Component.SetPosition"),
        QStringLiteral("org.a11y.atspi.Component.SetSize"),
        QStringLiteral("org.a11y.atspi.Component.ScrollTo"),
        QStringLiteral("org.a11y.atspi.Component.ScrollToPoint"),
        QStringLiteral("org.a11y.atspi.Text.SetCaretOffset"),
        QStringLiteral("org.a11y.atspi.Text.SetSelection"),
        QStringLiteral("org.a11y.atspi.Text.AddSelection"),
        QStringLiteral("org.a11y.atspi.Text.RemoveSelection"),
        QStringLiteral("org.a11y.atspi.Text.ScrollSubstringTo"),
        QStringLiteral("org.a11y.atspi.Text.ScrollSubstringToPoint"),
        QStringLiteral("org.a11y.atspi.Selection.SelectChild"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectSelectedChild"),
        QStringLiteral("org.a11y.atspi.Selection.SelectAll"),
        QStringLiteral("org.a11y.atspi.Selection.ClearSelection"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectChild"),
        QStringLiteral("org.a11y.atspi.Table.AddRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.AddColumnSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveColumnSelection"),
        QStringLiteral("org.freedesktop.DBus.Properties.Set"),
    };
    return m.type() == QDBusMessage::MethodCallMessage
           && acciones.contains(m.interface() + QLatin1Char('.') + m.member());
}

// The widget an object of the bus stands for (a piece of a widget: the
// widget).
QWidget *Widget(const QString &ruta)
{
    const QString id = ruta.section(QLatin1Char('/'), -1);
    bool ok = false;
    const QAccessible::Id n = id.toUInt(&ok);
    QAccessibleInterface *i = ok ? QAccessible::accessibleInterface(n) : nullptr;
    for (; i && i->isValid(); i = i->parent())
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

class Guardia : public QDBusVirtualObject
{
public:
    explicit Guardia(QDBusVirtualObject *puente)
        : QDBusVirtualObject(puente)
        , m_puente(puente)
    {}

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        if (Actua(m) && Bloqueado(Widget(m.path()))) {
            // Done as a click there is: not at all.
            QDBusMessage respuesta
                = m.member() == QLatin1String("Set")
                      ? m.createErrorReply(QDBusError::AccessDenied,
                                           QStringLiteral("A modal window blocks the object"))
                      : m.createReply(false);
            bus.send(respuesta);
            return true;
        }
        return m_puente && m_puente->handleMessage(m, bus);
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
