// What an assistive tool writes into a box of the program through the
// accessibility interface (a screen reader's or a dictation tool's text)
// goes in as a paste of it does: through the box's filter, within its limit
// and the return's code page, one undo step, heard as the user's edit.  The
// toolkit's own interface set the whole text around the box: a digits box
// took letters, a full box grew past its limit, and undo could not take the
// text back.
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/forms/ValorBloqueado.h"
#include "tests/coreforms/VentanaConOtraCaja.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

using Asistente = VentanaConOtraCaja<RecordingPresenter>;

QAccessibleEditableTextInterface *Escritura(QWidget *caja)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    EXPECT_TRUE(i && i->editableTextInterface());
    return i ? i->editableTextInterface() : nullptr;
}

// A range of the box's text an assistive tool writes over (fin -1: the
// text's end); the whole text is its value, written by setText.
struct Via
{
    const char *nombre;
    int inicio, fin;
    bool borra = false, valor = false;
};

TEST_F(Asistente, WhatAnAssistiveToolWritesGoesInAsAPasteOfItWould)
{
    struct Clase
    {
        const char *nombre;
        std::function<campos::CajaFiltrada *()> crea;
        QString texto; // the program's
    };
    const QList<Clase> clases{
        {"digits, eight at most",
         [] {
             auto *c = new campos::CajaFiltrada(campos::FiltroDigitos(), false);
             c->FijaLimite(8);
             return c;
         },
         QStringLiteral("1234")},
        {"a name",
         [] { return new campos::CajaFiltrada(campos::FiltroNombre(true), true); },
         QStringLiteral("PEREZ")},
        {"no filter of its own", [] { return new campos::CajaFiltrada; }, QStringLiteral("abc")},
        {"an amount", [] { return new campos::CajaMonto(nullptr, false); }, QStringLiteral("12")},
        {"a date",
         [] { return new campos::CajaMascara(vb::kMascaraEntradaFecha); },
         QStringLiteral("01/02/2005")},
    };
    // Letters, signs and markup beside digits; a letter and its combining
    // accent, a character outside the return's code page, a second decimal
    // point; a second line; signs alone, of which most boxes take nothing
    // (where the user's paste of them takes the range away, a tool's write
    // of them leaves the box as it is).
    const QStringList textos{QStringLiteral("AB%<b>1111111"),
                             QString::fromUtf8("n\u0303\u03a9\u20ac7.5.5"),
                             QStringLiteral("9x\n8"),
                             QStringLiteral("5a5"),
                             QStringLiteral("%<>")};
    const QList<Via> vias{
        {"insertText", 1, 1},
        {"insertText at the end", -1, -1},
        {"replaceText", 0, 2},
        {"deleteText", 0, 2, true},
        {"setText", 0, -1, false, true},
    };
    for (const Clase &clase : clases) {
        // The user is in the box (last to take the focus).
        campos::CajaFiltrada *gemela = Pon(clase.crea());
        campos::CajaFiltrada *borrada = Pon(clase.crea());
        campos::CajaFiltrada *caja = Pon(clase.crea());
        gemela->FijaGuarda(campos::SinGuarda);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
        ASSERT_TRUE(i && i->textInterface() && i->editableTextInterface());
        for (const QString &texto : textos)
            for (const Via &v : vias) {
                SCOPED_TRACE(std::string(clase.nombre) + ", " + v.nombre + ", "
                             + texto.toStdString());
                caja->setText(clase.texto);
                gemela->setText(clase.texto);
                const QString antes = caja->displayText();
                caja->setCursorPosition(3);
                const int cursor = caja->cursorPosition();
                const int largo = i->textInterface()->characterCount();
                const int desde = v.inicio < 0 ? largo : v.inicio;
                const int hasta = v.fin < 0 ? largo : v.fin;
                // The same range selected in the twin, pasted over (or
                // erased as Delete erases it); and erased in another.
                gemela->setSelection(desde, hasta - desde);
                QApplication::clipboard()->setText(texto);
                QTest::keyClick(gemela,
                                v.borra ? Qt::Key_Delete : Qt::Key_Insert,
                                v.borra ? Qt::NoModifier : Qt::ShiftModifier);
                borrada->setText(clase.texto);
                borrada->setSelection(desde, hasta - desde);
                QTest::keyClick(borrada, Qt::Key_Delete);
                // A paste of which nothing arrives only takes the range
                // away: the tool's write of it leaves the text as it is.
                const bool nada = !v.borra && desde != hasta
                                  && gemela->displayText() == borrada->displayText();

                QSignalSpy editada(caja, &QLineEdit::textEdited);
                QSignalSpy tecleada(caja, &campos::CajaFiltrada::tecleada);
                if (v.valor)
                    i->setText(QAccessible::Value, texto);
                else if (v.borra)
                    i->editableTextInterface()->deleteText(desde, hasta);
                else if (desde == hasta)
                    i->editableTextInterface()->insertText(desde, texto);
                else
                    i->editableTextInterface()->replaceText(desde, hasta, texto);
                EXPECT_EQ(caja->displayText(), nada ? antes : gemela->displayText());
                EXPECT_TRUE(caja->ContenidoValido());
                if (caja->displayText() == antes) {
                    // Nothing arrived: the cursor stays where it stood.
                    EXPECT_EQ(caja->cursorPosition(), cursor);
                    continue;
                }
                EXPECT_FALSE(editada.isEmpty());
                EXPECT_FALSE(tecleada.isEmpty());
                // One undo step takes it back whole.
                QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(caja->displayText(), antes);
            }
        delete gemela;
        delete borrada;
        delete caja;
    }
}

// An assistant box takes no Delete: an assistive tool erases nothing in it,
// nor does a text of which the box takes nothing replace a range.  Whether a
// box takes anything is judged at each call: a box made read-only, locked, or
// in a disabled window after its interface was asked for takes nothing.  A
// text box of the toolkit's that is not the program's takes the text as the
// toolkit's own interface writes it.
TEST_F(Asistente, ABoxThatTakesNoDeleteLosesNothingAndALockedOneTakesNothing)
{
    auto *caja = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    caja->borraConSupr = false;
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    ASSERT_TRUE(i && i->editableTextInterface());
    QAccessibleEditableTextInterface *e = i->editableTextInterface();
    struct Caso
    {
        const char *nombre;
        std::function<void()> escribe;
        QString queda;
    };
    const QList<Caso> casos{
        {"deleteText", [&] { e->deleteText(0, 2); }, QStringLiteral("1234")},
        {"an empty value",
         [&] { i->setText(QAccessible::Value, QString()); },
         QStringLiteral("1234")},
        {"letters over a range",
         [&] { e->replaceText(0, 2, QStringLiteral("ab")); },
         QStringLiteral("1234")},
        {"letters as its value",
         [&] { i->setText(QAccessible::Value, QStringLiteral("x")); },
         QStringLiteral("1234")},
        {"a digit over a range",
         [&] { e->replaceText(0, 2, QStringLiteral("a5")); },
         QStringLiteral("534")},
        {"a digit", [&] { e->insertText(4, QStringLiteral("5")); }, QStringLiteral("12345")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        caja->setText(QStringLiteral("1234"));
        c.escribe();
        EXPECT_EQ(caja->text(), c.queda);
    }

    const QList<std::pair<const char *, std::function<void(bool)>>> cierres{
        {"read-only", [&](bool si) { caja->setReadOnly(si); }},
        {"locked", [&](bool si) { bloqueo::Fija(caja, si); }},
        {"in a disabled window", [&](bool si) { ventana.setEnabled(!si); }},
    };
    for (const auto &[nombre, cierra] : cierres) {
        SCOPED_TRACE(nombre);
        caja->setText(QStringLiteral("1234"));
        cierra(true);
        e->insertText(0, QStringLiteral("5"));
        e->replaceText(0, 2, QStringLiteral("5"));
        i->setText(QAccessible::Value, QStringLiteral("5"));
        EXPECT_EQ(caja->text(), QStringLiteral("1234"));
        cierra(false);
        e->insertText(0, QStringLiteral("5"));
        EXPECT_EQ(caja->text(), QStringLiteral("51234"));
    }

    // The toolkit's own box (not the program's) writes as the toolkit does,
    // and takes nothing while read-only.
    otra->setText(QStringLiteral("12"));
    Escritura(otra)->insertText(1, QStringLiteral("AB%"));
    EXPECT_EQ(otra->text(), QStringLiteral("1AB%2"));
    otra->setReadOnly(true);
    Escritura(otra)->insertText(1, QStringLiteral("x"));
    EXPECT_EQ(otra->text(), QStringLiteral("1AB%2"));
}

} // namespace

namespace {

// The toolkit's bridge hands over an assistive tool's insert padded out to
// the length the tool gave (a count of bytes): the text, a NUL, then memory
// it never set.  Every box took the padding as text (a digits box its digits,
// a name box its letters); each takes the text up to the NUL, whatever road
// the write comes by.
TEST_F(Asistente, AWriteTakesTheTextUpToItsFirstNul)
{
    const QString relleno = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("45A W9");
    struct Caja
    {
        const char *nombre;
        QWidget *caja;
        std::function<void(const QString &)> pon;
        std::function<QString()> texto;
    };
    auto *digitos = Pon(new campos::CajaFiltrada(campos::FiltroDigitos(), false));
    auto *nombre = Pon(new campos::CajaFiltrada(campos::FiltroNombre(true), true));
    auto *plana = Pon(new QPlainTextEdit);
    auto *rica = Pon(new QTextEdit);
    const auto linea = [](QLineEdit *c) {
        return std::pair{std::function<void(const QString &)>(
                             [c](const QString &t) { c->setText(t); }),
                         std::function<QString()>([c] { return c->text(); })};
    };
    const QList<Caja> cajas{
        {"digits", digitos, linea(digitos).first, linea(digitos).second},
        {"a name", nombre, linea(nombre).first, linea(nombre).second},
        {"the toolkit's line", otra, linea(otra).first, linea(otra).second},
        {"a plain page",
         plana,
         [plana](const QString &t) { plana->setPlainText(t); },
         [plana] { return plana->toPlainText(); }},
        {"a page",
         rica,
         [rica](const QString &t) { rica->setPlainText(t); },
         [rica] { return rica->toPlainText(); }},
    };
    const QList<std::pair<const char *, std::function<void(QAccessibleInterface *)>>> vias{
        {"insertText",
         [&](QAccessibleInterface *i) { i->editableTextInterface()->insertText(0, relleno); }},
        {"replaceText",
         [&](QAccessibleInterface *i) { i->editableTextInterface()->replaceText(0, 0, relleno); }},
    };
    for (const Caja &c : cajas)
        for (const auto &[via, escribe] : vias) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + via);
            c.pon(QStringLiteral("555"));
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c.caja);
            ASSERT_TRUE(i && i->editableTextInterface());
            escribe(i);
            EXPECT_EQ(c.texto(), QStringLiteral("1555"));
            i->setText(QAccessible::Value, relleno);
            EXPECT_EQ(c.texto(), QStringLiteral("1"));
        }
}

// An amount box takes what its keys type while the user is in it: plain, as
// many characters as its limit, which it sets as the user enters it.  An
// assistive tool writing into it while the focus stood elsewhere put in as
// many digits as it sent, in whatever form the box showed.  It goes in now as
// typed where the user is, among the same digits, and the box shows the
// amount as it does once left; a write of which nothing arrives leaves the
// box as it was (a digit written into a full box switched it to its plain
// form and back, and its window heard two changes).
TEST_F(Asistente, AnAmountBoxTheUserIsNotInTakesWhatItsKeysTypeThere)
{
    auto *monto = Pon(new campos::CajaMonto(nullptr, false));
    otra->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(monto->Limite(), 13);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(monto);
    ASSERT_TRUE(i && i->editableTextInterface());
    QAccessibleEditableTextInterface *e = i->editableTextInterface();
    struct Caso
    {
        const char *nombre;
        QString monto; // stored, shown in its display form
        std::function<void()> escribe;
        QString queda;
    };
    const QString muchos = QStringLiteral("12345678901234567890");
    const QList<Caso> casos{
        {"before the amount", "1234.5", [&] { e->insertText(0, "9"); }, "91,234.50"},
        {"after a separator", "1234.5", [&] { e->insertText(2, "7"); }, "17,234.50"},
        {"at the end of the decimals", "1234.5", [&] { e->insertText(8, "9"); }, "1234.509"},
        {"over the separator", "1234.5", [&] { e->replaceText(1, 2, "6"); }, "16,234.50"},
        {"over the whole", "1234.5", [&] { e->replaceText(0, 8, "77"); }, "77.00"},
        {"as its value", "1234.5", [&] { i->setText(QAccessible::Value, "88"); }, "88.00"},
        {"into an empty box", "", [&] { e->insertText(0, "5"); }, "5.00"},
        {"more than its limit", "", [&] { e->insertText(0, muchos); }, "1234567890123"},
        {"more than its limit, as its value",
         "1234.5",
         [&] { i->setText(QAccessible::Value, muchos); },
         "1234567890123"},
        {"more than its limit, beside the amount",
         "1234.5",
         [&] { e->insertText(0, muchos); },
         "1,234,561,234.50"},
        {"letters", "1234.5", [&] { e->insertText(0, "AB"); }, "1,234.50"},
        {"into a full box", "1234567890.12", [&] { e->insertText(0, "9"); }, "1,234,567,890.12"},
        {"an erasure", "1234.5", [&] { e->deleteText(0, 2); }, "234.50"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        monto->Muestra(c.monto);
        monto->setCursorPosition(1);
        const QString antes = monto->text();
        QSignalSpy cambios(monto, &QLineEdit::textChanged);
        c.escribe();
        EXPECT_EQ(monto->text(), c.queda);
        EXPECT_TRUE(otra->hasFocus());
        EXPECT_EQ(monto->Limite(), 13);
        // Nothing arrived: the box was not touched, not even for a while.
        if (monto->text() == antes) {
            EXPECT_EQ(monto->cursorPosition(), 1);
            EXPECT_TRUE(cambios.isEmpty());
        }
    }
}

} // namespace
