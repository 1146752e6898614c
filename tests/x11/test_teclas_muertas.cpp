// Dead keys on a real X server, typed through the X server as a user types
// them: on a Spanish keyboard the acute accent is a dead key, and ´ then E
// types É.  The text box gets the composed letter as an input method's
// commit, which the box once ignored: P ´E R E Z typed PREZ in the agent's
// name.  The commit is typed as the box's keys would type it: É in a name
// box, nothing in a digits box.
#include "core/forms/CajaFiltrada.h"
#include "tests/x11/GestorDeVentanas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Keys sent through the X server to the focused window, some 100 ms apart:
// a dead key that the keyboard's map lacks is mapped on the fly, and a key
// sent at once after it could miss the new map.  The program goes on
// handling its events meanwhile, as it does while a user types: the new map
// reaches it before the key.
bool Teclas(const QStringList &teclas)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"),
                              QStringLiteral("--delay"),
                              QStringLiteral("100")}
                      + teclas);
    return xdotool.waitForStarted(5000)
           && QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000)
           && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

TEST(TeclasMuertas, ADeadKeysAccentTypesTheLetterTheBoxsKeysTake)
{
    GestorDeVentanas gestor;
    ASSERT_TRUE(gestor.activo()) << "openbox did not start";
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Teclas muertas"));
    auto *capa = new QVBoxLayout(&ventana);
    auto *nombre = new campos::CajaFiltrada(campos::FiltroNombre(true), true);
    nombre->FijaLimite(40);
    auto *digitos = new campos::CajaFiltrada(campos::FiltroDigitos(), false);
    capa->addWidget(nombre);
    capa->addWidget(digitos);
    ventana.resize(300, 80);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    struct Caso
    {
        campos::CajaFiltrada *caja;
        QStringList teclas;
        QString texto;
    };
    const QList<Caso> casos{
        {nombre, {"dead_acute", "e"}, QString::fromUtf8("\u00c9")},
        {nombre, {"p", "dead_acute", "e", "r", "e", "z"}, QString::fromUtf8("P\u00c9REZ")},
        {digitos, {"1", "dead_acute", "e", "2"}, QStringLiteral("12")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas.join(QLatin1Char(' ')).toStdString());
        c.caja->setFocus();
        c.caja->clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.caja->hasFocus(); }, 2000));
        ASSERT_TRUE(Teclas(c.teclas));
        // Whatever the server still holds of them arrives.
        QTest::qWait(200);
        EXPECT_EQ(c.caja->text(), c.texto);
    }
}

} // namespace
