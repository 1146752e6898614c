#include "tests/avisos/Herramienta.h"

#include <QAccessible>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTest>

namespace prueba {

Herramienta::Herramienta()
{
    const QDBusReply<QString> direccion = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("GetAddress")));
    if (!direccion.isValid())
        return;
    m_bus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(direccion.value(), QStringLiteral("herramienta")));
    // The bridge's own connection to the bus: where the tool finds the
    // application.
    m_aplicacion = QDBusConnection(QStringLiteral("a11y")).baseService();
}

Herramienta::~Herramienta()
{
    m_bus.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("herramienta"));
}

bool Herramienta::Conectada() const
{
    return m_bus && m_bus->isConnected() && !m_aplicacion.isEmpty();
}

QDBusMessage Herramienta::Llama(QObject *objeto,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    const QString ruta = QStringLiteral("/org/a11y/atspi/accessible/")
                         + QString::number(
                             QAccessible::uniqueId(QAccessible::queryAccessibleInterface(objeto)));
    QDBusMessage m = QDBusMessage::createMethodCall(m_aplicacion, ruta, interfaz, miembro);
    m.setArguments(argumentos);
    QDBusPendingCallWatcher espera(m_bus->asyncCall(m, 5000));
    if (!QTest::qWaitFor([&] { return espera.isFinished(); }, 6000))
        return QDBusMessage::createError(QStringLiteral("prueba.SinRespuesta"),
                                         QStringLiteral("no reply"));
    return espera.reply();
}

bool Herramienta::Presiona(QObject *objeto)
{
    const QDBusMessage r
        = Llama(objeto, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
    return r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty()
           && r.arguments().constFirst().toBool();
}

} // namespace prueba
