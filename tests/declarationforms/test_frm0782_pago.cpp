// The payment control of the debt tab offers the family's banks, and its
// cheque number takes pasted text as typed text.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "platform/forms/FormaDePagoVUK.h"
#include "tests/support/Pegados.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include <functional>

using FormaDePago = FormularioDePrueba;

TEST_F(FormaDePago, OffersTheFamilysBanksForAChequePayment)
{
    FormaDePagoVUK *pago = Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1");
    auto *combo = pago->findChild<QComboBox *>(QStringLiteral("cboBanco"));
    ASSERT_NE(combo, nullptr);
    QStringList codigos;
    for (int i = 0; i < combo->count(); ++i)
        codigos << combo->itemData(i).toString();
    // A blank first item ("XX", no bank), then the banks by code; "00" is not a bank.
    EXPECT_EQ(codigos, (QStringList{"XX", "02", "03", "09", "11", "18"}));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("02 - BANCO DE CREDITO DEL PERU"));

    pago->setFormapago(QStringLiteral("C"));
    pago->setBanco(QStringLiteral("11"));
    EXPECT_EQ(pago->banco(), QStringLiteral("11"));
    EXPECT_TRUE(combo->isEnabled());
}

// The cheque number takes a paste as its keys would take the text: the first
// line, only what a key types, within its 15 characters, whatever road the
// paste takes; and the payment hands Grabar the number pasted.
TEST_F(FormaDePago, APasteIntoTheChequeNumberBringsOnlyWhatKeysCouldType)
{
    FormaDePagoVUK *pago = Control<FormaDePagoVUK>(forma, "FormaDePagoVUK1");
    pago->setFormapago(QStringLiteral("C"));
    auto *numero = Control<QLineEdit>(forma, "txtNumCheque");
    ASSERT_NE(numero, nullptr);
    Muestra(numero);
    ASSERT_TRUE(numero->isEnabled());

    struct Caso
    {
        QString portapapeles, llega;
    };
    const QList<Caso> casos{
        {QStringLiteral("0001\t2345\r\n6789"), QStringLiteral("00012345")},
        {QStringLiteral("12345678901234567890"), QStringLiteral("123456789012345")},
        {QStringLiteral("12\x01"
                        "34\x7f 5"),
         QStringLiteral("1234 5")},
    };
    const QList<QPair<const char *, std::function<void()>>> caminos{
        {"Ctrl+V", [numero] { QTest::keyClick(numero, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [numero] { QTest::keyClick(numero, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the edit menu", [numero] { EXPECT_TRUE(prueba::EligeDelMenu(numero, "Pegar")); }},
    };
    for (const auto &[nombre, pega] : caminos)
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(nombre) + ": " + c.portapapeles.toStdString());
            numero->clear();
            numero->setFocus();
            QApplication::clipboard()->setText(c.portapapeles);
            pega();
            EXPECT_EQ(numero->text(), c.llega);
            EXPECT_EQ(pago->numcheque(), c.llega);
        }
}
