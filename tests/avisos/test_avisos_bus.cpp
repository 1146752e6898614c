// What goes out on the accessibility bus itself, as the assistive tools'
// library hears it, where a page of a pile is switched: the pile holds only
// the page that shows, so the library is told that the pile's children
// changed (it reads them again), and the page that went and the page that
// came tell both their showing and their visibility (a library that read a
// page while it did not show holds it as both once it shows); each object
// that showed on the page that went tells it shows no more (the library
// would hold it as showing), and again as it comes back.  What the bridge
// does not send of itself goes out only where a tool listens for its kind.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"

#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/AvisosDirectos.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using prueba::ConLector;
using prueba::Herramienta;
using prueba::Ruta;

namespace {

class AvisosEnElBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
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

    void TearDown() override { tool.reset(); }

    // The tool tells the registry it listens for a kind of notice, as a
    // screen reader's library does.
    void Escucha(const QString &evento)
    {
        ASSERT_TRUE(tool->Escucha(evento))
            << evento.toStdString() << ": " << tool->Error().toStdString();
    }

    // The page switched, and all the tool hears of it: what the application
    // told before is heard before the tool forgets, what it told of the
    // switch before the tool's round trip after it.
    void Cambia(QWidget *pagina)
    {
        ASSERT_TRUE(tool->AlDia());
        tool->Olvida();
        paginas->setCurrentWidget(pagina);
        ASSERT_TRUE(tool->AlDia());
    }

    std::unique_ptr<Herramienta> tool;
    QWidget ventana;
    QStackedWidget *paginas = nullptr;
    QWidget *primera = nullptr, *segunda = nullptr;
    QLineEdit *vista = nullptr, *escondida = nullptr;
};

TEST_F(AvisosEnElBus, APageSwitchedTellsThePilesChildrenAndThePagesShowingAndVisibility)
{
    ASSERT_NO_FATAL_FAILURE(Escucha(QStringLiteral("object:state-changed:showing")));
    ASSERT_NO_FATAL_FAILURE(Escucha(QStringLiteral("object:children-changed:add")));
    ASSERT_NO_FATAL_FAILURE(Cambia(segunda));
    // The two pages tell their showing and their visibility; what showed on
    // the page that went tells it shows no more (a library would hold it as
    // showing); the page that came, never met, is read as it is found.
    const auto conjunto = [](QList<QString> rutas) {
        std::sort(rutas.begin(), rutas.end());
        return rutas;
    };
    EXPECT_EQ(tool->Rutas("showing", 1), (QList<QString>{Ruta(segunda)}));
    EXPECT_EQ(conjunto(tool->Rutas("showing", 0)), conjunto({Ruta(primera), Ruta(vista)}));
    EXPECT_EQ(tool->Rutas("visible", 1), (QList<QString>{Ruta(segunda)}));
    EXPECT_EQ(tool->Rutas("visible", 0), (QList<QString>{Ruta(primera)}));
    // The pile's children are to be read again, the page that came among
    // them.
    QList<Herramienta::Oido> hijos;
    for (const Herramienta::Oido &o : tool->Oidos())
        if (o.senal == QLatin1String("ChildrenChanged"))
            hijos << o;
    ASSERT_EQ(hijos.size(), 1);
    EXPECT_EQ(hijos.at(0).ruta, Ruta(paginas));
    EXPECT_EQ(hijos.at(0).tipo, QStringLiteral("add"));
    EXPECT_EQ(hijos.at(0).objeto, Ruta(segunda));
    EXPECT_GT(hijos.at(0).valor, 1) << "past the one child a library holds";
    // What the pile holds, as a tool reads it.
    QAccessibleInterface *pila = QAccessible::queryAccessibleInterface(paginas);
    ASSERT_TRUE(pila);
    ASSERT_EQ(pila->childCount(), 1);
    ASSERT_TRUE(pila->child(0)) << "the pile's one child";
    EXPECT_EQ(pila->child(0)->object(), segunda);
    EXPECT_EQ(pila->indexOfChild(QAccessible::queryAccessibleInterface(primera)), -1);

    // Back: what it told went shows again.
    ASSERT_NO_FATAL_FAILURE(Cambia(primera));
    EXPECT_EQ(conjunto(tool->Rutas("showing", 1)), conjunto({Ruta(primera), Ruta(vista)}));
    EXPECT_TRUE(tool->Rutas("showing", 0).contains(Ruta(escondida)));
    EXPECT_EQ(tool->Rutas("visible", 0), (QList<QString>{Ruta(segunda)}));
}

TEST_F(AvisosEnElBus, NothingOfItsOwnGoesOutWhereNoToolListensForItsKind)
{
    // A tool that hears the bus without telling the registry (the last
    // test's tool has given back what it listened for).
    ASSERT_FALSE(accesible::OyenEstados() || accesible::OyenHijos()) << "a tool listens";
    ASSERT_NO_FATAL_FAILURE(Cambia(segunda));
    EXPECT_TRUE(tool->Rutas("visible", 1).isEmpty());
    EXPECT_TRUE(tool->Rutas("visible", 0).isEmpty());
    for (const Herramienta::Oido &o : tool->Oidos())
        EXPECT_NE(o.senal, QStringLiteral("ChildrenChanged")) << o.ruta.toStdString();
    // One that listens for the states only: their visibility, no children.
    ASSERT_NO_FATAL_FAILURE(Escucha(QStringLiteral("object:state-changed:focused")));
    paginas->setCurrentWidget(primera);
    ASSERT_NO_FATAL_FAILURE(Cambia(segunda));
    EXPECT_EQ(tool->Rutas("visible", 1), (QList<QString>{Ruta(segunda)}));
    for (const Herramienta::Oido &o : tool->Oidos())
        EXPECT_NE(o.senal, QStringLiteral("ChildrenChanged")) << o.ruta.toStdString();
}

} // namespace
