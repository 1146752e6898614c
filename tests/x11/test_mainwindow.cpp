// Mirdal's main window on a real X server: its menus and toolbar show, and
// the UIT query lists the installer's newest UIT first.
#include "core/Globales.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/frmBancos.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

TEST(MainWindowX11, MenusAndToolbarShow)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    MDIFrm w;
    ASSERT_TRUE(w.Load());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QMenuBar *barra = w.menuBar();
    ASSERT_TRUE(barra->isVisible());
    QStringList titulos;
    // Each menu title must have a place in the bar, and each menu opens with every non-separator
    // item laid out.
    for (QAction *a : barra->actions()) {
        titulos << a->text();
        EXPECT_FALSE(barra->actionGeometry(a).isEmpty()) << a->text().toStdString();
        QMenu *menu = a->menu();
        ASSERT_NE(menu, nullptr);
        // Opens the menu just under its title, mapped to global coordinates as popup() needs.
        menu->popup(barra->mapToGlobal(barra->actionGeometry(a).bottomLeft()));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu)) << a->text().toStdString();
        for (QAction *item : menu->actions())
            if (!item->isSeparator())
                EXPECT_FALSE(menu->actionGeometry(item).isEmpty()) << item->text().toStdString();
        // Closed before the next one opens, so only one popup is up at a time.
        menu->hide();
    }
    EXPECT_EQ(titulos,
              (QStringList{"&Declaraciones", "Declaraciones &Enviadas", "&Consultas", "&Ayuda"}));

    QToolBar *toolbar = w.Toolbar1();
    ASSERT_TRUE(toolbar->isVisible());
    int botones = 0;
    for (QAction *a : toolbar->actions()) {
        SCOPED_TRACE(a->text().toStdString());
        if (a->isSeparator())
            continue;
        QWidget *boton = toolbar->widgetForAction(a);
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->isVisible()) << a->text().toStdString();
        EXPECT_GT(boton->width(), 0);
        ++botones;
    }
    EXPECT_EQ(botones, 7);
    // Ten actions, seven of them buttons, so three are separators.
    EXPECT_EQ(toolbar->actions().size(), 10);
}

TEST(MainWindowX11, UitQueryListsTheNewestUitFirst)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t.install());
    MDIFrm w;
    ASSERT_TRUE(w.Load());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QStringList primera;
    QString titulo;
    bool expuesta = false;
    QTimer::singleShot(0, [&] {
        auto *consulta = qobject_cast<frmBancos *>(QApplication::activeModalWidget());
        ASSERT_NE(consulta, nullptr);
        expuesta = QTest::qWaitForWindowExposed(consulta);
        titulo = consulta->windowTitle();
        const QAbstractItemModel *m = consulta->grdBancos()->model();
        // With no rows, primera stays empty and the comparison below fails rather than reading a
        // missing row.
        if (m->rowCount() > 0)
            primera = QStringList{m->index(0, 0).data().toString(),
                                  m->index(0, 1).data().toString()};
        consulta->findChild<QPushButton *>(QStringLiteral("cmdSalir"))->click();
    });
    w.findChild<QAction *>(QStringLiteral("mnuUIT"))->trigger();
    EXPECT_TRUE(expuesta);
    EXPECT_EQ(titulo, QStringLiteral("Consulta de UIT"));
    EXPECT_EQ(primera, (QStringList{"01/01/2005", "3,300"}));
    EXPECT_EQ(gbyConsulta, 3);
}

} // namespace
