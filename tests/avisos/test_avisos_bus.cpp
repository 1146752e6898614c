// What goes out on the accessibility bus itself, as the assistive tools'
// library hears it, where a page of a pile is switched: the pile holds only
// the page that shows, so the library is told that the pile's children
// changed (it reads them again), and the page that went and the page that
// came tell both their showing and their visibility (a library that read a
// page while it did not show holds it as both once it shows); nothing on the
// pages tells anything.  What the bridge does not send of itself goes out only
// where a tool listens for its kind.
#include "tests/avisos/Lector.h"

#include "platform/forms/AvisosAsistidos.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using prueba::ConLector;

namespace {

// Listens on the accessibility bus to the objects' state and children
// changes.
class Oyente : public QObject
{
    Q_OBJECT
public:
    struct Oido
    {
        QString ruta, senal, tipo;
        int valor;
        QString objeto; // the object a children change names
    };
    QList<Oido> oidos;

    QList<QString> Rutas(const char *tipo, int valor) const
    {
        QList<QString> r;
        for (const Oido &o : oidos)
            if (o.tipo == QLatin1String(tipo) && o.valor == valor)
                r << o.ruta;
        return r;
    }

public Q_SLOTS:
    void Oye(const QDBusMessage &m)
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
        oidos.append(o);
    }
};

// Where the bridge puts an object on the bus.
QString Ruta(QObject *objeto)
{
    return QStringLiteral("/org/a11y/atspi/accessible/")
           + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(objeto)));
}

class AvisosEnElBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        QDBusConnection sesion = QDBusConnection::sessionBus();
        const QDBusReply<QString> direccion = sesion.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                           QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"),
                                           QStringLiteral("GetAddress")));
        ASSERT_TRUE(direccion.isValid()) << direccion.error().message().toStdString();
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(direccion.value(), QStringLiteral("oyente")));
        ASSERT_TRUE(bus->isConnected());
        for (const char *senal : {"StateChanged", "ChildrenChanged"})
            ASSERT_TRUE(bus->connect(QString(),
                                     QString(),
                                     QStringLiteral("org.a11y.atspi.Event.Object"),
                                     QString::fromLatin1(senal),
                                     &oyente,
                                     SLOT(Oye(QDBusMessage))));
        QAccessible::installUpdateHandler(nullptr);
        accesible::InstalaAvisos();

        paginas = new QStackedWidget(&ventana);
        (new QVBoxLayout(&ventana))->addWidget(paginas);
        primera = new QWidget;
        vista = new QLineEdit(QStringLiteral("vista"), primera);
        segunda = new QWidget;
        escondida = new QLineEdit(QStringLiteral("escondida"), segunda);
        auto *rotulo = new QLabel(QStringLiteral("rotulo"), segunda);
        auto *pestanas = new QTabBar(segunda);
        pestanas->addTab(QStringLiteral("una"));
        pestanas->addTab(QStringLiteral("otra"));
        (new QVBoxLayout(primera))->addWidget(vista);
        auto *capa = new QVBoxLayout(segunda);
        capa->addWidget(escondida);
        capa->addWidget(rotulo);
        capa->addWidget(pestanas);
        paginas->addWidget(primera);
        paginas->addWidget(segunda);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }

    void TearDown() override
    {
        for (const QString &e : std::as_const(registrados))
            Registro(QStringLiteral("DeregisterEvent"), e);
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("oyente"));
    }

    // The tool tells the registry it listens for a kind of notice, as a
    // screen reader's library does.
    void Escucha(const QString &evento)
    {
        ASSERT_TRUE(Registro(QStringLiteral("RegisterEvent"), evento)) << evento.toStdString();
        registrados << evento;
    }

    bool Registro(const QString &metodo, const QString &evento)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                        QStringLiteral("/org/a11y/atspi/registry"),
                                                        QStringLiteral("org.a11y.atspi.Registry"),
                                                        metodo);
        // Of every application.
        m << evento << QStringList() << QString();
        QDBusMessage r = bus->call(m);
        if (r.type() == QDBusMessage::ErrorMessage) {
            m.setArguments({evento});
            r = bus->call(m);
        }
        return r.type() == QDBusMessage::ReplyMessage;
    }

    // The page switched, once the program had time to hear the registry.
    void Cambia()
    {
        QTest::qWait(200);

        oyente.oidos.clear();
        paginas->setCurrentWidget(segunda);
        QTest::qWait(300);
    }

    std::unique_ptr<QDBusConnection> bus;
    Oyente oyente;
    QStringList registrados;
    QWidget ventana;
    QStackedWidget *paginas = nullptr;
    QWidget *primera = nullptr, *segunda = nullptr;
    QLineEdit *vista = nullptr, *escondida = nullptr;
};

TEST_F(AvisosEnElBus, APageSwitchedTellsThePilesChildrenAndThePagesShowingAndVisibility)
{
    Escucha(QStringLiteral("object:state-changed:showing"));
    Escucha(QStringLiteral("object:children-changed:add"));
    Cambia();
    // Each visibility went where the bridge's own showing went, and only the
    // two pages' did.
    const QList<QString> vienen = oyente.Rutas("showing", 1), van = oyente.Rutas("showing", 0);
    EXPECT_EQ(vienen, (QList<QString>{Ruta(segunda)}));
    EXPECT_EQ(van, (QList<QString>{Ruta(primera)}));
    EXPECT_EQ(oyente.Rutas("visible", 1), vienen);
    EXPECT_EQ(oyente.Rutas("visible", 0), van);
    // The pile's children are to be read again, the page that came among
    // them.
    QList<Oyente::Oido> hijos;
    for (const Oyente::Oido &o : std::as_const(oyente.oidos))
        if (o.senal == QLatin1String("ChildrenChanged"))
            hijos << o;
    ASSERT_EQ(hijos.size(), 1);
    EXPECT_EQ(hijos.at(0).ruta, Ruta(paginas));
    EXPECT_EQ(hijos.at(0).tipo, QStringLiteral("add"));
    EXPECT_EQ(hijos.at(0).objeto, Ruta(segunda));
    EXPECT_GT(hijos.at(0).valor, 1) << "past the one child a library holds";
    // What the pile holds, as a tool reads it.
    QAccessibleInterface *pila = QAccessible::queryAccessibleInterface(paginas);
    ASSERT_EQ(pila->childCount(), 1);
    EXPECT_EQ(pila->child(0)->object(), segunda);
    EXPECT_EQ(pila->indexOfChild(QAccessible::queryAccessibleInterface(primera)), -1);
}

TEST_F(AvisosEnElBus, NothingOfItsOwnGoesOutWhereNoToolListensForItsKind)
{
    // A tool that hears the bus without telling the registry.
    Cambia();
    EXPECT_TRUE(oyente.Rutas("visible", 1).isEmpty());
    EXPECT_TRUE(oyente.Rutas("visible", 0).isEmpty());
    for (const Oyente::Oido &o : std::as_const(oyente.oidos))
        EXPECT_NE(o.senal, QStringLiteral("ChildrenChanged")) << o.ruta.toStdString();
    // One that listens for the states only: their visibility, no children.
    Escucha(QStringLiteral("object:state-changed:focused"));
    paginas->setCurrentWidget(primera);
    Cambia();
    EXPECT_EQ(oyente.Rutas("visible", 1), (QList<QString>{Ruta(segunda)}));
    for (const Oyente::Oido &o : std::as_const(oyente.oidos))
        EXPECT_NE(o.senal, QStringLiteral("ChildrenChanged")) << o.ruta.toStdString();
}

} // namespace

#include "test_avisos_bus.moc"
