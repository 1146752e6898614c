// The windows as a user meets them: a topic without a help page is told.
#include "platform/forms/AyudaVentana.h"
#include "platform/help.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Ventanas, ATopicWithoutAHelpPageIsTold)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok());
    help::setHelpFile(env.env().sysDir + "0762\\Mirdal");
    QDialog ventana;
    help::setTopic(&ventana, 4242);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QTest::keyClick(&ventana, Qt::Key_F1);
    EXPECT_FALSE(help::showContents(4343));
    EXPECT_EQ(env.messages.texts(), QStringList(2, "No hay ayuda disponible para este tema."));
    EXPECT_EQ(env.messages.last().title, "Ayuda");
}

} // namespace
