// The database layer: opening with the accounts check, engine error numbers,
// transactions and the text comparison of the engine.
#include "platform/database.h"
#include "tests/support/BaseDanada.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QFile>

TEST(Database, OpeningFailuresCarryTheEngineNumbers)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    const vuk::Environment &e = t.env();
    struct Case
    {
        const char *name;
        QString file, accounts;
        accounts::Account account;
        int expected;
    };
    QFile garbage(e.sysDir + "garbage.mdb");
    garbage.open(QIODevice::WriteOnly);
    garbage.write(QByteArray(4096, 'g'));
    garbage.close();
    // clang-format off
    const Case cases[] = {
        {"no accounts file", e.databaseFile, e.sysDir + "NONE.MDW", e.account, db::ErrWorkgroupMissing},
        {"wrong password", e.databaseFile, e.accountsFile, {e.account.user, "wrong"}, db::ErrBadAccount},
        {"unknown user", e.databaseFile, e.accountsFile, {"intruso", e.account.password}, db::ErrBadAccount},
        {"no database file", e.sysDir + "NONE.MDB", e.accountsFile, e.account, db::ErrFileNotFound},
        {"empty file name", QString(), e.accountsFile, e.account, db::ErrFileNotFound},
        {"not a database", e.sysDir + "garbage.mdb", e.accountsFile, e.account, db::ErrNotDatabase},
    };
    // clang-format on
    for (const Case &c : cases) {
        db::Error err;
        const QSqlDatabase database = db::open("probe", c.file, c.accounts, c.account, &err);
        EXPECT_FALSE(database.isValid()) << c.name;
        EXPECT_EQ(err.number, c.expected) << c.name;
        EXPECT_FALSE(err.text.isEmpty()) << c.name;
    }
    db::Error err;
    QSqlDatabase good = db::open("probe", e.databaseFile, e.accountsFile, e.account, &err);
    EXPECT_TRUE(good.isOpen());
    EXPECT_FALSE(err.isError());
    good = QSqlDatabase();
    db::close("probe");
}

// Blanks alone that another program wrote where the table's rule wants a
// text that is not empty break the rule only under the program's own
// comparison: the file is sound and opens with the row in it, and the rule
// still holds for what the program writes.  Damage in the same file is
// still damage.
TEST(Database, AValueAgainstATableRuleIsNotDamage)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    const vuk::Environment &e = t.env();
    base_danada::blancosDeOtroPrograma(e.databaseFile);
    {
        db::Error err;
        QSqlDatabase d = db::openFamily("probe", e.databaseFile, e.accountsFile, e.account, &err);
        ASSERT_TRUE(d.isOpen()) << err.text.toStdString();
        EXPECT_FALSE(err.isError());
        EXPECT_EQ(
            db::scalar(d, "SELECT count(*) FROM F0762CONDOMI WHERE num_RUC = '   ' COLLATE BINARY")
                .toInt(),
            1);
        for (const char *vacio : {"", "  "}) {
            EXPECT_FALSE(
                db::run(d,
                        "INSERT INTO F0762CONDOMI (tip_doc_d, doc_id_d, periodo, formulario,"
                        " tip_doc_con, num_RUC) VALUES (6, '20100000001', '2005', '0762', 1, ?)",
                        {QString::fromLatin1(vacio)},
                        &err))
                << '"' << vacio << '"';
            EXPECT_EQ(err.number, db::ErrZeroLength) << err.text.toStdString();
        }
    }
    db::close("probe");

    base_danada::sobrescribe(e.databaseFile);
    db::Error err;
    const QSqlDatabase d = db::openFamily("probe", e.databaseFile, e.accountsFile, e.account, &err);
    EXPECT_FALSE(d.isValid());
    EXPECT_EQ(err.number, db::ErrDamaged) << err.text.toStdString();
}

TEST(Database, FileLockedByAnotherProgramIs3051)
{
    TestEnvironment t;
    QSqlDatabase other = t.open("holder");
    ASSERT_TRUE(db::run(other, "BEGIN EXCLUSIVE"));
    ASSERT_TRUE(db::run(other, "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('X', '1')"));
    db::Error err;
    const QSqlDatabase database
        = db::open("probe", t.env().databaseFile, t.env().accountsFile, t.env().account, &err);
    EXPECT_EQ(err.number, db::ErrCannotOpen);
    EXPECT_FALSE(database.isValid());
    db::run(other, "ROLLBACK");
}

TEST(Database, StatementErrorsMapToEngineNumbers)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("errors");
    db::Error err;
    EXPECT_FALSE(db::run(d, "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('ADMIN', '0')", {}, &err));
    EXPECT_EQ(err.number, db::ErrDuplicateKey);
    EXPECT_FALSE(db::run(d, "SELECT * FROM NOPE", {}, &err));
    EXPECT_EQ(err.number, db::ErrNoSuchTable);
    EXPECT_FALSE(db::run(d, "CREATE TABLE CAB (x TEXT)", {}, &err));
    EXPECT_EQ(err.number, db::ErrTableExists);
    EXPECT_FALSE(db::run(d, "INSERT INTO CLAVES (Usuario) VALUES (NULL)", {}, &err));
    EXPECT_EQ(err.number, db::ErrNullValue);
}

TEST(Database, TransactionRollsBackUnlessCommitted)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("tx");
    {
        db::Transaction tx(d);
        ASSERT_TRUE(tx.isActive());
        ASSERT_TRUE(db::run(d, "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('NUEVO', '1')"));
    }
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {"NUEVO"}).toInt(), 0);
    {
        db::Transaction tx(d);
        ASSERT_TRUE(db::run(d, "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('NUEVO', '1')"));
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {"NUEVO"}).toInt(), 1);
}

TEST(Database, TextComparesWithoutCaseOrAccentsAndJetFunctionsExist)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("text");
    ASSERT_TRUE(db::run(d, "INSERT INTO CLAVES (Usuario, Tipo) VALUES ('JOSÉ NÚÑEZ', '1')"));
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {"jose nunez"}).toInt(),
              1);
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {"admin"}).toInt(), 1);
    // Trailing blanks do not count: a RUC passed in a fixed-width field finds
    // its rows.
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {"ADMIN    "}).toInt(),
              1);
    EXPECT_EQ(db::scalar(d, "SELECT count(*) FROM CLAVES WHERE Usuario = ?", {" ADMIN"}).toInt(), 0);
    // Order as well as equality, plain ASCII and folded text alike (U+0301 is
    // a combining acute accent).
    const struct
    {
        const char *a, *b;
        int signo;
    } pares[] = {
        {"abc", "ABD", -1},
        {"ABD", "abc", 1},
        {"ab", "AB  ", 0},
        {"abc", "ab", 1},
        {"José", "JOSE", 0},
        {"JOSEA", "josé", 1},
        {"ÑANDU", "nandú", 0},
        {"e\u0301", "E", 0},
        {"a\u0301b", "AC", -1},
        {"b", "á", 1},
        {"ab", "ab\u0301", 0},
        {"ab", "abé", -1},
    };
    for (const auto &p : pares) {
        SCOPED_TRACE(std::string(p.a) + " / " + p.b);
        const QString a = QString::fromUtf8(p.a), b = QString::fromUtf8(p.b);
        EXPECT_EQ(db::scalar(d,
                             "SELECT (? > ? COLLATE NOCASE) - (? < ? COLLATE NOCASE)",
                             {a, b, a, b})
                      .toInt(),
                  p.signo);
    }
    EXPECT_EQ(db::scalar(d, "SELECT mid('ABCDEFG', 3, 2) || mid('XYZ', 2) || len('ñandú')")
                  .toString(),
              QStringLiteral("CDYZ5"));
}

// A function of the program's own gets its arguments as the engine holds
// them, and a name made known again while a statement runs keeps the function
// that statement calls (the engine refuses to change it then) without failing.
TEST(Database, ProgramFunctionsTakeTypedArgumentsAndKeepTheirNameWhileAStatementRuns)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("functions");
    ASSERT_TRUE(d.isOpen());
    const auto eco = [](const QString &marca) {
        return [marca](const QVariantList &argumentos) -> QVariant {
            QStringList partes{marca};
            for (const QVariant &v : argumentos)
                partes << (v.isNull() ? QStringLiteral("null")
                                      : QString::fromLatin1(v.typeName()) + QLatin1Char(':')
                                            + (v.typeId() == QMetaType::QByteArray
                                                   ? QString::fromLatin1(v.toByteArray().toHex())
                                                   : v.toString()));
            return partes.join(QLatin1Char('|'));
        };
    };
    ASSERT_TRUE(db::registerFunction(d, "eco", eco("a")));
    EXPECT_EQ(db::scalar(d, "SELECT eco(7, 2.5, 'ñu', NULL, x'00ff')").toString(),
              QStringLiteral("a|qlonglong:7|double:2.5|QString:ñu|null|QByteArray:00ff"));
    ASSERT_TRUE(db::registerFunction(d, "nada", [](const QVariantList &) { return QVariant(); }));
    EXPECT_EQ(db::scalar(d, "SELECT nada(1) IS NULL").toInt(), 1);

    QStringList vistas;
    bool registrada = false;
    const db::Error e = db::forEachRow(d,
                                       "SELECT eco(n) FROM (SELECT 1 AS n UNION ALL SELECT 2)",
                                       {},
                                       [&](const QVariantList &fila) {
                                           vistas << fila.value(0).toString();
                                           registrada = db::registerFunction(d, "eco", eco("b"));
                                       });
    EXPECT_FALSE(e.isError()) << e.text.toStdString();
    EXPECT_TRUE(registrada);
    EXPECT_EQ(vistas, (QStringList{"a|qlonglong:1", "a|qlonglong:2"}));
    // Once no statement runs, the name takes the new function.
    ASSERT_TRUE(db::registerFunction(d, "eco", eco("b")));
    EXPECT_EQ(db::scalar(d, "SELECT eco(3)").toString(), QStringLiteral("b|qlonglong:3"));
}
