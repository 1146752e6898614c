// The declaration form's buttons pressed by an assistive tool while a modal
// window stands over the form: box 100's annex window (a row added to it
// meanwhile), or a message the form shows.  The presses do nothing: nothing
// is stored and nothing shows, and the tool is told so.
#include "tests/avisos/Herramienta.h"
#include "tests/avisos/Lector.h"
#include "tests/declarationforms/Frm0782Prueba.h"

#include "annexes/payments/forms/RegistroPagos.h"
#include "core/forms/Formularios.h"
#include "platform/forms/MessageBoxPresenter.h"

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using prueba::ConLector;
using prueba::Herramienta;

namespace {

// A payment added to box 100's annex while it is open.
const QString kFilaNueva = QStringLiteral(
    "INSERT INTO TMP_F0762PAGOS (casilla, per_tri, num_for, num_ord, mto_trib)"
    " VALUES ('100', '122005', '1662', '9999999', '1234.00')");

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
};

TEST_F(GuardiaDeLaDeclaracion, AToolsPressOfTheFormsButtonsUnderAModalWindowStoresAndShowsNothing)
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
    auto *importar = Control<QPushButton>(f.get(), "Cmdgeneral", 3);
    importar->setEnabled(true);
    const QStringList guardada = anexos::Instantanea(gdbDatos);
    env.messages.clear();

    // Box 100's annex window, a row added to it while it is open.
    int presionados = 0;
    QTimer::singleShot(0, f.get(), [&] {
        QWidget *anexo = QApplication::activeModalWidget();
        ASSERT_NE(anexo, nullptr);
        ASSERT_NE(anexo, f.get());
        const QList<QWidget *> antes = Ventanas(f.get());
        ASSERT_TRUE(db::run(gdbDatos, kFilaNueva));
        for (int b : {1, 2, 3}) {
            SCOPED_TRACE(b);
            presionados += tool.Presiona(Control<QPushButton>(f.get(), "Cmdgeneral", b));
            QTest::qWait(300);
            EXPECT_EQ(Ventanas(f.get()), antes);
            EXPECT_EQ(QApplication::activeModalWidget(), anexo);
        }
        EXPECT_TRUE(env.messages.boxes.isEmpty());
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral("DELETE FROM TMP_F0762PAGOS WHERE mto_trib = '1234.00'")));
        static_cast<QDialog *>(anexo)->reject();
    });
    CajaValor *caja = f->TxtValor(100);
    f->findChild<QTabWidget *>(QStringLiteral("tab0795"))->setCurrentIndex(1);
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(presionados, 0);
    EXPECT_EQ(anexos::Instantanea(gdbDatos), guardada);

    // A message over the form: the form's own Grabar under it.
    MessageBoxPresenter cajas;
    msg::setPresenter(&cajas);
    QTimer::singleShot(0, f.get(), [&] {
        auto *mensaje = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(mensaje, nullptr);
        ASSERT_TRUE(db::run(gdbDatos, kFilaNueva));
        EXPECT_FALSE(tool.Presiona(Control<QPushButton>(f.get(), "Cmdgeneral", 1)));
        QTest::qWait(300);
        EXPECT_EQ(QApplication::activeModalWidget(), mensaje);
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral("DELETE FROM TMP_F0762PAGOS WHERE mto_trib = '1234.00'")));
        mensaje->reject();
    });
    msg::show(QStringLiteral("Un mensaje"), QStringLiteral("Mensaje"));
    EXPECT_EQ(anexos::Instantanea(gdbDatos), guardada);
}

} // namespace
