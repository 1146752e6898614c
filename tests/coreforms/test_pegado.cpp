// A paste into a box of the program, of any size: what it leaves is what the
// box's keys would have typed, it is one undo step, and a letter that arrives
// as a letter and a combining accent is the letter a key types.  Each
// character once went in as a whole edit of its own: a paste of 100,000
// characters held the program for up to a minute and a half.
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "tests/coreforms/CajaConMenu.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/Compuestos.h"
#include "tests/support/Pegados.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Pegado = VentanaConOtraCaja<RecordingPresenter>;

// Types key by key, each whole character its own key.
constexpr auto Teclea = &prueba::TecleaCaracteres;

// The kinds of box a user pastes into: none of its own rules but the line
// box's own 32,767 characters (a folder path), a filter (digits, as a page
// number), an amount (with its one point and two decimals), a mask (a date).
struct Clase
{
    const char *nombre;
    std::function<campos::CajaFiltrada *()> crea;
    // How many characters typing can bring at most: beyond them the
    // comparison with typing stops.
    int cabe;
};

QList<Clase> Clases()
{
    return {
        {"no limit",
         [] {
             auto *c = new campos::CajaFiltrada;
             c->enCodigoDeLaDeclaracion = false;
             return c;
         },
         32767},
        {"filtered", [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); }, 32767},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }, 40},
        {"masked", [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); }, 40},
    };
}

// A long text of what a user may have selected: digits with letters, points,
// signs, a tab, a slash, a decomposed accent and wide digits among them.
QString Largo(qsizetype largo)
{
    return prueba::Repite({}, QString::fromUtf8("12a.3-4\t5/N\u0303\uff16789"), largo);
}

TEST_F(Pegado, AnyPasteLeavesWhatTypingWouldAndIsOneUndoStep)
{
    // Texts without a basic Latin character: a letter and a run of marks
    // (composed whole, the run of 1 MiB held the window for minutes), and
    // Hangul letters that compose into syllables.
    const qsizetype mib = qsizetype(1) << 20;
    const QStringList
        textos{QStringLiteral("7.25"),
               QStringLiteral("3\t1/12/2005"),
               Largo(100000),
               Largo(mib),
               prueba::Repite(QStringLiteral("\u00e1"), QStringLiteral("\u0301\u0323"), mib),
               prueba::Repite({}, QStringLiteral("\u1112\u1161\u11ab\u1100\u1173"), mib)};
    for (const Clase &clase : Clases()) {
        campos::CajaFiltrada *caja = Pon(clase.crea());
        campos::CajaFiltrada *teclas = Pon(clase.crea());
        for (campos::CajaFiltrada *c : {caja, teclas})
            c->FijaGuarda(campos::SinGuarda);
        for (const QString &texto : textos) {
            SCOPED_TRACE(std::string(clase.nombre) + ", " + std::to_string(texto.size())
                         + " characters");
            // What the keys leave: the typing before the paste, then as much
            // of the text as the box could take.
            teclas->setFocus();
            teclas->clear();
            teclas->setCursorPosition(0);
            Teclea(teclas, u"1");
            const QString antes = teclas->displayText();
            Teclea(teclas, QStringView(prueba::CompuestoSeguro(texto.left(400))).left(300));
            const QString tecleado = teclas->displayText();

            caja->setFocus();
            caja->clear();
            caja->setCursorPosition(0);
            Teclea(caja, u"1");
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            const QString pegado = caja->displayText();
            // The texts repeat themselves: what typing takes nothing of at its
            // start it takes nothing of at all.
            if (clase.cabe < 300 || tecleado == antes)
                EXPECT_EQ(pegado, tecleado);
            else
                EXPECT_EQ(pegado.left(tecleado.size()), tecleado);
            EXPECT_LE(pegado.size(), clase.cabe);
            if (texto.size() > clase.cabe && tecleado != antes)
                EXPECT_EQ(pegado.size(), clase.cabe == 32767 ? 32767 : tecleado.size());
            if (pegado == antes)
                continue; // no edit, no undo step
            // One undo step takes the whole paste away and nothing typed
            // before it; redo brings it back whole.
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(caja->displayText(), antes);
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(caja->displayText(), pegado);
        }
        delete teclas;
        delete caja;
    }
}

// What is typed after a paste is a step of its own: undoing it leaves the
// paste.
TEST_F(Pegado, TypingAfterAPasteIsUndoneAlone)
{
    for (const Clase &clase : Clases()) {
        SCOPED_TRACE(clase.nombre);
        campos::CajaFiltrada *caja = Pon(clase.crea());
        caja->FijaGuarda(campos::SinGuarda);
        QApplication::clipboard()->setText(QStringLiteral("0102"));
        QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
        const QString pegado = caja->displayText();
        Teclea(caja, u"20");
        EXPECT_NE(caja->displayText(), pegado);
        QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(caja->displayText(), pegado);
        delete caja;
    }
}

// A mask with a key among its fixed characters (a digit) places a whole text
// otherwise than its keys one by one: there the paste is typed.
TEST_F(Pegado, AMaskWithADigitAmongItsFixedCharactersTakesThePasteAsTyped)
{
    auto *caja = Pon(new campos::CajaMascara(QStringLiteral("9\\29;_")));
    auto *teclas = Pon(new campos::CajaMascara(QStringLiteral("9\\29;_")));
    Teclea(teclas, u"12");
    caja->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(caja->displayText(), teclas->displayText());
    EXPECT_EQ(caja->displayText(), "122");
}

// A name given with combining accents (a letter, then its accent) keeps its
// Ñ and Ú: pasted into a name box it came out "NUNEZ".
TEST_F(Pegado, APastedNameKeepsTheLettersItsAccentsMake)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroNombre(true), true));
    caja->FijaGuarda(campos::SinGuarda);
    caja->FijaLimite(20);
    for (const auto &[pegado, nombre] :
         {std::pair{"NU\u0301N\u0303EZ", "NÚÑEZ"}, std::pair{"pen\u0303a", "PEÑA"}}) {
        caja->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(pegado));
        QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(caja->text(), QString::fromUtf8(nombre));
    }
}

// Every item of the edit menu names the key that does it in the box,
// whether or not the platform shows keys in menus (the folder box of the
// import named none where Ctrl+V and Shift+Insert both paste): the paste
// names the paste shortcut where the box takes it, Shift+Insert where a
// filter drops the shortcut and that road is open, and no key where neither
// pastes.
TEST_F(Pegado, TheEditMenuNamesTheKeysOfTheBoxAndNoKeyThatDoesNothing)
{
    const auto tecla = [](QKeySequence::StandardKey k) {
        return QKeySequence::keyBindings(k).value(0).toString(QKeySequence::NativeText);
    };
    const QString ctrlV = tecla(QKeySequence::Paste);
    const QString shiftInsert
        = QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString(QKeySequence::NativeText);
    struct Caso
    {
        const char *nombre;
        bool filtro;
        campos::Guarda guarda;
        QString pegar;
    };
    const QList<Caso> casos{
        {"no filter", false, campos::SinGuarda, ctrlV},
        {"a filter", true, campos::SinGuarda, shiftInsert},
        {"a filter, Shift+Insert closed", true, campos::Via::ShiftInsert, QString()},
    };
    QStyleHints *estilo = QGuiApplication::styleHints();
    const bool mostraba = estilo->showShortcutsInContextMenus();
    for (const bool muestraTeclas : {true, false}) {
        estilo->setShowShortcutsInContextMenus(muestraTeclas);
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (muestraTeclas ? "" : ", keys not shown in menus"));
            auto *caja = Pon(c.filtro ? new CajaConMenu(campos::FiltroDigitos(), false)
                                      : new CajaConMenu);
            caja->FijaGuarda(c.guarda);
            caja->setText(QStringLiteral("12"));
            std::unique_ptr<QMenu> menu(caja->createStandardContextMenu());
            caja->PreparaMenuEdicion(menu.get());
            const QList<QPair<const char *, QString>> esperadas{
                {"Deshacer", tecla(QKeySequence::Undo)},
                {"Rehacer", tecla(QKeySequence::Redo)},
                {"Cortar", tecla(QKeySequence::Cut)},
                {"Copiar", tecla(QKeySequence::Copy)},
                {"Pegar", c.pegar},
                {"Borrar", QString()},
                {"SeleccionarTodo", tecla(QKeySequence::SelectAll)},
            };
            for (const auto &[nombre, esperada] : esperadas) {
                const QAction *a = menu->findChild<QAction *>(QString::fromLatin1(nombre));
                ASSERT_NE(a, nullptr) << nombre;
                EXPECT_EQ(a->text().section(QLatin1Char('\t'), 1), esperada) << nombre;
            }
            menu.reset();
            delete caja;
        }
    }
    estilo->setShowShortcutsInContextMenus(mostraba);
}

} // namespace
