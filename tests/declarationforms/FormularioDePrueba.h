#pragma once
// A declaration form opened for a new return on a fresh family environment
// with the program's tables installed, shown and active, so that tests type
// into its boxes with key events and move the focus as a user would.

#include "core/Globales.h"
#include "declaration/forms/Frm0782.h"
#include "tests/support/Controles.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

using prueba::Control;

class FormularioDePrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gsUIT = QStringLiteral("3300");
        giOpcion = 1;
        forma = std::make_unique<Frm0782>();
        forma->Form_Load();
        if (gsUIT.isEmpty())
            gsUIT = QStringLiteral("3300");
        forma->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
        forma->activateWindow();
        QApplication::setActiveWindow(forma.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
        env.messages.clear();
    }

    void TearDown() override
    {
        for (int c : asistentes)
            Frm0782::RegistraAsistente(c, {});
        forma.reset();
        gbCargando = false;
    }

    // Gives the box the focus (its tab shown), as a click or Tab would.
    CajaValor *Enfoca(int casilla)
    {
        CajaValor *caja = forma->TxtValor(casilla);
        EXPECT_NE(caja, nullptr) << casilla;
        Muestra(caja);
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return caja;
    }
    // Shows the tabs a control of the form lies on.
    static void Muestra(QWidget *control)
    {
        for (QWidget *w = control; w; w = w->parentWidget()) {
            if (auto *pila = qobject_cast<QStackedWidget *>(w->parentWidget()))
                if (auto *tabs = qobject_cast<QTabWidget *>(pila->parentWidget()))
                    MuestraPestana(tabs, tabs->indexOf(w));
        }
    }
    // Shows a tab as if the identification checks had passed: the form's
    // checks on leaving the first tab are not the subject of these tests.
    static void MuestraPestana(QTabWidget *tabs, int indice)
    {
        const QSignalBlocker sinAvisos(tabs);
        tabs->setCurrentIndex(indice);
    }
    // Moves the focus off any box.
    void Sale()
    {
        Control<QTabWidget>(forma, "tab0795")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types the keys into the box and leaves it.
    void Teclea(int casilla, const QString &teclas)
    {
        CajaValor *caja = Enfoca(casilla);
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, teclas);
        Sale();
    }
    // An assistant box whose window writes `total` into the box when opened.
    void Asistente(int casilla, const QString &total)
    {
        asistentes << casilla;
        Frm0782::RegistraAsistente(casilla, [total](DeclaracionParaAnexos &f, int c) {
            f.Escribe(c, total);
        });
    }
    // Opens the assistant of a box by pressing Enter in it, then leaves.
    void AbreCon(int casilla, const QString &total)
    {
        Asistente(casilla, total);
        CajaValor *caja = Enfoca(casilla);
        QTest::keyClick(caja, Qt::Key_Return);
        Sale();
    }
    QString T(int casilla) const { return forma->TxtValor(casilla)->text(); }
    bool Habilitada(int casilla) const { return forma->TxtValor(casilla)->isEnabled(); }

    TestEnvironment env;
    std::unique_ptr<Frm0782> forma;
    QList<int> asistentes;
};
