// What the lines tell a screen reader of their changes, where the toolkit's
// bridge would carry it onto the accessibility bus.  The toolkit tells every
// write as it comes: an amount typed into box 105 rewrote the boxes the
// calculations reach as a number and then in their display form, and the
// reader fell seconds behind the keys.  Each action now tells each line's
// change once, as the change it is, and nothing where the line ends as it
// started or does not show; the line typed in tells each key as it takes it.
#include "tests/avisos/Lector.h"
#include "tests/support/Pegados.h"

#include "core/forms/CajaFiltrada.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/EscrituraAsistida.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <optional>

using prueba::ConLector;
using prueba::Lector;

namespace {

// A window whose own key handling (a key its line leaves to it) writes too.
class Ventana : public QWidget
{
public:
    std::function<void()> alTecla;
    std::function<void()> alClic;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (alTecla)
            alTecla();
        e->accept();
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (alClic)
            alClic();
        e->accept();
    }
};

// A child that does something with a click and leaves it to its parent.
class Dejadora : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> alClic;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (alClic)
            alClic();
        e->ignore();
    }
};

// Writes a line when a key reaches it, before the line leaves the key to its
// parent.
class AntesDeLaLinea : public QObject
{
public:
    std::function<void()> hace;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && hace)
            hace();
        return false;
    }
};

// The modifiers the last letter's release came with.
class SueltaConModificadores : public QObject
{
public:
    std::optional<Qt::KeyboardModifiers> modificadores;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            const auto *tecla = static_cast<QKeyEvent *>(e);
            if (tecla->key() >= Qt::Key_A && tecla->key() <= Qt::Key_Z)
                modificadores = tecla->modifiers();
        }
        return false;
    }
};

int g_despues = 0;
void CuentaDespues(QAccessibleEvent *)
{
    ++g_despues;
}

} // namespace

// A window of lines where a key typed in the first rewrites the others: one
// as a number and then in its display form, one and back to what it showed,
// one emptied and filled again, one freed; the program's writes while no key
// is typed, as a return being loaded, into the focused line too; undo and
// redo in the program's box and the toolkit's own; a masked line typed over;
// a line made where a freed one stood; a key its line leaves to the window;
// the edit menu opened over a line.
TEST(Avisos, EachLineTellsItsChangeOncePerActionAndTheTypedOneEachKey)
{
    ASSERT_TRUE(ConLector());
    Ventana ventana;
    auto *capa = new QVBoxLayout(&ventana);
    const auto linea = [&](const char *nombre, const QString &texto) {
        auto *caja = new campos::CajaFiltrada(&ventana);
        caja->setObjectName(QLatin1String(nombre));
        caja->setText(texto);
        capa->addWidget(caja);
        return caja;
    };
    campos::CajaFiltrada *tecleada = linea("tecleada", QString());
    campos::CajaFiltrada *calculada = linea("calculada", QStringLiteral("1,667"));
    campos::CajaFiltrada *vuelta = linea("vuelta", QStringLiteral("(300)"));
    campos::CajaFiltrada *rehecha = linea("rehecha", QStringLiteral("ABC"));
    QPointer<campos::CajaFiltrada> pasajera = linea("pasajera", QStringLiteral("x"));
    auto *plana = new QLineEdit(QStringLiteral("ab"), &ventana);
    plana->setObjectName(QStringLiteral("plana"));
    capa->addWidget(plana);
    auto *fecha = new QLineEdit(&ventana);
    fecha->setObjectName(QStringLiteral("fecha"));
    fecha->setInputMask(QStringLiteral("99/99/9999;_"));
    fecha->setText(QStringLiteral("03121999"));
    capa->addWidget(fecha);
    // A line that is freed and made again at the same address.
    alignas(campos::CajaFiltrada) std::byte lugar[sizeof(campos::CajaFiltrada)];
    auto *vieja = new (lugar) campos::CajaFiltrada(&ventana);
    vieja->setObjectName(QStringLiteral("vieja"));
    vieja->setText(QStringLiteral("a1"));
    capa->addWidget(vieja);
    campos::CajaFiltrada *nueva = nullptr;
    // The line that stands there is ended in place before the window would
    // free it, however the test ends.
    campos::CajaFiltrada *enElLugar = vieja;
    const auto termina = qScopeGuard([&] {
        if (enElLugar)
            enElLugar->~CajaFiltrada();
    });
    // Two pages, one of them with a line.
    auto *paginas = new QStackedWidget(&ventana);
    auto *primera = new QLabel(QStringLiteral("primera"));
    auto *segunda = new QWidget;
    auto *escondida = new campos::CajaFiltrada(segunda);
    escondida->setObjectName(QStringLiteral("escondida"));
    escondida->setText(QStringLiteral("vista"));
    (new QVBoxLayout(segunda))->addWidget(escondida);
    paginas->addWidget(primera);
    paginas->addWidget(segunda);
    paginas->setCurrentWidget(segunda);
    capa->addWidget(paginas);

    QObject::connect(tecleada, &QLineEdit::textEdited, &ventana, [&](const QString &t) {
        const qlonglong n = t.toLongLong();
        for (int vez = 0; vez < 3; ++vez) {
            calculada->setText(QString::number(n * 3));
            calculada->setText(QLocale(QLocale::English).toString(n * 3));
            vuelta->setText(QStringLiteral("300"));
            vuelta->setText(QStringLiteral("(300)"));
            rehecha->clear();
            rehecha->setText(QStringLiteral("ABC") + t.right(1));
        }
        if (t.size() == 2 && pasajera) {
            pasajera->setText(QStringLiteral("y"));
            delete pasajera;
        }
    });
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    tecleada->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(tecleada->hasFocus());

    Lector lector(ventana);
    for (const char *tecla : {"1", "2", "5"})
        lector.Accion(
            std::string("the key ") + tecla,
            [&] { QTest::keyClick(tecleada, tecla[0]); },
            tecleada,
            QString::fromLatin1(tecla));
    lector.Accion("the cursor moved", [&] { tecleada->setCursorPosition(1); });
    lector.Accion(
        "the key 9 in the middle",
        [&] { QTest::keyClick(tecleada, '9'); },
        tecleada,
        QStringLiteral("9"));
    EXPECT_EQ(tecleada->text(), QStringLiteral("1925"));
    EXPECT_EQ(calculada->text(), QStringLiteral("5,775"));
    EXPECT_TRUE(pasajera.isNull());
    lector.Accion(
        "undo", [&] { QTest::keyClick(tecleada, Qt::Key_Z, Qt::ControlModifier); }, tecleada);
    EXPECT_NE(lector.Sabe(tecleada), QStringLiteral("1925"));
    lector.Accion(
        "redo",
        [&] { QTest::keyClick(tecleada, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        tecleada);
    EXPECT_EQ(lector.Sabe(tecleada), QStringLiteral("1925"));
    // The same by the edit menu.
    tecleada->FijaGuarda(campos::SinGuarda);
    lector.Accion("to the end", [&] { QTest::keyClick(tecleada, Qt::Key_End); });
    lector.Accion(
        "the key 4", [&] { QTest::keyClick(tecleada, '4'); }, tecleada, QStringLiteral("4"));
    lector.Accion(
        "the menu's Deshacer",
        [&] { ASSERT_TRUE(prueba::EligeDelMenu(tecleada, QStringLiteral("Deshacer"))); },
        tecleada);
    EXPECT_EQ(lector.Sabe(tecleada), QStringLiteral("1925"));
    lector.Accion(
        "the menu's Rehacer",
        [&] { ASSERT_TRUE(prueba::EligeDelMenu(tecleada, QStringLiteral("Rehacer"))); },
        tecleada);
    EXPECT_EQ(lector.Sabe(tecleada), QStringLiteral("19254"));

    lector.Accion("the program's writes", [&] {
        for (int vez = 0; vez < 10; ++vez) {
            calculada->setText(QString::number(vez));
            rehecha->setText(QString::number(vez));
        }
        rehecha->setText(QStringLiteral("ABC5"));
    });
    EXPECT_EQ(calculada->text(), QStringLiteral("9"));
    // The program's writes into the line the user is in are not the user's
    // edits: told once the action is done, and not where the line ends as
    // it started.
    lector.Accion("the focused line emptied and filled by the program", [&] {
        tecleada->setText(QString());
        tecleada->setText(QStringLiteral("77"));
        tecleada->setText(QString());
        tecleada->setText(QStringLiteral("1925"));
    });
    lector.Accion("the focused line emptied by the program", [&] {
        tecleada->setText(QStringLiteral("19"));
        tecleada->setText(QString());
    });
    lector.Accion("the focused line filled from empty by the program", [&] {
        tecleada->setText(QStringLiteral("8"));
        tecleada->setText(QStringLiteral("88"));
    });

    // The toolkit's own box: keys, undo and redo.
    lector.Accion("into the plain line", [&] {
        plana->setFocus();
        plana->setCursorPosition(2);
    });
    lector.Accion(
        "the plain line's key", [&] { QTest::keyClick(plana, 'c'); }, plana, "c");
    lector.Accion(
        "the plain line's undo",
        [&] { QTest::keyClick(plana, Qt::Key_Z, Qt::ControlModifier); },
        plana);
    EXPECT_EQ(lector.Sabe(plana), QStringLiteral("ab"));
    lector.Accion(
        "the plain line's redo",
        [&] { QTest::keyClick(plana, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        plana);
    EXPECT_EQ(plana->text(), QStringLiteral("abc"));
    EXPECT_EQ(lector.Sabe(plana), QStringLiteral("abc"));

    // A mask's key replaces a place (the same digit too), Backspace frees one.
    lector.Accion("into the date", [&] {
        fecha->setFocus();
        fecha->setCursorPosition(0);
    });
    lector.Accion(
        "0 over the date's first 0", [&] { QTest::keyClick(fecha, '0'); }, fecha, "0");
    EXPECT_EQ(lector.Sabe(fecha), QStringLiteral("03/12/1999"));
    lector.Accion(
        "Backspace in the date", [&] { QTest::keyClick(fecha, Qt::Key_Backspace); }, fecha);
    EXPECT_EQ(lector.Sabe(fecha), QStringLiteral("_3/12/1999"));
    lector.Accion(
        "5 into the date's free place", [&] { QTest::keyClick(fecha, '5'); }, fecha, "5");
    EXPECT_EQ(lector.Sabe(fecha), QStringLiteral("53/12/1999"));
    lector.Accion(
        "the date's undo", [&] { QTest::keyClick(fecha, Qt::Key_Z, Qt::ControlModifier); }, fecha);

    // A line freed in the middle of an action, and another made at its
    // address, is that other line.
    lector.Accion("a line made where a freed one stood", [&] {
        vieja->setText(QStringLiteral("a2"));
        vieja->~CajaFiltrada();
        enElLugar = nullptr;
        nueva = new (lugar) campos::CajaFiltrada(&ventana);
        enElLugar = nueva;
        nueva->setObjectName(QStringLiteral("nueva"));
        capa->addWidget(nueva);
        nueva->show();
        nueva->setText(QStringLiteral("b1"));
    });
    ASSERT_EQ(static_cast<void *>(nueva), static_cast<void *>(lugar));
    lector.Accion("the new line written", [&] { nueva->setText(QStringLiteral("b2")); });

    // A key its line leaves to the window is one action, written before and
    // after it is handed on.
    AntesDeLaLinea antes;
    antes.hace = [&] { calculada->setText(QStringLiteral("antes")); };
    ventana.alTecla = [&] { calculada->setText(QStringLiteral("9")); };
    lector.Accion("into the first line", [&] { tecleada->setFocus(); });
    tecleada->installEventFilter(&antes);
    lector.Accion("a key the line leaves to the window",
                  [&] { QTest::keyClick(tecleada, Qt::Key_F5); });
    tecleada->removeEventFilter(&antes);
    EXPECT_EQ(calculada->text(), QStringLiteral("9"));

    // The edit menu over a line: the focus is the menu's.
    QPointer<QMenu> menu;
    lector.Accion("the edit menu opened", [&] {
        tecleada->setCursorPosition(0);
        menu = tecleada->createStandardContextMenu();
        menu->popup(tecleada->mapToGlobal(QPoint(0, 0)));
    });
    lector.Accion("the edit menu closed", [&] { delete menu; });

    // A page switched tells the page that went and the page that came (a
    // reader finds only the page its pile holds), and each thing that showed
    // on the page that went (a reader's library would hold it as showing),
    // again as it comes back; a line written and locked on a page that does
    // not show tells it as its page shows again, and a line shown there
    // meanwhile tells its showing then.
    const auto mostrados = [&] {
        QList<std::pair<QObject *, QAccessible::Event>> m;
        for (const prueba::Oido &o : lector.Oidos())
            if (o.tipo == QAccessible::ObjectShow || o.tipo == QAccessible::ObjectHide)
                m.append({o.objeto.data(), o.tipo});
        return m;
    };
    const auto comoConjunto = [](QList<std::pair<QObject *, QAccessible::Event>> m) {
        std::sort(m.begin(), m.end());
        return m;
    };
    const auto ordenados = [&] { return comoConjunto(mostrados()); };
    lector.Accion("the other page", [&] { paginas->setCurrentWidget(primera); });
    EXPECT_EQ(ordenados(),
              comoConjunto({{segunda, QAccessible::ObjectHide},
                            {primera, QAccessible::ObjectShow},
                            {escondida, QAccessible::ObjectHide}}));
    lector.Accion("a line written and locked where it does not show", [&] {
        escondida->setText(QStringLiteral("oculta"));
        escondida->setEnabled(false);
    });
    EXPECT_TRUE(lector.Oidos().isEmpty());
    lector.Accion("its page again", [&] { paginas->setCurrentWidget(segunda); });
    EXPECT_EQ(ordenados(),
              comoConjunto({{primera, QAccessible::ObjectHide},
                            {segunda, QAccessible::ObjectShow},
                            {escondida, QAccessible::ObjectShow}}));
    QList<QAccessible::Event> suyos;
    for (const prueba::Oido &o : lector.Oidos())
        if (o.objeto == escondida)
            suyos.append(o.tipo);
    EXPECT_EQ(suyos,
              (QList<QAccessible::Event>{QAccessible::TextUpdated,
                                         QAccessible::StateChanged,
                                         QAccessible::ObjectShow}));
    lector.Accion("the other page again", [&] { paginas->setCurrentWidget(primera); });
    lector.Accion("the line hidden where it does not show", [&] { escondida->hide(); });
    EXPECT_TRUE(lector.Oidos().isEmpty());
    lector.Accion("back to its page", [&] { paginas->setCurrentWidget(segunda); });
    // (It was told it hid as its page went.)
    EXPECT_EQ(ordenados(),
              comoConjunto(
                  {{primera, QAccessible::ObjectHide}, {segunda, QAccessible::ObjectShow}}));
    lector.Accion("away once more", [&] { paginas->setCurrentWidget(primera); });
    lector.Accion("the line shown where it does not show", [&] { escondida->show(); });
    lector.Accion("back again", [&] { paginas->setCurrentWidget(segunda); });
    EXPECT_EQ(ordenados(),
              comoConjunto({{primera, QAccessible::ObjectHide},
                            {segunda, QAccessible::ObjectShow},
                            {escondida, QAccessible::ObjectShow}}));
    // A page switched and switched back in one action tells nothing.
    lector.Accion("away and back", [&] {
        paginas->setCurrentWidget(primera);
        paginas->setCurrentWidget(segunda);
    });
    EXPECT_EQ(mostrados(), (QList<std::pair<QObject *, QAccessible::Event>>{}));
}

// A line the reader has read and the gathering has never met (the tool came
// after the window showed) is first met by the user's own edit, which it
// tells before the text changes, or by the program filling or emptying it,
// which it tells once the text stands: what the reader knows is the text
// before either.
TEST(Avisos, ALineFirstMetByAnEditTellsItFromTheTextBeforeIt)
{
    ASSERT_TRUE(ConLector());
    const struct
    {
        const char *nombre;
        const char *inicial;
        int cursor;
        std::function<void(QLineEdit *)> hace;
        const char *texto; // the key's character, where a key types it
        const char *queda;
    } casos[] = {
        {"a key at the end", "ab", 2, [](QLineEdit *l) { QTest::keyClick(l, Qt::Key_C); }, "c", "abc"},
        {"Backspace", "ab", 2, [](QLineEdit *l) { QTest::keyClick(l, Qt::Key_Backspace); }, "", "a"},
        {"Delete at the start",
         "ab",
         0,
         [](QLineEdit *l) { QTest::keyClick(l, Qt::Key_Delete); },
         "",
         "b"},
        {"filled by the program",
         "",
         0,
         [](QLineEdit *l) { l->setText(QStringLiteral("12")); },
         nullptr,
         "12"},
        {"emptied by the program", "12", 0, [](QLineEdit *l) { l->clear(); }, nullptr, ""},
        {"filled where the cursor stood",
         "",
         0,
         [](QLineEdit *l) { l->insert(QStringLiteral("7")); },
         nullptr,
         "7"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // No tool listens yet.
        QAccessible::installUpdateHandler(nullptr);
        QWidget ventana;
        auto *capa = new QVBoxLayout(&ventana);
        auto *linea = new QLineEdit(QString::fromLatin1(c.inicial), &ventana);
        capa->addWidget(linea);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
        linea->setFocus();
        linea->setCursorPosition(c.cursor);
        QCoreApplication::processEvents();
        Lector lector(ventana);
        if (c.texto)
            lector.Accion(
                c.nombre, [&] { c.hace(linea); }, linea, QString::fromLatin1(c.texto));
        else
            lector.Accion(c.nombre, [&] { c.hace(linea); });
        EXPECT_EQ(linea->text(), QString::fromLatin1(c.queda));
        EXPECT_EQ(lector.Sabe(linea), QString::fromLatin1(c.queda));
    }
}

// An input its widget leaves to its parents is one action, whatever the
// input: a click on a child that writes a line and leaves the click to the
// window, which writes the line again, tells the line once.
TEST(Avisos, AClickAChildLeavesToItsParentIsOneAction)
{
    ASSERT_TRUE(ConLector());
    Ventana ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *hijo = new Dejadora(&ventana);
    hijo->setMinimumSize(50, 50);
    auto *linea = new QLineEdit(&ventana);
    capa->addWidget(hijo);
    capa->addWidget(linea);
    hijo->alClic = [&] { linea->setText(QStringLiteral("1")); };
    ventana.alClic = [&] { linea->setText(QStringLiteral("12")); };
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    Lector lector(ventana);
    lector.Accion("a click on the child",
                  [&] { QTest::mousePress(hijo, Qt::LeftButton, {}, QPoint(10, 10)); });
    lector.Accion("its release",
                  [&] { QTest::mouseRelease(hijo, Qt::LeftButton, {}, QPoint(10, 10)); });
    EXPECT_EQ(linea->text(), QStringLiteral("12"));
    EXPECT_EQ(lector.Sabe(linea), QStringLiteral("12"));
}

// A handler installed after the program's own (an assistive tool within the
// program, a test's counter) keeps receiving every update, whatever the
// gathering tells meanwhile.
TEST(Avisos, AHandlerInstalledAfterTheGatheringKeepsReceivingEveryUpdate)
{
    ASSERT_TRUE(ConLector());
    accesible::InstalaAvisos();
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *caja = new QLineEdit(&ventana);
    capa->addWidget(caja);
    ventana.show();
    QCoreApplication::processEvents();
    caja->setText(QStringLiteral("1")); // gathered, and told once the action is done
    g_despues = 0;
    const QAccessible::UpdateHandler antes = QAccessible::installUpdateHandler(&CuentaDespues);
    QCoreApplication::processEvents();
    for (int i = 2; i <= 5; ++i) {
        caja->setText(QString::number(i));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(g_despues, 4);
    EXPECT_EQ(QAccessible::installUpdateHandler(antes), &CuentaDespues);
    accesible::InstalaAvisos();
}

// Every other kind of change (a name, a state, a value, a piece chosen) is
// told once per action, as it ends, and not where it ends as it started.
TEST(Avisos, EachKindOfChangeIsToldOnceAsItEndsAndNotWhereItEndsAsItStarted)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *etiqueta = new QLabel(QStringLiteral("A"), &ventana);
    auto *marca = new QCheckBox(QStringLiteral("marca"), &ventana);
    auto *deslizador = new QSlider(Qt::Horizontal, &ventana);
    deslizador->setRange(0, 10);
    deslizador->setValue(1);
    auto *boton = new QPushButton(QStringLiteral("boton"), &ventana);
    auto *lista = new QListWidget(&ventana);
    lista->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    for (QWidget *w : std::initializer_list<QWidget *>{etiqueta, marca, deslizador, boton, lista})
        capa->addWidget(w);
    ventana.show();
    QCoreApplication::processEvents();
    Lector lector(ventana);
    const auto dichos = [&](const QObject *objeto) {
        QList<QAccessible::Event> d;
        for (const prueba::Oido &o : lector.Oidos())
            if (o.objeto == objeto)
                d.append(o.tipo);
        return d;
    };
    lector.Accion("each changed and back", [&] {
        etiqueta->setText(QStringLiteral("B"));
        etiqueta->setText(QStringLiteral("A"));
        marca->setChecked(true);
        marca->setChecked(false);
        deslizador->setValue(5);
        deslizador->setValue(1);
        boton->setEnabled(false);
        boton->setEnabled(true);
        lista->setCurrentRow(1);
        lista->clearSelection();
    });
    for (const QObject *o :
         std::initializer_list<const QObject *>{etiqueta, marca, deslizador, boton})
        EXPECT_EQ(dichos(o), QList<QAccessible::Event>()) << o->metaObject()->className();
    EXPECT_FALSE(dichos(lista).contains(QAccessible::SelectionAdd));
    lector.Accion("each changed twice", [&] {
        etiqueta->setText(QStringLiteral("C"));
        etiqueta->setText(QStringLiteral("B"));
        marca->setChecked(true);
        deslizador->setValue(3);
        deslizador->setValue(7);
        boton->setEnabled(false);
        lista->setCurrentRow(1);
        lista->setCurrentRow(2);
    });
    EXPECT_EQ(dichos(etiqueta), QList<QAccessible::Event>{QAccessible::NameChanged});
    EXPECT_EQ(dichos(marca), QList<QAccessible::Event>{QAccessible::StateChanged});
    EXPECT_EQ(dichos(deslizador), QList<QAccessible::Event>{QAccessible::ValueChanged});
    EXPECT_EQ(dichos(boton), QList<QAccessible::Event>{QAccessible::StateChanged});
    int elegidas = 0;
    for (const prueba::Oido &o : lector.Oidos())
        if (o.objeto == lista && o.tipo == QAccessible::SelectionAdd)
            ++elegidas;
    EXPECT_EQ(elegidas, 1);
}

namespace {

QList<std::pair<QObject *, QAccessible::Event>> g_dichos;
void AnotaDicho(QAccessibleEvent *aviso)
{
    g_dichos.append({aviso->object(), aviso->type()});
}

qsizetype Dichos(const QObject *objeto, QAccessible::Event tipo)
{
    return std::count(g_dichos.cbegin(),
                      g_dichos.cend(),
                      std::pair(const_cast<QObject *>(objeto), tipo));
}

} // namespace

// While the user's keys are down an assistive tool is handed each key and
// must answer it at once: the key typed is echoed as it goes in, and the
// rest of what the keys changed is told once they are all up (a key pressed
// meanwhile joins them), or once a key has been held down a while.
TEST(Avisos, WhatTheKeysChangedIsToldOnceTheyAreUp)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *tecleada = new campos::CajaFiltrada(&ventana);
    auto *calculada = new campos::CajaFiltrada(&ventana);
    capa->addWidget(tecleada);
    capa->addWidget(calculada);
    QObject::connect(tecleada, &QLineEdit::textEdited, calculada, [&](const QString &t) {
        calculada->setText(QString::number(t.toLongLong() * 3));
    });
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    tecleada->setFocus();
    QCoreApplication::processEvents();
    g_dichos.clear();
    QAccessible::installUpdateHandler(&AnotaDicho);
    accesible::InstalaAvisos();

    QTest::keyPress(tecleada, '1');
    QCoreApplication::processEvents();
    QTest::keyPress(tecleada, '2');
    QCoreApplication::processEvents();
    EXPECT_EQ(Dichos(tecleada, QAccessible::TextInserted), 2) << "each key echoed as it goes in";
    EXPECT_EQ(Dichos(calculada, QAccessible::TextUpdated)
                  + Dichos(calculada, QAccessible::TextInserted),
              0);
    QTest::keyRelease(tecleada, '1');
    QCoreApplication::processEvents();
    EXPECT_EQ(Dichos(calculada, QAccessible::TextUpdated)
                  + Dichos(calculada, QAccessible::TextInserted),
              0);
    QTest::keyRelease(tecleada, '2');
    QCoreApplication::processEvents();
    EXPECT_EQ(Dichos(calculada, QAccessible::TextUpdated)
                  + Dichos(calculada, QAccessible::TextInserted),
              1);
    EXPECT_EQ(calculada->text(), QStringLiteral("36"));

    // Undo and redo type no key's character: what they change in the line is
    // told once their letter is up (a reader judges what a change is by the
    // last key it was handed, and would hear a change after a bare Ctrl
    // coming up as nothing), the rest once every key is up; and the letter
    // comes up with Ctrl whichever goes up first (after a bare Z, an undo
    // had no cause a reader knew of).
    const auto deLaLinea = [&] {
        return Dichos(tecleada, QAccessible::TextRemoved)
               + Dichos(tecleada, QAccessible::TextInserted)
               + Dichos(tecleada, QAccessible::TextUpdated);
    };
    const auto deLaOtra = [&] {
        return Dichos(calculada, QAccessible::TextUpdated)
               + Dichos(calculada, QAccessible::TextInserted)
               + Dichos(calculada, QAccessible::TextRemoved);
    };
    SueltaConModificadores sueltas;
    tecleada->installEventFilter(&sueltas);
    const struct
    {
        const char *nombre;
        Qt::Key letra;
        Qt::KeyboardModifiers modificadores;
        bool ctrlPrimero;
        const char *queda;
    } deshechos[] = {
        {"Ctrl+Z, Ctrl up first", Qt::Key_Z, Qt::ControlModifier, true, ""},
        {"Ctrl+Y, the letter up first", Qt::Key_Y, Qt::ControlModifier, false, "12"},
        {"Ctrl+Z, the letter up first", Qt::Key_Z, Qt::ControlModifier, false, ""},
        {"Ctrl+Shift+Z, Ctrl and Shift up first",
         Qt::Key_Z,
         Qt::ControlModifier | Qt::ShiftModifier,
         true,
         "12"},
    };
    for (const auto &d : deshechos) {
        SCOPED_TRACE(d.nombre);
        g_dichos.clear();
        sueltas.modificadores.reset();
        // One key at a time (the toolkit's test keys press and release the
        // modifiers with the letter).
        const auto tecla = [&](bool baja, int cual, Qt::KeyboardModifiers con) {
            QTest::simulateEvent(tecleada, baja, cual, con, QString(), false);
        };
        const bool shift = d.modificadores & Qt::ShiftModifier;
        tecla(true, Qt::Key_Control, Qt::ControlModifier);
        if (shift)
            tecla(true, Qt::Key_Shift, d.modificadores);
        tecla(true, d.letra, d.modificadores);
        QCoreApplication::processEvents();
        EXPECT_EQ(tecleada->text(), QString::fromLatin1(d.queda));
        EXPECT_EQ(deLaLinea() + deLaOtra(), 0) << "nothing while the letter is down";
        if (d.ctrlPrimero) {
            tecla(false, Qt::Key_Control, d.modificadores & ~Qt::ControlModifier);
            if (shift)
                tecla(false, Qt::Key_Shift, Qt::NoModifier);
            QCoreApplication::processEvents();
            EXPECT_EQ(deLaLinea() + deLaOtra(), 0) << "nothing while the letter is down";
            tecla(false, d.letra, Qt::NoModifier);
        } else {
            tecla(false, d.letra, d.modificadores);
            QCoreApplication::processEvents();
            EXPECT_EQ(deLaLinea(), 1) << "the line's change as the letter comes up";
            EXPECT_EQ(deLaOtra(), 0) << "the rest once every key is up";
            if (shift)
                tecla(false, Qt::Key_Shift, Qt::ControlModifier);
            tecla(false, Qt::Key_Control, Qt::NoModifier);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(deLaLinea(), 1);
        EXPECT_EQ(deLaOtra(), 1);
        ASSERT_TRUE(sueltas.modificadores.has_value());
        EXPECT_EQ(*sueltas.modificadores, d.modificadores) << "the letter's release";
    }
    tecleada->removeEventFilter(&sueltas);

    // A key held down.
    g_dichos.clear();
    QTest::keyPress(tecleada, Qt::Key_Shift);
    calculada->setText(QStringLiteral("7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Dichos(calculada, QAccessible::TextUpdated), 0);
    QTest::qWait(500);
    EXPECT_EQ(Dichos(calculada, QAccessible::TextUpdated), 1);
    QTest::keyRelease(tecleada, Qt::Key_Shift);

    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

// Where the letter comes up first and the modifiers right after it (Ctrl+Y's
// Y, then Ctrl), their releases reach where the platform's bridge stands (the
// tools' side, after the gathering) only after the change the letter made
// was told, a moment later, in their order; the next input sends them on
// first.
QStringList g_orden;
void AnotaOrden(QAccessibleEvent *aviso)
{
    if (aviso->type() == QAccessible::TextInserted)
        g_orden << QStringLiteral("told");
}

TEST(Avisos, TheModifiersComingUpAfterALettersChangeReachTheToolsAfterIt)
{
    ASSERT_TRUE(ConLector());
    // Where the bridge stands: it sees the keys as the window system hands
    // them to the window.
    class Puente : public QObject
    {
    protected:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o->isWindowType() && e->spontaneous()
                && (e->type() == QEvent::KeyRelease || e->type() == QEvent::KeyPress))
                g_orden << (e->type() == QEvent::KeyPress ? QStringLiteral("press ")
                                                          : QStringLiteral("release "))
                               + QKeySequence(static_cast<QKeyEvent *>(e)->key()).toString();
            return false;
        }
    } puente;
    qApp->installEventFilter(&puente);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *linea = new campos::CajaFiltrada(&ventana);
    capa->addWidget(linea);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::setActiveWindow(&ventana);
    linea->setFocus();
    QWindow *w = ventana.windowHandle();
    QAccessible::installUpdateHandler(&AnotaOrden);
    accesible::InstalaAvisos();
    // The gathering stands in front of the bridge (it goes back there as the
    // bridge hands a key on).
    QKeyEvent pasada(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &pasada);
    QCoreApplication::processEvents();
    QTest::keyClick(w, Qt::Key_5);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(linea->text(), QString());

    for (const bool siguiente : {false, true}) {
        SCOPED_TRACE(siguiente ? "another key right after" : "no key after");
        QTest::qWait(300); // what an earlier undo held goes on
        g_orden.clear();
        QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(w, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyPress(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(w, Qt::Key_Control, Qt::ShiftModifier);
        QTest::keyRelease(w, Qt::Key_Shift, Qt::NoModifier);
        EXPECT_EQ(linea->text(), QStringLiteral("5"));
        if (siguiente) {
            QTest::keyPress(w, Qt::Key_End);
        } else {
            QCoreApplication::processEvents();
            EXPECT_FALSE(g_orden.contains(QStringLiteral("release Control"))) << "at once";
            QTest::qWait(300);
        }
        const qsizetype dicho = g_orden.indexOf(QStringLiteral("told"));
        const qsizetype ctrl = g_orden.indexOf(QStringLiteral("release Control"));
        const qsizetype shift = g_orden.indexOf(QStringLiteral("release Shift"));
        ASSERT_GE(dicho, 0) << g_orden.join(", ").toStdString();
        EXPECT_GT(ctrl, dicho) << g_orden.join(", ").toStdString();
        EXPECT_GT(shift, ctrl) << g_orden.join(", ").toStdString();
        if (siguiente) {
            EXPECT_GT(g_orden.indexOf(QStringLiteral("press End")), shift)
                << g_orden.join(", ").toStdString();
            QTest::keyRelease(w, Qt::Key_End);
        }
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&puente);
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

// A modifier's release held back after a letter's change (Ctrl+Z), for a
// window that is gone before it goes on: the key is up all the same.  Kept
// down, it held back what every later action told (a page switched in the
// next window said nothing for a while).
TEST(Avisos, AReleaseHeldForAWindowThatIsGoneHoldsNothingBack)
{
    ASSERT_TRUE(ConLector());
    g_dichos.clear();
    QAccessible::installUpdateHandler(&AnotaDicho);
    accesible::InstalaAvisos();
    {
        QWidget ventana;
        auto *linea = new campos::CajaFiltrada(&ventana);
        (new QVBoxLayout(&ventana))->addWidget(linea);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
        linea->setFocus();
        QWindow *w = ventana.windowHandle();
        QTest::keyClick(w, Qt::Key_5);
        QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(w, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyRelease(w, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyRelease(w, Qt::Key_Control, Qt::NoModifier); // held a moment
        ASSERT_EQ(linea->text(), QString());
    }
    QWidget otra;
    auto *paginas = new QStackedWidget(&otra);
    auto *primera = new QLabel(QStringLiteral("primera"));
    auto *segunda = new QLabel(QStringLiteral("segunda"));
    paginas->addWidget(primera);
    paginas->addWidget(segunda);
    (new QVBoxLayout(&otra))->addWidget(paginas);
    otra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
    QTest::qWait(200); // the held release's moment has passed
    g_dichos.clear();
    paginas->setCurrentWidget(segunda);
    QCoreApplication::processEvents();
    EXPECT_EQ(Dichos(segunda, QAccessible::ObjectShow), 1) << "told as the action ends";
    EXPECT_EQ(Dichos(primera, QAccessible::ObjectHide), 1);
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

// A key whose release no widget took (Return pressed on a list that closed
// on it, the window that opened taking nothing: here a key pressed and
// never released) is up once the wait for it
// is over, though the focus moved meanwhile and was told at once: kept down,
// it held back each later change that moves no focus (a list's choice by
// Down) until the next key.
TEST(Avisos, AKeyWhoseReleaseNoWidgetTookHoldsNothingBackForLong)
{
    ASSERT_TRUE(ConLector());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *linea = new campos::CajaFiltrada(&ventana);
    auto *lista = new QComboBox(&ventana);
    lista->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    capa->addWidget(linea);
    capa->addWidget(lista);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    linea->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(linea->hasFocus());
    g_dichos.clear();
    QAccessible::installUpdateHandler(&AnotaDicho);
    accesible::InstalaAvisos();

    QTest::keyPress(linea, Qt::Key_F12); // its release goes nowhere
    lista->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), lista);
    EXPECT_EQ(Dichos(lista, QAccessible::Focus), 1) << "where the focus went, at once";
    QTest::qWait(1700); // the longest wait for a key to come up
    QTest::keyClick(lista, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(Dichos(lista, QAccessible::ValueChanged), 1) << "the choice, as its key comes up";
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
}

// Where an assistive tool listens, the platform's bridge holds each key press
// until the tool answers, while a menu's access key opens its menu as the key
// goes down: a tool that answered the Alt late brought its press to the menu
// Alt+D had just opened, which closed it.  That press is dropped; an Alt
// pressed while the menu shows still closes it, as the window system hands
// it and as the bridge hands it on late.
TEST(Avisos, AnAltPressHeldPastTheMenuItOpenedLeavesTheMenuOpen)
{
    ASSERT_TRUE(ConLector());
    accesible::InstalaAvisos();
    QMainWindow ventana;
    QMenu *menu = ventana.menuBar()->addMenu(QStringLiteral("&Declaraciones"));
    menu->addAction(QStringLiteral("&Nueva"));
    ventana.setCentralWidget(new QLineEdit(&ventana));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::setActiveWindow(&ventana);
    ventana.centralWidget()->setFocus();
    QCoreApplication::processEvents();
    // The tool hears of something first.
    static_cast<QLineEdit *>(ventana.centralWidget())->setText(QStringLiteral("x"));
    QCoreApplication::processEvents();

    // Alt goes down: its shortcut is looked for at once, as the window system
    // hands it; the bridge holds its press.
    const auto altBaja = [&] {
        QKeyEvent antes(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QSpontaneKeyEvent::setSpontaneous(&antes);
        QApplication::instance()->notify(ventana.windowHandle(), &antes);
    };
    // Then D, whose shortcut opens the menu.
    altBaja();
    QTest::keyClick(ventana.centralWidget(), Qt::Key_D, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    // The bridge hands the Alt press on once the tool has answered.
    QCoreApplication::postEvent(ventana.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << "the held Alt closed the menu it opened";
    // An Alt pressed now closes it, its press handed on late.
    altBaja();
    QCoreApplication::postEvent(ventana.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible()) << "an Alt pressed over the menu, late, was dropped";
    // As the window system hands it.
    QTest::keyClick(ventana.centralWidget(), Qt::Key_D, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
}
