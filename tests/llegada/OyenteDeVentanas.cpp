/*
 * Acts as a screen reader listening for window activation and focus, in a process of its own.
 * Escucha must run first: it finds the accessibility bus through the session bus, opens a named
 * private connection to it, subscribes Oye and OyeEstado to the AT-SPI window and state signals,
 * and registers those events with the registry. Each heard signal becomes an Aviso in m_avisos,
 * tagged with the sender's process id, which Pid looks up once per bus name and caches in m_pids.
 * AlDia reuses that cache in reverse to reach a process's bridge and drain its pending notices.
 */
#include "tests/llegada/OyenteDeVentanas.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

namespace prueba {

namespace {

// Name of the private connection; the same name opens it in Escucha and closes it in the
// destructor.
const QString kConexion = QStringLiteral("oyente-de-ventanas");

} // namespace

OyenteDeVentanas::OyenteDeVentanas() = default;

OyenteDeVentanas::~OyenteDeVentanas()
{
    // The held connection object goes first, so the named connection is dropped with no handle of
    // this object still on it.
    m_bus.reset();
    QDBusConnection::disconnectFromBus(kConexion);
}

// Returns an empty string on success, otherwise the reason it could not listen.
QString OyenteDeVentanas::Escucha()
{
    QDBusConnection sesion = QDBusConnection::sessionBus();
    // Waits up to 10 s in the event loop for the accessibility bus launcher to appear on the
    // session bus.
    if (!QTest::qWaitFor(
            [&] { return sesion.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); },
            10000))
        return QStringLiteral("no accessibility bus on the session bus");
    const QDBusReply<QString> direccion = sesion.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("GetAddress")));
    if (!direccion.isValid())
        return direccion.error().message();
    // A private connection under kConexion, separate from the session bus, at the address the
    // launcher gave.
    m_bus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(direccion.value(), kConexion));
    if (!m_bus->isConnected())
        return m_bus->lastError().message();
    // Empty service and path match every sender and object, so every application's window notices
    // arrive.
    for (const char *senal : {"Activate", "Deactivate"})
        m_bus->connect(QString(),
                       QString(),
                       QStringLiteral("org.a11y.atspi.Event.Window"),
                       QString::fromLatin1(senal),
                       this,
                       SLOT(Oye(QDBusMessage)));
    m_bus->connect(QString(),
                   QString(),
                   QStringLiteral("org.a11y.atspi.Event.Object"),
                   QStringLiteral("StateChanged"),
                   this,
                   SLOT(OyeEstado(QDBusMessage)));
    // The registry may still be starting: asked again for a while.
    for (const char *evento :
         {"window:activate", "window:deactivate", "object:state-changed:focused"}) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                        QStringLiteral("/org/a11y/atspi/registry"),
                                                        QStringLiteral("org.a11y.atspi.Registry"),
                                                        QStringLiteral("RegisterEvent"));
        m << QString::fromLatin1(evento) << QStringList() << QString();
        QElapsedTimer reloj;
        reloj.start();
        // Each event kind is first tried with the full argument list; on failure the kind alone is
        // tried, then the full form again after 100 ms, until 10 s pass.
        QDBusMessage r = m_bus->call(m);
        while (r.type() == QDBusMessage::ErrorMessage && reloj.elapsed() < 10000) {
            // (A registry of before the properties takes the kind alone.)
            QDBusMessage solo = m;
            solo.setArguments({QString::fromLatin1(evento)});
            r = m_bus->call(solo);
            if (r.type() == QDBusMessage::ErrorMessage) {
                QTest::qWait(100);
                r = m_bus->call(m);
            }
        }
        if (r.type() == QDBusMessage::ErrorMessage)
            return r.errorMessage();
    }
    return {};
}

// Caches the process id of each bus name, including a failed lookup as -1, so a name is asked of
// the bus only once.
qint64 OyenteDeVentanas::Pid(const QString &servicio)
{
    if (!m_pids.contains(servicio)) {
        const QDBusReply<uint> pid = m_bus->interface()->servicePid(servicio);
        m_pids.insert(servicio, pid.isValid() ? qint64(pid.value()) : -1);
    }
    return m_pids.value(servicio);
}

void OyenteDeVentanas::Oye(const QDBusMessage &m)
{
    const QList<QVariant> a = m.arguments();
    // The window's title is carried in the fourth argument, a variant; with fewer arguments the
    // title is left empty.
    const QString titulo = a.size() >= 4 ? a.at(3).value<QDBusVariant>().variant().toString()
                                         : QString();
    m_avisos.append({Pid(m.service()), m.member(), titulo, m.path()});
}

void OyenteDeVentanas::OyeEstado(const QDBusMessage &m)
{
    const QList<QVariant> a = m.arguments();
    // Only a gain of focus is kept: the first argument names the state and the second is 1 when it
    // is set, so losses are ignored.
    if (a.size() >= 2 && a.at(0).toString() == QLatin1String("focused") && a.at(1).toInt() == 1)
        m_avisos.append({Pid(m.service()), QStringLiteral("Focus"), {}, m.path()});
}

QStringList OyenteDeVentanas::DelProceso(qint64 pid) const
{
    QStringList d;
    for (const Aviso &a : m_avisos)
        if (a.pid == pid)
            d << (a.titulo.isEmpty() ? a.senal : a.senal + QLatin1Char(' ') + a.titulo);
    return d;
}

QStringList OyenteDeVentanas::Titulos(qint64 pid, const QString &senal) const
{
    QStringList t;
    for (const Aviso &a : m_avisos)
        if (a.pid == pid && a.senal == senal)
            t << a.titulo;
    return t;
}

bool OyenteDeVentanas::AlDia(qint64 pid)
{
    QString servicio;
    // Reverse lookup of the pid cache; with several names for one pid, the last in hash order is
    // used.
    for (auto it = m_pids.cbegin(); it != m_pids.cend(); ++it)
        if (it.value() == pid)
            servicio = it.key();
    // False when this process was never heard from or Escucha never connected.
    if (servicio.isEmpty() || !m_bus)
        return false;
    QDBusMessage m = QDBusMessage::createMethodCall(servicio,
                                                    QStringLiteral("/org/a11y/atspi/accessible/root"),
                                                    QStringLiteral("org.a11y.atspi.Accessible"),
                                                    QStringLiteral("GetRole"));
    QDBusPendingCall llamada = m_bus->asyncCall(m, 5000);
    // (Waited for in the event loop: the notices before the answer are
    // handed on first.)
    (void) QTest::qWaitFor([&] { return llamada.isFinished(); }, 6000);
    // Processes events still queued after the reply, so notices delivered alongside it are
    // appended before returning.
    QTest::qWait(0);
    return llamada.isFinished() && !llamada.isError();
}

} // namespace prueba
