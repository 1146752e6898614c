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
#include "tests/support/ImprimeQString.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Pegado = VentanaConOtraCaja<RecordingPresenter>;

// Types the text key by key, each character its own key press, as a user
// would (what no key types, a tab, left out).
void Teclea(QWidget *caja, QStringView texto)
{
    for (const QChar c : texto)
        if (c.isPrint())
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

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
        {"no limit", [] { return new campos::CajaFiltrada; }, 32767},
        {"filtered", [] { return new campos::CajaFiltrada(campos::FiltroDigitos(), false); }, 32767},
        {"amount", [] { return new campos::CajaMonto(nullptr, false); }, 40},
        {"masked", [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); }, 40},
    };
}

// A long text of what a user may have selected: digits with letters, points,
// signs, a tab, a slash, a decomposed accent and wide digits among them.
QString Largo(qsizetype largo)
{
    const QString trozo = QString::fromUtf8("12a.3-4\t5/N\u0303\uff16789");
    QString t;
    t.reserve(largo);
    while (t.size() < largo)
        t += trozo;
    t.truncate(largo);
    return t;
}

TEST_F(Pegado, AnyPasteLeavesWhatTypingWouldAndIsOneUndoStep)
{
    const QStringList textos{QStringLiteral("7.25"),
                             QStringLiteral("3\t1/12/2005"),
                             Largo(100000),
                             Largo(qsizetype(1) << 20)};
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
            Teclea(teclas,
                   QStringView(texto.left(400).normalized(QString::NormalizationForm_C)).left(300));
            const QString tecleado = teclas->displayText();

            caja->setFocus();
            caja->clear();
            caja->setCursorPosition(0);
            Teclea(caja, u"1");
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            const QString pegado = caja->displayText();
            if (clase.cabe < 300)
                EXPECT_EQ(pegado, tecleado);
            else
                EXPECT_EQ(pegado.left(tecleado.size()), tecleado);
            EXPECT_LE(pegado.size(), clase.cabe);
            if (texto.size() > clase.cabe)
                EXPECT_EQ(pegado.size(), clase.cabe == 32767 ? 32767 : tecleado.size());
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

// The edit menu's paste names the key that pastes: the paste shortcut where
// the box takes it, Shift+Insert where a filter drops the shortcut and that
// road is open, and no key where neither pastes.
TEST_F(Pegado, ThePasteOfTheEditMenuNamesNoKeyThatDoesNothing)
{
    const QString ctrlV = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QString shiftInsert
        = QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString(QKeySequence::NativeText);
    struct Caso
    {
        const char *nombre;
        bool filtro;
        campos::Guarda guarda;
        QString tecla;
    };
    const QList<Caso> casos{
        {"no filter", false, campos::SinGuarda, ctrlV},
        {"a filter", true, campos::SinGuarda, shiftInsert},
        {"a filter, Shift+Insert closed", true, campos::Via::ShiftInsert, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto *caja = Pon(c.filtro ? new CajaConMenu(campos::FiltroDigitos(), false)
                                  : new CajaConMenu);
        caja->FijaGuarda(c.guarda);
        std::unique_ptr<QMenu> menu(caja->createStandardContextMenu());
        caja->PreparaMenuEdicion(menu.get());
        const QAction *pegar = menu->findChild<QAction *>(QStringLiteral("Pegar"));
        ASSERT_NE(pegar, nullptr);
        EXPECT_EQ(pegar->text().section(QLatin1Char('\t'), 1), c.tecla);
        menu.reset();
        delete caja;
    }
}

} // namespace
