// A saved return opened again hears every change the user makes to it: a key
// typed into a box, another answer clicked, another item chosen in a list, a
// date typed, the payment changed.  What the program sets (the load, an
// answer's enabling, a list cleared) never counts, nor choosing again what
// was chosen, nor a choice taken back; Salir then asks only when something
// changed, and stores the change only when told to.
#include "tests/declarationforms/ColumnasDeValores.h"
#include "tests/declarationforms/Frm0782Prueba.h"
#include "tests/support/CambiosDelUsuario.h"

#include "core/forms/CajaMascara.h"
#include "declaration/forms/CajaValor.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

using msg::Answer;

namespace {

const QString kPreguntaSalir = QStringLiteral(
    "¿El formulario ha sido modificado, desea guardar los cambios?");

// A click with the mouse on the option's round mark.
void Clic(QAbstractButton *opcion)
{
    QStyleOptionButton estilo;
    estilo.initFrom(opcion);
    const QRect marca = opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator,
                                                        &estilo,
                                                        opcion);
    QTest::mouseClick(opcion, Qt::LeftButton, {}, marca.center());
}

// Chooses an item of the list with the mouse: a click opens its list, a click
// on the item chooses it.
void EligeConRaton(QComboBox *lista, int indice)
{
    QTest::mouseClick(lista, Qt::LeftButton);
    QAbstractItemView *vista = lista->view();
    ASSERT_TRUE(vista->isVisible()) << lista->objectName().toStdString();
    const QModelIndex item = lista->model()->index(indice, lista->modelColumn());
    vista->scrollTo(item);
    // A release too soon after the press that opened the list chooses
    // nothing (the list would close under the finger).
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(item).center());
    EXPECT_FALSE(vista->isVisible());
}

// Chooses again the item the list holds, from its open list with the keys.
void EligeOtraVezConTeclado(QComboBox *lista)
{
    QTest::keyClick(lista, Qt::Key_F4);
    ASSERT_TRUE(lista->view()->isVisible()) << lista->objectName().toStdString();
    QTest::keyClick(lista->view(), Qt::Key_Return);
}

} // namespace

class Elecciones : public Frm0782GrabacionTest
{
protected:
    // A return typed and saved (`ajusta` changes it before the save), then
    // opened again as Modificar opens it, shown and active.
    std::unique_ptr<Frm0782> AbreGuardada(const std::function<void(Frm0782 &)> &ajusta = {})
    {
        auto f = Abre(1);
        Llena(*f);
        if (ajusta)
            ajusta(*f);
        f->Cmdgeneral_Click(1); // Grabar
        EXPECT_EQ(giOpcion, 2);
        f.reset();
        return AbreOtraVez();
    }
    std::unique_ptr<Frm0782> AbreOtraVez()
    {
        auto f = Abre(2);
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        env.messages.clear();
        return f;
    }
    static QMap<int, QString> Cajas(const Frm0782 &f)
    {
        QMap<int, QString> textos;
        for (int c : f.Casillas().Numeros())
            textos.insert(c, f.Casillas().Texto(c));
        return textos;
    }
};

TEST_F(Elecciones, WhatTheProgramSetsAndChoosingAgainLeaveTheReturnUnchanged)
{
    auto nueva = Abre(1);
    EXPECT_FALSE(nueva->HayCambios());
    nueva.reset();

    // Loaded and left untouched: Salir closes without asking.
    auto f = AbreGuardada();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(f->HayCambios());
    f->Cmdgeneral_Click(2);
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.texts().join('\n').toStdString();
    EXPECT_FALSE(f->isVisible());

    // The answers given and the items chosen, chosen again by the user: the
    // return changes only where choosing again changes a box (a document
    // type chosen again empties its number); the boxes put back by the
    // program, it is the return as loaded again.
    f.reset();
    f = AbreOtraVez();
    int sinCambio = 0;
    auto eligeOtraVez = [&](QWidget *control, const std::function<void()> &elige) {
        MuestraPestanasDe(control);
        if (!control->isVisible() || !control->isEnabled())
            return;
        const std::string nombre = control->objectName().toStdString();
        const QMap<int, QString> antes = Cajas(*f);
        f->Modificado = false;
        elige();
        const bool cambiaCaja = Cajas(*f) != antes;
        EXPECT_EQ(f->HayCambios(), cambiaCaja) << nombre;
        if (cambiaCaja) {
            for (auto it = antes.cbegin(); it != antes.cend(); ++it)
                f->Casillas().FijaTexto(it.key(), it.value());
            f->Modificado = false;
            EXPECT_FALSE(f->HayCambios()) << nombre << ": the boxes put back";
        }
        sinCambio += cambiaCaja ? 0 : 1;
    };
    for (QRadioButton *opcion : f->findChildren<QRadioButton *>())
        if (opcion->isChecked())
            eligeOtraVez(opcion, [opcion] { Clic(opcion); });
    for (QComboBox *lista : f->findChildren<QComboBox *>())
        if (lista->currentIndex() >= 0)
            eligeOtraVez(lista, [lista] { EligeOtraVezConTeclado(lista); });
    // The answers of the identification and complementary tabs, the cheque,
    // the profession and the bank at least.
    EXPECT_GE(sinCambio, 10);
}

// Every control of the form a user can change, found by its kind, changed
// once as a user would: each key typed into a box marks the return, and each
// other change (an answer, a text box outside the boxes, the payment, a
// list's item), tried on the return as saved, makes it one Grabar would store
// otherwise, so Salir asks.  A control the user cannot reach is left out: one
// the program keeps out of view (the lines of a breakdown, which its window
// writes; the additional-information tab; the order number of a sent return;
// the declarant list of a new return), one that is locked (disabled) in this
// return, or a box the program writes (read-only: the computed boxes, the
// profession's description, the patrimonial total).
TEST_F(Elecciones, EveryChangeTheUserMakesToASavedReturnCounts)
{
    auto f = AbreGuardada();
    ASSERT_FALSE(HasFailure());
    auto alAlcance = [](QWidget *w) {
        MuestraPestanasDe(w);
        return w->isVisible() && w->isEnabled();
    };
    // A digit, a letter where the box takes no digit, a date in a date box.
    auto teclea = [](QLineEdit *caja) {
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QString antes = caja->text();
        caja->selectAll();
        if (qobject_cast<campos::CajaMascara *>(caja)) {
            QTest::keyClicks(caja, QStringLiteral("01011980"));
        } else {
            QTest::keyClick(caja, Qt::Key_1);
            if (caja->text() == antes)
                QTest::keyClick(caja, Qt::Key_A);
        }
    };
    QStringList probados, otros;

    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (!alAlcance(w))
            continue;
        if (auto *opcion = qobject_cast<QAbstractButton *>(w)) {
            // A command, or an answer already given (the test above), is not one.
            if (opcion->isCheckable() && !opcion->isChecked())
                otros << w->objectName();
        } else if (qobject_cast<QComboBox *>(w)) {
            otros << w->objectName();
        } else if (auto *caja = qobject_cast<QLineEdit *>(w)) {
            if (caja->isReadOnly() || qobject_cast<QComboBox *>(caja->parentWidget()))
                continue;
            if (!qobject_cast<CajaValor *>(caja)) {
                otros << w->objectName();
                continue;
            }
            // Entering an amount box shows it plain, which is a change of its
            // own: only the key counts here.
            caja->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            f->Modificado = false;
            teclea(caja);
            EXPECT_TRUE(f->Modificado) << w->objectName().toStdString() << ": a key typed";
            probados << w->objectName();
        } else {
            // A kind of control this walk does not know how to change.
            EXPECT_FALSE(qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTextEdit *>(w)
                         || qobject_cast<QPlainTextEdit *>(w))
                << w->objectName().toStdString() << " is not tried";
        }
    }

    // Each other control on the return as saved.  A question an answer asks
    // before it erases what it closes is accepted: refused, the answer goes
    // back and nothing changed.  A list's item put back by the program is the
    // return as loaded, unless choosing changed a box (a document type
    // empties its number).
    for (const QString &nombre : std::as_const(otros)) {
        SCOPED_TRACE(nombre.toStdString());
        f.reset();
        f = AbreOtraVez();
        QWidget *control = f->findChild<QWidget *>(nombre);
        ASSERT_TRUE(control && alAlcance(control));
        EXPECT_FALSE(f->HayCambios());
        env.messages.answer({Answer::Yes, Answer::Yes});
        if (auto *lista = qobject_cast<QComboBox *>(control)) {
            ASSERT_GT(lista->count(), 1);
            const QMap<int, QString> cargadas = Cajas(*f);
            const int antes = lista->currentIndex();
            // Another item, with the keys: the last one, or the first when the
            // last is chosen.
            QTest::keyClick(lista, antes == lista->count() - 1 ? Qt::Key_Home : Qt::Key_End);
            EXPECT_NE(lista->currentIndex(), antes);
            EXPECT_TRUE(f->HayCambios()) << "another item chosen";
            f->Modificado = false;
            lista->setCurrentIndex(antes);
            EXPECT_EQ(f->HayCambios(), Cajas(*f) != cargadas) << "the item put back by the program";
        } else if (auto *opcion = qobject_cast<QAbstractButton *>(control)) {
            Clic(opcion);
            EXPECT_TRUE(opcion->isChecked());
            EXPECT_TRUE(f->HayCambios()) << "the other answer clicked";
        } else {
            auto *caja = qobject_cast<QLineEdit *>(control);
            ASSERT_NE(caja, nullptr);
            const QString antes = caja->text();
            teclea(caja);
            EXPECT_NE(caja->text(), antes);
            EXPECT_TRUE(f->HayCambios()) << "a key typed";
        }
        probados << nombre;
    }

    // The controls whose choices went unheard are among those tried.
    for (const char *c :
         {"optInmueble_2",  "OptElabora_1",  "optPor_1",       "optExonera_0", "optInafecta_1",
          "optCondomino_0", "optSom_1",      "OptRectifica_0", "cboProfesion", "cmbtipdoc_204",
          "cmbtipdoc_224",  "cmbtipdoc_235", "cmbtipdoc_301",  "optEfectivo",  "cboBanco",
          "txtNumCheque",   "TxtTelefono",   "txtRucConyugue", "MkeFecNac",    "TxtValor_100",
          "TxtValor_819"})
        EXPECT_TRUE(probados.contains(QLatin1String(c))) << c;
}

// Salir on a saved return after one choice asks; Yes stores the new value,
// No keeps the saved one.
TEST_F(Elecciones, SalirAsksAfterAChoiceAndStoresItOnlyOnYes)
{
    // Saved as ABOGADO, personal, paid by cheque number 00012345, telephone
    // 0123456.
    auto f = AbreGuardada([](Frm0782 &forma) {
        QComboBox *profesiones = Control<QComboBox>(&forma, "cboProfesion");
        profesiones->setCurrentIndex(prueba::IndiceDeCodigo(profesiones, "01"));
        forma.cboProfesion_Click();
        prueba::EligeOpcion(&forma, "optPor", 1);
    });
    ASSERT_FALSE(HasFailure());
    f.reset();
    ASSERT_EQ(FilasDet().value("025"), "01");
    ASSERT_EQ(FilasDet().value("552"), "1");
    ASSERT_EQ(FilasDet().value("599"), "C");
    // A key typed at the end of a text box outside the boxes.
    const auto alFinal = [](Frm0782 &forma, const char *nombre, Qt::Key tecla) {
        auto *caja = Control<QLineEdit>(&forma, nombre);
        MuestraPestanasDe(caja);
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caja, Qt::Key_End);
        QTest::keyClick(caja, tecla);
    };

    struct Caso
    {
        const char *que;
        const char *casilla;
        std::function<void(Frm0782 &)> cambia;
        const char *guardado, *nuevo;
    };
    const Caso casos[] = {
        {"ABOGADO -> AGRONOMO",
         "025",
         [](Frm0782 &forma) {
             QComboBox *profesiones = Control<QComboBox>(&forma, "cboProfesion");
             MuestraPestanasDe(profesiones);
             EligeConRaton(profesiones, prueba::IndiceDeCodigo(profesiones, "05"));
             EXPECT_EQ(Control<QLineEdit>(&forma, "txtProfesion")->text(), "AGRONOMO");
         },
         "01",
         "05"},
        {"Personal -> Soc. Conyugal",
         "552",
         [](Frm0782 &forma) {
             QRadioButton *conyugal = Control<QRadioButton>(&forma, "optPor", 2);
             MuestraPestanasDe(conyugal);
             Clic(conyugal);
         },
         "1",
         "2"},
        {"a cheque number typed",
         "012",
         [alFinal](Frm0782 &forma) { alFinal(forma, "txtNumCheque", Qt::Key_6); },
         "00012345",
         "000123456"},
        {"Cheque -> Efectivo",
         "599",
         [](Frm0782 &forma) {
             QRadioButton *efectivo = Control<QRadioButton>(&forma, "optEfectivo");
             MuestraPestanasDe(efectivo);
             Clic(efectivo);
         },
         "C",
         "E"},
        {"a telephone typed",
         "028",
         [alFinal](Frm0782 &forma) {
             alFinal(forma, "TxtTelefono", Qt::Key_Backspace);
             QTest::keyClick(Control<QLineEdit>(&forma, "TxtTelefono"), Qt::Key_8);
         },
         "0123456",
         "0123458"},
    };
    for (const Caso &c : casos)
        for (const Answer respuesta : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(c.que) + (respuesta == Answer::Yes ? ", Yes" : ", No"));
            f = AbreOtraVez();
            c.cambia(*f);
            env.messages.answer({respuesta});
            QTest::mouseClick(Control<QPushButton>(f, "Cmdgeneral", 2), Qt::LeftButton);
            ASSERT_FALSE(env.messages.boxes.isEmpty());
            EXPECT_EQ(env.messages.boxes.first().text, kPreguntaSalir);
            EXPECT_EQ(env.messages.boxes.first().buttons, msg::Buttons::YesNoCancel);
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(FilasDet().value(c.casilla).toStdString(),
                      respuesta == Answer::Yes ? c.nuevo : c.guardado);
            f.reset();
        }
}

// A choice taken back is no change: Salir closes without a word, and a save
// would store the return's rows exactly as they are.  A Salir cancelled in
// between leaves nothing behind.
TEST_F(Elecciones, AChoiceTakenBackAsksNothingOnSalir)
{
    // Saved as Soc. Conyugal, paid in cash, telephone 0123456.
    auto f = AbreGuardada([](Frm0782 &forma) {
        Control<FormaDePagoVUK>(&forma, "FormaDePagoVUK1")->setFormapago("E");
    });
    ASSERT_FALSE(HasFailure());
    f.reset();
    ASSERT_EQ(FilasDet().value("552"), "2");
    ASSERT_EQ(FilasDet().value("599"), "E");
    // The rows a save stores of the return as it opens (the declarant's
    // names come from the taxpayer register).
    f = AbreOtraVez();
    f->Cmdgeneral_Click(1);
    f.reset();
    const QStringList cab = anexos::Filas(gdbDatos, "CAB");
    const QStringList det = anexos::Filas(gdbDatos, "DET");

    const auto clic = [](Frm0782 &forma, const char *nombre) {
        QRadioButton *opcion = Control<QRadioButton>(&forma, nombre);
        MuestraPestanasDe(opcion);
        Clic(opcion);
        EXPECT_TRUE(opcion->isChecked()) << nombre;
    };
    const auto salirCancelado = [this](Frm0782 &forma) {
        env.messages.answer({Answer::Cancel});
        QTest::mouseClick(Control<QPushButton>(&forma, "Cmdgeneral", 2), Qt::LeftButton);
        EXPECT_EQ(env.messages.texts(), QStringList{kPreguntaSalir});
        EXPECT_TRUE(forma.isVisible());
        env.messages.clear();
    };
    struct Caso
    {
        const char *que;
        std::function<void(Frm0782 &)> hace;
    };
    const Caso casos[] = {
        {"Personal, then Soc. Conyugal again",
         [&](Frm0782 &forma) {
             clic(forma, "optPor_1");
             clic(forma, "optPor_2");
         }},
        {"Personal, Salir cancelled, then Soc. Conyugal again",
         [&](Frm0782 &forma) {
             clic(forma, "optPor_1");
             salirCancelado(forma);
             clic(forma, "optPor_2");
         }},
        {"Cheque, then Efectivo again",
         [&](Frm0782 &forma) {
             clic(forma, "optCheque");
             clic(forma, "optEfectivo");
         }},
        // The bank and the number stay in the control, but cash stores neither.
        {"Cheque with a bank and a number, then Efectivo again",
         [&](Frm0782 &forma) {
             clic(forma, "optCheque");
             auto *banco = Control<QComboBox>(&forma, "cboBanco");
             prueba::EligeConFlechas(banco, prueba::IndiceDeCodigo(banco, "02"));
             auto *numero = Control<QLineEdit>(&forma, "txtNumCheque");
             numero->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(numero, "123");
             EXPECT_EQ(numero->text(), "123");
             clic(forma, "optEfectivo");
         }},
        {"a telephone typed and erased again",
         [](Frm0782 &forma) {
             auto *telefono = Control<QLineEdit>(&forma, "TxtTelefono");
             MuestraPestanasDe(telefono);
             telefono->setFocus(Qt::TabFocusReason);
             QTest::keyClick(telefono, Qt::Key_End);
             QTest::keyClick(telefono, Qt::Key_9);
             QTest::keyClick(telefono, Qt::Key_Backspace);
             EXPECT_EQ(telefono->text(), "0123456");
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        f = AbreOtraVez();
        c.hace(*f);
        EXPECT_FALSE(f->HayCambios());
        QTest::mouseClick(Control<QPushButton>(f, "Cmdgeneral", 2), Qt::LeftButton);
        EXPECT_EQ(env.messages.texts(), QStringList());
        EXPECT_FALSE(f->isVisible());
        f.reset();

        // Saved all the same, the return's rows are the ones it had.
        f = AbreOtraVez();
        c.hace(*f);
        f->Cmdgeneral_Click(1);
        EXPECT_TRUE(env.messages.last().text.contains("grabada"))
            << env.messages.texts().join('|').toStdString();
        EXPECT_EQ(anexos::Filas(gdbDatos, "CAB"), cab);
        EXPECT_EQ(anexos::Filas(gdbDatos, "DET"), det);
        f.reset();
    }
}

// A choice in a list is heard whatever runs around it: a handler of the list
// that runs an event loop as the item changes, a popup opened without a key
// or a click.  Salir asks, and Yes stores the item chosen.
TEST_F(Elecciones, AListChoiceAsksOnSalirAndIsStoredOnYesByEveryRoad)
{
    // Saved as ABOGADO, paid by a cheque of BANCO CONTINENTAL.
    auto f = AbreGuardada([](Frm0782 &forma) {
        QComboBox *profesiones = Control<QComboBox>(&forma, "cboProfesion");
        profesiones->setCurrentIndex(prueba::IndiceDeCodigo(profesiones, "01"));
        forma.cboProfesion_Click();
    });
    ASSERT_FALSE(HasFailure());
    f.reset();

    struct Caso
    {
        const char *lista, *casilla;
        QString uno, otro;
    };
    const Caso casos[] = {{"cboProfesion", "025", "01", "05"}, {"cboBanco", "015", "11", "02"}};
    for (const Caso &c : casos)
        for (const prueba::ViaDeEleccion &via : prueba::ViasDeEleccion()) {
            SCOPED_TRACE(std::string(c.lista) + ", " + via.nombre);
            const QString codigo = FilasDet().value(c.casilla) == c.uno ? c.otro : c.uno;
            f = AbreOtraVez();
            auto *lista = f->findChild<QComboBox *>(QLatin1String(c.lista));
            ASSERT_NE(lista, nullptr);
            MuestraPestanasDe(lista);
            via.elige(lista, prueba::IndiceDeCodigo(lista, codigo));
            env.messages.answer({Answer::Yes});
            QTest::mouseClick(Control<QPushButton>(f, "Cmdgeneral", 2), Qt::LeftButton);
            EXPECT_EQ(env.messages.texts().value(0).toStdString(), kPreguntaSalir.toStdString());
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(FilasDet().value(c.casilla).toStdString(), codigo.toStdString());
            f.reset();
        }
}
