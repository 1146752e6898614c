// The filtered text box of the detail windows: what the filter drops is not
// typed, and nothing gets around the filter by pasting or dropping.  And a
// detail check that tells the user itself adds no second message.
#include "annexes/base/forms/CajaFiltrada.h"
#include "annexes/base/forms/DetalleAnexo.h"
#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace anexos;

namespace {

class CajaFiltradaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        caja = new CajaFiltrada(FiltroAlfanumerico(true, false), true, &ventana);
        otra = new QLineEdit(&ventana);
        otra->move(0, 40);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
        caja->setFocus();
    }
    RecordingPresenter mensajes;
    QWidget ventana;
    CajaFiltrada *caja;
    QLineEdit *otra;
};

TEST_F(CajaFiltradaTest, TypesWhatTheFilterPassesUpperCasedAndEnterMovesOn)
{
    QTest::keyClicks(caja, "ab-1%c");
    EXPECT_EQ(caja->text(), "AB-1C");
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(caja->text(), "AB-1");
    QTest::keyClick(caja, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(otra->hasFocus());
    EXPECT_EQ(caja->text(), "AB-1");
}

TEST_F(CajaFiltradaTest, NothingIsPastedAroundTheFilter)
{
    QApplication::clipboard()->setText("x'; DROP");
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja->text(), "");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    for (const auto &paso : {std::function<void()>([&] { QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier); }),
                             std::function<void()>([&] { QTest::keyClick(caja, Qt::Key_Menu); }),
                             std::function<void()>([&] { QTest::mouseClick(caja, Qt::RightButton); })}) {
        QApplication::clipboard()->setText("%%%");
        paso();
        EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
        EXPECT_EQ(caja->text(), "");
    }
    EXPECT_FALSE(caja->acceptDrops());
}

TEST_F(CajaFiltradaTest, TextSetAroundTheKeysIsCheckedAgain)
{
    for (const auto &[texto, valido] : {std::pair{"AB-12", true}, std::pair{"ab 12", true},
                                        std::pair{"", true}, std::pair{"12'3", false}, std::pair{"A%B", false}}) {
        caja->setText(texto);
        EXPECT_EQ(caja->ContenidoValido(), valido) << texto;
    }
}

TEST(DetalleAnexoChequeos, ACheckThatToldTheUserItselfShowsNoSecondMessage)
{
    TestEnvironment env;
    ASSERT_TRUE(env.connect());
    ASSERT_TRUE(env.install());
    Apertura a;
    a.casilla = "122";
    DetalleAnexo d(TablaAnexo("TMP_F0762FEXT", "mto_retenido", "122"), a);
    d.AgregaChequeo({[] {
                         msg::show("dicho", "propio", msg::Icon::Critical, msg::Buttons::Ok);
                         return true;
                     },
                     QString(), nullptr});
    EXPECT_FALSE(d.Valida_Datos());
    EXPECT_EQ(env.messages.texts(), QStringList{"dicho"});
}

} // namespace
