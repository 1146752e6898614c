#pragma once
// A shown, active window holding the box under test and another box to move
// on to, with the message boxes answered and recorded by `Mensajes`.  The
// focus starts in the other box; Pon puts a box above it and moves the focus
// into it as Tab does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

template<class Mensajes>
class VentanaConOtraCaja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&ventana);
        otra = new QLineEdit(&ventana);
        l->addWidget(otra);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
        otra->setFocus();
    }
    template<class Caja>
    Caja *Pon(Caja *caja)
    {
        static_cast<QVBoxLayout *>(ventana.layout())->insertWidget(0, caja);
        caja->show();
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return caja;
    }

    Mensajes mensajes;
    QWidget ventana;
    QLineEdit *otra = nullptr;
};
