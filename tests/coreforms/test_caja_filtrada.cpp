// The filtered box of the annex windows: what the filter drops is not typed,
// Enter and a full box move on, nothing gets around the filter by dropping or
// composing, and a paste arrives only by a road its guard leaves open.
#include "core/Composicion.h"
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/coreforms/CajaConMenu.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/Pegados.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/TextoSinTeclas.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <QSet>

#include <memory>
#include <random>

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
        {"digits",
         [](int k, const auto &) { return QChar::isDigit(char32_t(k)) ? k : 0; },
         false,
         "1a2-3",
         "123",
         "12"},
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
        // A key with Ctrl types nothing and is no key of the box: Ctrl+M is no
        // Enter, Ctrl+H no Backspace, as in a plain text box.
        QTest::keyClick(caja, Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(caja->hasFocus());
        EXPECT_EQ(caja->text(), c.trasRetroceso);
        EXPECT_EQ(teclas, int(qstrlen(c.teclas)) + 1);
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

// Every box of the kind: nothing is dropped into it.  A plain box shows that
// the drop would arrive.
TEST_F(CajaFiltradaTest, NothingIsDroppedIntoAnyBoxOfTheKind)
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
        EXPECT_EQ(caja->displayText(), c.texto);
        delete caja;
    }
    auto *comun = Pon(new QLineEdit);
    EXPECT_TRUE(prueba::Suelta(comun, "99"));
    EXPECT_EQ(comun->text(), "99");
}

// The kinds of box a text is typed into, for the tables below: a name
// (upper case, Spanish letters), digits, an amount, a date, a box without a
// filter whose text the return keeps, and a folder path.
struct ClaseDeCaja
{
    const char *nombre;
    std::function<campos::CajaFiltrada *()> crea;
};

QList<ClaseDeCaja> ClasesDeCaja()
{
    return {
        {"name",
         [] {
             auto *c = new campos::CajaFiltrada(campos::FiltroNombre(true), true);
             c->FijaLimite(20);
             return c;
         }},
        {"digits", [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); }},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }},
        {"date", [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); }},
        {"stored, no filter", [] { return new campos::CajaFiltrada; }},
        {"path",
         [] {
             auto *c = new campos::CajaFiltrada;
             c->enCodigoDeLaDeclaracion = false;
             return c;
         }},
    };
}

// A dead key's accent (\u00b4 then E) reaches a box as an input method's
// commit, which the box once ignored: "P\u00b4EREZ" typed "PREZ".  A commit
// is typed as the keys would type it, judged character by character, heard
// as a key and as an edit, and undone as typing is; a preedit changes
// nothing.
TEST_F(CajaFiltradaTest, AnInputMethodsCommitTypesWhatTheKeysWould)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QStringList commits{QString::fromUtf8("\u00c9"),
                              QString::fromUtf8("e\u0301"),
                              QString::fromUtf8("\u00d1"),
                              QStringLiteral("5"),
                              QStringLiteral("a"),
                              emoji};
    // clang-format off
    const QMap<QString, QStringList> esperado{
        //  box                  É            e + ◌́       Ñ            5             a             😀
        {"name",              {"\u00c9",     "\u00c9",   "\u00d1",   "5",          "A",          ""}},
        {"digits",            {"",            "",          "",          "5",          "",           ""}},
        {"amount",            {"",            "",          "",          "5",          "",           ""}},
        {"date",              {"__/__/____",  "__/__/____","__/__/____","5_/__/____", "__/__/____", "__/__/____"}},
        {"stored, no filter", {"\u00c9",     "\u00e9",   "\u00d1",   "5",          "a",          ""}},
        {"path",              {"\u00c9",     "\u00e9",   "\u00d1",   "5",          "a",          emoji}},
    };
    // clang-format on
    for (const ClaseDeCaja &clase : ClasesDeCaja()) {
        for (qsizetype i = 0; i < commits.size(); ++i) {
            SCOPED_TRACE(std::string(clase.nombre) + ", " + commits.at(i).toStdString());
            campos::CajaFiltrada *caja = Pon(clase.crea());
            int teclas = 0, ediciones = 0;
            QObject::connect(caja, &campos::CajaFiltrada::tecleada, [&] { ++teclas; });
            QObject::connect(caja, &QLineEdit::textEdited, [&] { ++ediciones; });
            const QString vacio = caja->displayText();
            // The accent shown while it waits for its letter is no text.
            QInputMethodEvent espera(QString::fromUtf8("\u00b4"), {});
            QApplication::sendEvent(caja, &espera);
            EXPECT_EQ(caja->displayText(), vacio);
            EXPECT_EQ(ediciones, 0);
            prueba::Compone(caja, commits.at(i));
            const QString tecleado = esperado.value(clase.nombre).at(i);
            EXPECT_EQ(caja->displayText(), tecleado);
            EXPECT_EQ(teclas, 1);
            EXPECT_EQ(ediciones, tecleado != vacio ? 1 : 0);
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(caja->displayText(), vacio);
            // The keys of the same letter type the same.
            caja->clear();
            prueba::TecleaCaracteres(caja, commits.at(i).normalized(QString::NormalizationForm_C));
            EXPECT_EQ(caja->displayText(), tecleado);
            delete caja;
        }
    }
}

// A commit may name a range beside the cursor that it replaces.  One the box
// refused left that range selected, so the next key erased it ("1234", a
// refused x over "12", then 7 gave "734"); one whose range reached past the
// text took the text up to its end (a birth date lost its year); one that
// started on a date's separator wrote into the field before it (1960 and a
// 13 from two places before the year gave 01/01/3960).  A refused
// commit leaves text, cursor and selection as they were; a range is taken as
// a plain box takes it, and what the box takes of the commit replaces it.
TEST_F(CajaFiltradaTest, ACommitsRangeIsTakenAsAPlainBoxTakesItAndARefusalChangesNothing)
{
    struct Caso
    {
        const char *caja;
        QString texto;
        int inicio, largo; // the selection, or the cursor when largo is 0
        QString commit;
        int desde, cuantos; // the range, from the cursor
        QString queda;
        int cursor, seleccion; // after it
        QString conUnSiete;    // then 7 typed
    };
    // clang-format off
    const QList<Caso> casos{
        // refused: nothing changes
        {"digits", "1234",       2, 0, "x", -2, 2,  "1234",       2, 0, "12734"},
        {"digits", "1234",       1, 2, "x", -1, 1,  "1234",       3, 2, "174"},
        {"date",   "01021960",   6, 0, "\u0100", 0, 4, "01/02/1960", 6, 0, "01/02/7960"},
        // taken (a key the mask refuses frees the places it replaces, as a
        // key over a selection does there)
        {"date",   "01021960",   6, 0, "x",  0, 4,  "01/02/____", 6, 0, "01/02/7___"},
        {"date",   "01021960",   6, 2, "%",  0, 0,  "01/02/__60", 6, 0, "01/02/7_60"},
        {"digits", "1234",       2, 0, "7", -2, 2,  "734",        1, 0, "7734"},
        {"digits", "123456",     1, 2, "7",  0, 1,  "1756",       2, 0, "17756"},
        {"digits", "123456",     1, 2, "7", -1, 1,  "7456",       1, 0, "77456"},
        {"date",   "01021960",   6, 0, "5", -3, 2,  "01/5_/1960", 4, 0, "01/57/1960"},
        // a range that starts on a separator: the mask places the commit
        // from there, never in the field before it
        {"date",   "01021960",   7, 0, "13", -2, 0, "01/02/1360", 8, 0, "01/02/1370"},
        {"date",   "01021960",   6, 0, "1", -1, 0,  "01/02/1960", 7, 0, "01/02/1760"},
        {"date",   "01021960",   3, 0, "7", -1, 0,  "01/72/1960", 4, 0, "01/77/1960"},
        {"date",   "01021960",   7, 0, "13", -2, 1, "01/02/1360", 8, 0, "01/02/1370"},
        // a range past the text replaces nothing; a start past it is its end
        {"digits", "1234",       2, 0, "7",  0, 5,  "12734",      3, 0, "127734"},
        {"digits", "1234",       2, 0, "7",  5, 0,  "12347",      5, 0, "123477"},
        {"date",   "01021960",   6, 0, "5",  0, 10, "01/02/5960", 7, 0, "01/02/5760"},
        {"date",   "01021960",  10, 0, "5", -4, 5,  "01/02/5960", 7, 0, "01/02/5760"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 at %3+%4, %5 over %6+%7")
                         .arg(QLatin1String(c.caja), c.texto)
                         .arg(c.inicio)
                         .arg(c.largo)
                         .arg(c.commit)
                         .arg(c.desde)
                         .arg(c.cuantos)
                         .toStdString());
        campos::CajaFiltrada *caja = Pon(
            QLatin1String(c.caja) == QLatin1String("date")
                ? static_cast<campos::CajaFiltrada *>(
                    new campos::CajaMascara(vb::kMascaraEntradaFecha))
                : new campos::CajaFiltrada(campos::FiltroDigitos(), false));
        caja->setText(c.texto);
        if (c.largo > 0)
            caja->setSelection(c.inicio, c.largo);
        else
            caja->setCursorPosition(c.inicio);
        QInputMethodEvent e(QString(), {});
        e.setCommitString(c.commit, c.desde, c.cuantos);
        QApplication::sendEvent(caja, &e);
        EXPECT_EQ(caja->displayText(), c.queda);
        EXPECT_EQ(caja->cursorPosition(), c.cursor);
        EXPECT_EQ(caja->selectedText().size(), c.seleccion);
        QTest::keyClick(caja, Qt::Key_7);
        EXPECT_EQ(caja->displayText(), c.conUnSiete);
        delete caja;
    }
}

// A key whose text holds more than one character (an input method, a
// keyboard that sends a letter and its accent) typed only its first: "12"
// gave "1", N and a combining tilde gave "N" where a paste gives "\u00d1".
// A key's text and a paste of it take one road.
TEST_F(CajaFiltradaTest, AKeysWholeTextTypesWhatAPasteOfItWould)
{
    const QStringList textos{QStringLiteral("12"),
                             QString::fromUtf8("N\u0303"),
                             QString::fromUtf8("pe\u0301rez 7"),
                             QString::fromUcs4(U"3\U0001D7D94\u200d5")};
    for (const ClaseDeCaja &clase : ClasesDeCaja()) {
        for (const QString &texto : textos) {
            SCOPED_TRACE(std::string(clase.nombre) + ", " + texto.toStdString());
            campos::CajaFiltrada *caja = Pon(clase.crea());
            caja->FijaGuarda(campos::SinGuarda);
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, texto, Qt::NoModifier);
            const QString tecleado = caja->displayText();
            caja->clear();
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(tecleado, caja->displayText());
            delete caja;
        }
    }
    // What the keys type of it, in a name box.
    auto *nombre = Pon(ClasesDeCaja().first().crea());
    QTest::sendKeyEvent(QTest::Click, nombre, Qt::Key_unknown, "N\u0303u\u0301", Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, nombre, Qt::Key_unknown, "12", Qt::NoModifier);
    EXPECT_EQ(nombre->text(), QString::fromUtf8("\u00d1\u00da12"));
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
// typed key does; a text the program sets never does, nor do the reformatting
// of leaving and entering again or the program's clear().  Delete (alone, or
// over a selection) once told nothing to a window that learns of changes by
// keys: a receipt changed that way closed without a question and kept its
// amount.  Every kind of box, each learning of its changes by keys (Tecla)
// and by edits (Edicion); the middle button's road is in the X11 tests (this
// platform has no selection).
TEST_F(CajaFiltradaTest, EveryRoadThatChangesTheTextMarksTheWindowAndTheProgramsTextNone)
{
    using Recorrido = std::function<void(campos::CajaFiltrada *)>;
    struct Camino
    {
        const char *nombre;
        Recorrido recorre;
        // Per kind of box (filtered, without a filter, amount, masked): "TE"
        // marked by keys and by edits, "T-" by keys only, "--" by neither.
        const char *marcas;
    };
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](campos::CajaFiltrada *c) { QTest::keyClick(c, k, m); };
    };
    const auto todoY = [](Recorrido luego) {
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
    const auto alInicio = [](Recorrido luego) {
        return [luego](campos::CajaFiltrada *c) {
            c->setCursorPosition(0);
            luego(c);
        };
    };
    // clang-format off
    const QList<Camino> caminos{
        //  road                                                                    filt. free amnt mask
        {"a typed digit",          tecla(Qt::Key_5),                                "TE   TE   TE   TE"},
        {"Backspace",              tecla(Qt::Key_Backspace),                        "TE   TE   TE   TE"},
        {"Delete",                 alInicio(tecla(Qt::Key_Delete)),                 "TE   TE   TE   TE"},
        {"select all + Delete",    todoY(tecla(Qt::Key_Delete)),                    "TE   TE   TE   TE"},
        {"Ctrl+X",                 todoY(tecla(Qt::Key_X, Qt::ControlModifier)),    "TE   TE   TE   TE"},
        {"Ctrl+Z",                 tecla(Qt::Key_Z, Qt::ControlModifier),           "TE   TE   TE   TE"},
        {"Ctrl+C",                 todoY(tecla(Qt::Key_C, Qt::ControlModifier)),    "--   --   --   --"},
        {"the menu's Cortar",      todoY(menu("Cortar")),                           "TE   TE   TE   TE"},
        {"the menu's Borrar",      todoY(menu("Borrar")),                           "TE   TE   TE   TE"},
        {"the menu's Deshacer",    menu("Deshacer"),                                "TE   TE   TE   TE"},
        {"the menu's Pegar",       menu("Pegar"),                                   "TE   TE   TE   TE"},
        {"Enter",                  tecla(Qt::Key_Return),                           "T-   T-   T-   T-"},
        {"a key the filter drops", tecla(Qt::Key_A),                                "T-   TE   T-   T-"},
        {"a key the mask refuses", tecla(Qt::Key_Minus),                            "T-   TE   T-   T-"},
        {"leave and enter again",
         [](campos::CajaFiltrada *c) {
             QTest::keyClick(c, Qt::Key_Tab);
             c->setFocus(Qt::TabFocusReason);
         },                                                                          "--   --   --   --"},
        {"a text the program sets",
         [](campos::CajaFiltrada *c) { c->setText(QStringLiteral("999")); },        "--   --   --   --"},
        {"the program's clear()",  [](campos::CajaFiltrada *c) { c->clear(); },    "--   --   --   --"},
    };
    // clang-format on
    struct Caja
    {
        const char *nombre;
        campos::CajaFiltrada *caja;
        bool tecla = false, edicion = false, ninguno = false;
    };
    auto *mascara = new campos::CajaMascara(vb::kMascaraEntradaFecha);
    Caja cajas[] = {
        {"filtered", new campos::CajaFiltrada(campos::FiltroDigitos(), false)},
        {"no filter", new campos::CajaFiltrada},
        {"amount", new campos::CajaMonto(nullptr, false)},
        {"masked", mascara},
    };
    for (Caja &c : cajas) {
        Pon(c.caja);
        c.caja->FijaGuarda(campos::SinGuarda);
        campos::AvisaCambios(c.caja, campos::Cambio::Tecla, [&c] { c.tecla = true; });
        campos::AvisaCambios(c.caja, campos::Cambio::Edicion, [&c] { c.edicion = true; });
        campos::AvisaCambios(c.caja, campos::Cambio::Ninguno, [&c] { c.ninguno = true; });
    }
    QApplication::clipboard()->setText(QStringLiteral("7"));
    for (const Camino &camino : caminos) {
        const QStringList marcas
            = QString::fromLatin1(camino.marcas).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(marcas.size(), int(std::size(cajas))) << camino.nombre;
        for (qsizetype i = 0; i < marcas.size(); ++i) {
            Caja &c = cajas[i];
            SCOPED_TRACE(std::string(camino.nombre) + ", " + c.nombre);
            c.caja->setFocus(Qt::TabFocusReason);
            c.caja->setText(c.caja == mascara ? QStringLiteral("12/03/20") : QStringLiteral("123"));
            c.caja->setCursorPosition(c.caja == mascara ? mascara->PrimeraPosicionLibre()
                                                        : int(c.caja->text().size()));
            QTest::keyClick(c.caja, Qt::Key_4); // something to undo
            if (c.caja != mascara)
                c.caja->end(false);
            c.tecla = c.edicion = c.ninguno = false;
            const QString antes = c.caja->text();
            camino.recorre(c.caja);
            EXPECT_EQ(QString(c.tecla ? "T" : "-") + (c.edicion ? "E" : "-"), marcas.at(i));
            EXPECT_FALSE(c.ninguno);
            // On the user's roads an edit is exactly a change of the text.
            if (marcas.at(i).startsWith(QLatin1Char('T')))
                EXPECT_EQ(c.edicion, c.caja->text() != antes) << c.caja->text().toStdString();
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

// Undo is a plain box's: each edit is a step back, down to the text the
// program put in the box, whatever its keys could type.  Once every step was
// judged against the program's whole text: with the name "EMPRESA, S.A."
// (its comma no key types), Home X, End Y, then Z got stuck, and Ctrl+Z did
// nothing however often.  The menu's items step alike.
TEST_F(CajaFiltradaTest, UndoStepsBackOneEditAtATimeToTheProgramsText)
{
    struct Caso
    {
        const char *nombre;
        std::function<campos::CajaFiltrada *()> crea;
        const char *delPrograma;
        Qt::Key x, y, z;
        QStringList pasos; // after Home X, End Y, then Left, Right and Z
    };
    const QList<Caso> casos{
        {"name",
         [] { return new campos::CajaFiltrada(campos::FiltroNombre(true), true); },
         "EMPRESA, S.A.",
         Qt::Key_X,
         Qt::Key_Y,
         Qt::Key_Z,
         {"XEMPRESA, S.A.", "XEMPRESA, S.A.Y", "XEMPRESA, S.A.YZ"}},
        {"digits",
         [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); },
         "1.5",
         Qt::Key_7,
         Qt::Key_8,
         Qt::Key_9},
    };
    for (const Caso &c : casos) {
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (menu ? ", the menu" : ", the keys"));
            campos::CajaFiltrada *caja = Pon(c.crea());
            caja->FijaGuarda(campos::SinGuarda);
            caja->setText(QString::fromLatin1(c.delPrograma));
            QStringList textos{caja->text()};
            QTest::keyClick(caja, Qt::Key_Home);
            QTest::keyClick(caja, c.x);
            textos << caja->text();
            QTest::keyClick(caja, Qt::Key_End);
            QTest::keyClick(caja, c.y);
            textos << caja->text();
            QTest::keyClick(caja, Qt::Key_Left);
            QTest::keyClick(caja, Qt::Key_Right);
            QTest::keyClick(caja, c.z);
            textos << caja->text();
            if (!c.pasos.isEmpty())
                EXPECT_EQ(textos.mid(1), c.pasos);
            const auto paso = [&](bool atras) {
                if (menu)
                    return prueba::EligeDelMenu(caja,
                                                atras ? QStringLiteral("Deshacer")
                                                      : QStringLiteral("Rehacer"));
                QTest::keyClick(caja, atras ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                return true;
            };
            for (qsizetype i = textos.size() - 2; i >= 0; --i) {
                EXPECT_TRUE(paso(true));
                EXPECT_EQ(caja->text(), textos.at(i));
            }
            // Nothing before the program's text: the menu does not offer it.
            EXPECT_EQ(paso(true), !menu);
            EXPECT_EQ(caja->text(), textos.first());
            for (qsizetype i = 1; i < textos.size(); ++i) {
                EXPECT_TRUE(paso(false));
                EXPECT_EQ(caja->text(), textos.at(i));
            }
            delete caja;
        }
    }
}

// Qt's redo runs on past the typing it brings back into the step where a
// paste began, and takes the cursor recorded there: in the telephone 2, 1, a
// pasted 98, two undos, Right and a redo left the cursor past "21", and the
// next 1 was padded with a blank ("21 1", which Grabar then refused).  After
// every undo and redo, by key or menu, the cursor stands inside the text.
TEST_F(CajaFiltradaTest, AfterUndoAndRedoTheCursorStandsInsideTheText)
{
    struct Caso
    {
        const char *nombre;
        std::function<campos::CajaFiltrada *()> crea;
        QString esperado;
    };
    const QList<Caso> casos{
        {"digits",
         [] {
             auto *c = new campos::CajaFiltrada(campos::FiltroDigitos(), false);
             c->FijaLimite(8);
             return c;
         },
         QStringLiteral("211")},
        {"masked",
         [] { return new campos::CajaMascara(QStringLiteral("99999999;_")); },
         QStringLiteral("211_____")},
    };
    for (const Caso &c : casos) {
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (menu ? ", the menu" : ", the keys"));
            campos::CajaFiltrada *caja = Pon(c.crea());
            caja->FijaGuarda(campos::SinGuarda);
            const auto paso = [&](bool atras) {
                if (menu)
                    EXPECT_TRUE(prueba::EligeDelMenu(caja,
                                                     atras ? QStringLiteral("Deshacer")
                                                           : QStringLiteral("Rehacer")));
                else
                    QTest::keyClick(caja, atras ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                EXPECT_LE(caja->cursorPosition(), caja->displayText().size());
                EXPECT_LE(caja->cursorPosition(), caja->text().size());
            };
            QTest::keyClicks(caja, "21");
            QApplication::clipboard()->setText(QStringLiteral("98"));
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            paso(true);
            paso(true);
            QTest::keyClick(caja, Qt::Key_Right);
            paso(false);
            QTest::keyClicks(caja, "1");
            EXPECT_EQ(caja->displayText(), c.esperado);
            delete caja;
        }
    }
}

// A paste into a box the user had emptied (erased by hand, or a selection a
// refused paste took away) ended its undo step by emptying the box as the
// program does, which wiped the history: Ctrl+Z then brought back nothing of
// what was typed before, where a plain text box brings back "12".
TEST_F(CajaFiltradaTest, APasteIntoABoxTheUserEmptiedKeepsWhatTheyTypedBefore)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(QLineEdit *)> vacia;
        QString pegado;
        QStringList alDeshacer; // the text after the paste, then after each Ctrl+Z
    };
    const QList<Caso> casos{
        {"erased by hand, then 98",
         [](QLineEdit *c) {
             QTest::keyClick(c, Qt::Key_Backspace);
             QTest::keyClick(c, Qt::Key_Backspace);
         },
         QStringLiteral("98"),
         {"98", "", "12"}},
        {"all selected, then a text the box refuses",
         [](QLineEdit *c) { QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier); },
         QStringLiteral("ab"),
         {"", "12"}},
    };
    for (const Caso &c : casos)
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (menu ? ", the menu" : ", Shift+Insert"));
            auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
            caja->FijaGuarda(campos::SinGuarda);
            QTest::keyClicks(caja, "12");
            c.vacia(caja);
            QApplication::clipboard()->setText(c.pegado);
            if (menu)
                EXPECT_TRUE(prueba::EligeDelMenu(caja, QStringLiteral("Pegar")));
            else
                QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            QStringList textos{caja->text()};
            for (qsizetype i = 1; i < c.alDeshacer.size(); ++i) {
                QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
                textos << caja->text();
            }
            EXPECT_EQ(textos, c.alDeshacer);
            delete caja;
        }
}

// Qt's redo leaves the selection a deletion took away, outside the text it
// brings back, and the edits after it are recorded at the wrong places: A, B,
// C, D, Shift+Left, Delete, Shift+Left, undo, redo, Delete, Backspace, select
// all and undo left "AA", a NUL and "B" in the spouse's surname, and Grabar
// stored it.  After every undo and redo, by key or menu, the box shows a text
// it showed before, its cursor and selection fit it, and no character stands
// in it that no key typed.

// What a box must keep through any edits: only characters that were typed,
// and after an undo or a redo a text it showed before, with its cursor inside
// the text and a selection within it, the cursor at one of its ends.
struct Vigia
{
    QLineEdit *caja;
    QString teclas;
    QSet<QString> mostrados{caja->displayText()};

    void Comprueba(const std::string &paso, bool deshace)
    {
        SCOPED_TRACE(paso);
        const QString texto = caja->displayText();
        for (const QChar c : texto)
            ASSERT_TRUE(teclas.contains(c))
                << "U+" << QString::number(c.unicode(), 16).toStdString() << " in "
                << texto.toStdString();
        if (deshace)
            ASSERT_TRUE(mostrados.contains(texto)) << texto.toStdString();
        mostrados.insert(texto);
        ASSERT_GE(caja->cursorPosition(), 0);
        ASSERT_LE(caja->cursorPosition(), texto.size());
        if (caja->hasSelectedText()) {
            const int inicio = caja->selectionStart();
            const int fin = caja->selectionEnd();
            ASSERT_GE(inicio, 0);
            ASSERT_LE(fin, texto.size());
            ASSERT_EQ(caja->selectedText(), texto.mid(inicio, fin - inicio));
            ASSERT_TRUE(caja->cursorPosition() == inicio || caja->cursorPosition() == fin);
        }
    }
};

// The box's steps: the keys a user edits with, and undo and redo by key (Y
// or Shift+Z) or by the edit menu.
enum class Paso {
    Letra,
    Izquierda,
    Derecha,
    SelIzquierda,
    SelDerecha,
    Inicio,
    Fin,
    Supr,
    Retroceso,
    Todo,
    Deshacer,
    Rehacer,
    RehacerY,
    MenuDeshacer,
    MenuRehacer
};

bool DaPaso(QLineEdit *caja, Paso p, QChar letra)
{
    switch (p) {
    case Paso::Letra:
        QTest::keyClicks(caja, QString(letra));
        break;
    case Paso::Izquierda:
        QTest::keyClick(caja, Qt::Key_Left);
        break;
    case Paso::Derecha:
        QTest::keyClick(caja, Qt::Key_Right);
        break;
    case Paso::SelIzquierda:
        QTest::keyClick(caja, Qt::Key_Left, Qt::ShiftModifier);
        break;
    case Paso::SelDerecha:
        QTest::keyClick(caja, Qt::Key_Right, Qt::ShiftModifier);
        break;
    case Paso::Inicio:
        QTest::keyClick(caja, Qt::Key_Home);
        break;
    case Paso::Fin:
        QTest::keyClick(caja, Qt::Key_End);
        break;
    case Paso::Supr:
        QTest::keyClick(caja, Qt::Key_Delete);
        break;
    case Paso::Retroceso:
        QTest::keyClick(caja, Qt::Key_Backspace);
        break;
    case Paso::Todo:
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        break;
    case Paso::Deshacer:
        QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
        return true;
    case Paso::Rehacer:
        QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        return true;
    case Paso::RehacerY:
        QTest::keyClick(caja, Qt::Key_Y, Qt::ControlModifier);
        return true;
    case Paso::MenuDeshacer:
        prueba::EligeDelMenu(caja, QStringLiteral("Deshacer"));
        return true;
    case Paso::MenuRehacer:
        prueba::EligeDelMenu(caja, QStringLiteral("Rehacer"));
        return true;
    }
    return false;
}

TEST_F(CajaFiltradaTest, UndoAndRedoLeaveAStateTheBoxShowedAndNothingNoKeyTyped)
{
    struct Caso
    {
        const char *nombre;
        std::function<campos::CajaFiltrada *()> crea;
        QString teclas; // the characters typed, in the order the sequence types them
    };
    const QList<Caso> cajas{
        {"name",
         [] { return new campos::CajaFiltrada(campos::FiltroNombre(true), true); },
         QStringLiteral("ABCD")},
        {"digits",
         [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); },
         QStringLiteral("1234")},
        {"masked",
         [] { return new campos::CajaMascara(QStringLiteral("99/99/9999;_")); },
         QStringLiteral("1234/_")},
    };
    for (const Caso &c : cajas)
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (menu ? ", the menu" : ", the keys"));
            auto *caja = Pon(c.crea());
            caja->FijaGuarda(campos::SinGuarda);
            Vigia vigia{caja, c.teclas};
            const Paso deshacer = menu ? Paso::MenuDeshacer : Paso::Deshacer;
            const Paso rehacer = menu ? Paso::MenuRehacer : Paso::Rehacer;
            const QList<Paso> pasos{Paso::Letra,
                                    Paso::Letra,
                                    Paso::Letra,
                                    Paso::Letra,
                                    Paso::SelIzquierda,
                                    Paso::Supr,
                                    Paso::SelIzquierda,
                                    deshacer,
                                    rehacer,
                                    Paso::Supr,
                                    Paso::Retroceso,
                                    Paso::Todo,
                                    deshacer};
            int letra = 0;
            for (qsizetype i = 0; i < pasos.size(); ++i) {
                const Paso p = pasos.at(i);
                const bool deshace = DaPaso(caja, p, c.teclas.at(letra % 4));
                letra += p == Paso::Letra;
                vigia.Comprueba("step " + std::to_string(i), deshace);
                if (HasFatalFailure())
                    break;
            }
            delete caja;
        }

    // Any mix of the keys, undo and redo, in both kinds of box.
    std::mt19937 azar(64);
    const QList<Paso> todos{Paso::Letra,        Paso::Letra,      Paso::Letra,
                            Paso::Izquierda,    Paso::Derecha,    Paso::SelIzquierda,
                            Paso::SelIzquierda, Paso::SelDerecha, Paso::Inicio,
                            Paso::Fin,          Paso::Supr,       Paso::Retroceso,
                            Paso::Todo,         Paso::Deshacer,   Paso::Deshacer,
                            Paso::Rehacer,      Paso::Rehacer,    Paso::RehacerY,
                            Paso::MenuDeshacer, Paso::MenuRehacer};
    for (const Caso &c : cajas) {
        SCOPED_TRACE(std::string(c.nombre) + ", mixed steps");
        auto *caja = Pon(c.crea());
        caja->FijaGuarda(campos::SinGuarda);
        Vigia vigia{caja, c.teclas};
        for (int i = 0; i < 1500 && !HasFatalFailure(); ++i) {
            const Paso p = todos.at(int(azar() % todos.size()));
            const QChar letra = c.teclas.at(int(azar() % 4));
            vigia.Comprueba("step " + std::to_string(i), DaPaso(caja, p, letra));
        }
        delete caja;
    }
}

// Undo gives back the selection a deletion took, by key and by menu, as a
// plain box does; a box that dropped it passed every check above.
TEST_F(CajaFiltradaTest, UndoGivesBackTheSelectionADeletionTook)
{
    struct Clase
    {
        const char *nombre;
        std::function<QLineEdit *()> crea;
        QList<Paso> deshacer; // (a plain box's menu names its items its own way)
    };
    const QList<Clase> cajas{
        {"plain", [] { return new QLineEdit; }, {Paso::Deshacer}},
        {"digits",
         [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); },
         {Paso::Deshacer, Paso::MenuDeshacer}},
        {"name",
         [] { return new campos::CajaFiltrada(campos::FiltroNombre(true), true); },
         {Paso::Deshacer, Paso::MenuDeshacer}},
    };
    for (const Clase &c : cajas)
        for (const Paso deshacer : c.deshacer) {
            SCOPED_TRACE(std::string(c.nombre)
                         + (deshacer == Paso::Deshacer ? ", Ctrl+Z" : ", menu"));
            QLineEdit *caja = Pon(c.crea());
            if (auto *filtrada = qobject_cast<campos::CajaFiltrada *>(caja))
                filtrada->FijaGuarda(campos::SinGuarda);
            QTest::keyClicks(caja, "1234");
            caja->setSelection(1, 2);
            QTest::keyClick(caja, Qt::Key_Delete);
            ASSERT_EQ(caja->text(), QStringLiteral("14"));
            DaPaso(caja, deshacer, QChar());
            EXPECT_EQ(caja->text(), QStringLiteral("1234"));
            EXPECT_EQ(caja->selectedText(), QStringLiteral("23"));
            EXPECT_EQ(caja->selectionStart(), 1);
            delete caja;
        }
}

// The history starts again wherever the program changes the text (a text it
// sets, a box it empties for a new line) and wherever the window says the
// box's rules changed under it (another document type, another limit): undo
// and redo then bring back nothing typed before.  A box emptied by clear()
// once gave back on Ctrl+Z the receipt just stored.
TEST_F(CajaFiltradaTest, TheProgramsChangesAndNewRulesStartTheHistoryAgain)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroAlfanumerico(false, false), true));
    caja->FijaGuarda(campos::SinGuarda);
    const QList<std::pair<const char *, std::function<void()>>> cambios{
        {"setText", [caja] { caja->setText(QStringLiteral("PROGRAMA")); }},
        {"clear", [caja] { caja->clear(); }},
        {"new rules", [caja] { caja->ReglasCambiadas(); }},
        {"a new limit", [caja] { caja->FijaLimite(caja->Limite() + 4); }},
    };
    for (const auto &[nombre, cambio] : cambios) {
        SCOPED_TRACE(nombre);
        caja->selectAll();
        QTest::keyClicks(caja, "ab");
        caja->setCursorPosition(1);
        QTest::keyClicks(caja, "cd");
        caja->setSelection(1, 2);
        const QString antes = caja->text();
        const int desde = caja->selectionStart();
        cambio();
        const QString delPrograma = caja->text();
        if (QLatin1String(nombre) == QLatin1String("new rules")
            || QLatin1String(nombre) == QLatin1String("a new limit")) {
            // The text, cursor and selection stay as they were.
            EXPECT_EQ(delPrograma, antes);
            EXPECT_EQ(caja->selectionStart(), desde);
            EXPECT_EQ(caja->selectedText(), antes.mid(desde, 2));
        }
        EXPECT_FALSE(caja->isUndoAvailable());
        EXPECT_FALSE(caja->isRedoAvailable());
        for (const Qt::Key tecla : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
            QTest::keyClick(caja, tecla, Qt::ControlModifier);
            EXPECT_EQ(caja->text(), delPrograma);
        }
        EXPECT_FALSE(prueba::EligeDelMenu(caja, QStringLiteral("Deshacer")));
        EXPECT_FALSE(prueba::EligeDelMenu(caja, QStringLiteral("Rehacer")));
    }
    // What the user types after it is undone as typing is.
    caja->clear();
    QTest::keyClicks(caja, "xy");
    QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caja->text(), "");

    // The program empties a box the user had already erased by hand (a new
    // line after a row whose box was left empty): the text does not change,
    // and Ctrl+Z once brought back the user's erased typing.
    QTest::keyClicks(caja, "xy");
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClick(caja, Qt::Key_Backspace);
    ASSERT_EQ(caja->text(), "");
    ASSERT_TRUE(caja->isUndoAvailable());
    caja->clear();
    EXPECT_FALSE(caja->isUndoAvailable());
    QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caja->text(), "");
}

} // namespace

// A key is judged by its whole character.  A character beyond 16 bits (a
// mathematical digit, as a layout or a character picker types it) once went
// to the text box unjudged and stayed in every box, and so did a joiner;
// a filter that read the key's code through 16 bits took U+10030 for "0".
TEST_F(CajaFiltradaTest, AKeyIsJudgedByItsWholeCharacterInEveryKindOfBox)
{
    struct Caso
    {
        const char *nombre;
        std::function<campos::CajaFiltrada *()> crea;
        const char *antes, *despues; // typed around the key
        QString esperado;            // with the key between
    };
    const QString digitoMatematico = QString::fromUcs4(U"\U0001D7D9");
    const QList<Caso> casos{
        {"digits",
         [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); },
         "1",
         "2",
         QStringLiteral("12")},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }, "1", "2", "12"},
        {"name",
         [] { return new campos::CajaFiltrada(campos::FiltroNombre(false), true); },
         "a",
         "b",
         QStringLiteral("AB")},
        {"masked",
         [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); },
         "1",
         "2",
         QStringLiteral("12/__/____")},
        {"no filter, its text kept in the return",
         [] { return new campos::CajaFiltrada; },
         "1",
         "2",
         QStringLiteral("12")},
        {"a folder path",
         [] {
             auto *c = new campos::CajaFiltrada;
             c->enCodigoDeLaDeclaracion = false;
             return c;
         },
         "1",
         "2",
         QStringLiteral("1") + digitoMatematico + QStringLiteral("2")},
    };
    const QStringList teclas{digitoMatematico,
                             QString::fromUcs4(U"\U0001D400"), // a mathematical A
                             QString::fromUcs4(U"\U00010030"), // read through 16 bits, "0"
                             QStringLiteral("\u200d")};        // a joiner
    for (const Caso &c : casos) {
        for (const QString &tecla : teclas) {
            SCOPED_TRACE(std::string(c.nombre) + ", U+"
                         + QString::number(texto::CaracterEn(tecla, 0).codigo, 16).toStdString());
            campos::CajaFiltrada *caja = Pon(c.crea());
            int teclasOidas = 0;
            QObject::connect(caja, &campos::CajaFiltrada::tecleada, [&] { ++teclasOidas; });
            QTest::keyClicks(caja, c.antes);
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, tecla, Qt::NoModifier);
            QTest::keyClicks(caja, c.despues);
            const QString esperado = tecla == digitoMatematico
                                             || !c.esperado.contains(digitoMatematico)
                                         ? c.esperado
                                         : QString(c.esperado).replace(digitoMatematico, tecla);
            EXPECT_EQ(caja->displayText(), esperado);
            // Heard as the key it is, as every key typed.
            EXPECT_EQ(teclasOidas, 3);
            delete caja;
        }
    }
}
