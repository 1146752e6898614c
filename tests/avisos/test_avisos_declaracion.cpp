// What the declaration form tells a screen reader, with a reader that applies
// every notice to its copy of each box: an amount typed into box 105 of a
// saved return and the calculations that follow it, a deduction box that
// rewrites itself as the user enters it, undo and redo, the spouse's birth
// date typed over, and a saved return opened from the list.
#include "tests/avisos/Lector.h"
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/forms/CajaMascara.h"
#include "core/forms/frmModFor.h"
#include "declaration/forms/RegistroDeclaracion.h"
#include "platform/forms/AvisosAsistidos.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using prueba::ConLector;
using prueba::Lector;

namespace {

int g_contados = 0;
void Cuenta(QAccessibleEvent *)
{
    ++g_contados;
}

} // namespace

class AvisosDeLaDeclaracion : public Frm0782GrabacionTest
{
protected:
    // A new return filled and saved, the form still open.
    std::unique_ptr<Frm0782> Guardada()
    {
        auto f = Abre(1);
        Llena(*f);
        f->Cmdgeneral_Click(1); // Grabar
        return f;
    }
};

// The same actions twice on the same saved return: first with every write
// told as it comes, as the toolkit tells it, then with the notices gathered,
// and the calculations reach the same values both times.  Then, gathered
// only: undo and redo in 105, and the spouse's birth date typed over.
TEST_F(AvisosDeLaDeclaracion, AnAmountTypedIsToldOnceWhereverTheCalculationsWriteIt)
{
    ASSERT_TRUE(ConLector());
    auto f = Guardada();
    ASSERT_FALSE(HasFailure());
    CajaValor *monto = f->TxtValor(105);
    CajaValor *deduccion = f->TxtValor(110);
    const auto textos = [&] {
        QMap<QString, QString> t;
        for (const QLineEdit *caja : f->findChildren<QLineEdit *>())
            t.insert(caja->objectName(), caja->text());
        return t;
    };
    // The user's actions, each handed to `accion`: its name, what it does,
    // and the box and key where it is a key.
    using Accion = std::function<
        void(const std::string &, const std::function<void()> &, QLineEdit *, const QString &)>;
    const auto teclas = [&](const Accion &accion, QLineEdit *caja, const char *cuales) {
        for (const char *t = cuales; *t; ++t) {
            const char tecla = *t;
            accion(
                caja->objectName().toStdString() + ", the key " + tecla,
                [&] { QTest::keyClick(caja, tecla); },
                caja,
                QString(QLatin1Char(tecla)));
        }
    };
    const auto usa = [&](const Accion &accion) {
        teclas(accion, monto, "12345");
        accion("Tab out of 105", [&] { QTest::keyClick(monto, Qt::Key_Tab); }, nullptr, {});
        accion("into 110", [&] { Enfoca(*f, deduccion); }, nullptr, {});
        teclas(accion, deduccion, "300");
        accion("Tab out of 110", [&] { QTest::keyClick(deduccion, Qt::Key_Tab); }, nullptr, {});
        // 110 shows (300), and becomes 300 as the user enters it again.
        accion("Shift+Tab back into 110",
               [&] {
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
               },
               nullptr,
               {});
        accion("Tab out of 110 again",
               [&] { QTest::keyClick(deduccion, Qt::Key_Tab); },
               nullptr,
               {});
    };

    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    const QMap<QString, QString> guardada = textos();
    // Every write told as it comes.
    g_contados = 0;
    QAccessible::installUpdateHandler(&Cuenta);
    usa([&](const std::string &, const std::function<void()> &hace, QLineEdit *, const QString &) {
        hace();
        QCoreApplication::processEvents();
    });
    const int sinReunir = g_contados;
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
    const QMap<QString, QString> calculada = textos();
    EXPECT_EQ(monto->text(), QStringLiteral("12,345"));
    EXPECT_EQ(deduccion->text(), QStringLiteral("(300)"));
    EXPECT_NE(calculada, guardada);
    // The saved return again, and the same actions with the notices gathered.
    Escribe(*f, 105, QStringLiteral("2500"));
    Escribe(*f, 110, QStringLiteral("300"));
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    ASSERT_EQ(textos(), guardada);
    Lector lector(*f);
    const Accion conLector = [&](const std::string &nombre,
                                 const std::function<void()> &hace,
                                 QLineEdit *caja,
                                 const QString &tecla) { lector.Accion(nombre, hace, caja, tecla); };
    usa(conLector);
    EXPECT_EQ(textos(), calculada);
    // The focus notice that entered 110 came after its change, not before.
    lector.Accion("Shift+Tab back into 110 once more", [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    });
    ASSERT_TRUE(deduccion->hasFocus());
    EXPECT_EQ(deduccion->text(), QStringLiteral("300"));
    const QList<prueba::Oido> oidos = lector.Oidos();
    qsizetype foco = -1, cambio = -1;
    for (qsizetype i = 0; i < oidos.size(); ++i) {
        if (oidos[i].objeto != deduccion)
            continue;
        if (oidos[i].tipo == QAccessible::Focus)
            foco = i;
        else if (oidos[i].tipo == QAccessible::TextUpdated
                 || oidos[i].tipo == QAccessible::TextRemoved)
            cambio = i;
    }
    EXPECT_GE(cambio, 0) << "(300) became 300, and was not told";
    EXPECT_LT(cambio, foco);
    // Its cursor and selection are read with the focus.
    for (const prueba::Oido &o : oidos)
        EXPECT_FALSE(o.objeto == deduccion
                     && (o.tipo == QAccessible::TextCaretMoved
                         || o.tipo == QAccessible::TextSelectionChanged))
            << o.tipo;
    std::printf("notices given to the bridge: %d as they came, %lld gathered\n",
                sinReunir,
                static_cast<long long>(lector.Avisos()));

    // 345 into 105: the boxes the chain writes on pages that do not show
    // tell nothing, the typed box each key.
    // (The values the chain gives 345, written by the program.)
    Escribe(*f, 105, QStringLiteral("345"));
    const QString en504 = f->TxtValor(504)->text();
    const QString en113 = f->TxtValor(113)->text();
    Escribe(*f, 105, QString());
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    ASSERT_NE(f->TxtValor(113)->text(), en113);
    ASSERT_FALSE(f->TxtValor(113)->isVisible());
    teclas(conLector, monto, "345");
    EXPECT_EQ(f->TxtValor(504)->text(), en504);
    EXPECT_EQ(f->TxtValor(113)->text(), en113);
    // Undo and redo of what was typed.
    Escribe(*f, 105, QString());
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    teclas(conLector, monto, "12");
    lector.Accion(
        "Ctrl+Z in 105", [&] { QTest::keyClick(monto, Qt::Key_Z, Qt::ControlModifier); }, monto);
    EXPECT_EQ(monto->text(), QString());
    EXPECT_EQ(lector.Sabe(monto), QString());
    lector.Accion(
        "Ctrl+Shift+Z in 105",
        [&] { QTest::keyClick(monto, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        monto);
    EXPECT_EQ(lector.Sabe(monto), QStringLiteral("12"));
    // The spouse's birth date: a digit over the same digit, then Backspace.
    auto *fecha = Control<campos::CajaMascara>(f.get(), "MkeFecNac");
    fecha->FijaText(QStringLiteral("03/12/1999"));
    lector.Accion("into the birth date", [&] { Enfoca(*f, fecha); });
    lector.Accion("Home in the birth date", [&] { QTest::keyClick(fecha, Qt::Key_Home); });
    lector.Accion(
        "0 over its first place", [&] { QTest::keyClick(fecha, '0'); }, fecha, "0");
    EXPECT_EQ(lector.Sabe(fecha), QStringLiteral("03/12/1999"));
    lector.Accion(
        "Backspace there", [&] { QTest::keyClick(fecha, Qt::Key_Backspace); }, fecha);
    EXPECT_EQ(fecha->Text(), QStringLiteral("_3/12/1999"));
    EXPECT_EQ(lector.Sabe(fecha), QStringLiteral("_3/12/1999"));
}

// A saved return opened from the list: the window being built and loaded
// tells nothing of what it does meanwhile; a reader learns it whole as it
// shows.
TEST_F(AvisosDeLaDeclaracion, OpeningASavedReturnTellsLittleBeyondTheWindowShowing)
{
    ASSERT_TRUE(ConLector());
    {
        auto f = Guardada();
        ASSERT_FALSE(HasFailure());
    }
    QCoreApplication::processEvents();
    RegistraDeclaracion();
    giOpcion = 2;
    gbEnviadas = false;
    frmModFor lista;
    lista.show();
    QApplication::setActiveWindow(&lista);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    lista.FijaFilaActual(0);
    QCoreApplication::processEvents();

    g_contados = 0;
    QAccessible::installUpdateHandler(&Cuenta);
    accesible::InstalaAvisos();
    int alCargar = -1;
    QString monto;
    QTimer::singleShot(0, &lista, [&] {
        // The form's own loop: it has loaded and shows.
        QCoreApplication::processEvents();
        alCargar = g_contados;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Frm0782 *>(w); f && f->isVisible()) {
                monto = f->TxtValor(105)->text();
                f->reject();
            }
    });
    QTest::mouseClick(Control<QPushButton>(&lista, "CmdOpciones", 0), Qt::LeftButton);
    QAccessible::installUpdateHandler(nullptr);
    accesible::InstalaAvisos();
    EXPECT_EQ(monto, QStringLiteral("2,500"));
    EXPECT_GT(alCargar, 0);
    EXPECT_LE(alCargar, 60);
    std::printf("notices from the click until the return had loaded: %d\n", alCargar);
}

// A reader holds what shows as it is told, and a box's text as it read it
// and was told since: an amount typed into 105 changes boxes on a page never
// shown since the reader came, and a page switched to tells every box whose
// showing changed and what changed in it while it did not show.  A deduction
// box left is not heard as its amount deleted, and a box's edit menu gives
// the reader back to the box.
TEST_F(AvisosDeLaDeclaracion, APageSwitchedToShowsWhatChangedOnItAndTheReaderStaysInItsBox)
{
    ASSERT_TRUE(ConLector());
    auto f = Guardada();
    ASSERT_FALSE(HasFailure());
    CajaValor *monto = f->TxtValor(105);
    auto *renta = Control<QTabWidget>(f.get(), "SSTab2");
    Escribe(*f, 105, QString());
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, monto));
    ASSERT_EQ(renta->currentIndex(), 1);
    accesible::InstalaAvisos();
    Lector lector(*f);
    const QString en113 = f->TxtValor(113)->text();
    ASSERT_FALSE(f->TxtValor(113)->isVisible());
    for (const char tecla : {'1', '2'})
        lector.Accion(
            std::string("105, the key ") + tecla,
            [&] { QTest::keyClick(monto, tecla); },
            monto,
            QString(QLatin1Char(tecla)));
    ASSERT_NE(f->TxtValor(113)->text(), en113) << "113 changes while its page does not show";
    QTabBar *barra = renta->tabBar();
    lector.Accion("the sub-tab Renta imponible", [&] {
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
    });
    ASSERT_EQ(renta->currentIndex(), 3);
    ASSERT_TRUE(f->TxtValor(113)->isVisible());
    EXPECT_EQ(lector.Sabe(f->TxtValor(113)), f->TxtValor(113)->text());
    qsizetype mostrados = 0;
    for (const prueba::Oido &o : lector.Oidos())
        mostrados += o.tipo == QAccessible::ObjectShow || o.tipo == QAccessible::ObjectHide;
    std::printf("notices of the page switch: %lld, %lld of them shows and hides\n",
                static_cast<long long>(lector.Oidos().size()),
                static_cast<long long>(mostrados));
    lector.Accion("back to Segunda categoría", [&] {
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    });

    // 110, entered by Shift+Tab from the box after it and left by Tab: its
    // rewrite on leaving is not its selection deleted.
    CajaValor *deduccion = f->TxtValor(110);
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, deduccion));
    lector.Accion("Tab to the box after 110", [&] { QTest::keyClick(deduccion, Qt::Key_Tab); });
    lector.Accion("Shift+Tab into 110", [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    });
    ASSERT_TRUE(deduccion->hasFocus());
    ASSERT_TRUE(deduccion->hasSelectedText());
    lector.Accion("Tab out of 110", [&] { QTest::keyClick(deduccion, Qt::Key_Tab); });
    EXPECT_EQ(deduccion->text(), QStringLiteral("(300)"));
    qsizetype ida = -1, cambio = -1;
    for (qsizetype i = 0; i < lector.Oidos().size(); ++i) {
        const prueba::Oido &o = lector.Oidos().at(i);
        if (o.objeto != deduccion)
            continue;
        if (o.tipo == QAccessible::TextSelectionChanged && ida < 0)
            ida = i;
        else if (o.tipo == QAccessible::TextUpdated || o.tipo == QAccessible::TextRemoved)
            cambio = i;
    }
    EXPECT_GE(ida, 0) << "the selection going";
    EXPECT_LT(ida, cambio) << "told before the rewrite";

    // The telephone's edit menu, Deshacer: the key typed goes out again, and
    // the reader is back in the box.
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    ASSERT_NO_FATAL_FAILURE(Enfoca(*f, telefono));
    lector.Accion("into the telephone", [] {});
    telefono->end(false);
    const QString numero = telefono->text();
    lector.Accion(
        "the key 9", [&] { QTest::keyClick(telefono, '9'); }, telefono, QStringLiteral("9"));
    // The menu key, Down to Deshacer, Enter, as a user goes through it.
    bool elegida = false;
    lector.Accion(
        "the edit menu's Deshacer",
        [&] {
            prueba::EnElBucle(telefono, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                auto *deshacer = menu->findChild<QAction *>(QStringLiteral("Deshacer"));
                ASSERT_NE(deshacer, nullptr);
                // The menu key comes up while the menu shows.
                QTest::keyRelease(menu, Qt::Key_Menu);
                for (int i = 0; i < 10 && menu->activeAction() != deshacer; ++i) {
                    QTest::keyClick(menu, Qt::Key_Down);
                    QCoreApplication::processEvents();
                }
                EXPECT_EQ(lector.Foco(), menu) << "the reader is in the menu";
                elegida = menu->activeAction() == deshacer && deshacer->isEnabled();
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QTest::keyClick(telefono, Qt::Key_Menu);
        },
        telefono);
    EXPECT_TRUE(elegida);
    EXPECT_EQ(telefono->text(), numero);
    EXPECT_EQ(lector.Sabe(telefono), numero);
    EXPECT_EQ(lector.Foco(), telefono) << "the reader is back in the box";
}
