// The middle button pastes the X selection into the declaration form's cheque
// number as its keys would type it: the first line, only what a key types,
// within its 15 characters; the selection stays, and the payment control
// gives the number the box shows.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "platform/forms/FormaDePagoVUK.h"

#include <QClipboard>
#include <QLineEdit>

using NumeroDeCheque = FormularioDePrueba;

TEST_F(NumeroDeCheque, TheMiddleButtonPastesTheSelectionAsKeysWouldTypeIt)
{
    QClipboard *portapapeles = QApplication::clipboard();
    ASSERT_TRUE(portapapeles->supportsSelection());
    Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1")->setFormapago(QStringLiteral("C"));
    auto *numero = Control<QLineEdit>(forma, "txtNumCheque");
    ASSERT_NE(numero, nullptr);
    Muestra(numero);
    ASSERT_TRUE(numero->isVisible());
    ASSERT_TRUE(numero->isEnabled());

    const QList<QPair<QString, QString>> casos{
        {QStringLiteral("0001\t2345\r\n6789"), QStringLiteral("00012345")},
        {QStringLiteral("12345678901234567890"), QStringLiteral("123456789012345")},
        {QStringLiteral("12\x01"
                        "34\x7f 5"),
         QStringLiteral("1234 5")},
    };
    auto *pago = Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1");
    for (const auto &[seleccion, llega] : casos) {
        SCOPED_TRACE(seleccion.toStdString());
        numero->clear();
        portapapeles->setText(seleccion, QClipboard::Selection);
        QTest::mouseClick(numero, Qt::MiddleButton);
        EXPECT_EQ(numero->text(), llega);
        EXPECT_EQ(pago->numcheque(), llega);
        EXPECT_EQ(portapapeles->text(QClipboard::Selection), seleccion);
    }
}
