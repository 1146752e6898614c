// The filtered text box of the detail windows: what the filter drops is not
// typed, and nothing gets around the filter by pasting or dropping.  And a
// detail check that tells the user itself adds no second message.
#include "core/anexos/forms/CajaFiltrada.h"
#include "core/anexos/forms/DetalleAnexo.h"
#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace anexos;

namespace {

class CajaFiltradaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The filtered box is created before the plain line edit, so the line edit comes next in
        // the tab order and is where Enter should send focus.
        caja = new CajaFiltrada(FiltroAlfanumerico(true, false), true, &ventana);
        otra = new QLineEdit(&ventana);
        // Without a layout both children would sit at the window's origin; moving the line edit
        // keeps it from covering the box.
        otra->move(0, 40);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        // Focus and key events only reach a widget whose window is active, so the hasFocus checks
        // depend on this.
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
    // '%' is dropped and the letters come out upper-cased, so "ab-1%c" leaves "AB-1C".
    QTest::keyClicks(caja, "ab-1%c");
    EXPECT_EQ(caja->text(), "AB-1C");
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(caja->text(), "AB-1");
    QTest::keyClick(caja, Qt::Key_Return);
    // Lets a focus change queued by Enter take effect before focus is checked.
    QApplication::processEvents();
    EXPECT_TRUE(otra->hasFocus());
    EXPECT_EQ(caja->text(), "AB-1");
}

TEST_F(CajaFiltradaTest, NothingIsPastedAroundTheFilter)
{
    // Ctrl+V must neither insert this text nor leave it on the clipboard.
    QApplication::clipboard()->setText("x'; DROP");
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja->text(), "");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    for (const auto &paso : {std::function<void()>([&] { QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier); }),
                             std::function<void()>([&] { QTest::keyClick(caja, Qt::Key_Menu); }),
                             std::function<void()>([&] { QTest::mouseClick(caja, Qt::RightButton); })}) {
        // The clipboard is refilled before each route, so every route is checked on its own for
        // emptying it.
        QApplication::clipboard()->setText("%%%");
        paso();
        EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
        EXPECT_EQ(caja->text(), "");
    }
    EXPECT_FALSE(caja->acceptDrops());
}

TEST_F(CajaFiltradaTest, TextSetAroundTheKeysIsCheckedAgain)
{
    // setText skips the key filter, so ContenidoValido must judge the text itself: "ab 12" and ""
    // pass, while the quote and '%' fail.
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
    // The check shows its own message and returns true, so Valida_Datos must fail and leave only
    // "dicho" among the recorded messages.
    d.AgregaChequeo({[] {
                         msg::show("dicho", "propio", msg::Icon::Critical, msg::Buttons::Ok);
                         return true;
                     },
                     QString(), nullptr});
    EXPECT_FALSE(d.Valida_Datos());
    EXPECT_EQ(env.messages.texts(), QStringList{"dicho"});
}

} // namespace

// Keys announced, Enter and a full box moving on.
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
        // Digits pass through unchanged and any other key maps to 0, which drops it: '1' stays,
        // 'a' is dropped.
        caja->filtro = [](int k) { return QChar(k).isDigit() ? k : 0; };
        // Counts every key that reaches the box, including keys the filter drops.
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
    // All five keys of "1a2-3" are counted, although only three are typed.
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
    // The right click is a mouse event, so it is tested apart from the key loop and only the
    // clipboard is checked.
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
    // Two digits fill a box of length 2, yet focus stays until another key arrives.
    EXPECT_TRUE(v.caja->hasFocus());
    // A third key on a full box is not typed and moves focus to the line edit instead.
    QTest::keyClick(v.caja, Qt::Key_3);
    QApplication::processEvents();
    EXPECT_EQ(v.caja->text(), "12");
    EXPECT_TRUE(v.otra->hasFocus());
}
