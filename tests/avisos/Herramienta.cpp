/*
 * Implements the tests' assistive tool on the accessibility bus. The constructor asks the session
 * bus for the accessibility bus's address, opens a connection of its own there and subscribes to
 * five kinds of object notice, which Oye records in m_oidos. Calls on the application go through
 * the Llama overloads, which turn a QObject or accessible interface into its bus path and end in
 * Llamada, which sends the call asynchronously and waits either in a nested event loop or by
 * delivering posted events only. Pide, PideObjeto and Propiedad build on Llama and report failures
 * through Falla, naming the call with Nombra. Escucha registers notice kinds with the registry and
 * confirms them with AlDia's round trip; the destructor deregisters them.
 */
#include "tests/avisos/Herramienta.h"

#include "platform/forms/AvisosDirectos.h"
#include "tests/support/FalloFatal.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace prueba {

namespace {

// Whether the program knows a tool listens for a kind of notice, where it
// sends notices of that kind of its own (nullptr: it sends none).
using Oyen = bool (*)();
// The event name is lowercased and its hyphens dropped, so "object:state-changed:showing" becomes
// "object:statechanged:showing" and matches the first prefix; any other kind has no own-notice
// check and gives nullptr.
Oyen OyenLosSuyos(const QString &evento)
{
    const QString clase = evento.toLower().remove(QLatin1Char('-'));
    if (clase.startsWith(QLatin1String("object:statechanged")))
        return &accesible::OyenEstados;
    if (clase.startsWith(QLatin1String("object:childrenchanged")))
        return &accesible::OyenHijos;
    return nullptr;
}

// How a failure names an object of the test's.
std::string Cual(const QObject *objeto)
{
    // Reads as the class name and then the quoted object name, for example QLineEdit 'campo'.
    return std::string(objeto->metaObject()->className()) + " '"
           + objeto->objectName().toStdString() + "'";
}

// A call on nothing: the test fails naming it, and the tool's answer is an
// error.
QDBusMessage SinObjeto(const std::string &que)
{
    // The failure is recorded before the error is built, so callers still get a non-reply message
    // they can test with type(), as they would a bus error.
    Falla(que);
    return QDBusMessage::createError(QStringLiteral("prueba.SinObjeto"),
                                     QString::fromStdString(que));
}

} // namespace

// With Corre, QTest::qWaitFor runs the full event loop; with Parado only posted events are
// delivered, so no timer fires while waiting.
bool Espera(const std::function<bool()> &condicion, Reloj reloj, int ms)
{
    if (reloj == Reloj::Corre)
        return QTest::qWaitFor(condicion, ms);
    QElapsedTimer desde;
    desde.start();
    while (!condicion()) {
        if (desde.hasExpired(ms))
            return false;
        // (The bus is read on a thread of its own, which posts what comes.)
        QCoreApplication::sendPostedEvents();
        // Checked again after delivering posted events, so a condition just met costs no 200 µs
        // sleep; the wait gives up only once ms have passed since it started.
        if (!condicion())
            QThread::usleep(200);
    }
    return true;
}

// Atspi("Action") gives "org.a11y.atspi.Action".
QString Atspi(const char *interfaz)
{
    return QStringLiteral("org.a11y.atspi.") + QLatin1String(interfaz);
}

// Any non-reply gives false. A reply with no arguments, or whose first argument is not a bool,
// counts as done; only a first bool that is false says no.
bool Hecho(const QDBusMessage &respuesta)
{
    if (respuesta.type() != QDBusMessage::ReplyMessage)
        return false;
    return respuesta.arguments().isEmpty()
           || respuesta.arguments().constFirst().metaType() != QMetaType::fromType<bool>()
           || respuesta.arguments().constFirst().toBool();
}

namespace {

// The path of the object a value of a reply names (an application and a
// path), empty where it names none.
QString ObjetoNombrado(const QVariant &valor)
{
    // Only a structure of signature "(so)", a bus name and an object path, is read; anything else,
    // including a value that does not convert to QDBusArgument, gives an empty path. The
    // application name is read only to reach the path.
    if (!valor.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument referencia = valor.value<QDBusArgument>();
    if (referencia.currentSignature() != QLatin1String("(so)"))
        return {};
    QString aplicacion;
    QDBusObjectPath ruta;
    referencia.beginStructure();
    referencia >> aplicacion >> ruta;
    referencia.endStructure();
    return ruta.path();
}

} // namespace

// Empty for errors and for replies with no arguments; otherwise the first argument is read as a
// reference.
QString Referencia(const QDBusMessage &respuesta)
{
    if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty())
        return {};
    return ObjetoNombrado(respuesta.arguments().constFirst());
}

// The path is the bridge's fixed prefix followed by QAccessible::uniqueId of the interface, so an
// interface's path follows from its unique id.
QString Ruta(QAccessibleInterface *objeto)
{
    if (!objeto) {
        Falla("no accessible object to find on the bus");
        return {};
    }
    return QStringLiteral("/org/a11y/atspi/accessible/")
           + QString::number(QAccessible::uniqueId(objeto));
}

// A null object and an object with no accessible interface each fail the test with their own text,
// and both give an empty path.
QString Ruta(QObject *objeto)
{
    if (!objeto) {
        Falla("no object to find on the bus");
        return {};
    }
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    if (!i) {
        Falla(Cual(objeto) + " has no accessible object to find on the bus");
        return {};
    }
    return Ruta(i);
}

// String arguments are quoted; other values use QVariant::toString. GetAccessibleAt with (2, 3) on
// "/p" reads "org.a11y.atspi.Table.GetAccessibleAt(2, 3) on /p", and an empty path reads "no
// path".
std::string Nombra(const QString &ruta,
                   const QString &interfaz,
                   const QString &miembro,
                   const QVariantList &argumentos)
{
    QStringList valores;
    for (const QVariant &a : argumentos)
        valores << (a.metaType() == QMetaType::fromType<QString>()
                        ? QLatin1Char('"') + a.toString() + QLatin1Char('"')
                        : a.toString());
    return (interfaz + QLatin1Char('.') + miembro + QLatin1Char('(')
            + valores.join(QStringLiteral(", ")) + QStringLiteral(") on ")
            + (ruta.isEmpty() ? QStringLiteral("no path") : ruta))
        .toStdString();
}

// Asks org.a11y.Bus on the session bus for the accessibility bus's address; if no valid answer
// comes, m_bus stays null, Conectada reports false and every call returns a "prueba.SinBus" error.
Herramienta::Herramienta()
{
    const QDBusReply<QString> direccion = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("GetAddress")));
    if (!direccion.isValid())
        return;
    // A separately named connection ("herramienta"), so the tool reaches the application through
    // the bus as a distinct client.
    m_bus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(direccion.value(), QStringLiteral("herramienta")));
    // The bridge's own connection to the bus: where the tool finds the
    // application.
    m_aplicacion = QDBusConnection(QStringLiteral("a11y")).baseService();
    // Every sender and every path is matched for these five Event.Object signals, and each is
    // routed to Oye.
    for (const char *senal :
         {"StateChanged", "ChildrenChanged", "TextCaretMoved", "TextSelectionChanged", "TextChanged"})
        m_bus->connect(QString(),
                       QString(),
                       QStringLiteral("org.a11y.atspi.Event.Object"),
                       QString::fromLatin1(senal),
                       this,
                       SLOT(Oye(QDBusMessage)));
}

// Each kind listened for is deregistered first. Only when some were registered and the application
// still answers a round trip does it wait for the program to see each kind as no longer heard; the
// named connection is closed last.
Herramienta::~Herramienta()
{
    for (const QString &e : std::as_const(m_escuchados))
        Registro(QStringLiteral("DeregisterEvent"), e);
    if (!m_escuchados.isEmpty() && AlDia())
        for (const QString &e : std::as_const(m_escuchados))
            Oida(e, false);
    m_bus.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("herramienta"));
}

// Needs a connection, that connection to be up, and a known application name to address calls to.
bool Herramienta::Conectada() const
{
    return m_bus && m_bus->isConnected() && !m_aplicacion.isEmpty();
}

QDBusMessage Herramienta::Llama(QObject *objeto,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    // A null object, or one without an accessible interface, is never sent; the error names the
    // call with no path.
    QAccessibleInterface *i = objeto ? QAccessible::queryAccessibleInterface(objeto) : nullptr;
    if (!i)
        return SinObjeto(Nombra({}, interfaz, miembro, argumentos) + ": "
                         + (objeto ? Cual(objeto) + " has no accessible object"
                                   : std::string("no object to call")));
    return Llama(i, interfaz, miembro, argumentos);
}

QDBusMessage Herramienta::Llama(QAccessibleInterface *objeto,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    if (!objeto)
        return SinObjeto(Nombra({}, interfaz, miembro, argumentos)
                         + ": no accessible object to call");
    return Llama(Ruta(objeto), interfaz, miembro, argumentos);
}

QDBusMessage Herramienta::Llama(const QString &ruta,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    // Public calls always wait with the full event loop running, so timers and modal windows keep
    // working while the tool waits.
    return Llamada(ruta, interfaz, miembro, argumentos, Reloj::Corre);
}

QDBusMessage Herramienta::Llamada(const QString &ruta,
                                  const QString &interfaz,
                                  const QString &miembro,
                                  const QVariantList &argumentos,
                                  Reloj reloj)
{
    if (!m_bus)
        return QDBusMessage::createError(QStringLiteral("prueba.SinBus"),
                                         QStringLiteral("the tool found no bus"));
    QDBusMessage m = QDBusMessage::createMethodCall(m_aplicacion, ruta, interfaz, miembro);
    m.setArguments(argumentos);
    // The bus call carries a 5000 ms timeout, and the local wait below allows 6000 ms.
    QDBusPendingCallWatcher espera(m_bus->asyncCall(m, 5000));
    // The application answers meanwhile: the wait ends as the answer is
    // handed on to this thread, after the notices that came before it.
    bool llego = false;
    // llego is set from the finished signal, so both ways of waiting can tell an answer from the 6
    // s limit running out.
    QObject::connect(&espera, &QDBusPendingCallWatcher::finished, [&llego] { llego = true; });
    if (reloj == Reloj::Corre) {
        // The nested loop runs everything, including the application's own handling of the call in
        // this process.
        QEventLoop bucle;
        QObject::connect(&espera, &QDBusPendingCallWatcher::finished, &bucle, &QEventLoop::quit);
        QTimer::singleShot(6000, &bucle, &QEventLoop::quit);
        bucle.exec();
    } else {
        // Only posted events are delivered here, and the watcher's finished signal arrives among
        // them.
        Espera([&llego] { return llego; }, reloj, 6000);
    }
    // Either no answer within the local limit, or the watcher not finished, yields the local
    // "prueba.SinRespuesta" error.
    if (!llego || !espera.isFinished())
        return QDBusMessage::createError(QStringLiteral("prueba.SinRespuesta"),
                                         QStringLiteral("no reply"));
    return espera.reply();
}

// The arguments of an error reply are discarded. On an error, or on too few values, the test fails
// naming the call, and the list is padded with invalid QVariants up to valores, so callers can
// index it without checking: valores 6 with a two-value reply gives six entries, the last four
// invalid.
QVariantList Herramienta::Pide(const QString &ruta,
                               const QString &interfaz,
                               const QString &miembro,
                               const QVariantList &argumentos,
                               qsizetype valores)
{
    const QDBusMessage r = Llama(ruta, interfaz, miembro, argumentos);
    QVariantList a = r.arguments();
    if (r.type() != QDBusMessage::ReplyMessage)
        a.clear();
    if (r.type() != QDBusMessage::ReplyMessage || a.size() < valores) {
        const std::string llamada = Nombra(ruta, interfaz, miembro, argumentos);
        if (r.type() != QDBusMessage::ReplyMessage)
            Falla(llamada + ": "
                  + (r.errorName() + QStringLiteral(": ") + r.errorMessage()).toStdString());
        else
            Falla(llamada + ": " + std::to_string(a.size()) + " values in its reply, not "
                  + std::to_string(valores));
        a.resize(std::max(a.size(), valores));
    }
    return a;
}

QVariantList Herramienta::Pide(QAccessibleInterface *objeto,
                               const QString &interfaz,
                               const QString &miembro,
                               const QVariantList &argumentos,
                               qsizetype valores)
{
    if (!objeto) {
        Falla(Nombra({}, interfaz, miembro, argumentos) + ": no accessible object to call");
        // Gives valores invalid values after failing, like a failed Pide.
        return QVariantList(valores);
    }
    return Pide(Ruta(objeto), interfaz, miembro, argumentos, valores);
}

// A failed call leaves the first value invalid, and no second failure is added; only a valid value
// that is not a reference adds "its reply names no object".
QString Herramienta::PideObjeto(const QString &ruta,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    const QVariantList a = Pide(ruta, interfaz, miembro, argumentos);
    const QString objeto = ObjetoNombrado(a.constFirst());
    if (objeto.isEmpty() && a.constFirst().isValid())
        Falla(Nombra(ruta, interfaz, miembro, argumentos) + ": its reply names no object");
    return objeto;
}

QString Herramienta::PideObjeto(QAccessibleInterface *objeto,
                                const QString &interfaz,
                                const QString &miembro,
                                const QVariantList &argumentos)
{
    if (!objeto) {
        Falla(Nombra({}, interfaz, miembro, argumentos) + ": no accessible object to call");
        return {};
    }
    return PideObjeto(Ruta(objeto), interfaz, miembro, argumentos);
}

// Calls Properties.Get with the interface and property name and unwraps the QDBusVariant; after a
// failure Pide's placeholder is invalid and the result is an empty QVariant.
QVariant Herramienta::Propiedad(const QString &ruta, const QString &interfaz, const QString &nombre)
{
    return Pide(ruta,
                QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"),
                {interfaz, nombre})
        .constFirst()
        .value<QDBusVariant>()
        .variant();
}

QVariant Herramienta::Propiedad(QAccessibleInterface *objeto,
                                const QString &interfaz,
                                const QString &nombre)
{
    if (!objeto) {
        Falla(Nombra({},
                     QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("Get"),
                     {interfaz, nombre})
              + ": no accessible object to call");
        return {};
    }
    return Propiedad(Ruta(objeto), interfaz, nombre);
}

// GetRole on the root accessible serves only as a round trip; only whether a reply, not an error,
// came back matters. reloj is passed on so the wait can leave timers stopped.
bool Herramienta::AlDia(Reloj reloj)
{
    return Llamada(QStringLiteral("/org/a11y/atspi/accessible/root"),
                   Atspi("Accessible"),
                   QStringLiteral("GetRole"),
                   {},
                   reloj)
               .type()
           == QDBusMessage::ReplyMessage;
}

// DoAction with action index 0; true only for a reply whose first value is true, so errors and
// empty replies give false.
bool Herramienta::Presiona(QObject *objeto)
{
    const QDBusMessage r
        = Llama(objeto, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
    return r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty()
           && r.arguments().constFirst().toBool();
}

bool Herramienta::Escucha(const QString &evento)
{
    // The registry may still be starting on the bus (a loaded machine starts
    // it late): it is asked again for a while.
    QElapsedTimer reloj;
    reloj.start();
    // Retried every 100 ms, for up to 10 s, while the registry refuses; on timeout m_error holds
    // the last refusal.
    while (!Registro(QStringLiteral("RegisterEvent"), evento)) {
        if (reloj.elapsed() > 10000)
            return false;
        QTest::qWait(100);
    }
    // Remembered before the check below, so the destructor deregisters it even when the
    // application does not confirm it.
    m_escuchados << evento;
    if (!AlDia() || !Oida(evento, true)) {
        m_error = QStringLiteral("the application did not hear that the tool listens");
        return false;
    }
    return true;
}

// Kinds the program does not send itself need no wait and count as heard; otherwise it waits with
// the full loop, up to 10 s, for the program's flag to equal escuchado.
bool Herramienta::Oida(const QString &evento, bool escuchado)
{
    const Oyen oyen = OyenLosSuyos(evento);
    return !oyen || Espera([&] { return oyen() == escuchado; }, Reloj::Corre);
}

bool Herramienta::Registro(const QString &metodo, const QString &evento)
{
    if (!m_bus)
        return false;
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                    QStringLiteral("/org/a11y/atspi/registry"),
                                                    QStringLiteral("org.a11y.atspi.Registry"),
                                                    metodo);
    // Of every application.
    m << evento << QStringList() << QString();
    // If the registry rejects the three-argument form, the call is retried with the event name
    // alone; m_error keeps the last error, and only a reply counts as success.
    QDBusMessage r = m_bus->call(m);
    if (r.type() == QDBusMessage::ErrorMessage) {
        m.setArguments({evento});
        r = m_bus->call(m);
    }
    if (r.type() == QDBusMessage::ErrorMessage)
        m_error = r.errorName() + QStringLiteral(": ") + r.errorMessage();
    return r.type() == QDBusMessage::ReplyMessage;
}

// Notices with fewer than four arguments are dropped. Arguments 0 and 1 give the kind and value;
// for ChildrenChanged the fourth argument's variant holds a (bus name, path) reference, whose path
// goes into objeto.
void Herramienta::Oye(const QDBusMessage &m)
{
    const QList<QVariant> a = m.arguments();
    if (a.size() < 4)
        return;
    Oido o{m.path(), m.member(), a.at(0).toString(), a.at(1).toInt(), {}};
    if (m.member() == QLatin1String("ChildrenChanged")) {
        const QDBusArgument ref = a.at(3).value<QDBusVariant>().variant().value<QDBusArgument>();
        QString servicio;
        QDBusObjectPath ruta;
        ref.beginStructure();
        ref >> servicio >> ruta;
        ref.endStructure();
        o.objeto = ruta.path();
    }
    m_oidos.append(o);
}

// Filters the recorded notices by kind and value in arrival order; a path appears once for each
// matching notice.
QList<QString> Herramienta::Rutas(const char *tipo, int valor) const
{
    QList<QString> r;
    for (const Oido &o : m_oidos)
        if (o.tipo == QLatin1String(tipo) && o.valor == valor)
            r << o.ruta;
    return r;
}

} // namespace prueba
