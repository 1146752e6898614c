// The declaration form acted on by an assistive tool while a modal window
// stands over it: box 100's annex window (a row added to it meanwhile), or a
// message the form shows.  Nothing the tool does to the form acts (a list's
// choice, a scroll bar's value, a box's text, caret and focus, a button's
// press, a member no one has heard of): nothing is stored, nothing shows and
// the form shows what it showed, and the tool is told so.  The annex
// window's own controls, and a message over it, act.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/declarationforms/Frm0782Prueba.h"

#include "annexes/payments/forms/RegistroPagos.h"
#include "core/forms/Formularios.h"
#include "platform/forms/MessageBoxPresenter.h"
#include "tests/support/VentanaModal.h"

#include <gtest/gtest.h>
#include <QDBusVariant>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using prueba::Atspi;
using prueba::ConLector;
using prueba::Hecho;
using prueba::Herramienta;

namespace {

// A payment added to box 100's annex while it is open.
const QString kFilaNueva = QStringLiteral(
    "INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord, mto_trib)"
    " VALUES ('100', '122005', '1662', '9999999', '1234.00')");
const QString kQuitaFilaNueva = QStringLiteral(
    "DELETE FROM TMP_F0762PAGOS WHERE mto_trib = '1234.00'");

// A call that acts, on a control of the form.
struct Acto
{
    const char *nombre;
    std::function<QObject *(Frm0782 &)> objeto;
    QString interfaz, miembro;
    QVariantList argumentos;
};

QList<Acto> ActosEnLaForma()
{
    const auto lista = [](Frm0782 &f) -> QObject * {
        return Control<QComboBox>(&f, "cboProfesion");
    };
    const auto barra = [](Frm0782 &f) -> QObject * {
        return Control<QScrollBar>(&f, "VScroll_Patrimonial");
    };
    const auto caja = [](Frm0782 &f) -> QObject * { return f.TxtValor(105); };
    const auto boton = [](int b) {
        return [b](Frm0782 &f) -> QObject * { return Control<QPushButton>(&f, "Cmdgeneral", b); };
    };
    const QString propiedades = QStringLiteral("org.freedesktop.DBus.Properties");
    const QVariant dos = QVariant::fromValue(QDBusVariant(2.0));
    return {
        {"Grabar", boton(1), Atspi("Action"), "DoAction", {0}},
        {"Salir", boton(2), Atspi("Action"), "DoAction", {0}},
        {"Importar", boton(3), Atspi("Action"), "DoAction", {0}},
        {"list's value", lista, Atspi("Value"), "SetCurrentValue", {2.0}},
        {"list's value property",
         lista,
         propiedades,
         "Set",
         {Atspi("Value"), QStringLiteral("CurrentValue"), dos}},
        {"list's action", lista, Atspi("Action"), "DoAction", {0}},
        {"scroll bar's value", barra, Atspi("Value"), "SetCurrentValue", {2.0}},
        {"scroll bar's value property",
         barra,
         propiedades,
         "Set",
         {Atspi("Value"), QStringLiteral("CurrentValue"), dos}},
        {"box's text", caja, Atspi("EditableText"), "SetTextContents", {QStringLiteral("9")}},
        {"box's insert", caja, Atspi("EditableText"), "InsertText", {0, QStringLiteral("9"), 1}},
        {"box's delete", caja, Atspi("EditableText"), "DeleteText", {0, 1}},
        {"box's cut", caja, Atspi("EditableText"), "CutText", {0, 1}},
        {"box's paste", caja, Atspi("EditableText"), "PasteText", {0}},
        {"box's caret", caja, Atspi("Text"), "SetCaretOffset", {1}},
        {"box's selection", caja, Atspi("Text"), "SetSelection", {0, 0, 1}},
        {"box's focus", caja, Atspi("Component"), "GrabFocus", {}},
        {"form's size",
         [](Frm0782 &f) -> QObject * { return &f; },
         Atspi("Component"),
         "SetSize",
         {200, 200}},
        {"unheard-of member", boton(1), Atspi("Action"), "DoEverything", {}},
    };
}

class GuardiaDeLaDeclaracion : public Frm0782GrabacionTest
{
protected:
    void TearDown() override
    {
        for (int c : {100, 529, 127})
            DeclaracionParaAnexos::RegistraAsistente(c, {});
        formularios::registra(DeclaracionParaAnexos::kImportacion, {});
        msg::setPresenter(&env.messages);
    }

    // The windows that show, but the form.
    static QList<QWidget *> Ventanas(const QWidget *forma)
    {
        QList<QWidget *> v;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != forma)
                v << w;
        return v;
    }

    // What the form shows that a tool's act could change beside its boxes
    // and lists: the scroll bar, the focus, the size.
    static QString Resto(Frm0782 &f)
    {
        return QStringLiteral("bar %1, focus %2, size %3x%4")
            .arg(Control<QScrollBar>(&f, "VScroll_Patrimonial")->value())
            .arg(f.focusWidget() ? f.focusWidget()->objectName() : QString())
            .arg(f.width())
            .arg(f.height());
    }
};

TEST_F(GuardiaDeLaDeclaracion, AToolActsOnNothingOfTheFormUnderAModalWindowAndOnTheWindowsOverIt)
{
    ASSERT_TRUE(ConLector());
    RegistraPagos();
    auto f = Abre(1);
    Llena(*f);
    f->Cmdgeneral_Click(1); // Grabar
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    QApplication::setActiveWindow(f.get());
    Herramienta tool;
    ASSERT_TRUE(tool.Conectada());
    // Importar takes part too, as on a return that imports.
    Control<QPushButton>(f.get(), "Cmdgeneral", 3)->setEnabled(true);
    const QStringList guardada = anexos::Instantanea(gdbDatos);
    env.messages.clear();
    MessageBoxPresenter cajas;

    // Box 100's annex window, a row added to it while it is open.
    prueba::EnElBucle(f.get(), [&] {
        auto *anexo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(anexo, nullptr);
        ASSERT_NE(anexo, f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(anexo));
        const QList<QWidget *> antes = Ventanas(f.get());
        ASSERT_TRUE(db::run(gdbDatos, kFilaNueva));
        const VistaFormulario vista = Mira(*f);
        const QString resto = Resto(*f);
        for (const Acto &a : ActosEnLaForma()) {
            SCOPED_TRACE(a.nombre);
            const QDBusMessage r = tool.Llama(a.objeto(*f), a.interfaz, a.miembro, a.argumentos);
            QTest::qWait(50); // a tool's press clicks after a moment
            EXPECT_FALSE(Hecho(r)) << r.errorMessage().toStdString();
            EXPECT_EQ(Ventanas(f.get()), antes);
            EXPECT_EQ(QApplication::activeModalWidget(), anexo);
            EXPECT_EQ(Resto(*f), resto);
        }
        Iguales(vista, Mira(*f));
        EXPECT_TRUE(env.messages.boxes.isEmpty());

        // The annex window's own controls act: its button takes the focus.
        auto *eliminar = anexo->findChildren<QPushButton *>().value(2);
        ASSERT_NE(eliminar, nullptr);
        EXPECT_TRUE(
            Hecho(tool.Llama(eliminar, Atspi("Component"), QStringLiteral("GrabFocus"), {})));
        EXPECT_TRUE(QTest::qWaitFor([&] { return anexo->focusWidget() == eliminar; }, 1000));

        // A message over it (Eliminar's, on a list without rows): the annex
        // window under it acts no more, the message's own button answers it.
        msg::setPresenter(&cajas);
        // (Looked for as it shows, from inside its own loop.)
        QTimer espera;
        bool respondida = false;
        const auto responde = [&] {
            auto *pregunta = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!pregunta || !pregunta->isVisible())
                return;
            espera.stop();
            auto *salir = anexo->findChildren<QPushButton *>().value(3);
            EXPECT_FALSE(tool.Presiona(salir));
            EXPECT_FALSE(tool.Presiona(Control<QPushButton>(f.get(), "Cmdgeneral", 1)));
            QTest::qWait(200);
            EXPECT_EQ(QApplication::activeModalWidget(), pregunta);
            QAbstractButton *respuesta = pregunta->button(QMessageBox::No);
            respondida = tool.Presiona(respuesta ? respuesta : pregunta->buttons().value(0));
        };
        QObject::connect(&espera, &QTimer::timeout, anexo, prueba::GuionModal(responde));
        espera.start(50);
        EXPECT_TRUE(tool.Presiona(eliminar));
        EXPECT_TRUE(QTest::qWaitFor([&] { return respondida; }, 5000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeModalWidget() == anexo; }, 3000));
        ASSERT_TRUE(db::run(gdbDatos, kQuitaFilaNueva));
        anexo->reject();
    });
    CajaValor *caja = f->TxtValor(100);
    Control<QTabWidget>(f.get(), "tab0795")->setCurrentIndex(1);
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(anexos::Instantanea(gdbDatos), guardada);

    // A message over the form: the form's own Grabar under it.
    prueba::EnElBucle(f.get(), [&] {
        auto *mensaje = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(mensaje, nullptr);
        ASSERT_TRUE(db::run(gdbDatos, kFilaNueva));
        EXPECT_FALSE(tool.Presiona(Control<QPushButton>(f.get(), "Cmdgeneral", 1)));
        QTest::qWait(300);
        EXPECT_EQ(QApplication::activeModalWidget(), mensaje);
        ASSERT_TRUE(db::run(gdbDatos, kQuitaFilaNueva));
        mensaje->reject();
    });
    msg::show(QStringLiteral("Un mensaje"), QStringLiteral("Mensaje"));
    EXPECT_EQ(anexos::Instantanea(gdbDatos), guardada);
}

} // namespace
