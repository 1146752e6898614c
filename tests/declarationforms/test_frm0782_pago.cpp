// The payment control of the debt tab offers the family's banks.
#include "tests/declarationforms/FormularioDePrueba.h"

#include "platform/forms/FormaDePagoVUK.h"

#include <QComboBox>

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
