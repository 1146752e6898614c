// A key whose character lies beyond 16 bits (a mathematical digit, as a
// keyboard layout or a character picker types it) in the declaration form's
// boxes: judged by its whole character like every key, it is dropped, and
// Grabar stores what the other keys typed.  It once stayed in box 105 and
// the telephone and was stored in DET.
#include "tests/declarationforms/Frm0782Prueba.h"

#include <gtest/gtest.h>
#include <QTest>

TEST_F(Frm0782GrabacionTest, AKeyBeyondSixteenBitsIsDroppedAndNothingOfItIsStored)
{
    auto f = Abre(1);
    Llena(*f);
    ASSERT_FALSE(HasFailure());
    const QString digito = QString::fromUcs4(U"\U0001D7D9");
    const auto teclea = [&digito](QLineEdit *caja, const char *antes, const char *despues) {
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, antes);
        QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, digito, Qt::NoModifier);
        QTest::keyClicks(caja, despues);
    };
    CajaValor *casilla = f->TxtValor(105);
    f->TxtValor_GotFocus(105);
    teclea(casilla, "12", "6");
    EXPECT_EQ(casilla->text(), "126");
    f->TxtValor_LostFocus(105);
    auto *telefono = Control<campos::CajaFiltrada>(f.get(), "TxtTelefono");
    teclea(telefono, "765", "4321");
    EXPECT_EQ(telefono->text(), "7654321");

    f->Cmdgeneral_Click(1); // Grabar
    EXPECT_FALSE(f->Modificado);
    const QMap<QString, QString> det = FilasDet();
    EXPECT_EQ(det.value("105"), "126");
    EXPECT_EQ(det.value("028"), "7654321");
}
