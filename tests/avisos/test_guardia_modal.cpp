// What an assistive tool's calls do, as another process on the bus sends
// them.  Behind a modal window nothing acts, whatever the call (every member
// of the bridge's interfaces that acts, a member no one has heard of): the
// tool is told so and nothing changes; on the modal window, on its list's
// dropdown and on a message over it, and once it has closed, they act.  A
// call whose arguments are not its member's (none, too few, of another type)
// is answered with an error, and the program answers the next call; so is a
// call that fits its member and names what is not there.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"

#include "core/forms/CajaFiltrada.h"
#include "core/forms/Grilla.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDBusVariant>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Hecho;
using prueba::Herramienta;

namespace {

// Wraps a value in QDBusVariant so it travels as a D-Bus variant, the form the third argument of
// org.freedesktop.DBus.Properties.Set takes; `valor` and the malformed "set" calls below use it.
QVariant Variante(const QVariant &v)
{
    return QVariant::fromValue(QDBusVariant(v));
}

// A window with one control of each kind a tool acts on.
struct Controles
{
    // The box starts as "100", the list at index 0 of three items and the bar at 0 in 0 to 10, so
    // any act shows as a change in Estado. The clicked lambda captures `this`, so a Controles must
    // stay where it was built; both uses keep it as a member or a local.
    explicit Controles(QWidget *ventana)
    {
        auto *capa = new QVBoxLayout(ventana);
        boton = new QPushButton(QStringLiteral("Grabar"), ventana);
        caja = new campos::CajaFiltrada(ventana);
        caja->setText(QStringLiteral("100"));
        lista = new QComboBox(ventana);
        lista->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
        barra = new QScrollBar(Qt::Horizontal, ventana);
        barra->setRange(0, 10);
        // The casts give the initializer list a single element type, QWidget *.
        for (QWidget *w : {static_cast<QWidget *>(boton),
                           static_cast<QWidget *>(caja),
                           static_cast<QWidget *>(lista),
                           static_cast<QWidget *>(barra)})
            capa->addWidget(w);
        QObject::connect(boton, &QPushButton::clicked, [this] { ++presionado; });
    }

    // Everything a tool's act could change, as text.
    QString Estado() const
    {
        // One string holds every effect, so a single EXPECT_EQ of before and after catches any
        // act. Window place and size catch SetExtents, SetPosition and SetSize, and focus is the
        // class name of the focus widget or "none". The clipboard is left out and checked on its
        // own.
        return QStringLiteral("pressed %1, text %2, cursor %3, selected '%4', item %5, bar %6, "
                              "focus %7, place %8,%9 %10x%11")
            .arg(presionado)
            .arg(caja->text())
            .arg(caja->cursorPosition())
            .arg(caja->selectedText())
            .arg(lista->currentIndex())
            .arg(barra->value())
            .arg(caja->window()->focusWidget()
                     ? caja->window()->focusWidget()->metaObject()->className()
                     : "none")
            .arg(caja->window()->x())
            .arg(caja->window()->y())
            .arg(caja->window()->width())
            .arg(caja->window()->height());
    }

    QPushButton *boton;
    campos::CajaFiltrada *caja;
    QComboBox *lista;
    QScrollBar *barra;
    // Counts clicks of `boton`; a tool's press on it shows here only after the event loop has run.
    int presionado = 0;
};

// A call that acts, on one of the controls.
struct Acto
{
    // Used by SCOPED_TRACE and as the key Busca matches, so names in Actos must be unique.
    const char *nombre;
    // Picks the control from whichever Controles is passed, so one Acto works on `detras` and on
    // `dentro` alike.
    std::function<QObject *(const Controles &)> objeto;
    QString interfaz, miembro;
    QVariantList argumentos;
};

// Each act has a visible effect on the starting controls: "insert" with {0, "9", 1} turns "100"
// into "9100", and "list's value" with 2.0 selects index 2, "tres". "cut", "copy" and "paste" also
// touch the clipboard. The two unheard-of entries name no real member or interface, yet must be
// refused behind a modal window like the rest.
QList<Acto> Actos()
{
    const auto boton = [](const Controles &c) -> QObject * { return c.boton; };
    const auto caja = [](const Controles &c) -> QObject * { return c.caja; };
    const auto lista = [](const Controles &c) -> QObject * { return c.lista; };
    const auto barra = [](const Controles &c) -> QObject * { return c.barra; };
    const QString propiedades = QStringLiteral("org.freedesktop.DBus.Properties");
    // Interface, property name and variant: Set on Value's CurrentValue to 2.0, equal in effect to
    // SetCurrentValue(2.0).
    const QVariantList valor{Atspi("Value"), QStringLiteral("CurrentValue"), Variante(2.0)};
    return {
        {"press", boton, Atspi("Action"), "DoAction", {0}},
        {"list's action", lista, Atspi("Action"), "DoAction", {0}},
        {"insert", caja, Atspi("EditableText"), "InsertText", {0, QStringLiteral("9"), 1}},
        {"set text", caja, Atspi("EditableText"), "SetTextContents", {QStringLiteral("7")}},
        {"delete", caja, Atspi("EditableText"), "DeleteText", {0, 1}},
        {"cut", caja, Atspi("EditableText"), "CutText", {0, 2}},
        {"paste", caja, Atspi("EditableText"), "PasteText", {0}},
        {"copy", caja, Atspi("EditableText"), "CopyText", {0, 3}},
        {"caret", caja, Atspi("Text"), "SetCaretOffset", {1}},
        {"selection", caja, Atspi("Text"), "SetSelection", {0, 0, 2}},
        {"selection added", caja, Atspi("Text"), "AddSelection", {0, 2}},
        {"selection removed", caja, Atspi("Text"), "RemoveSelection", {0}},
        {"focus", caja, Atspi("Component"), "GrabFocus", {}},
        {"extents", caja, Atspi("Component"), "SetExtents", {0, 0, 40, 40, 0u}},
        {"position", caja, Atspi("Component"), "SetPosition", {0, 0, 0u}},
        {"size", caja, Atspi("Component"), "SetSize", {40, 40}},
        {"list's value", lista, Atspi("Value"), "SetCurrentValue", {2.0}},
        {"list's value property", lista, propiedades, "Set", valor},
        {"bar's value", barra, Atspi("Value"), "SetCurrentValue", {2.0}},
        {"bar's value property", barra, propiedades, "Set", valor},
        {"bar's action", barra, Atspi("Action"), "DoAction", {0}},
        {"unheard-of member", boton, Atspi("Action"), "DoItAll", {0}},
        {"unheard-of interface", boton, QStringLiteral("org.example.Acts"), "Act", {}},
    };
}

// Linear search by name in a freshly built list; the match is copied out, so it outlives the list.
// On a miss the returned Acto has an empty `objeto`, and calling it throws std::bad_function_call.
Acto Busca(const char *nombre)
{
    const QList<Acto> actos = Actos();
    const auto a = std::find_if(actos.cbegin(), actos.cend(), [&](const Acto &a) {
        return qstrcmp(a.nombre, nombre) == 0;
    });
    return a != actos.cend() ? *a : Acto{nombre, {}, {}, {}, {}};
}

class GuardiaModal : public ::testing::Test
{
protected:
    // ConLector must hold before anything else. The tool is created only after the window is
    // exposed and the wait has passed.
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QTest::qWait(100); // the guard takes its place in front of the bridge
        tool = std::make_unique<Herramienta>();
        ASSERT_TRUE(tool->Conectada());
    }

    // Sends the act's interface, member and arguments to the object the caller chose, not
    // necessarily `a.objeto`.
    QDBusMessage Llama(QObject *o, const Acto &a)
    {
        return tool->Llama(o, a.interfaz, a.miembro, a.argumentos);
    }

    // Declared before `detras` so it exists when the controls are parented to it. Members are
    // destroyed in reverse: the tool first, then the controls' holder, then the window, which
    // deletes its child widgets.
    QWidget ventana;
    Controles detras{&ventana};
    std::unique_ptr<Herramienta> tool;
};

TEST_F(GuardiaModal, NothingBehindAModalWindowActsAndEverythingOnItOrOverItDoes)
{
    // Any cut, copy or paste behind the modal window would replace this "5" ("copy" would leave
    // "100"), which the check in the loop would see.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    // Parented to `ventana`, so `ventana` and its controls are the ones behind it once exec()
    // makes it modal.
    QDialog modal(&ventana);
    Controles dentro(&modal);
    prueba::EnElBucle(&modal, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        // Every act, the unheard-of ones included, is sent to the controls behind. Each must be
        // refused and leave the state, the clipboard and the active modal widget as they were.
        for (const Acto &a : Actos()) {
            SCOPED_TRACE(a.nombre);
            const QString antes = detras.Estado();
            const QDBusMessage r = Llama(a.objeto(detras), a);
            QTest::qWait(50); // a tool's press clicks after a moment
            EXPECT_FALSE(Hecho(r)) << r.errorMessage().toStdString();
            EXPECT_EQ(detras.Estado(), antes);
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5"));
            EXPECT_EQ(QApplication::activeModalWidget(), &modal);
        }
        // What only reads goes on.
        EXPECT_EQ(tool->Llama(detras.caja, Atspi("Text"), QStringLiteral("GetText"), {0, -1})
                      .arguments()
                      .value(0)
                      .toString(),
                  QStringLiteral("100"));

        // The modal window's own controls act: each call changes what it
        // names.
        const QList<std::pair<const char *, std::function<bool()>>> hechos = {
            {"press", [&] { return dentro.presionado == 1; }},
            {"insert", [&] { return dentro.caja->text() == QStringLiteral("9100"); }},
            {"list's value", [&] { return dentro.lista->currentIndex() == 2; }},
            {"bar's value property", [&] { return dentro.barra->value() == 2; }},
            {"focus", [&] { return modal.focusWidget() == dentro.caja; }},
        };
        for (const auto &[nombre, hecho] : hechos) {
            SCOPED_TRACE(nombre);
            const Acto a = Busca(nombre);
            EXPECT_TRUE(Hecho(Llama(a.objeto(dentro), a)));
            EXPECT_TRUE(QTest::qWaitFor(hecho, 1000));
        }
        // The property set above already left the bar at 2. Resetting to 0 makes the
        // SetCurrentValue call's effect visible as 0 to 2.
        dentro.barra->setValue(0);
        EXPECT_TRUE(Hecho(Llama(dentro.barra, Busca("bar's value")))); // its value by the member
        EXPECT_EQ(dentro.barra->value(), 2);

        // The dropdown of the modal window's list: a tool chooses in it.
        dentro.lista->showPopup();
        // The popup's view is a separate window, so it is waited on by its own window before the
        // tool acts on it.
        QAbstractItemView *desplegada = dentro.lista->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desplegada->window()));
        EXPECT_TRUE(
            Hecho(tool->Llama(desplegada, Atspi("Table"), QStringLiteral("AddRowSelection"), {1})));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return desplegada->selectionModel()->isRowSelected(1, desplegada->rootIndex());
        }));
        // Closed before the question below opens.
        dentro.lista->hidePopup();

        // A message over the modal window: its button answers it; the modal
        // window under it acts no more.
        prueba::EnElBucle(&modal, [&] {
            auto *mensaje = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(mensaje, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(mensaje));
            EXPECT_FALSE(tool->Presiona(dentro.boton));
            QTest::qWait(100);
            // Still 1 from the earlier "press": the refused press on the dialog under the message
            // left it unchanged.
            EXPECT_EQ(dentro.presionado, 1);
            EXPECT_TRUE(tool->Presiona(mensaje->button(QMessageBox::No)));
        });
        EXPECT_EQ(QMessageBox::question(&modal, QStringLiteral("Pregunta"), QStringLiteral("¿Sí?")),
                  QMessageBox::No);
        // Ends modal.exec() below, so the checks that follow see the window with no modal window
        // over it.
        modal.accept();
    });
    modal.exec();
    // Gives any delayed press on the controls behind the chance to land before the counts are
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(detras.presionado, 0);
    EXPECT_EQ(detras.caja->text(), QStringLiteral("100"));
    EXPECT_EQ(detras.lista->currentIndex(), 0);

    // Once the modal window has closed, the same calls act.
    EXPECT_TRUE(tool->Presiona(detras.boton));
    EXPECT_TRUE(Hecho(Llama(detras.lista, Busca("list's value"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return detras.presionado == 1; }, 1000));
    EXPECT_EQ(detras.lista->currentIndex(), 2);
}

// No modal window here: every refusal must come from arguments that do not fit, not from the
// guard.
TEST_F(GuardiaModal, ACallWhoseArgumentsAreNotItsMembersIsAnsweredWithAnErrorAndTheProgramGoesOn)
{
    const QString propiedades = QStringLiteral("org.freedesktop.DBus.Properties");
    struct Llamada
    {
        const char *nombre;
        QString interfaz, miembro;
        QVariantList argumentos;
    };
    // Each entry breaks its member's signature. Examples: "a point with too little" gives two of
    // GetAccessibleAtPoint's three arguments, and "a value as the property's set" sends Set's
    // three arguments to SetCurrentValue.
    const QList<Llamada> llamadas = {
        {"a value with nothing", Atspi("Value"), "SetCurrentValue", {}},
        {"a value as text", Atspi("Value"), "SetCurrentValue", {QStringLiteral("2")}},
        {"a value as the property's set",
         Atspi("Value"),
         "SetCurrentValue",
         {Atspi("Value"), QStringLiteral("CurrentValue"), Variante(2.0)}},
        {"an action with nothing", Atspi("Action"), "DoAction", {}},
        {"an action named", Atspi("Action"), "DoAction", {QStringLiteral("Press")}},
        {"extents with nothing", Atspi("Component"), "GetExtents", {}},
        {"a point with too little", Atspi("Component"), "GetAccessibleAtPoint", {1, 1}},
        {"a child with nothing", Atspi("Accessible"), "GetChildAtIndex", {}},
        {"text with one end", Atspi("Text"), "GetText", {0}},
        {"an insert with no length", Atspi("EditableText"), "InsertText", {0, QStringLiteral("9")}},
        {"a property with no name", propiedades, "Get", {Atspi("Value")}},
        {"every property", propiedades, "GetAll", {Atspi("Accessible")}},
        {"a set with no value", propiedades, "Set", {Atspi("Value"), QStringLiteral("CurrentValue")}},
        {"a set of text",
         propiedades,
         "Set",
         {Atspi("Value"), QStringLiteral("CurrentValue"), Variante(QStringLiteral("2"))}},
        {"a set of a name",
         propiedades,
         "Set",
         {Atspi("Accessible"), QStringLiteral("Name"), Variante(QStringLiteral("x"))}},
    };
    // Fifteen calls on each of four controls, sixty in all, each followed by a GetRole that must
    // get a normal reply.
    const QList<std::pair<const char *, QObject *>> objetos = {
        {"list", detras.lista},
        {"scroll bar", detras.barra},
        {"box", detras.caja},
        {"button", detras.boton},
    };
    // Taken once before all sixty calls and compared once after them, so no malformed call may
    // have any effect.
    const QString antes = detras.Estado();
    for (const auto &[cual, objeto] : objetos) {
        for (const Llamada &l : llamadas) {
            SCOPED_TRACE(std::string(cual) + ": " + l.nombre);
            const QDBusMessage r = tool->Llama(objeto, l.interfaz, l.miembro, l.argumentos);
            EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
            EXPECT_NE(r.errorName(), QStringLiteral("prueba.SinRespuesta"));
            // The program answers the next call.
            EXPECT_EQ(tool->Llama(objeto, Atspi("Accessible"), QStringLiteral("GetRole"), {}).type(),
                      QDBusMessage::ReplyMessage);
        }
    }
    QTest::qWait(50);
    EXPECT_EQ(detras.Estado(), antes);

    // A value set by the member, with the argument it takes, chooses.
    for (QObject *o : {static_cast<QObject *>(detras.lista), static_cast<QObject *>(detras.barra)}) {
        const QDBusMessage r
            = tool->Llama(o, Atspi("Value"), QStringLiteral("SetCurrentValue"), {2.0});
        EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    }
    EXPECT_EQ(detras.lista->currentIndex(), 2);
    EXPECT_EQ(detras.barra->value(), 2);
}

// Calls that fit their member and name what is not there (a table's cell
// outside it), or whose answer the bridge cannot send: an error, and the
// program answers the next call; what is there is answered.
TEST_F(GuardiaModal, ACallOnWhatIsNotThereIsAnsweredWithAnErrorAndTheProgramGoesOn)
{
    // Two rows by three columns: valid rows are 0 to 1, valid columns 0 to 2, and valid cell
    // indexes 0 to 5.
    QStandardItemModel modelo(2, 3);
    auto *grilla = NuevaGrilla(QStringLiteral("grilla"), &ventana);
    grilla->setModel(&modelo);
    // Added to the layout Controles built on `ventana`, beside the controls behind.
    ventana.layout()->addWidget(grilla);
    QTest::qWait(100);
    struct Llamada
    {
        const char *nombre;
        QObject *objeto;
        QString interfaz, miembro;
        QVariantList argumentos;
    };
    const QString tabla = Atspi("Table");
    // Each call names something outside the table: row -1, column 99, row 2, and indexes -1 and
    // 99999 against six cells. The box's GetBoundedRanges is also expected to be answered with an
    // error.
    const QList<Llamada> llamadas = {
        {"a row's extent before the first", grilla, tabla, "GetRowExtentAt", {-1, -1}},
        {"a column's extent past the last", grilla, tabla, "GetColumnExtentAt", {0, 99}},
        {"a cell chosen past the last row", grilla, tabla, "IsSelected", {2, 0}},
        {"the extents at no index", grilla, tabla, "GetRowColumnExtentsAtIndex", {-1}},
        {"the extents past the last index", grilla, tabla, "GetRowColumnExtentsAtIndex", {99999}},
        {"a box's bounded ranges",
         detras.caja,
         Atspi("Text"),
         "GetBoundedRanges",
         {0, 0, 100, 20, 0u, 0u, 0u}},
    };
    for (const Llamada &l : llamadas) {
        SCOPED_TRACE(l.nombre);
        const QDBusMessage r = tool->Llama(l.objeto, l.interfaz, l.miembro, l.argumentos);
        EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
        EXPECT_NE(r.errorName(), QStringLiteral("prueba.SinRespuesta"));
        EXPECT_EQ(tool->Llama(l.objeto, Atspi("Accessible"), QStringLiteral("GetRole"), {}).type(),
                  QDBusMessage::ReplyMessage);
    }
    // Row 1, column 2 is the last cell and is there, so its row extent of 1 is answered.
    const QDBusMessage celda = tool->Llama(grilla, tabla, QStringLiteral("GetRowExtentAt"), {1, 2});
    EXPECT_EQ(celda.arguments().value(0).toInt(), 1) << celda.errorMessage().toStdString();
}

} // namespace
