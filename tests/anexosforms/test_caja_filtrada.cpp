// The filtered text box of the annex windows: keys through the filter, paste
// and right click refused with the clipboard emptied, Enter and a full box
// moving on.
#include "annexes/base/forms/CajaFiltrada.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using anexos::CajaFiltrada;

namespace {

struct Ventana {
    Ventana()
    {
        auto *l = new QVBoxLayout(&w);
        caja = new CajaFiltrada(&w);
        otra = new QLineEdit(&w);
        l->addWidget(caja);
        l->addWidget(otra);
        caja->filtro = [](int k) { return QChar(k).isDigit() ? k : 0; };
        caja->alTeclear = [this] { ++teclas; };
        w.show();
        QApplication::setActiveWindow(&w);
        caja->setFocus();
    }
    QWidget w;
    CajaFiltrada *caja;
    QLineEdit *otra;
    int teclas = 0;
};

} // namespace

TEST(CajaFiltrada, KeysPassTheFilterAndPasteNeverReachesTheBox)
{
    Ventana v;
    QTest::keyClicks(v.caja, "1a2-3");
    EXPECT_EQ(v.caja->text(), "123");
    EXPECT_EQ(v.teclas, 5);
    for (const auto &[tecla, mods] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                      std::pair{Qt::Key_Insert, Qt::ShiftModifier},
                                      std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QApplication::clipboard()->setText("999");
        QTest::keyClick(v.caja, tecla, mods);
        EXPECT_EQ(v.caja->text(), "123");
        EXPECT_EQ(QApplication::clipboard()->text(), "");
    }
    QApplication::clipboard()->setText("999");
    QTest::mouseClick(v.caja, Qt::RightButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    QTest::keyClick(v.caja, Qt::Key_Backspace);
    EXPECT_EQ(v.caja->text(), "12");
}

TEST(CajaFiltrada, EnterAndAFullBoxMoveOn)
{
    Ventana v;
    QTest::keyClick(v.caja, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(v.otra->hasFocus());
    v.caja->setFocus();
    v.caja->setMaxLength(2);
    v.caja->saltaAlLlenar = true;
    QTest::keyClicks(v.caja, "12");
    EXPECT_TRUE(v.caja->hasFocus());
    QTest::keyClick(v.caja, Qt::Key_3);
    QApplication::processEvents();
    EXPECT_EQ(v.caja->text(), "12");
    EXPECT_TRUE(v.otra->hasFocus());
}
