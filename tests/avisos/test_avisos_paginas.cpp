// The declaration form's pages switched, as an assistive tool on the bus
// hears it: each object that showed on the page that went tells it shows no
// more (a reader's library kept the boxes of a page that went as showing),
// where a tool listens for states, and nothing goes out where none does;
// and with Ctrl held over several Ctrl+Tab, each page's control is told as
// it comes, key by key, not once Ctrl comes up, while what showed on the
// pages that went is told once Ctrl is up.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/avisos/Teclas.h"
#include "tests/declarationforms/Frm0782Prueba.h"

#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/AvisosDirectos.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

using prueba::ConLector;
using prueba::Herramienta;
using prueba::Ruta;

namespace {

class PaginasEnElBus : public Frm0782GrabacionTest
{
protected:
    // A saved return, the focus in box 100 on the first page of the income
    // sheets, and a tool on the bus.
    void Prepara()
    {
        f = Abre(1);
        Llena(*f);
        f->Cmdgeneral_Click(1); // Grabar
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        hojas = f->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
        ASSERT_NE(hojas, nullptr);
        ASSERT_NO_FATAL_FAILURE(Enfoca(*f, f->TxtValor(100)));
        ASSERT_EQ(hojas->currentIndex(), 0);
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
    }

    // The boxes that show on the page that shows.
    QStringList CajasQueMuestran() const
    {
        QStringList rutas;
        for (QLineEdit *caja : hojas->currentWidget()->findChildren<QLineEdit *>())
            if (caja->isVisible())
                rutas << Ruta(caja);
        return rutas;
    }

    // The page switched; what the tool heard of it (what the application
    // told before is heard before the tool forgets, what it told of the
    // switch before the tool's round trip after it).
    void Cambia(const std::function<void()> &cambio)
    {
        ASSERT_TRUE(tool->AlDia());
        tool->Olvida();
        cambio();
        ASSERT_TRUE(tool->AlDia());
    }

    std::unique_ptr<Frm0782> f;
    QTabWidget *hojas = nullptr;
    std::unique_ptr<Herramienta> tool;
};

TEST_F(PaginasEnElBus, EachObjectOfThePageThatGoesIsToldItShowsNoMoreWhereAToolListens)
{
    ASSERT_TRUE(ConLector());
    ASSERT_NO_FATAL_FAILURE(Prepara());
    const QList<std::pair<const char *, std::function<void()>>> cambios = {
        {"Ctrl+Tab",
         [&] {
             prueba::Teclas teclas;
             teclas.Teclea(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
             EXPECT_TRUE(teclas.Llegaron());
         }},
        {"a tool's press of the third tab",
         [&] {
             QAccessibleInterface *barra = QAccessible::queryAccessibleInterface(hojas->tabBar());
             ASSERT_TRUE(barra && barra->childCount() > 2);
             const QDBusMessage r = tool->Llama(barra->child(2),
                                                QStringLiteral("org.a11y.atspi.Action"),
                                                QStringLiteral("DoAction"),
                                                {0});
             EXPECT_TRUE(r.arguments().value(0).toBool()) << r.errorMessage().toStdString();
             EXPECT_TRUE(QTest::qWaitFor([&] { return hojas->currentIndex() == 2; }, 10000));
         }},
    };

    // Where no tool listens for states, nothing of the page that went (the
    // last test's tool has given back what it listened for).
    {
        ASSERT_FALSE(accesible::OyenEstados()) << "a tool listens";
        const QStringList cajas = CajasQueMuestran();
        ASSERT_NO_FATAL_FAILURE(Cambia(cambios.at(0).second));
        ASSERT_EQ(hojas->currentIndex(), 1);
        for (const QString &caja : cajas)
            EXPECT_FALSE(tool->Rutas("showing", 0).contains(caja)) << caja.toStdString();
    }
    hojas->setCurrentIndex(0);

    ASSERT_TRUE(tool->Escucha(QStringLiteral("object:state-changed:showing")))
        << tool->Error().toStdString();
    for (const auto &[nombre, cambio] : cambios) {
        SCOPED_TRACE(nombre);
        const QStringList cajas = CajasQueMuestran();
        const int antes = hojas->currentIndex();
        ASSERT_GE(cajas.size(), 5);
        ASSERT_NO_FATAL_FAILURE(Cambia(cambio));
        ASSERT_NE(hojas->currentIndex(), antes);
        const QList<QString> van = tool->Rutas("showing", 0);
        for (const QString &caja : cajas)
            EXPECT_TRUE(van.contains(caja)) << caja.toStdString() << " still shows for a reader";
        // The boxes of the page that came, read before, show again.
        EXPECT_TRUE(tool->Rutas("showing", 1).contains(Ruta(hojas->currentWidget())));
    }
    // Back to a page a reader has read: its boxes told they show.
    const QStringList primeras = [&] {
        hojas->setCurrentIndex(1);
        QCoreApplication::processEvents();
        return CajasQueMuestran();
    }();
    ASSERT_NO_FATAL_FAILURE(Cambia([&] { hojas->setCurrentIndex(0); }));
    ASSERT_NO_FATAL_FAILURE(Cambia([&] { hojas->setCurrentIndex(1); }));
    const QList<QString> vienen = tool->Rutas("showing", 1);
    for (const QString &caja : primeras)
        EXPECT_TRUE(vienen.contains(caja)) << caja.toStdString() << " shows, not for a reader";
}

// Ctrl held down while Tab is pressed three or four times (the fourth comes
// back to the page it left): each switch tells where the focus went as it
// goes, before Ctrl comes up; what showed on the pages that went is told
// once the keys are up (a tool answers each key at once meanwhile).  While
// Ctrl is down the application runs only what is posted to it (the keys the
// bridge hands on, the bus's calls, the end of each action the program
// posts), none of its timers: its wait for a key held down cannot end
// meanwhile and tell the pages as though Ctrl were up.
TEST_F(PaginasEnElBus, CtrlHeldOverSeveralCtrlTabsTellsEachPageAsItComes)
{
    ASSERT_TRUE(ConLector());
    ASSERT_NO_FATAL_FAILURE(Prepara());
    ASSERT_TRUE(tool->Escucha(QStringLiteral("object:state-changed:focused")))
        << tool->Error().toStdString();
    ASSERT_TRUE(tool->Escucha(QStringLiteral("object:state-changed:showing")))
        << tool->Error().toStdString();
    // One key at a time (the toolkit's test keys press and release the
    // modifiers with the key), as the window system hands them, to where the
    // focus stands.
    prueba::Teclas teclas;
    const auto tecla = [&](bool baja, int cual, Qt::KeyboardModifiers con) {
        teclas.Envia(QApplication::focusWidget(), baja, cual, con);
    };
    for (const int veces : {3, 4}) {
        SCOPED_TRACE(veces);
        const int primera = hojas->currentIndex();
        const QStringList cajas = CajasQueMuestran();
        // What the tool heard of the boxes of the page left first.
        const auto deLasCajas = [&] {
            return std::count_if(tool->Oidos().cbegin(),
                                 tool->Oidos().cend(),
                                 [&](const Herramienta::Oido &o) {
                                     return o.tipo == QLatin1String("showing")
                                            && cajas.contains(o.ruta);
                                 });
        };
        ASSERT_TRUE(tool->AlDia());
        tool->Olvida();
        tecla(true, Qt::Key_Control, Qt::NoModifier);
        for (int vez = 1; vez <= veces; ++vez) {
            SCOPED_TRACE(vez);
            tecla(true, Qt::Key_Tab, Qt::ControlModifier);
            tecla(false, Qt::Key_Tab, Qt::ControlModifier);
            const int pagina = (primera + vez) % hojas->count();
            ASSERT_TRUE(teclas.Llegaron(prueba::Reloj::Parado));
            ASSERT_EQ(hojas->currentIndex(), pagina);
            QWidget *foco = QApplication::focusWidget();
            ASSERT_TRUE(foco && hojas->widget(pagina)->isAncestorOf(foco));
            // Heard with Ctrl still down.
            ASSERT_TRUE(tool->AlDia(prueba::Reloj::Parado));
            const QList<QString> enfocados = tool->Rutas("focused", 1);
            EXPECT_TRUE(!enfocados.isEmpty() && enfocados.last() == Ruta(foco))
                << "the control of page " << pagina << " was not told as it came";
            EXPECT_EQ(deLasCajas(), 0) << "the boxes of the page that went, with Ctrl down";
        }
        tecla(false, Qt::Key_Control, Qt::NoModifier);
        ASSERT_TRUE(teclas.Llegaron());
        ASSERT_TRUE(tool->AlDia());
        EXPECT_EQ(tool->Rutas("focused", 1).size(), veces);
        if (hojas->currentIndex() != primera) {
            for (const QString &caja : cajas)
                EXPECT_TRUE(tool->Rutas("showing", 0).contains(caja))
                    << caja.toStdString() << " still shows for a reader";
        }
    }
}

// What the gathering told, behind it.
QList<std::pair<QObject *, QAccessible::Event>> g_dichos;
void Anota(QAccessibleEvent *aviso)
{
    g_dichos.append({aviso->object(), aviso->type()});
}

// The boxes of the page Ctrl+Tab leaves are told they show no more once
// Ctrl is up, not while it is down, where the focus went is told.  (As the
// bus test above judges it, here without the bus: only the calls the
// program posts run between the keys, no timer, so the wait cannot end
// meanwhile; the keys come as the bridge hands them on.)
TEST(PaginasConCtrl, ThePageLeftIsToldOnceCtrlIsUp)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *hojas = new QTabWidget(&ventana);
    QList<QLineEdit *> cajas[2];
    for (QList<QLineEdit *> &suyas : cajas) {
        auto *hoja = new QWidget;
        auto *capa = new QVBoxLayout(hoja);
        for (int c = 0; c < 3; ++c) {
            suyas << new QLineEdit(hoja);
            capa->addWidget(suyas.last());
        }
        hojas->addTab(hoja, QStringLiteral("Hoja"));
    }
    (new QVBoxLayout(&ventana))->addWidget(hojas);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::setActiveWindow(&ventana);
    cajas[0].first()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(cajas[0].first()->hasFocus());
    QAccessible::installUpdateHandler(&Anota);
    accesible::InstalaAvisos();
    g_dichos.clear();
    const auto tecla = [](QEvent::Type tipo, int cual, Qt::KeyboardModifiers con) {
        QKeyEvent e(tipo, cual, con, cual == Qt::Key_Tab ? QStringLiteral("\t") : QString());
        QCoreApplication::sendEvent(QApplication::focusWidget(), &e);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    };
    const auto dicho = [](QObject *objeto, QAccessible::Event tipo) {
        return g_dichos.contains(std::pair<QObject *, QAccessible::Event>(objeto, tipo));
    };

    tecla(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    tecla(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    tecla(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(hojas->currentIndex(), 1);
    ASSERT_EQ(QApplication::focusWidget(), cajas[1].first());
    EXPECT_TRUE(dicho(cajas[1].first(), QAccessible::Focus)) << "where the focus went, as it went";
    for (QLineEdit *caja : std::as_const(cajas[0]))
        EXPECT_FALSE(dicho(caja, QAccessible::ObjectHide)) << "a box of the page left, Ctrl down";
    tecla(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    for (QLineEdit *caja : std::as_const(cajas[0]))
        EXPECT_TRUE(dicho(caja, QAccessible::ObjectHide)) << "a box of the page left, Ctrl up";
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

} // namespace
