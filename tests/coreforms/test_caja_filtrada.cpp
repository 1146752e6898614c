// The filtered box of the annex windows: what the filter drops is not typed,
// Enter and a full box move on, and nothing gets around the filter by
// pasting, dropping or composing, into any box of the kind (text, masked,
// amount).
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/TextoSinTeclas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using CajaFiltradaTest = VentanaConOtraCaja<RecordingPresenter>;

TEST_F(CajaFiltradaTest, TypesWhatTheFilterPassesAnnouncesEveryKeyAndEnterMovesOn)
{
    struct Caso
    {
        const char *nombre;
        campos::CajaFiltrada::Filtro filtro;
        bool mayusculas;
        const char *teclas, *texto, *trasRetroceso;
    };
    const QList<Caso> casos{
        {"letters and digits in upper case",
         campos::FiltroAlfanumerico(true, false),
         true,
         "ab-1%c",
         "AB-1C",
         "AB-1"},
        {"digits", [](int k) { return QChar(k).isDigit() ? k : 0; }, false, "1a2-3", "123", "12"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto *caja = Pon(new campos::CajaFiltrada(c.filtro, c.mayusculas));
        int teclas = 0;
        QObject::connect(caja, &campos::CajaFiltrada::tecleada, [&] { ++teclas; });
        QTest::keyClicks(caja, c.teclas);
        EXPECT_EQ(caja->text(), c.texto);
        EXPECT_EQ(teclas, int(qstrlen(c.teclas)));
        QTest::keyClick(caja, Qt::Key_Backspace);
        EXPECT_EQ(caja->text(), c.trasRetroceso);
        QTest::keyClick(caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(otra->hasFocus());
        EXPECT_EQ(caja->text(), c.trasRetroceso);
        delete caja;
    }
}

TEST_F(CajaFiltradaTest, EnterDoesWhatTheWindowAsksAndAFullBoxMovesOn)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    int enter = 0;
    caja->alEnter = [&] { ++enter; };
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(enter, 1);
    EXPECT_TRUE(caja->hasFocus());
    caja->alEnter = {};
    caja->FijaLimite(2);
    caja->saltaAlLlenar = true;
    QTest::keyClicks(caja, "12");
    EXPECT_TRUE(caja->hasFocus());
    QTest::keyClick(caja, Qt::Key_3);
    QApplication::processEvents();
    EXPECT_EQ(caja->text(), "12");
    EXPECT_TRUE(otra->hasFocus());
    // A key taken first reaches neither the announcement nor the box.
    caja->setFocus();
    caja->clear();
    int teclas = 0;
    QObject::connect(caja, &campos::CajaFiltrada::tecleada, [&] { ++teclas; });
    caja->antesDeTecla = [](int codigo) { return codigo == '5' || codigo == 13; };
    QTest::keyClicks(caja, "45");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(caja->text(), "4");
    EXPECT_EQ(teclas, 1);
    EXPECT_TRUE(caja->hasFocus());
}

// Every box of the kind: nothing reaches it but typed keys.  A plain box
// shows that the drop and the composed text would arrive.
TEST_F(CajaFiltradaTest, NothingIsPastedDroppedOrComposedIntoAnyBoxOfTheKind)
{
    struct Caso
    {
        const char *nombre;
        std::function<QLineEdit *()> crea;
        const char *teclas, *texto;
    };
    const QList<Caso> casos{
        {"text",
         [] { return new campos::CajaFiltrada(campos::FiltroAlfanumerico(true, false), true); },
         "ab1",
         "AB1"},
        {"digits",
         [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); },
         "123",
         "123"},
        {"period",
         [] { return new campos::CajaMascara(vb::kMascaraEntradaPeriodo); },
         "04",
         "04/2005"},
        {"date",
         [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); },
         "01022005",
         "01/02/2005"},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }, "12.5", "12.5"},
    };
    const QList<QPair<const char *, std::function<void(QLineEdit *)>>> pegados{
        {"Ctrl+V", [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"menu key", [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_Menu); }},
        {"right click", [](QLineEdit *c) { QTest::mouseClick(c, Qt::RightButton); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QLineEdit *caja = Pon(c.crea());
        QTest::keyClicks(caja, c.teclas);
        const QString texto = caja->displayText();
        EXPECT_EQ(texto, c.texto);
        for (const auto &[como, pega] : pegados) {
            QApplication::clipboard()->setText("9'; DROP");
            pega(caja);
            EXPECT_EQ(caja->displayText(), texto) << como;
            EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << como;
        }
        EXPECT_FALSE(caja->acceptDrops());
        EXPECT_FALSE(prueba::Suelta(caja, "9999"));
        prueba::Compone(caja, "9999");
        EXPECT_EQ(caja->displayText(), texto);
        delete caja;
    }
    auto *comun = Pon(new QLineEdit);
    EXPECT_TRUE(prueba::Suelta(comun, "99"));
    prueba::Compone(comun, "88");
    EXPECT_EQ(comun->text(), "9988");
}

TEST_F(CajaFiltradaTest, TextSetAroundTheKeysIsCheckedAgain)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroAlfanumerico(true, false), true));
    for (const auto &[texto, valido] : {std::pair{"AB-12", true},
                                        std::pair{"ab 12", true},
                                        std::pair{"", true},
                                        std::pair{"12'3", false},
                                        std::pair{"A%B", false}}) {
        caja->setText(texto);
        EXPECT_EQ(caja->ContenidoValido(), valido) << texto;
    }
}

} // namespace
