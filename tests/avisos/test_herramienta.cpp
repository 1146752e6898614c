// The tests' own tool on the accessibility bus: a round trip to the
// application is heard after every notice the application sent before it
// answered (the bus hands on a sender's messages in their order, and the
// tool's connection hands the notices and the answer on to the main thread
// in the order they came), whether the wait lets the application's timers
// run or not.  Every test of what the bus carries judges what the tool heard
// at such a point.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"

#include "platform/forms/AvisosDirectos.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

using prueba::ConLector;
using prueba::Herramienta;
using prueba::Reloj;

namespace {

TEST(HerramientaEnElBus, ARoundTripComesBackAfterEveryNoticeToldBeforeIt)
{
    ASSERT_TRUE(ConLector());
    Herramienta tool;
    ASSERT_TRUE(tool.Conectada());
    // Notices of the application's own, as it sends them on the bridge's
    // connection: `n` told as a state's value.
    const auto dice = [](int n) {
        QDBusMessage m = QDBusMessage::createSignal(accesible::RutaDelPuente()
                                                        + QStringLiteral("/root"),
                                                    QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("StateChanged"));
        m << QStringLiteral("prueba") << n << 0 << QVariant::fromValue(QDBusVariant(0))
          << QVariantMap();
        return QDBusConnection(accesible::ConexionDelPuente()).send(m);
    };
    for (const Reloj reloj : {Reloj::Corre, Reloj::Parado}) {
        SCOPED_TRACE(reloj == Reloj::Corre ? "timers run" : "only what is posted");
        for (int vuelta = 0; vuelta < 20; ++vuelta) {
            ASSERT_TRUE(tool.AlDia(reloj));
            tool.Olvida();
            QList<int> dichos;
            for (int n = 0; n < 100; ++n) {
                ASSERT_TRUE(dice(n));
                dichos << n;
            }
            ASSERT_TRUE(tool.AlDia(reloj));
            QList<int> oidos;
            for (const Herramienta::Oido &o : tool.Oidos())
                if (o.tipo == QLatin1String("prueba"))
                    oidos << o.valor;
            ASSERT_EQ(oidos, dichos) << "round " << vuelta;
        }
    }
}

} // namespace
