#include "platform/forms/EstadoVisible.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace accesible {

namespace {

// The connection the platform's bridge opens to the accessibility bus, and
// the path it gives an object there (its prefix and the object's id).
const QString kConexion = QStringLiteral("a11y");
const QString kRuta = QStringLiteral("/org/a11y/atspi/accessible/");

} // namespace

void DiVisible(QAccessibleInterface *i, bool visible)
{
    QDBusConnection bus(kConexion);
    if (!bus.isConnected())
        return;
    if (!i || !i->isValid() || i->role() == QAccessible::Application)
        return;
    QDBusMessage senal = QDBusMessage::createSignal(kRuta
                                                        + QString::number(QAccessible::uniqueId(i)),
                                                    QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("StateChanged"));
    senal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
          << QVariantMap();
    bus.send(senal);
}

} // namespace accesible
