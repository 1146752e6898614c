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
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using CajaFiltradaTest = VentanaConOtraCaja<RecordingPresenter>;

// A box whose edit menu the test readies itself.
class CajaConMenu : public campos::CajaFiltrada
{
public:
    using CajaFiltrada::CajaFiltrada;
    using CajaFiltrada::PreparaMenuEdicion;
};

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

// Every road by which the user changes a box's text tells its window, as a
// typed key does; a text the program sets never does.  Delete (alone, or over
// a selection) once told nothing to a window that learns of changes by keys:
// a receipt changed that way closed without a question and kept its amount.
// A box with a filter and one without (a masked box, the spouse's RUC), each
// learning of its changes by keys (Tecla) and by edits (Edicion).
TEST_F(CajaFiltradaTest, EveryRoadThatChangesTheTextMarksTheWindowAndTheProgramsTextNone)
{
    struct Camino
    {
        const char *nombre;
        std::function<void(campos::CajaFiltrada *)> recorre;
        // Marked: filtered box by keys, by edits; box without a filter by
        // keys, by edits.
        bool filtradaTecla, filtradaEdicion, libreTecla, libreEdicion;
    };
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](campos::CajaFiltrada *c) { QTest::keyClick(c, k, m); };
    };
    const auto todoY = [](std::function<void(campos::CajaFiltrada *)> luego) {
        return [luego](campos::CajaFiltrada *c) {
            c->selectAll();
            luego(c);
        };
    };
    const auto menu = [](const char *accion) {
        return [accion](campos::CajaFiltrada *c) {
            EXPECT_TRUE(prueba::EligeDelMenu(c, QLatin1String(accion))) << accion;
        };
    };
    const auto alInicio = [](std::function<void(campos::CajaFiltrada *)> luego) {
        return [luego](campos::CajaFiltrada *c) {
            c->setCursorPosition(0);
            luego(c);
        };
    };
    // clang-format off
    const QList<Camino> caminos{
        //  road                                                                   filtered     without
        {"a typed digit",          tecla(Qt::Key_5),                              true,  true,  true,  true},
        {"Backspace",              tecla(Qt::Key_Backspace),                      true,  true,  true,  true},
        {"Delete",                 alInicio(tecla(Qt::Key_Delete)),               true,  true,  true,  true},
        {"select all + Delete",    todoY(tecla(Qt::Key_Delete)),                  true,  true,  true,  true},
        {"Ctrl+X",                 todoY(tecla(Qt::Key_X, Qt::ControlModifier)),  true,  true,  true,  true},
        {"the menu's Cortar",      todoY(menu("Cortar")),                         true,  true,  true,  true},
        {"the menu's Borrar",      todoY(menu("Borrar")),                         true,  true,  true,  true},
        {"the menu's Deshacer",    menu("Deshacer"),                              true,  true,  true,  true},
        {"the menu's Pegar",       menu("Pegar"),                                 true,  true,  true,  true},
        {"Enter",                  tecla(Qt::Key_Return),                         true,  false, true,  false},
        {"a key the filter drops", tecla(Qt::Key_A),                              true,  false, true,  true},
        {"a text the program sets",
         [](campos::CajaFiltrada *c) { c->setText(QStringLiteral("999")); },     false, false, false, false},
    };
    // clang-format on
    struct Caja
    {
        campos::CajaFiltrada *caja;
        bool tecla = false, edicion = false, ninguno = false;
    };
    Caja filtrada{Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false))};
    Caja libre{Pon(new campos::CajaFiltrada)};
    for (Caja *c : {&filtrada, &libre}) {
        c->caja->FijaGuarda(campos::SinGuarda);
        campos::AvisaCambios(c->caja, campos::Cambio::Tecla, [c] { c->tecla = true; });
        campos::AvisaCambios(c->caja, campos::Cambio::Edicion, [c] { c->edicion = true; });
        campos::AvisaCambios(c->caja, campos::Cambio::Ninguno, [c] { c->ninguno = true; });
    }
    QApplication::clipboard()->setText(QStringLiteral("7"));
    for (const Camino &camino : caminos) {
        for (Caja *c : {&filtrada, &libre}) {
            const bool esFiltrada = c == &filtrada;
            SCOPED_TRACE(std::string(camino.nombre) + (esFiltrada ? ", filtered" : ", no filter"));
            c->caja->setFocus();
            c->caja->setText(QStringLiteral("123"));
            QTest::keyClick(c->caja, Qt::Key_4); // something to undo
            c->caja->end(false);
            c->tecla = c->edicion = c->ninguno = false;
            const QString antes = c->caja->text();
            camino.recorre(c->caja);
            EXPECT_EQ(c->tecla, esFiltrada ? camino.filtradaTecla : camino.libreTecla);
            EXPECT_EQ(c->edicion, esFiltrada ? camino.filtradaEdicion : camino.libreEdicion);
            EXPECT_FALSE(c->ninguno);
            // On the user's roads an edit is exactly a change of the text.
            if (camino.libreTecla)
                EXPECT_EQ(c->edicion, c->caja->text() != antes) << c->caja->text().toStdString();
        }
    }
}

// The box's edit menu is Qt's own; its paste is found by Qt's text and takes
// the box's road.  A Qt whose paste had another text kept its own paste, past
// the filter and the limit: an action the box does not know is taken out.
TEST_F(CajaFiltradaTest, AMenuWhosePasteIsNotFoundHasNone)
{
    auto *caja = Pon(new CajaConMenu(campos::FiltroDigitos(), false));
    QApplication::clipboard()->setText(QStringLiteral("7a"));
    const QStringList
        todas{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "SeleccionarTodo"};
    for (const bool hallada : {true, false}) {
        SCOPED_TRACE(hallada ? "found" : "not found");
        caja->setText(QStringLiteral("12"));
        caja->end(false);
        std::unique_ptr<QMenu> menu(caja->createStandardContextMenu());
        QAction *pegar = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                pegar = a;
        ASSERT_NE(pegar, nullptr);
        if (!hallada)
            pegar->setText(QStringLiteral("Paste (another Qt)"));
        caja->PreparaMenuEdicion(menu.get());
        QStringList nombres;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                nombres << a->objectName();
        QStringList esperadas = todas;
        if (!hallada)
            esperadas.removeOne(QStringLiteral("Pegar"));
        EXPECT_EQ(nombres, esperadas);
        EXPECT_EQ(menu->actions().contains(pegar), hallada);
        if (hallada) {
            pegar->trigger();
            EXPECT_EQ(caja->text(), "127"); // through the filter
        }
        // Nothing left in the menu pastes around the filter.
        for (QAction *a : menu->actions()) {
            caja->setText(QStringLiteral("12"));
            caja->end(false);
            if (a != pegar && a->isEnabled())
                a->trigger();
            EXPECT_FALSE(caja->text().contains(QLatin1Char('a'))) << a->objectName().toStdString();
        }
    }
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
