// The choices an option tells its window of: the user's choice of the option
// not chosen, by every road, and never what the program sets.
#include "core/forms/Elecciones.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

struct Paso
{
    const char *que;
    std::function<void()> hace;
    bool marca;
};

// Each step on its own: the mark cleared, the step, the events it queued run
// (as the event loop runs them between two acts of the user), the mark read.
void Corre(const QList<Paso> &pasos, bool &marcada)
{
    for (const Paso &p : pasos) {
        marcada = false;
        p.hace();
        QApplication::processEvents();
        EXPECT_EQ(marcada, p.marca) << p.que;
    }
}

class Elecciones : public ::testing::Test
{
protected:
    void SetUp() override
    {
        new QVBoxLayout(&ventana);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
    }
    template<class T>
    T *Agrega(T *w)
    {
        ventana.layout()->addWidget(w);
        w->show();
        return w;
    }
    QWidget ventana;
    bool marcada = false;
};

TEST_F(Elecciones, AnOptionTellsTheUsersChoiceOfTheOneNotChosenOnly)
{
    auto *uno = Agrega(new QRadioButton("&Uno", &ventana));
    auto *dos = Agrega(new QRadioButton("&Dos", &ventana));
    auto *marca = Agrega(new QCheckBox("&Tres", &ventana));
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{uno, dos, marca})
        campos::AvisaEleccion(b, [this] { marcada = true; });
    const auto atajo = [this](Qt::Key k) {
        QTest::keyClick(&ventana, k, Qt::AltModifier);
        QTest::qWait(300); // the button's short animated click
    };
    Corre({{"setChecked", [uno] { uno->setChecked(true); }, false},
           {"a click on the other option", [dos] { QTest::mouseClick(dos, Qt::LeftButton); }, true},
           {"a click on the option chosen", [dos] { QTest::mouseClick(dos, Qt::LeftButton); }, false},
           {"an arrow key to the other option",
            [dos] {
                dos->setFocus();
                QTest::keyClick(dos, Qt::Key_Up);
            },
            true},
           {"the space bar on the option chosen",
            [uno] {
                uno->setFocus();
                QTest::keyClick(uno, Qt::Key_Space);
            },
            false},
           {"the access key of the other option", [&] { atajo(Qt::Key_D); }, true},
           {"a check box clicked", [marca] { QTest::mouseClick(marca, Qt::LeftButton); }, true},
           {"the space bar on a check box",
            [marca] {
                marca->setFocus();
                QTest::keyClick(marca, Qt::Key_Space);
            },
            true},
           {"a check box's access key", [&] { atajo(Qt::Key_T); }, true},
           {"a check box set by the program", [marca] { marca->setChecked(false); }, false}},
          marcada);
    EXPECT_FALSE(uno->isChecked());
    EXPECT_TRUE(dos->isChecked());
}

} // namespace
