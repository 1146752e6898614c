// The filtered box of the annex windows: what the filter drops is not typed,
// Enter and a full box move on, nothing gets around the filter by dropping or
// composing, and a paste arrives only by a road its guard leaves open.
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/ImprimeQString.h"
#include "tests/support/Pegados.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/TextoSinTeclas.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>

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

// Every box of the kind: nothing is dropped or composed into it.  A plain box
// shows that the drop and the composed text would arrive.
TEST_F(CajaFiltradaTest, NothingIsDroppedOrComposedIntoAnyBoxOfTheKind)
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
        {"period",
         [] { return new campos::CajaMascara(vb::kMascaraEntradaPeriodo); },
         "04",
         "04/2005"},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }, "12.5", "12.5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QLineEdit *caja = Pon(c.crea());
        QTest::keyClicks(caja, c.teclas);
        EXPECT_EQ(caja->displayText(), c.texto);
        EXPECT_FALSE(caja->acceptDrops());
        EXPECT_FALSE(prueba::Suelta(caja, "9999"));
        prueba::Compone(caja, "9999");
        EXPECT_EQ(caja->displayText(), c.texto);
        delete caja;
    }
    auto *comun = Pon(new QLineEdit);
    EXPECT_TRUE(prueba::Suelta(comun, "99"));
    prueba::Compone(comun, "88");
    EXPECT_EQ(comun->text(), "9988");
}

// A box empties the clipboard on exactly the roads of its guard.  A road the
// guard leaves open pastes through the filter (once the clipboard emptied on
// Ctrl+V in every box, and on a right click in the masked ones, which have no
// guard); the paste shortcut is a key a filter drops, and that is all.
TEST_F(CajaFiltradaTest, EachGuardEmptiesTheClipboardOnItsOwnRoadsOnly)
{
    using prueba::Efecto;
    const auto digitos = [this](const QString &nombre, campos::Guarda guarda) {
        auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
        caja->setObjectName(nombre);
        caja->FijaGuarda(guarda);
    };
    digitos(QStringLiteral("detalle"), campos::GuardaDetalle);
    digitos(QStringLiteral("completa"), campos::GuardaCompleta);
    digitos(QStringLiteral("botonDerecho"), campos::Via::BotonDerecho);
    digitos(QStringLiteral("shiftInsert"), campos::Via::ShiftInsert);
    digitos(QStringLiteral("sinGuarda"), campos::SinGuarda);
    Pon(new campos::CajaMonto(nullptr, false))->setObjectName(QStringLiteral("monto"));
    Pon(new campos::CajaMascara(vb::kMascaraEntradaFecha))->setObjectName(QStringLiteral("fecha"));
    auto *ruta = Pon(new campos::CajaFiltrada);
    ruta->setObjectName(QStringLiteral("ruta"));
    ruta->FijaGuarda(campos::SinGuarda);
    // clang-format off
    prueba::CompruebaGuardas(&ventana, {
        //  box               Ctrl+V        Shift+Insert   menu key       right button
        {"detalle",      Efecto::Nada, Efecto::Vacia, Efecto::Pega,  Efecto::Vacia},
        {"completa",     Efecto::Nada, Efecto::Vacia, Efecto::Vacia, Efecto::Vacia},
        {"botonDerecho", Efecto::Nada, Efecto::Pega,  Efecto::Pega,  Efecto::Vacia},
        {"shiftInsert",  Efecto::Nada, Efecto::Vacia, Efecto::Pega,  Efecto::Pega},
        {"sinGuarda",    Efecto::Nada, Efecto::Pega,  Efecto::Pega,  Efecto::Pega},
        {"monto",        Efecto::Nada, Efecto::Vacia, Efecto::Pega,  Efecto::Vacia},
        {"fecha",        Efecto::Pega, Efecto::Pega,  Efecto::Pega,  Efecto::Pega},
        {"ruta",         Efecto::Pega, Efecto::Pega,  Efecto::Pega,  Efecto::Pega},
    });
    // clang-format on
}

// What arrives by an open road: the clipboard's first line, through the
// filter, within the limit; a read-only box takes nothing.
TEST_F(CajaFiltradaTest, APasteTakesTheFirstLineThroughTheFilterWithinTheLimit)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    caja->FijaGuarda(campos::SinGuarda);
    caja->FijaLimite(6);
    struct Caso
    {
        QString antes, portapapeles, despues;
    };
    const QList<Caso> casos{
        {"", "9'; DROP 12\r\n34", "912"},
        {"12", "345678", "123456"},
        {"123456", "7", "123456"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.portapapeles.toStdString());
        caja->setText(c.antes);
        caja->end(false);
        QApplication::clipboard()->setText(c.portapapeles);
        QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(caja->text(), c.despues);
        EXPECT_EQ(QApplication::clipboard()->text(), c.portapapeles);
    }
    caja->setText(QStringLiteral("1"));
    caja->setReadOnly(true);
    QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(caja->text(), "1");
}

// An edit made another way than typing (a key a box without a filter takes,
// the edit menu's) is announced as a key is, so that its window knows it
// changed: a cut from the menu once left the window unaware, and leaving it
// asked nothing.
TEST_F(CajaFiltradaTest, AnEditByItsKeyOrByTheMenuIsAnnouncedAsAKeyIs)
{
    auto *fecha = Pon(new campos::CajaMascara(vb::kMascaraEntradaFecha));
    auto *numero = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    numero->FijaGuarda(campos::Via::ShiftInsert);
    int teclas = 0;
    for (campos::CajaFiltrada *c : {static_cast<campos::CajaFiltrada *>(fecha), numero})
        QObject::connect(c, &campos::CajaFiltrada::tecleada, [&] { ++teclas; });
    fecha->setText(QStringLiteral("01022005"));
    fecha->selectAll();
    QTest::keyClick(fecha, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(fecha->text(), QStringLiteral("//"));
    EXPECT_EQ(teclas, 1);
    numero->setText(QStringLiteral("123"));
    numero->selectAll();
    QTimer::singleShot(0, numero, [] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            if (auto *cortar = menu->findChild<QAction *>(QStringLiteral("Cortar")))
                cortar->trigger();
            menu->close();
        }
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), numero->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(numero, &e);
    EXPECT_EQ(numero->text(), QString());
    EXPECT_EQ(teclas, 2);
}

// Qt's own words, in the program's language: the edit menu of a plain text
// box (a read-only one, as the profession's description) and of a box of
// the kind, whose paste is its own road.
TEST_F(CajaFiltradaTest, TheEditMenuSpeaksSpanish)
{
    const auto textos = [](QLineEdit *caja) {
        QStringList t;
        QTimer::singleShot(0, caja, [&t] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                for (const QAction *a : menu->actions())
                    if (!a->isSeparator())
                        t << a->text().section(QLatin1Char('\t'), 0, 0);
                menu->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), caja->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(caja, &e);
        QApplication::processEvents(); // a plain box's menu pops up without waiting
        return t;
    };
    auto *descripcion = Pon(new QLineEdit(QStringLiteral("ABOGADO")));
    descripcion->setReadOnly(true);
    EXPECT_EQ(textos(descripcion), QStringList({"&Copiar", "Seleccionar todo"}));
    auto *caja = Pon(new campos::CajaFiltrada);
    caja->FijaGuarda(campos::SinGuarda);
    EXPECT_EQ(textos(caja),
              QStringList({"&Deshacer",
                           "&Rehacer",
                           "Cor&tar",
                           "&Copiar",
                           "&Pegar",
                           "Borrar",
                           "Seleccionar todo"}));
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
