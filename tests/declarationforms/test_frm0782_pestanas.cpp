// The form's pages switched by the keys: Ctrl+Tab and Ctrl+Shift+Tab from a
// box or the tab bar, and a tab's access key from there or from a button of
// the command bar, leave the focus on a named control of the page that shows
// (a reader says the page and that control); the tab bar's own arrows leave
// it on the tab bar.  (Ctrl+Tab on a button of the command bar, outside the
// tab control, switches nothing.)
#include "tests/declarationforms/Frm0782Prueba.h"

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

namespace {

class Pestanas : public Frm0782GrabacionTest
{
protected:
    void SetUp() override
    {
        Frm0782GrabacionTest::SetUp();
        forma = Abre(1);
        Llena(*forma);
        forma->Cmdgeneral_Click(1); // Grabar
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
        QApplication::setActiveWindow(forma.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
        tabs = Control<QTabWidget>(forma.get(), "tab0795");
    }

    // The innermost page that shows.
    QWidget *PaginaVisible() const
    {
        QWidget *pagina = tabs->currentWidget();
        for (;;) {
            const auto dentro = pagina->findChildren<QTabWidget *>();
            const auto visible = std::find_if(dentro.cbegin(), dentro.cend(), [](QTabWidget *t) {
                return t->isVisible();
            });
            if (visible == dentro.cend())
                return pagina;
            pagina = (*visible)->currentWidget();
        }
    }

    // Where the focus stands is a named control of the page that shows.
    ::testing::AssertionResult EnControlDeLaPagina() const
    {
        QWidget *foco = QApplication::focusWidget();
        if (!foco)
            return ::testing::AssertionFailure() << "no focus";
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(foco);
        const QString nombre = i ? i->text(QAccessible::Name) : QString();
        const QString quien = foco->objectName() + " (" + foco->metaObject()->className() + ")";
        if (!PaginaVisible()->isAncestorOf(foco) || qobject_cast<QTabBar *>(foco))
            return ::testing::AssertionFailure() << quien.toStdString() << " is not on the page "
                                                 << PaginaVisible()->objectName().toStdString();
        if (!foco->isVisible() || nombre.trimmed().isEmpty())
            return ::testing::AssertionFailure() << quien.toStdString() << " has no name";
        return ::testing::AssertionSuccess() << nombre.toStdString();
    }

    std::unique_ptr<Frm0782> forma;
    QTabWidget *tabs = nullptr;
};

TEST_F(Pestanas, ASwitchByTheKeysLeavesTheFocusOnANamedControlOfThePage)
{
    struct Tecla
    {
        const char *nombre;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int pagina; // the main page it leads to from page 1 (-1: any)
    };
    const Tecla teclas[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, -1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Alt+D", Qt::Key_D, Qt::AltModifier, 2},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, 3},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, 1},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, 0},
    };
    struct Desde
    {
        const char *nombre;
        std::function<QWidget *()> control;
    };
    const Desde desdes[] = {
        {"a box", [&] { return static_cast<QWidget *>(forma->TxtValor(105)); }},
        {"Grabar", [&] { return Control<QPushButton>(forma.get(), "Cmdgeneral", 1); }},
        {"the tab bar", [&] { return static_cast<QWidget *>(tabs->tabBar()); }},
    };
    for (const Desde &desde : desdes)
        for (const Tecla &t : teclas) {
            SCOPED_TRACE(std::string(t.nombre) + " from " + desde.nombre);
            tabs->setCurrentIndex(1);
            Control<QTabWidget>(forma.get(), "SSTab2")->setCurrentIndex(1);
            QWidget *w = desde.control();
            w->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(w->hasFocus());
            QTest::keyClick(w, t.tecla, t.mods);
            QApplication::processEvents();
            if (t.pagina < 0 && qobject_cast<QPushButton *>(w)) {
                EXPECT_EQ(tabs->currentIndex(), 1);
                EXPECT_TRUE(w->hasFocus());
                continue;
            }
            if (t.pagina >= 0)
                EXPECT_EQ(tabs->currentIndex(), t.pagina);
            EXPECT_TRUE(EnControlDeLaPagina());
        }
}

// Within a page's own tab control the same, and the focus goes to the
// control that page had before, where it had one.
TEST_F(Pestanas, ASubPageSwitchedBackGivesTheFocusBackToItsControl)
{
    tabs->setCurrentIndex(1);
    auto *sub = Control<QTabWidget>(forma.get(), "SSTab2");
    sub->setCurrentIndex(1);
    CajaValor *caja = forma->TxtValor(106);
    caja->setFocus(Qt::TabFocusReason);
    QTest::keyClick(caja, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sub->currentIndex(), 2);
    EXPECT_TRUE(EnControlDeLaPagina());
    QTest::keyClick(QApplication::focusWidget(),
                    Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sub->currentIndex(), 1);
    EXPECT_TRUE(caja->hasFocus());
}

// Tab through every page stops only on named controls: no pane, pile or
// page of its own takes the focus.
TEST_F(Pestanas, TabStopsOnlyOnNamedControls)
{
    for (int p = 0; p < 4; ++p) {
        tabs->setCurrentIndex(p);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QSet<QWidget *> vistos;
        for (int i = 0; i < 200; ++i) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            if (vistos.contains(foco))
                break;
            vistos.insert(foco);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(foco);
            const QString quien = foco->objectName() + " (" + foco->metaObject()->className() + ")";
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << quien.toStdString() << " on page " << p;
            const QAccessible::Role rol = a->role();
            EXPECT_TRUE(rol != QAccessible::Client && rol != QAccessible::Pane
                        && rol != QAccessible::LayeredPane && rol != QAccessible::PageTab
                        && rol != QAccessible::Grouping)
                << quien.toStdString() << " on page " << p << " is a container";
            QTest::keyClick(foco, Qt::Key_Tab);
            QApplication::processEvents();
        }
    }
}

TEST_F(Pestanas, TheTabBarsOwnArrowsLeaveTheFocusOnIt)
{
    tabs->setCurrentIndex(1);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(tabs->tabBar()->hasFocus());
}

} // namespace
