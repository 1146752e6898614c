// The withholding agent as it is saved: its total is the exact sum of its
// lines, however many there are.
#include "annexes/payments/Retenciones.h"
#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Ten thousand receipts of 99,999,999.99 make 999,999,999,900.00; added as
// binary fractions they were saved as 999999999899.92.
TEST(Retenciones, AnAgentIsSavedWithTheExactSumOfItsLines)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << env.error().toStdString();
    ASSERT_TRUE(env.connect());
    ASSERT_TRUE(env.install());
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762RETDET (casilla, tip_doc_ret, num_doc_ret, per_tri, tip_cp, "
        "num_serie_cp,"
        " num_cp, fec_emision_cp, mto_imp_cp, ind_importa)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
        " SELECT '107', 6, '20100070970', '200503', 2, '0001', printf('%d', i), '2005-03-15',"
        " '99999999.99', '0' FROM n"));
    retenciones::Agente a;
    a.casilla = "107";
    a.tipo = 6;
    a.numero = "20100070970";
    a.razon = "EMPRESA UNO";
    db::Error e;
    ASSERT_TRUE(retenciones::GrabaAgente(a, &e)) << e.text.toStdString();
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT mto_total FROM TMP_F0762RETCAB").toString(),
              "999999999900.00");
    EXPECT_EQ(retenciones::SumaLineas("107", 6, "20100070970"),
              std::optional<qint64>(99999999990000));
}

} // namespace
