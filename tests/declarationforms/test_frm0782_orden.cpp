// The command bar's Salir on a sent return opened for its order number: the
// number and its verifier are checked before the number is saved.
#include "tests/declarationforms/Frm0782Prueba.h"

#include "core/Globales.h"
#include "core/Verificador.h"

#include <gtest/gtest.h>
#include <QTest>

TEST_F(Frm0782GrabacionTest, SalirInOrderNumberModeChecksTheNumberBeforeSaving)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    f->Cmdgeneral_Click(1);
    f.reset();
    const QString correl = vuk::sendReturn(gdbDatos, ruc);
    ASSERT_EQ(correl, "001");

    gbRegistraOrden = true;
    gsCorrel = correl;
    gsControl = db::scalar(gdbDatos, "SELECT CONTROL FROM HCAB").toString();
    gbOrdenCambiado = false;
    f = Abre(2);
    // Nothing typed: closes at once.
    env.messages.clear();
    f->Cmdgeneral_Click(2);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_FALSE(f->isVisible());

    f = Abre(2);
    gbOrdenCambiado = true;
    campos::CajaFiltrada *orden = Control<campos::CajaFiltrada>(f, "txtOrden");
    orden->setText("1234567");
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes});
    f->Cmdgeneral_Click(2);
    EXPECT_EQ(env.messages.texts(),
              (QStringList{" El número de orden ha cambiado. ¿Desea guardar los cambios?",
                           "El número de orden es incorrecto"}));
    EXPECT_TRUE(f->isVisible());

    orden->setText("12345678");
    campos::CajaFiltrada *verifica = Control<campos::CajaFiltrada>(f, "txtVerifica");
    verifica->setText("00");
    if (CalculaVerificador(gsControl, "12345678") == "00")
        verifica->setText("01");
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes});
    f->Cmdgeneral_Click(2);
    EXPECT_EQ(env.messages.texts().value(1), "Dígito verificador incorrecto");
    EXPECT_TRUE(f->isVisible());

    verifica->setText(CalculaVerificador(gsControl, "12345678"));
    env.messages.clear();
    env.messages.answer({msg::Answer::Yes});
    f->Cmdgeneral_Click(2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT NORDEN FROM HCAB").toString(), "12345678");

    // Opened again, a digit taken out with Delete alone is a change, as a
    // typed key is: Salir asks (it once closed at once and kept nothing).
    gbOrdenCambiado = false;
    f = Abre(2);
    orden = Control<campos::CajaFiltrada>(f, "txtOrden");
    ASSERT_EQ(orden->text(), "12345678");
    EXPECT_FALSE(gbOrdenCambiado);
    orden->setFocus();
    orden->setCursorPosition(0);
    QTest::keyClick(orden, Qt::Key_Delete);
    EXPECT_EQ(orden->text(), "2345678");
    env.messages.clear();
    env.messages.answer({msg::Answer::No});
    f->Cmdgeneral_Click(2);
    EXPECT_EQ(env.messages.texts(),
              QStringList{" El número de orden ha cambiado. ¿Desea guardar los cambios?"});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT NORDEN FROM HCAB").toString(), "12345678");
    gbRegistraOrden = false;
}
