// The working-table logic under every annex list: counts and totals per box,
// the key test, and row writes by the full key, on the installed tables.
#include "core/Globales.h"
#include "core/listadetalle/TablaAnexo.h"
#include "core/listadetalle/TextosLista.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QSqlQuery>
#include <QSqlRecord>

using anexos::Fila;
using anexos::TablaAnexo;

namespace {

// Fixture that works on the installed working tables directly, without any window.
class TablaAnexoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test stops at once if the environment, the connection or the table installation
        // fails, so every test starts on freshly installed tables.
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
    }
    // Inserts a retention line with ind_importa '0'. The tests vary box, agent, period and amount.
    void Linea(const QString &casilla,
               int tipo,
               const QString &ruc,
               const QString &periodo,
               const QString &monto)
    {
        ASSERT_TRUE(db::run(
            gdbDatos,
            "INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, per_tri, mto_retenido,"
            " ind_importa) VALUES (?, ?, ?, ?, ?, '0')",
            {casilla, tipo, ruc, periodo, monto}));
    }
    // Inserts a receipt under box 107 for agent type 99, number '0', period 200503. Only the
    // receipt's own fields vary.
    void Recibo(int tipoCp,
                const QString &serie,
                const QString &numero,
                const QString &fecha,
                const QString &monto)
    {
        ASSERT_TRUE(db::run(
            gdbDatos,
            "INSERT INTO TMP_F0762RETDET (casilla, tip_doc_ret, num_doc_ret, per_tri, tip_cp,"
            " num_serie_cp, num_cp, fec_emision_cp, mto_imp_cp, ind_importa)"
            " VALUES ('107', 99, '0', '200503', ?, ?, ?, ?, ?, '0')",
            {tipoCp, serie, numero, fecha, monto}));
    }
    // Reads every column of every row as text and joins each row with '|', so whole-table contents
    // can be compared as string lists.
    QStringList Filas(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = db::query(gdbDatos, sql);
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < q.record().count(); ++i)
                f << q.value(i).toString();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }

    TestEnvironment env;
};

TEST_F(TablaAnexoTest, CountsAndTotalsOnlyTheRowsOfItsBox)
{
    // Box 106 sums to 100.50 − 20.25 = 80.25.
    Linea("106", 6, "20100070970", "200501", "100.50");
    Linea("106", 6, "20100070970", "200502", "-20.25");
    Linea("108", 6, "20100070970", "200501", "999.00");
    Linea("131", 6, "20331061655", "200501", "-5.00");

    struct Caso
    {
        const char *casilla;
        long cuenta;
        const char *suma;
    };
    // A negative total reads "0", as does a box without rows; an empty box
    // name means every row of the table.
    for (const Caso &c : {Caso{"106", 2, "80.25"},
                          Caso{"108", 1, "999"},
                          Caso{"131", 1, "0"},
                          Caso{"129", 0, "0"},
                          Caso{"", 4, "1074.25"}}) {
        const TablaAnexo t("TMP_F0762DETRTA", "mto_retenido", c.casilla);
        // Checks that the table and amount column are names the description knows.
        ASSERT_TRUE(anexos::TablaValida("TMP_F0762DETRTA", "mto_retenido"));
        db::Error e;
        EXPECT_EQ(t.Cuenta({}, &e), c.cuenta) << c.casilla;
        EXPECT_EQ(t.SumaTexto({}, &e), QString::fromLatin1(c.suma)) << c.casilla;
        EXPECT_FALSE(e.isError());
    }
    const TablaAnexo vacia("TMP_F0762DETRTA", "mto_retenido", "129");
    // With no rows, Suma gives no value, while SumaTexto reads "0".
    EXPECT_FALSE(vacia.Suma().has_value());
    // A filter narrows the box to one agent.
    EXPECT_EQ(TablaAnexo("TMP_F0762DETRTA", "mto_retenido", "106")
                  .Cuenta({{"num_ruc", "20100070970"}}),
              2);
}

// What the lists show of a table: a box without rows counts 0 and totals
// "0", as does a negative total; a table that cannot be counted tells the user
// and counts 0.
TEST_F(TablaAnexoTest, ACountTellsItsFailureAndATotalReadsZeroWhenThereIsNoneOrItIsNegative)
{
    const auto t = [](const char *casilla) {
        return TablaAnexo("TMP_F0762DETRTA", "mto_retenido", casilla);
    };
    // An empty table counts 0 without showing any message.
    EXPECT_EQ(anexos::CuentaFilas(t("")), 0);
    EXPECT_EQ(t("").SumaTexto(), "0");
    Linea("107", 6, "20100070970", "200501", "100.50");
    Linea("107", 6, "20331061655", "200501", "20");
    Linea("108", 6, "20100070970", "200501", "-500");
    EXPECT_EQ(anexos::CuentaFilas(t("")), 3);
    // 100.50 + 20 = 120.5; the zero cent digit is dropped.
    EXPECT_EQ(t("107").SumaTexto(), "120.5");
    EXPECT_EQ(t("109").SumaTexto(), "0");
    EXPECT_EQ(t("108").SumaTexto(), "0"); // negative total
    // A blank box name also takes every box, so 100.5 + 20 − 500 = −379.5, which reads "0".
    EXPECT_EQ(t(" ").SumaTexto(), "0");   // all boxes: -379.5
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    // Dropping the table makes the next count fail, which must show exactly one error box while
    // still returning 0.
    ASSERT_TRUE(db::run(gdbDatos, "DROP TABLE TMP_F0772EXTRA"));
    EXPECT_EQ(anexos::CuentaFilas(TablaAnexo("TMP_F0772EXTRA")), 0);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.last().text.startsWith("Error : 3078 Descripción : "));
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Error"));
}

// Ten thousand amounts of 99,999,999.99 make 999,999,999,900.00; added as
// binary fractions they came to 999,999,999,899.919.
TEST_F(TablaAnexoTest, AmountsAreAddedInWholeCents)
{
    // The recursive query generates 10,000 rows, and printf('%011d', i) gives each a different RUC
    // so the key stays unique.
    ASSERT_TRUE(
        db::run(gdbDatos,
                "INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, per_tri, "
                "mto_retenido, ind_importa)"
                " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
                " SELECT '106', 6, printf('%011d', i), '200501', '99999999.99', '0' FROM n"));
    const TablaAnexo t("TMP_F0762DETRTA", "mto_retenido", "106");
    // Each amount is 9,999,999,999 cents, and times 10,000 that makes 99,999,999,990,000 cents.
    EXPECT_EQ(t.Suma(), std::optional<qint64>(99999999990000));
    // The text form is in whole units, 999,999,999,900, with the zero cents dropped.
    EXPECT_EQ(t.SumaTexto(), "999999999900");
}

TEST_F(TablaAnexoTest, NamesOutsideTheDescriptionAreRefusedWithTheEngineError)
{
    EXPECT_FALSE(anexos::TablaValida("TMP_NOEXISTE"));
    // An amount-column name carrying extra SQL is refused because it is not a column of the
    // description.
    EXPECT_FALSE(anexos::TablaValida("TMP_F0762DETRTA", "mto_retenido*0); DROP TABLE PARAM; --"));
    EXPECT_TRUE(anexos::TablaValida("tmp_f0762detrta", "MTO_RETENIDO")); // names match without case

    const TablaAnexo t("TMP_F0762DETRTA", "mto_retenido", "106");
    struct Caso
    {
        const char *que;
        std::function<bool(db::Error *)> hace;
        int error;
    };
    // Each case passes a bad name or key to one operation and expects that engine error number in
    // the error it gives back.
    const QList<Caso> casos{
        {"filter",
         [&](db::Error *e) {
             // The filter's column name carries SQL; it matches no column, so the count is refused
             // with 3265.
             t.Cuenta({{"1=1 OR casilla", "x"}}, e);
             return true;
         },
         3265},
        {"insert",
         [&](db::Error *e) {
             return t.Inserta({{"num_RUC) VALUES (1); --", "x"}}, e);
         },
         3265},
        {"update",
         [&](db::Error *e) {
             // The key is fine, but the unknown data column "nada" makes the update fail with
             // 3265.
             return t.Actualiza({{"tip_doc_ret", 6}, {"num_RUC", "1"}, {"per_tri", "200501"}},
                                {{"nada", "1"}},
                                e);
         },
         3265},
        // A deletion names the whole key or deletes nothing.
        {"partial key",
         [&](db::Error *e) {
             // Only two of the key's three columns are given, so the deletion is refused with
             // 3061.
             return t.Elimina({{"tip_doc_ret", 6}, {"num_RUC", "1"}}, e);
         },
         3061},
    };
    // One row is present so that the count of 1 afterwards shows that none of the cases deleted or
    // added anything.
    Linea("106", 6, "1", "200501", "5.00");
    for (const Caso &c : casos) {
        db::Error e;
        c.hace(&e);
        EXPECT_EQ(e.number, c.error) << c.que;
    }
    EXPECT_EQ(t.Cuenta(), 1);
    EXPECT_TRUE(db::tableExists(gdbDatos, "PARAM"));
}

TEST_F(TablaAnexoTest, WritesBindEveryValueAndKeepTheKeyUnique)
{
    const TablaAnexo t("TMP_F0762RETCAB", "mto_total", "107");
    const Fila clave{{"tip_doc_ret", "6"}, {"num_doc_ret", "20'10 OR ''='"}};
    Fila datos{{"des_razon", "O'HIGGINS S.A."}, {"mto_total", "10.00"}, {"ind_importa", "0"}};

    Fila todo = datos;
    // Merges the key into the data so the insert carries every column.
    todo.insert(clave);
    db::Error e;
    ASSERT_TRUE(t.Inserta(todo, &e)) << e.text.toStdString();
    EXPECT_TRUE(t.Existe(clave));
    // Existe looks only within its own box: the same key under box 108 is not found.
    EXPECT_FALSE(TablaAnexo("TMP_F0762RETCAB", "mto_total", "108").Existe(clave)); // other box
    // Inserting the same key again fails with the duplicate-key error.
    EXPECT_FALSE(t.Inserta(todo, &e));
    EXPECT_EQ(e.number, db::ErrDuplicateKey);

    datos["mto_total"] = "25.50";
    ASSERT_TRUE(t.Actualiza(clave, datos, &e));
    EXPECT_EQ(
        Filas(
            "SELECT casilla, tip_doc_ret, num_doc_ret, des_razon, mto_total FROM TMP_F0762RETCAB"),
        QStringList{"107|6|20'10 OR ''='|O'HIGGINS S.A.|25.50"});
    EXPECT_EQ(anexos::LeeFila(t, clave).value("des_razon").toString(), "O'HIGGINS S.A.");

    // The type is given as the number 6 here rather than the string "6".
    const Fila otra{{"tip_doc_ret", 6}, {"num_doc_ret", "20100070970"}};
    EXPECT_FALSE(t.Actualiza(otra, datos, &e));
    // Updating a key with no row fails with 3021 instead of inserting.
    EXPECT_EQ(e.number, 3021);
    // Graba inserts when the key is absent and updates when it is present; the two calls show both
    // cases.
    ASSERT_TRUE(t.Graba(otra, datos, &e)); // inserts
    datos["mto_total"] = "1.00";
    ASSERT_TRUE(t.Graba(otra, datos, &e)); // updates
    // 25.50 + 1.00 = 26.5.
    EXPECT_EQ(t.SumaTexto(), "26.5");

    ASSERT_TRUE(t.Elimina(clave, &e));
    EXPECT_EQ(t.Cuenta(), 1);
}

TEST_F(TablaAnexoTest, ADeletionByTheFullKeyTakesOneReceiptAndDatesCompareAsDates)
{
    // Two type-99 receipts of one agent: the full key tells them apart.
    Recibo(99, "0", "1", "2005-03-15", "100.00");
    // Both type-99 receipts fall on 15 March; the second is stored with a time part, so only the
    // receipt number tells them apart.
    Recibo(99, "0", "2", "2005-03-15T10:30:00", "200.00");
    Recibo(2, "E001", "1", "2005-12-01", "300.00");
    const TablaAnexo t("TMP_F0762RETDET", "mto_imp_cp", "107");
    // Builds the full seven-column key of a receipt, with the date in whatever form the caller
    // passes.
    auto clave = [](const char *cp, const char *serie, const char *numero, const QVariant &fecha) {
        return Fila{{"tip_doc_ret", 99},
                    {"num_doc_ret", "0"},
                    {"per_tri", "200503"},
                    {"tip_cp", cp},
                    {"num_serie_cp", serie},
                    {"num_cp", numero},
                    {"fec_emision_cp", fecha}};
    };
    struct Caso
    {
        Fila clave;
        bool existe;
    };
    // The day matches whatever form the date comes in and whatever time part
    // is stored; day and month are never swapped.
    const QList<Caso> casos{
        {clave("99", "0", "2", "15/03/2005"), true},
        {clave("99", "0", "2", QDate(2005, 3, 15)), true},
        {clave("99", "0", "1", "2005-03-15"), true},
        {clave("2", "E001", "1", "01/12/2005"), true},
        {clave("2", "E001", "1", "12/01/2005"), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(t.Existe(c.clave), c.existe)
            << c.clave.value("fec_emision_cp").toString().toStdString();

    db::Error e;
    // 31 February is not a real date, so the lookup returns an error instead of falling back to
    // comparing text.
    EXPECT_FALSE(t.Existe(clave("99", "0", "1", "31/02/2005"), &e));
    EXPECT_TRUE(e.isError()); // not a date: refused, not compared as text

    // Deletes only receipt number 2; receipt 1 shares the other key values and stays.
    ASSERT_TRUE(t.Elimina(clave("99", "0", "2", "15/03/2005"), &e));
    EXPECT_EQ(Filas("SELECT tip_cp, num_cp FROM TMP_F0762RETDET ORDER BY tip_cp, num_cp"),
              (QStringList{"2|1", "99|1"}));

    // A list's row names its columns as its statement does, in any case, and
    // carries columns besides the key: the key is read from it without regard
    // to case, the rest ignored.
    // clang-format off
    Fila fila{{"TIP_DOC_RET", 6}, {"Num_Doc_Ret", "0"}, {"PER_TRI", "200503"}, {"tip_cp", "2"},
              {"NUM_SERIE_CP", "E001"}, {"num_cp", "1"}, {"Fec_Emision_Cp", "01/12/2005"}, {"periodo", "032005"}};
    // clang-format on
    EXPECT_EQ(anexos::ValorDeFila(fila, "num_serie_cp").toString(), "E001");
    // A column the row does not carry gives an invalid QVariant.
    EXPECT_FALSE(anexos::ValorDeFila(fila, "mto_imp_cp").isValid());
    // The row names agent type 6, while the stored receipt has type 99, so nothing is deleted.
    t.EliminaFila(fila, &e); // another agent's receipt: not this one
    EXPECT_EQ(Filas("SELECT tip_cp, num_cp FROM TMP_F0762RETDET ORDER BY tip_cp, num_cp"),
              (QStringList{"2|1", "99|1"}));
    // Same spelling as the existing entry, so the value is replaced with 99 and the row now
    // matches the 2/E001 receipt.
    fila.insert("TIP_DOC_RET", 99);
    ASSERT_TRUE(t.EliminaFila(fila, &e)) << e.text.toStdString();
    EXPECT_EQ(Filas("SELECT tip_cp, num_cp FROM TMP_F0762RETDET ORDER BY tip_cp, num_cp"),
              QStringList{"99|1"});
}

TEST_F(TablaAnexoTest, LinesOfOneAgentGoTogetherAndAFailedStepUndoesTheTransaction)
{
    Linea("106", 6, "20100070970", "200501", "1.00");
    Linea("106", 6, "20100070970", "200502", "2.00");
    Linea("106", 6, "20331061655", "200501", "3.00");
    Linea("108", 6, "20100070970", "200501", "4.00");
    const TablaAnexo t("TMP_F0762DETRTA", "mto_retenido", "106");
    const QStringList antes = Filas(
        "SELECT * FROM TMP_F0762DETRTA ORDER BY casilla, num_RUC, per_tri");
    {
        // Every write inside this block belongs to one transaction that is never committed.
        db::Transaction tr(gdbDatos);
        ASSERT_TRUE(tr.isActive());
        // Only the two box-106 lines of that agent go; his box-108 line is outside the table's
        // box.
        EXPECT_EQ(t.EliminaDonde({{"tip_doc_ret", 6}, {"num_ruc", "20100070970"}}), 2);
        db::Error e;
        // This line duplicates an existing key, so the insert fails inside the transaction.
        EXPECT_FALSE(t.Inserta({{"tip_doc_ret", 6},
                                {"num_RUC", "20331061655"},
                                {"per_tri", "200501"},
                                {"mto_retenido", "9"},
                                {"ind_importa", "0"}},
                               &e));
        EXPECT_EQ(e.number, db::ErrDuplicateKey);
        // not committed: rolled back when the transaction ends
    }
    // The transaction ended without a commit, so the earlier deletion was rolled back as well.
    EXPECT_EQ(Filas("SELECT * FROM TMP_F0762DETRTA ORDER BY casilla, num_RUC, per_tri"), antes);

    // Run outside a transaction, the same deletion stays in effect.
    EXPECT_EQ(t.EliminaDonde({{"tip_doc_ret", 6}, {"num_ruc", "20100070970"}}), 2);
    EXPECT_EQ(Filas("SELECT casilla, num_RUC FROM TMP_F0762DETRTA ORDER BY casilla"),
              (QStringList{"106|20331061655", "108|20100070970"}));
}

} // namespace
