// An assistive tool (a screen reader, a dictation tool) reads and writes a
// box through the accessibility interface.  The toolkit's own interface wrote
// whatever it was given, read-only or not, and set the whole text around the
// box's rules: ACCX went into the profession's description, the about
// window's version, the list of inconsistencies, the print-by-pages text, a
// help page and the locked box 501, whose 7777 Grabar stored; the telephone
// took AB%<b> beside its digits and Grabar stored them.  A read-only or
// locked box takes nothing by this road, and an editable one takes what comes
// by it as it takes a paste.
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/forms/CajaMascara.h"
#include "core/forms/FrmConsist.h"
#include "core/forms/frmAcercade.h"
#include "platform/forms/ValorBloqueado.h"
#include "printing/forms/frmImpxPag.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "tests/support/FalloFatal.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <climits>
#include <functional>

namespace {

// The roads an assistive tool writes by, each with the text it writes.
struct Via
{
    const char *nombre;
    std::function<void(QAccessibleInterface *, const QString &)> escribe;
};

QList<Via> Vias()
{
    return {
        {"insertText",
         [](QAccessibleInterface *i, const QString &t) {
             i->editableTextInterface()->insertText(1, t);
         }},
        {"insertText at the end",
         [](QAccessibleInterface *i, const QString &t) {
             i->editableTextInterface()->insertText(i->textInterface()->characterCount(), t);
         }},
        {"replaceText",
         [](QAccessibleInterface *i, const QString &t) {
             i->editableTextInterface()->replaceText(0, 2, t);
         }},
        {"deleteText",
         [](QAccessibleInterface *i, const QString &) {
             i->editableTextInterface()->deleteText(0, 2);
         }},
        {"setText",
         [](QAccessibleInterface *i, const QString &t) { i->setText(QAccessible::Value, t); }},
    };
}

// The interface an assistive tool is given for the box, with its text and
// editable text parts.
QAccessibleInterface *Interfaz(QWidget *caja)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    if (i && i->textInterface() && i->editableTextInterface())
        return i;
    prueba::Falla((caja ? caja->objectName().toStdString() : std::string("no box"))
                  + " has no accessible text that a tool writes into");
    return nullptr;
}

// Each character of the text stands where the interface says, and the
// interface finds it there again.
void LeeSusLugares(QAccessibleInterface *i)
{
    QAccessibleTextInterface *t = i->textInterface();
    for (int k = 0; k < t->characterCount(); ++k) {
        if (t->text(k, k + 1).trimmed().isEmpty())
            continue; // a line's end, a blank
        const QRect r = t->characterRect(k);
        ASSERT_FALSE(r.isEmpty()) << k;
        EXPECT_EQ(t->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), k);
    }
}

TEST_F(Frm0782GrabacionTest, AReadOnlyOrLockedBoxTakesNothingFromAnAssistiveTool)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1); // Grabar
    const QMap<QString, QString> grabadas = FilasDet();
    ASSERT_EQ(grabadas.value("501"), "15000");
    ASSERT_FALSE(f->HayCambios());

    frmAcercade acercade;
    FrmConsist inconsistencias;
    inconsistencias.TxtPreliminar->setPlainText(QStringLiteral("Hallazgos\nSegunda línea"));
    frmImpxPag porPaginas(3, QStringLiteral("00000001.PRN"));
    help::VisorAyuda ayuda;
    ayuda.Pagina()->setHtml(QStringLiteral("<p>Ayuda de la <b>casilla</b></p><p>Otra</p>"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{&acercade, &inconsistencias, &porPaginas, &ayuda})
        w->show();
    const auto linea = [](QLineEdit *c) { return [c] { return c->text(); }; };
    const auto pagina = [](auto *c) { return [c] { return c->toPlainText(); }; };
    CajaValor *casilla501 = f->TxtValor(501);
    ASSERT_TRUE(casilla501->isReadOnly() || !casilla501->isEnabled()); // computed: locked
    struct Caja
    {
        QWidget *caja;
        std::function<QString()> texto;
        QString escrito;
    };
    const QList<Caja> cajas{
        {Control<QLineEdit>(f.get(), "txtProfesion"),
         linea(Control<QLineEdit>(f.get(), "txtProfesion")),
         QStringLiteral("ACCX")},
        {Control<QLineEdit>(&acercade, "txtVersion"),
         linea(Control<QLineEdit>(&acercade, "txtVersion")),
         QStringLiteral("ACCX")},
        {inconsistencias.TxtPreliminar,
         pagina(inconsistencias.TxtPreliminar),
         QStringLiteral("ACCX")},
        {Control<QPlainTextEdit>(&porPaginas, "Text1"),
         pagina(Control<QPlainTextEdit>(&porPaginas, "Text1")),
         QStringLiteral("ACCX")},
        {ayuda.Pagina(), pagina(ayuda.Pagina()), QStringLiteral("ACCX")},
        {casilla501, linea(casilla501), QStringLiteral("7777")},
    };
    for (const Caja &c : cajas) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        QAccessibleInterface *i = Interfaz(c.caja);
        ASSERT_TRUE(i);
        const QString texto = c.texto();
        ASSERT_FALSE(texto.isEmpty());
        // A screen reader reads the box as it stands, and knows it is not
        // for typing into.
        EXPECT_EQ(i->text(QAccessible::Value), texto);
        EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), texto);
        EXPECT_TRUE(i->state().readOnly || i->state().disabled);
        LeeSusLugares(i);
        for (const Via &v : Vias()) {
            SCOPED_TRACE(v.nombre);
            v.escribe(i, c.escrito);
            EXPECT_EQ(c.texto(), texto);
        }
    }
    // Box 501 and the totals after it are stored as the form worked them out.
    EXPECT_EQ(casilla501->text(), QStringLiteral("15,000"));
    EXPECT_FALSE(f->HayCambios());
    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_EQ(FilasDet(), grabadas);
}

// The telephone takes of what an assistive tool writes the digits its keys
// type, within its eight, as a paste over the range the tool names: one undo
// step, heard by the form as the user's edit.  Whether it takes anything is
// judged at each call: locked, or read-only, it takes nothing; freed, it
// takes the digits again.
TEST_F(Frm0782GrabacionTest, TheTelephoneTakesFromAnAssistiveToolOnlyWhatItsKeysType)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1); // Grabar
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    ASSERT_EQ(telefono->text(), QStringLiteral("0123456"));
    ASSERT_FALSE(f->HayCambios());
    QAccessibleInterface *i = Interfaz(telefono);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->text(QAccessible::Value), QStringLiteral("0123456"));
    EXPECT_TRUE(i->state().editable);
    EXPECT_FALSE(i->state().readOnly);

    const QString ajeno = QStringLiteral("AB%<b>1111111");
    const QMap<QString, QString> quedan{
        {"insertText", QStringLiteral("01123456")},
        {"insertText at the end", QStringLiteral("01234561")},
        {"replaceText", QStringLiteral("11123456")},
        {"deleteText", QStringLiteral("23456")},
        {"setText", QStringLiteral("1111111")},
    };
    for (const Via &v : Vias()) {
        SCOPED_TRACE(v.nombre);
        QSignalSpy editada(telefono, &QLineEdit::textEdited);
        QSignalSpy tecleada(telefono, &campos::CajaFiltrada::tecleada);
        v.escribe(i, ajeno);
        EXPECT_EQ(telefono->text(), quedan.value(v.nombre));
        EXPECT_FALSE(editada.isEmpty());
        EXPECT_FALSE(tecleada.isEmpty());
        EXPECT_TRUE(f->HayCambios());
        QTest::keyClick(telefono, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(telefono->text(), QStringLiteral("0123456"));
        EXPECT_FALSE(f->HayCambios());
    }

    for (const bool bloqueado : {true, false}) {
        SCOPED_TRACE(bloqueado ? "locked" : "read-only");
        if (bloqueado)
            bloqueo::Fija(telefono, true);
        else
            telefono->setReadOnly(true);
        for (const Via &v : Vias())
            v.escribe(i, ajeno);
        EXPECT_EQ(telefono->text(), QStringLiteral("0123456"));
        bloqueo::Fija(telefono, false);
        telefono->setReadOnly(false);
    }
    // A text that brings a digit is a paste of it; an empty one erases.
    i->setText(QAccessible::Value, QStringLiteral("5a5"));
    EXPECT_EQ(telefono->text(), QStringLiteral("55"));
    i->setText(QAccessible::Value, QString());
    EXPECT_EQ(telefono->text(), QString());
    i->editableTextInterface()->replaceText(0, 7, ajeno);
    EXPECT_EQ(telefono->text(), QStringLiteral("1111111"));
    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_EQ(FilasDet().value("028"), QStringLiteral("1111111"));
}

// A write of which a box's keys type nothing changes nothing, over a range as
// at a place, whether the user is in the box or not.  Letters written as the
// telephone's text while the user was in the spouse's RUC emptied it, and so
// did letters over a full box 105 while the user was in 106: Salir then asked
// to save, and Grabar would have stored the loss.
TEST_F(Frm0782GrabacionTest, AToolsWriteOfWhichABoxTakesNothingChangesNothing)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    telefono->setText(QStringLiteral("1111111"));
    Escribe(*f, 105, QStringLiteral("999999999999"));
    f->Cmdgeneral_Click(1); // Grabar: a saved return
    ASSERT_FALSE(f->HayCambios());
    CajaValor *monto = f->TxtValor(105);
    const QList<std::pair<const char *, std::function<void(QAccessibleInterface *)>>> escrituras{
        {"setText", [](QAccessibleInterface *i) { i->setText(QAccessible::Value, "abc"); }},
        {"replaceText over the whole",
         [](QAccessibleInterface *i) {
             i->editableTextInterface()->replaceText(0,
                                                     i->textInterface()->characterCount(),
                                                     QStringLiteral("xyz"));
         }},
        {"replaceText over a part",
         [](QAccessibleInterface *i) {
             i->editableTextInterface()->replaceText(1, 3, QStringLiteral("%-"));
         }},
        {"insertText",
         [](QAccessibleInterface *i) { i->editableTextInterface()->insertText(1, "a"); }},
        {"a second line", [](QAccessibleInterface *i) { i->setText(QAccessible::Value, "\n123"); }},
    };
    const struct
    {
        QLineEdit *caja, *foco;
    } cajas[] = {
        {telefono, Control<campos::CajaFiltrada>(f.get(), "txtRucConyugue")},
        {monto, f->TxtValor(106)},
        {telefono, telefono},
        {monto, monto},
    };
    for (const auto &c : cajas) {
        ASSERT_NO_FATAL_FAILURE(Enfoca(*f, c.foco));
        const bool fuera = c.caja != c.foco;
        const QString antes = c.caja->text();
        QAccessibleInterface *i = Interfaz(c.caja);
        ASSERT_TRUE(i);
        for (const auto &[nombre, escribe] : escrituras) {
            SCOPED_TRACE(c.caja->objectName().toStdString() + (fuera ? " from elsewhere, " : ", ")
                         + nombre);
            QSignalSpy cambiada(c.caja, &QLineEdit::textChanged);
            escribe(i);
            EXPECT_EQ(c.caja->text(), antes);
            EXPECT_TRUE(cambiada.isEmpty());
            EXPECT_TRUE(c.foco->hasFocus());
            // (Entering an amount box and leaving it marks the return.)
            if (fuera)
                EXPECT_FALSE(f->HayCambios());
        }
    }
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, f->TxtValor(106)));
    f->Cmdgeneral_Click(1); // Grabar
    const QMap<QString, QString> det = FilasDet();
    EXPECT_EQ(det.value("028"), QStringLiteral("1111111"));
    EXPECT_EQ(det.value("105"), QStringLiteral("999999999999"));
}

// The toolkit's bridge hands an assistive tool's insert over padded out to
// the length the tool gave, which counts bytes: the text, a NUL where it
// ended, then whatever lay in memory.  The telephone and the names took the
// padding's digits and letters, and Grabar stored them.  Each takes the text
// the tool sent, and Grabar stores exactly that.
TEST_F(Frm0782GrabacionTest, AnAssistiveToolsInsertTakesOnlyTheTextItSent)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    CajaValor *apellido = f->TxtValor(814);
    telefono->setText(QStringLiteral("555123"));
    f->Casillas().FijaTexto(814, QStringLiteral("ROJAS"));
    const QChar nul(u'\0');
    struct Caso
    {
        QLineEdit *caja;
        QString enviado; // as the bridge hands it over
        QString queda;
    };
    const QList<Caso> casos{
        {telefono, QStringLiteral("1") + nul + QStringLiteral("45A"), QStringLiteral("1555123")},
        {apellido, QStringLiteral("A") + nul + QStringLiteral("WX"), QStringLiteral("AROJAS")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        QAccessibleInterface *i = Interfaz(c.caja);
        ASSERT_TRUE(i);
        i->editableTextInterface()->insertText(0, c.enviado);
        EXPECT_EQ(c.caja->text(), c.queda);
    }
    EXPECT_TRUE(f->HayCambios());
    f->Cmdgeneral_Click(1); // Grabar
    const QMap<QString, QString> det = FilasDet();
    EXPECT_EQ(det.value("028"), QStringLiteral("1555123"));
    EXPECT_EQ(det.value("814"), QStringLiteral("AROJAS"));
}

// Box 105 types twelve digits while the user is in it: its limit is set as
// the user enters it and changed as the user leaves it.  Nineteen digits an
// assistive tool wrote into it while the focus stood in box 106 all went in,
// and Grabar stored them.  What the tool writes goes in as typed in the box,
// among the same digits, within its twelve, and the box shows the amount as
// it shows one it does not have the focus of.
TEST_F(Frm0782GrabacionTest, AnAmountBoxWrittenWhileAnotherHasTheFocusKeepsItsKeysLimit)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1); // Grabar: a saved return
    ASSERT_FALSE(f->HayCambios());
    CajaValor *caja = f->TxtValor(105);
    CajaValor *otra = f->TxtValor(106);
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, otra));
    QAccessibleInterface *i = Interfaz(caja);
    ASSERT_TRUE(i);
    QAccessibleEditableTextInterface *e = i->editableTextInterface();
    const QString diecinueve = QStringLiteral("1234567890123456789");
    struct Caso
    {
        const char *nombre;
        std::function<void()> escribe;
        QString queda;
    };
    const QList<Caso> casos{
        {"insertText before", [&] { e->insertText(0, diecinueve); }, "123,456,123,456"},
        {"insertText at the end", [&] { e->insertText(7, diecinueve); }, "123,456,123,456"},
        {"insertText after a separator", [&] { e->insertText(4, diecinueve); }, "123,123,456,456"},
        {"replaceText", [&] { e->replaceText(0, 7, diecinueve); }, "123,456,789,012"},
        {"setText", [&] { i->setText(QAccessible::Value, diecinueve); }, "123,456,789,012"},
        {"letters", [&] { e->insertText(0, QStringLiteral("ABC")); }, "123,456"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        f->Casillas().FijaTexto(105, QStringLiteral("123,456"));
        c.escribe();
        EXPECT_EQ(caja->text(), c.queda);
        EXPECT_TRUE(otra->hasFocus());
    }
    i->setText(QAccessible::Value, diecinueve);
    EXPECT_TRUE(f->HayCambios());
    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_EQ(FilasDet().value("105"), QStringLiteral("123456789012"));
}

// A write into a box the user is not in is the user entering the box,
// pasting the text and leaving it, with the focus left where it stands.  The
// spouse's birth date written 3l/12/1999x while the focus stood in box 814
// showed 3_/12/1999, which its keys and Tab empty, and Grabar stored it.  A
// digit written into a full box 105 switched it to its plain form and back,
// and the return counted as changed though nothing went in.  A deduction
// written that way is one the user left: the form remembers it.
TEST_F(Frm0782GrabacionTest, AWriteIntoABoxTheUserIsNotInEndsAsTheUsersLeavingWould)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    auto *fecha = Control<campos::CajaMascara>(f.get(), "MkeFecNac");
    CajaValor *apellido = f->TxtValor(814);
    QAccessibleInterface *i = Interfaz(fecha);
    ASSERT_TRUE(i);
    const struct
    {
        const char *escrito;
        const char *queda;
        const char *grabada; // DET 234; none when null
    } fechas[] = {
        {"3l/12/1999x", "__/__/____", nullptr},
        {"31/02/1990", "__/__/____", nullptr},
        {"03/12/1999", "03/12/1999", "03/12/1999"},
    };
    for (const auto &c : fechas) {
        SCOPED_TRACE(c.escrito);
        // Typed by the user, then left.
        fecha->FijaText(QString());
        ASSERT_NO_FATAL_FAILURE(Enfoca(*f, fecha));
        QTest::keyClicks(fecha, QString::fromLatin1(c.escrito));
        ASSERT_NO_FATAL_FAILURE(Enfoca(*f, apellido));
        EXPECT_EQ(fecha->Text(), QString::fromLatin1(c.queda));
        // Written by the tool while the user is in 814.
        fecha->FijaText(QString());
        i->editableTextInterface()->insertText(0, QString::fromLatin1(c.escrito));
        EXPECT_EQ(fecha->Text(), QString::fromLatin1(c.queda));
        EXPECT_TRUE(apellido->hasFocus());
        f->Cmdgeneral_Click(1); // Grabar
        const QMap<QString, QString> det = FilasDet();
        EXPECT_EQ(det.contains("234"), c.grabada != nullptr);
        if (c.grabada)
            EXPECT_EQ(det.value("234"), QString::fromLatin1(c.grabada));
    }

    // Box 105 full: a digit at either end goes nowhere, and nothing changes.
    CajaValor *monto = f->TxtValor(105);
    CajaValor *otra = f->TxtValor(106);
    Escribe(*f, 105, QStringLiteral("123456789012"));
    f->Cmdgeneral_Click(1); // Grabar
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, otra));
    ASSERT_EQ(monto->text(), QStringLiteral("123,456,789,012"));
    ASSERT_FALSE(f->HayCambios());
    const int limite = monto->Limite();
    QAccessibleEditableTextInterface *e = Interfaz(monto)->editableTextInterface();
    e->insertText(0, QStringLiteral("5"));
    e->insertText(15, QStringLiteral("5"));
    EXPECT_EQ(monto->text(), QStringLiteral("123,456,789,012"));
    EXPECT_EQ(monto->Limite(), limite);
    EXPECT_FALSE(f->HayCambios());
    EXPECT_TRUE(otra->hasFocus());

    // A deduction: shown as left, and remembered as one the user left.
    ASSERT_EQ(f->TxtValor(110)->text(), QStringLiteral("(300)"));
    ASSERT_FALSE(f->DeduccionEditada);
    Interfaz(f->TxtValor(110))->editableTextInterface()->insertText(4, QStringLiteral("1"));
    EXPECT_EQ(f->TxtValor(110)->text(), QStringLiteral("(3,001)"));
    EXPECT_TRUE(f->DeduccionEditada);
    EXPECT_TRUE(otra->hasFocus());
    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_EQ(FilasDet().value("110"), QStringLiteral("-3001"));
}

// A tool names a range of a plain line (a box with no road of its own for
// text) with any integers: before the text stands for its start, past it for
// its end.  The line cut a range from -1 at the text's end, padded an insert
// past the end with blanks, and took an insert before the text or a range
// from the least integer (whose length it worked out past the greatest
// integer) as nothing.
TEST(EscrituraAsistida, APlainLinesRangeOutsideItsTextIsBroughtWithinIt)
{
    using Editable = QAccessibleEditableTextInterface;
    const struct
    {
        const char *caso;
        std::function<void(Editable *)> escribe;
        const char *queda;
    } casos[] = {
        {"deleteText from -1", [](Editable *e) { e->deleteText(-1, 2); }, "LA"},
        {"deleteText over every integer", [](Editable *e) { e->deleteText(INT_MIN, INT_MAX); }, ""},
        {"replaceText from the least integer",
         [](Editable *e) { e->replaceText(INT_MIN, 2, QStringLiteral("X")); },
         "XLA"},
        {"replaceText to the greatest integer",
         [](Editable *e) { e->replaceText(2, INT_MAX, QStringLiteral("X")); },
         "HOX"},
        {"insertText before the text",
         [](Editable *e) { e->insertText(-5, QStringLiteral("X")); },
         "XHOLA"},
        {"insertText past the text",
         [](Editable *e) { e->insertText(99, QStringLiteral("X")); },
         "HOLAX"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QLineEdit caja(QStringLiteral("HOLA"));
        QAccessibleInterface *i = Interfaz(&caja);
        ASSERT_TRUE(i);
        c.escribe(i->editableTextInterface());
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.queda));
    }
    // And a read, alike.
    QLineEdit caja(QStringLiteral("HOLA"));
    QAccessibleInterface *i = Interfaz(&caja);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->textInterface()->text(INT_MIN, 2), QStringLiteral("HO"));
    EXPECT_EQ(i->textInterface()->text(2, INT_MAX), QStringLiteral("LA"));
}

} // namespace
