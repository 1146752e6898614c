// The roads by which text gets into a box, on a real X server: the middle
// button pastes the X selection (the text last selected anywhere), which the
// offscreen platform does not have.  Whatever the road, what it leaves in a
// box is what the box's keys could type; and the keys of the edit menu's
// items do what the items do.
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/FilaDocumento.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/Pegados.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

using CaminosX11 = VentanaConOtraCaja<RecordingPresenter>;

// Every kind of text box a user can edit: the filtered box (digits; letters
// upper-cased within a limit), a box without a filter with a limit and a case
// rule, the amount box, the masked box and the document-type row's number.
struct Tipo
{
    const char *nombre;
    std::function<campos::CajaFiltrada *(QWidget *)> crea;
};

QList<Tipo> Tipos()
{
    return {
        {"digits",
         [](QWidget *) { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); }},
        {"letters, upper case, 6 at most",
         [](QWidget *) {
             auto *c = new campos::CajaFiltrada(campos::FiltroAlfanumerico(true, false), true);
             c->FijaLimite(6);
             return c;
         }},
        {"no filter, upper case, 8 at most",
         [](QWidget *) {
             auto *c = new campos::CajaFiltrada;
             c->mayusculas = true;
             c->FijaLimite(8);
             return c;
         }},
        {"name, upper case, 20 at most",
         [](QWidget *) {
             auto *c = new campos::CajaFiltrada(campos::FiltroNombre(true), true);
             c->FijaLimite(20);
             return c;
         }},
        {"amount", [](QWidget *) { return new campos::CajaMonto(nullptr, false); }},
        {"date", [](QWidget *) { return new campos::CajaMascara(vb::kMascaraEntradaFecha); }},
        {"document number",
         [](QWidget *padre) {
             auto *fila = new campos::FilaDocumento({QStringLiteral("tipo"),
                                                     QStringLiteral("nombre"),
                                                     QStringLiteral("numero")},
                                                    documentos::ReglaNumero::AlfanumericoSiTipoCero,
                                                    padre);
             fila->tipo->hide();
             fila->nombre->hide();
             return fila->numero;
         }},
    };
}

// Types `texto` into the box key by key, as a user would: each whole
// character its own key press (the ones no key types, a tab or a line end,
// left out).
constexpr auto Teclea = &prueba::TecleaCaracteres;

TEST_F(CaminosX11, WhatEveryRoadInLeavesIsWhatTheKeysCouldType)
{
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
    // What a user may have selected or copied anywhere: letters, signs and
    // parentheses around digits, a tab, a second line, full-width digits,
    // control characters, too many digits or decimals, dates written
    // otherwise, letters with their accents apart (typed as the letters
    // they make: a paste takes a text in its composed form), characters
    // beyond 16 bits and a joiner.
    const QStringList textos{QStringLiteral("12a.3-4\t5\r\n67"),
                             QStringLiteral("-5"),
                             QStringLiteral("(5)"),
                             QStringLiteral("abc"),
                             QString::fromUtf8("\uff11\uff12\uff13"),
                             QStringLiteral("\x01\x7f"
                                            "9\x1b"),
                             QStringLiteral("1.234"),
                             QStringLiteral("1.2.3"),
                             QStringLiteral("12.3456"),
                             QString(40, QLatin1Char('9')),
                             QStringLiteral("12//05"),
                             QStringLiteral("1/5/2005"),
                             QStringLiteral("01/03/2005"),
                             QString::fromUtf8("nu\u0301n\u0303ez 9"),
                             QString::fromUcs4(U"1\U0001D7D92\u200d3\U00010030")};
    using prueba::Camino;
    for (const Tipo &tipo : Tipos()) {
        campos::CajaFiltrada *caja = Pon(tipo.crea(&ventana));
        campos::CajaFiltrada *teclas = Pon(tipo.crea(&ventana));
        caja->FijaGuarda(campos::SinGuarda);
        bool marcada = false;
        campos::AvisaCambios(caja, campos::Cambio::Edicion, [&] { marcada = true; });
        for (const QString &texto : textos) {
            teclas->setFocus();
            teclas->clear();
            teclas->setCursorPosition(0);
            Teclea(teclas,
                   texto.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0)
                       .normalized(QString::NormalizationForm_C));
            // Read while the box has the focus: leaving reformats an amount.
            const QString tecleado = teclas->text();
            for (Camino camino : {Camino::CtrlV,
                                  Camino::ShiftInsert,
                                  Camino::TeclaMenu,
                                  Camino::BotonDerecho,
                                  Camino::BotonCentral}) {
                SCOPED_TRACE(std::string(tipo.nombre) + ", road " + std::to_string(int(camino))
                             + ", " + texto.toStdString());
                marcada = false;
                const prueba::Efecto efecto = prueba::Pega(caja, camino, texto);
                // The paste shortcut is a key a filter drops.
                const bool cerrado = camino == Camino::CtrlV && caja->ConFiltro();
                EXPECT_EQ(caja->text(), cerrado ? QString() : tecleado);
                if (cerrado)
                    EXPECT_EQ(efecto, prueba::Efecto::Nada);
                EXPECT_EQ(marcada, efecto == prueba::Efecto::Pega);
            }
        }
        delete teclas;
        delete caja;
    }
}

// Where a box's guard closes Shift+Insert the middle button pastes nothing,
// and it leaves the user's selection as it was; a read-only box takes
// nothing.  The paste guard of the declaration form's boxes closes it.
TEST_F(CaminosX11, TheMiddleButtonPastesNothingWhereShiftInsertIsClosedAndKeepsTheSelection)
{
    struct Caso
    {
        const char *nombre;
        campos::Guarda guarda;
        bool soloLectura;
    };
    const Caso casos[] = {
        {"detail windows' guard", campos::GuardaDetalle, false},
        {"the declaration form's guard", campos::GuardaCompleta, false},
        {"Shift+Insert alone", campos::Via::ShiftInsert, false},
        {"read-only, no guard", campos::SinGuarda, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
        caja->FijaGuarda(c.guarda);
        caja->setReadOnly(c.soloLectura);
        EXPECT_EQ(prueba::Pega(caja, prueba::Camino::BotonCentral, QStringLiteral("123")),
                  prueba::Efecto::Nada);
        EXPECT_EQ(caja->text(), "");
        delete caja;
    }
    // Where the road is open the selection stays too.
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    caja->FijaGuarda(campos::Via::BotonDerecho);
    EXPECT_EQ(prueba::Pega(caja, prueba::Camino::BotonCentral, QStringLiteral("1a2")),
              prueba::Efecto::Pega);
    EXPECT_EQ(caja->text(), "12");
    EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), "1a2");
}

// In a masked box the middle button pastes where a click puts the cursor: at
// the first free place, however far to the right it lands, so that a whole
// date pasted lands whole (it went in at the click point, and the places
// before it stayed free).
TEST_F(CaminosX11, InAMaskedBoxTheMiddleButtonPastesAtTheFirstFreePlace)
{
    auto *caja = Pon(new campos::CajaMascara(vb::kMascaraEntradaFecha));
    QApplication::clipboard()->setText(QStringLiteral("01032005"), QClipboard::Selection);
    for (const auto &[tecleado, pegado] :
         {std::pair{"", "01/03/2005"}, std::pair{"12", "12/01/0320"}}) {
        SCOPED_TRACE(tecleado);
        caja->setFocus();
        caja->clear();
        caja->setCursorPosition(0);
        Teclea(caja, QString::fromLatin1(tecleado));
        QTest::mouseClick(caja, Qt::MiddleButton, {}, QPoint(caja->width() - 4, caja->height() / 2));
        EXPECT_EQ(caja->displayText(), pegado);
    }
}

// The keys of the edit menu's items do in every kind of filtered box what
// the items do, and are heard as the items are: two twin boxes, one driven by
// the key, one by the menu, end with the same text, selection and clipboard,
// and the same marks.  Ctrl+Y is redo as Ctrl+Shift+Z is (the menu shows
// the one, a Windows user reaches for the other).  A box that takes no Delete
// takes no cut either, by key or by menu.
TEST_F(CaminosX11, TheEditKeysDoWhatTheMenusItemsDo)
{
    struct Tecla
    {
        const char *nombre;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char *accion;
        // Before the key: the undo history the key works on, the selection.
        bool deshecho, seleccion;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Tecla teclas[] = {
        {"Ctrl+Z", Qt::Key_Z, ctrl, "Deshacer", false, false},
        {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | Qt::ShiftModifier, "Rehacer", true, false},
        {"Ctrl+Y", Qt::Key_Y, ctrl, "Rehacer", true, false},
        {"Ctrl+X", Qt::Key_X, ctrl, "Cortar", false, true},
        {"Ctrl+C", Qt::Key_C, ctrl, "Copiar", false, true},
        {"Ctrl+A", Qt::Key_A, ctrl, "SeleccionarTodo", false, false},
    };
    QList<Tipo> tipos = Tipos();
    tipos << Tipo{"digits, no Delete", [](QWidget *) {
                      auto *c = new campos::CajaFiltrada(campos::FiltroDigitos(), false);
                      c->borraConSupr = false;
                      return c;
                  }};
    for (const Tipo &tipo : tipos) {
        campos::CajaFiltrada *porTecla = Pon(tipo.crea(&ventana));
        campos::CajaFiltrada *porMenu = Pon(tipo.crea(&ventana));
        QHash<QObject *, bool> marcada;
        for (campos::CajaFiltrada *c : {porTecla, porMenu}) {
            c->FijaGuarda(campos::SinGuarda);
            campos::AvisaCambios(c, campos::Cambio::Tecla, [&marcada, c] { marcada[c] = true; });
        }
        // What a box shows: its text, its selection and the clipboard, read
        // while it has the focus (leaving reformats an amount and takes the
        // selection away).
        using Estado = std::tuple<QString, QString, QString>;
        const auto estado = [](campos::CajaFiltrada *c) {
            return Estado{c->text(), c->selectedText(), QApplication::clipboard()->text()};
        };
        for (const Tecla &t : teclas) {
            SCOPED_TRACE(std::string(tipo.nombre) + ", " + t.nombre);
            QHash<QObject *, Estado> antes, despues;
            for (campos::CajaFiltrada *c : {porTecla, porMenu}) {
                QApplication::clipboard()->setText(QStringLiteral("x"));
                c->setFocus();
                c->clear();
                c->setCursorPosition(0);
                Teclea(c, QStringLiteral("1234"));
                if (t.deshecho)
                    c->undo();
                if (t.seleccion)
                    c->setSelection(1, 2);
                else
                    c->deselect();
                marcada[c] = false;
                antes[c] = estado(c);
                if (c == porTecla)
                    QTest::keyClick(c, t.tecla, t.modificadores);
                else
                    prueba::EligeDelMenu(c, QLatin1String(t.accion));
                despues[c] = estado(c);
            }
            EXPECT_EQ(despues[porTecla], despues[porMenu]);
            EXPECT_EQ(marcada[porTecla], marcada[porMenu]);
            // The key did something wherever the menu offers the item.
            const bool ofrecido = porTecla->borraConSupr
                                  || QLatin1String(t.accion) != QLatin1String("Cortar");
            EXPECT_EQ(despues[porTecla] != antes[porTecla], ofrecido);
        }
        delete porMenu;
        delete porTecla;
    }
}

} // namespace
