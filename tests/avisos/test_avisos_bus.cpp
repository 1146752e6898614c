// What goes out on the accessibility bus itself, as the assistive tools'
// library hears it: a page switched tells each object that went or came both
// its showing and its visibility, so that a library that read the page while
// it did not show (neither showing nor visible) holds it as both once it
// shows, pieces of an object (a tab bar's tabs) among it; a reader's review
// of the window looks for what is both.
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

// Listens on the accessibility bus to the objects' state changes.
class Oyente : public QObject
{
    Q_OBJECT
public:
    // (path, state, value)
    QList<std::tuple<QString, QString, int>> oidos;

public Q_SLOTS:
    void Oye(const QDBusMessage &m)
    {
        const QList<QVariant> a = m.arguments();
        if (a.size() >= 2)
            oidos.append({m.path(), a.at(0).toString(), a.at(1).toInt()});
    }
};

// Where the bridge puts an object (or a piece of one) on the bus.
QString Ruta(QAccessibleInterface *i)
{
    return QStringLiteral("/org/a11y/atspi/accessible/")
           + QString::number(QAccessible::uniqueId(i));
}

QString Ruta(QObject *objeto)
{
    return Ruta(QAccessible::queryAccessibleInterface(objeto));
}

} // namespace

TEST(AvisosEnElBus, APageSwitchedTellsEachObjectItsShowingAndItsVisibility)
{
    ASSERT_TRUE(ConLector());
    // The accessibility bus, as a tool reaches it.
    QDBusConnection sesion = QDBusConnection::sessionBus();
    QDBusMessage pregunta = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                                           QStringLiteral("/org/a11y/bus"),
                                                           QStringLiteral("org.a11y.Bus"),
                                                           QStringLiteral("GetAddress"));
    const QDBusReply<QString> direccion = sesion.call(pregunta);
    ASSERT_TRUE(direccion.isValid()) << direccion.error().message().toStdString();
    QDBusConnection bus = QDBusConnection::connectToBus(direccion.value(), QStringLiteral("oyente"));
    ASSERT_TRUE(bus.isConnected());
    Oyente oyente;
    ASSERT_TRUE(bus.connect(QString(),
                            QString(),
                            QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("StateChanged"),
                            &oyente,
                            SLOT(Oye(QDBusMessage))));

    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
    QWidget ventana;
    auto *paginas = new QStackedWidget(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(paginas);
    auto *primera = new QWidget;
    auto *vista = new QLineEdit(QStringLiteral("vista"), primera);
    auto *segunda = new QWidget;
    auto *escondida = new QLineEdit(QStringLiteral("escondida"), segunda);
    auto *rotulo = new QLabel(QStringLiteral("rotulo"), segunda);
    // A tab bar, whose tabs are pieces of it, no objects of their own.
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
    QTest::qWait(100);
    oyente.oidos.clear();

    paginas->setCurrentWidget(segunda);
    QTest::qWait(300);
    const auto dicho = [&](QObject *objeto, const char *estado, int valor) {
        return oyente.oidos.contains({Ruta(objeto), QString::fromLatin1(estado), valor});
    };
    for (QObject *o : std::initializer_list<QObject *>{segunda, escondida, rotulo, pestanas}) {
        EXPECT_TRUE(dicho(o, "visible", 1)) << o->metaObject()->className();
        EXPECT_FALSE(dicho(o, "visible", 0)) << o->metaObject()->className();
    }
    QAccessibleInterface *barra = QAccessible::queryAccessibleInterface(pestanas);
    ASSERT_GE(barra->childCount(), 2);
    for (int t = 0; t < 2; ++t)
        EXPECT_TRUE(oyente.oidos.contains({Ruta(barra->child(t)), QStringLiteral("visible"), 1}))
            << "tab " << t;
    for (QObject *o : std::initializer_list<QObject *>{primera, vista}) {
        EXPECT_TRUE(dicho(o, "visible", 0)) << o->metaObject()->className();
        EXPECT_FALSE(dicho(o, "visible", 1)) << o->metaObject()->className();
    }
    // Once each, and nothing of what did not change.
    QStringList rutas;
    for (const auto &[ruta, estado, valor] : std::as_const(oyente.oidos))
        if (estado == QLatin1String("visible"))
            rutas.append(ruta);
    const int cambiados = 6 + 2; // the objects and the tabs
    EXPECT_EQ(rutas.size(), cambiados) << rutas.join(u' ').toStdString();
    EXPECT_EQ(QSet<QString>(rutas.cbegin(), rutas.cend()).size(), cambiados);
    QDBusConnection::disconnectFromBus(QStringLiteral("oyente"));
}

#include "test_avisos_bus.moc"
