#include "platform/forms/AvisosDirectos.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace accesible {

namespace {

// The connection the platform's bridge opens to the accessibility bus, and
// the path it gives an object there (its prefix and the object's id).
const QString kConexion = ConexionDelPuente();
const QString kRuta = RutaDelPuente() + QLatin1Char('/');
const QString kRegistro = QStringLiteral("org.a11y.atspi.Registry");
const QString kRutaRegistro = QStringLiteral("/org/a11y/atspi/registry");

// An object as a notice names it: the bridge's name on the bus and the
// object's path.
struct Referencia
{
    QString servicio;
    QDBusObjectPath ruta;
};

QDBusArgument &operator<<(QDBusArgument &a, const Referencia &r)
{
    a.beginStructure();
    a << r.servicio << r.ruta;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, Referencia &r)
{
    a.beginStructure();
    a >> r.servicio >> r.ruta;
    a.endStructure();
    return a;
}

} // namespace
} // namespace accesible

Q_DECLARE_METATYPE(accesible::Referencia)

namespace accesible {
namespace {

QString Ruta(QAccessibleInterface *i)
{
    if (i->role() == QAccessible::Application)
        return kRuta + QStringLiteral("root");
    return kRuta + QString::number(QAccessible::uniqueId(i));
}

// The kinds of notice the assistive tools listen for, as the registry lists
// them ("object:state-changed:focused", "Object:ChildrenChanged", "object:"
// ...): a tool that listens for some of a kind listens for the kind, as the
// bridge judges its own.
class Oyentes : public QObject
{
    Q_OBJECT
public:
    static Oyentes *El()
    {
        static QPointer<Oyentes> el;
        if (!el && QDBusConnection(kConexion).isConnected())
            el = new Oyentes(QCoreApplication::instance());
        return el;
    }

    // A kind is listened for by a listener of it, of some of it, or of the
    // whole it belongs to ("object:", "window", "").
    bool Oyen(const QString &clase) const
    {
        for (const QString &e : m_eventos) {
            if (e.startsWith(clase))
                return true;
            if (clase.startsWith(e)
                && (e.isEmpty() || e.endsWith(QLatin1Char(':'))
                    || clase.at(e.size()) == QLatin1Char(':')))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    // A tool started or stopped listening.
    void Cambio()
    {
        auto *espera = new QDBusPendingCallWatcher(QDBusConnection(kConexion).asyncCall(Pregunta()),
                                                   this);
        connect(espera, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            Lee(w->reply());
        });
    }

private:
    explicit Oyentes(QObject *padre)
        : QObject(padre)
    {
        QDBusConnection bus(kConexion);
        for (const char *senal : {"EventListenerRegistered", "EventListenerDeregistered"})
            bus.connect(kRegistro,
                        kRutaRegistro,
                        kRegistro,
                        QString::fromLatin1(senal),
                        this,
                        SLOT(Cambio()));
        Lee(bus.call(Pregunta(), QDBus::Block, 2000));
    }

    static QDBusMessage Pregunta()
    {
        return QDBusMessage::createMethodCall(kRegistro,
                                              kRutaRegistro,
                                              kRegistro,
                                              QStringLiteral("GetRegisteredEvents"));
    }

    void Lee(const QDBusMessage &respuesta)
    {
        if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty())
            return;
        QStringList eventos;
        const auto lista = respuesta.arguments().constFirst().value<QDBusArgument>();
        lista.beginArray();
        while (!lista.atEnd()) {
            QString quien, evento;
            lista.beginStructure();
            lista >> quien >> evento;
            lista.endStructure();
            eventos << evento.toLower().remove(QLatin1Char('-'));
        }
        lista.endArray();
        m_eventos = eventos;
    }

    QStringList m_eventos;
};

void Envia(QAccessibleInterface *i,
           const QString &senal,
           const QString &tipo,
           int dato,
           const QVariant &valor,
           const QString &interfaz = QStringLiteral("org.a11y.atspi.Event.Object"))
{
    QDBusMessage m = QDBusMessage::createSignal(Ruta(i), interfaz, senal);
    m << tipo << dato << 0 << valor << QVariantMap();
    QDBusConnection(kConexion).send(m);
}

} // namespace

bool OyenEstados()
{
    const Oyentes *o = Oyentes::El();
    return o && o->Oyen(QStringLiteral("object:statechanged"));
}

bool OyenHijos()
{
    const Oyentes *o = Oyentes::El();
    return o && o->Oyen(QStringLiteral("object:childrenchanged"));
}

bool OyenVentanas()
{
    const Oyentes *o = Oyentes::El();
    return o && o->Oyen(QStringLiteral("window:activate"));
}

void DiVisible(QAccessibleInterface *i, bool visible)
{
    if (!i || !i->isValid() || i->role() == QAccessible::Application || !OyenEstados())
        return;
    Envia(i,
          QStringLiteral("StateChanged"),
          QStringLiteral("visible"),
          int(visible),
          QVariant::fromValue(QDBusVariant(0)));
}

void DiHojaNueva(QAccessibleInterface *pila, QAccessibleInterface *hoja)
{
    if (!pila || !hoja || !pila->isValid() || !hoja->isValid() || !OyenHijos())
        return;
    // A child put in past the end of the children a library holds: it reads
    // them again (as the bridge tells a new object).
    static const bool registrada = [] {
        qDBusRegisterMetaType<Referencia>();
        return true;
    }();
    Q_UNUSED(registrada);
    const Referencia r{QDBusConnection(kConexion).baseService(), QDBusObjectPath(Ruta(hoja))};
    Envia(pila,
          QStringLiteral("ChildrenChanged"),
          QStringLiteral("add"),
          1 << 16,
          QVariant::fromValue(QDBusVariant(QVariant::fromValue(r))));
}

void DiActiva(QAccessibleInterface *ventana)
{
    if (!ventana || !ventana->isValid() || !OyenVentanas())
        return;
    Envia(ventana,
          QStringLiteral("Activate"),
          QString(),
          0,
          QVariant::fromValue(QDBusVariant(ventana->text(QAccessible::Name))),
          QStringLiteral("org.a11y.atspi.Event.Window"));
    Envia(ventana,
          QStringLiteral("StateChanged"),
          QStringLiteral("active"),
          1,
          QVariant::fromValue(QDBusVariant(0)));
}

} // namespace accesible

#include "AvisosDirectos.moc"
