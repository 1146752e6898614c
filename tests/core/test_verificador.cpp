// Order-number verifier and record control code.

#include "core/Verificador.h"

#include "tests/support/NombreDeCaso.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// ---- check digit and verifier ------------------------------------------------

struct DigitoCase
{
    const char *numero;
    const char *esperado;
};
// gtest prints each parameter with this, so a failing case shows its input and expected result
// instead of raw bytes.
void PrintTo(const DigitoCase &c, std::ostream *os)
{
    *os << '"' << c.numero << "\" gives \"" << c.esperado << '"';
}

class DigitoVerificadorTest : public ::testing::TestWithParam<DigitoCase>
{};

TEST_P(DigitoVerificadorTest, Case)
{
    // The number is trimmed, cut to 17 characters, and a check digit is appended. The cases fit 11
    // minus S mod 11, with 11 written as 1. For example, S = 138 leaves 6 and gives 5. A non-digit
    // weighs as 0, and an empty or all-blank number gives "".
    EXPECT_EQ(DigitoVerificador(QString::fromUtf8(GetParam().numero)),
              QString::fromUtf8(GetParam().esperado))
        << "'" << GetParam().numero << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DigitoVerificadorTest,
    ::testing::Values(DigitoCase{"12345678", "123456785"},     // S = 138, 138 mod 11 = 6
                      DigitoCase{"  12345678  ", "123456785"}, // blanks around do not count
                      DigitoCase{"123456789012345678",
                                 "123456789012345673"}, // only 17 characters count
                      DigitoCase{"12345678901234567X", "123456789012345673"},
                      DigitoCase{"abc", "abc1"},     // S = 0 gives 11, so 1
                      DigitoCase{"12 34", "12 341"}, // an inner blank weighs but counts 0
                      DigitoCase{"1234", "12343"},
                      DigitoCase{"", ""},
                      DigitoCase{"   ", ""}),
    prueba::NombreDeCaso());

struct VerificadorCase
{
    const char *control;
    const char *orden;
    const char *esperado;
};
void PrintTo(const VerificadorCase &c, std::ostream *os)
{
    *os << "control \"" << c.control << "\" order \"" << c.orden << "\" gives \"" << c.esperado
        << '"';
}

class CalculaVerificadorTest : public ::testing::TestWithParam<VerificadorCase>
{};

// Every computed verifier must also pass ValidaVerificador, so the two functions cannot drift
// apart.
TEST_P(CalculaVerificadorTest, Case)
{
    const VerificadorCase &c = GetParam();
    const QString control = QString::fromUtf8(c.control);
    const QString orden = QString::fromUtf8(c.orden);
    const QString esperado = QString::fromUtf8(c.esperado);
    EXPECT_EQ(CalculaVerificador(control, orden), esperado) << c.control << " / " << c.orden;
    EXPECT_TRUE(ValidaVerificador(control, orden, esperado));
}

// The control is trimmed. Eight characters give a two-character verifier and seven give one. Eight
// control characters plus nine order digits make the 17 that count, so 1234567890 and 1234567899
// both give "54". Either input may be empty on its own, but both empty give "".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    CalculaVerificadorTest,
    ::testing::Values(
        VerificadorCase{"12345678", "87654321", "57"},
        VerificadorCase{" 12345678 ", "87654321", "57"},
        VerificadorCase{"1234567", "87654321", "4"},     // short control: one character
        VerificadorCase{"123456789", "55", "93"},        // long control: its own 9th character
        VerificadorCase{"12345678", "123456789", "54"},  // nine order digits fill the 17
        VerificadorCase{"12345678", "1234567890", "54"}, // the tenth is cut off
        VerificadorCase{"12345678", "1234567899", "54"},
        VerificadorCase{"12345678", "", "50"},
        VerificadorCase{"", "123", "6"},
        VerificadorCase{"", "", ""}),
    prueba::NombreDeCaso());

// The comparison is exact text. Swapped digits, a leading or trailing blank, a prefix, an empty
// text and a neighbouring value are all rejected.
TEST(ValidaVerificador, ComparesExactly)
{
    const QString control = QStringLiteral("12345678");
    const QString orden = QStringLiteral("87654321");
    EXPECT_TRUE(ValidaVerificador(control, orden, QStringLiteral("57")));
    for (const char *typed : {"75", " 57", "57 ", "5", "", "58"})
        EXPECT_FALSE(ValidaVerificador(control, orden, QString::fromUtf8(typed)))
            << "'" << typed << "'";
    // A seven-character control gives a one-character verifier, which no typed
    // pair of characters can match.
    EXPECT_FALSE(ValidaVerificador(QStringLiteral("1234567"), orden, QStringLiteral("4 ")));
    // Even a pair that starts with the right digit fails, since the computed verifier here is the
    // single character "4".
    EXPECT_FALSE(ValidaVerificador(QStringLiteral("1234567"), orden, QStringLiteral("44")));
}

// ---- record control code -------------------------------------------------------

QSqlField campo(const QString &nombre, QMetaType::Type tipo, const QVariant &valor)
{
    // Builds a typed field holding a value, so records of chosen column kinds can be made without
    // a database.
    QSqlField f(nombre, QMetaType(tipo));
    f.setValue(valor);
    return f;
}

// A header-like row mixing integers, texts, a double, accented letters, a typed null datetime
// column and a cNumero value that must not affect the code.
QSqlRecord filaCab()
{
    QSqlRecord r;
    r.append(campo(QStringLiteral("tip_doc_d"), QMetaType::Int, 6));
    r.append(campo(QStringLiteral("doc_id_d"), QMetaType::QString, QStringLiteral("20100066603")));
    r.append(campo(QStringLiteral("periodo"), QMetaType::QString, QStringLiteral("2005")));
    r.append(campo(QStringLiteral("formulario"), QMetaType::QString, QStringLiteral("0762")));
    r.append(campo(QStringLiteral("semana"), QMetaType::Int, 0));
    r.append(campo(QStringLiteral("estado"), QMetaType::QString, QStringLiteral("0")));
    r.append(campo(QStringLiteral("importe"), QMetaType::Double, 1234.5));
    r.append(campo(QStringLiteral("nombre"), QMetaType::QString, QStringLiteral("PEÑA GÜEMES")));
    r.append(campo(QStringLiteral("fec_env"),
                   QMetaType::QString,
                   QVariant(QMetaType(QMetaType::QString))));
    r.append(campo(QStringLiteral("cNumero"), QMetaType::QString, QStringLiteral("999999")));
    return r;
}

// Anchored at both ends, so the code must be exactly six digits: no sign, blank or extra digit.
const QRegularExpression seisDigitos(QStringLiteral("^\\d{6}$"));

TEST(CalculaControl, SixDigitsForAnyRow)
{
    // Even an empty record, and one whose fields are all null, still give six digits.
    EXPECT_TRUE(seisDigitos.match(CalculaControl(filaCab(), 1)).hasMatch());
    EXPECT_TRUE(seisDigitos.match(CalculaControl(QSqlRecord(), 1)).hasMatch());
    QSqlRecord nulos;
    nulos.append(campo(QStringLiteral("a"), QMetaType::QString, QVariant()));
    nulos.append(campo(QStringLiteral("b"), QMetaType::Int, QVariant()));
    EXPECT_TRUE(seisDigitos.match(CalculaControl(nulos, 0)).hasMatch());
}

// The code is the FNV-1a hash of a documented canonical text; readers outside
// the program recompute it, so the computation must not drift.
TEST(CalculaControl, CanonicalTextAndHashArePinned)
{
    // Field names do not enter the text. After "S" and the setting come "|" and each value as
    // length:text, or "N" for null. So "AB" is "2:AB", the empty string "0:" and 1234.5
    // "6:1234.5".
    const QList<QPair<QString, QVariant>> fila = {
        {QStringLiteral("a"), 6},
        {QStringLiteral("b"), QStringLiteral("AB")},
        {QStringLiteral("c"), QVariant()},
        {QStringLiteral("d"), QStringLiteral("")},
        {QStringLiteral("e"), 1234.5},
    };
    // canonical text "S7|1:62:ABN0:6:1234.5"; its FNV-1a 64 hash is
    // 0x2e5d650de3abb19c, which ends in ...436444 in decimal.
    EXPECT_EQ(CalculaControl(fila, 7), QStringLiteral("436444"));
}

TEST(CalculaControl, SameRowSameCode)
{
    EXPECT_EQ(CalculaControl(filaCab(), 1), CalculaControl(filaCab(), 1));
}

TEST(CalculaControl, EveryFieldButCNumeroCounts)
{
    // Each field in turn is changed: a null becomes "x", a text gets "1" appended, a number grows
    // by 1. Every field except cNumero, including the null fec_env, must change the code.
    const QSqlRecord base = filaCab();
    const QString codigo = CalculaControl(base, 1);
    for (int i = 0; i < base.count(); ++i) {
        QSqlRecord otra = base;
        const QVariant v = base.value(i);
        QVariant cambiado;
        if (v.isNull())
            cambiado = QStringLiteral("x");
        else if (base.field(i).metaType().id() == QMetaType::QString)
            cambiado = QString(v.toString() + QLatin1Char('1'));
        else
            cambiado = v.toDouble() + 1;
        otra.setValue(i, cambiado);
        if (base.fieldName(i) == QLatin1String("cNumero"))
            EXPECT_EQ(CalculaControl(otra, 1), codigo) << "cNumero must not count";
        else
            EXPECT_NE(CalculaControl(otra, 1), codigo)
                << "field " << base.fieldName(i).toStdString();
    }
}

TEST(CalculaControl, IgnoresCNumeroInAnyCase)
{
    // cNumero is excluded by its name in any letter case, null or not. A different name such as
    // cnumero2 is hashed like any other field.
    QList<QPair<QString, QVariant>> fila = {{QStringLiteral("casilla"), QStringLiteral("107")},
                                            {QStringLiteral("mto"), QStringLiteral("100.00")}};
    const QString sinCampo = CalculaControl(fila, 3);
    auto con = [&](const QString &nombre, const QVariant &v) {
        auto f = fila;
        f.append({nombre, v});
        return CalculaControl(f, 3);
    };
    EXPECT_EQ(con(QStringLiteral("cnumero"), QStringLiteral("123456")), sinCampo);
    EXPECT_EQ(con(QStringLiteral("CNUMERO"), QVariant()), sinCampo);
    EXPECT_NE(con(QStringLiteral("cnumero2"), QStringLiteral("123456")), sinCampo);
}

TEST(CalculaControl, ValuesAreReadByKind)
{
    // Builds a two-field row whose second field has the given column kind. In numeric columns 6,
    // 6.0, "6", " 6.0 " and a qlonglong 6 all read as one number. Text columns compare exactly,
    // including case and trailing blanks.
    auto uno = [](QMetaType::Type tipo, const QVariant &v) {
        QSqlRecord r;
        r.append(campo(QStringLiteral("casilla"), QMetaType::QString, QStringLiteral("100")));
        r.append(campo(QStringLiteral("valor"), tipo, v));
        return CalculaControl(r, 2);
    };
    // A number is the same number whatever form it was given in.
    EXPECT_EQ(uno(QMetaType::Double, 6), uno(QMetaType::Double, 6.0));
    EXPECT_EQ(uno(QMetaType::Double, 6), uno(QMetaType::Double, QStringLiteral("6")));
    EXPECT_EQ(uno(QMetaType::Int, 6), uno(QMetaType::Int, QStringLiteral(" 6.0 ")));
    EXPECT_EQ(uno(QMetaType::Int, 6), uno(QMetaType::Int, qlonglong(6)));
    EXPECT_EQ(uno(QMetaType::Double, 0.1), uno(QMetaType::Double, QStringLiteral("0.1")));
    // A text column keeps its text: "6.0" and "06" are not "6".
    EXPECT_NE(uno(QMetaType::QString, QStringLiteral("6")),
              uno(QMetaType::QString, QStringLiteral("6.0")));
    EXPECT_NE(uno(QMetaType::QString, QStringLiteral("6")),
              uno(QMetaType::QString, QStringLiteral("06")));
    EXPECT_NE(uno(QMetaType::QString, QStringLiteral("AB")),
              uno(QMetaType::QString, QStringLiteral("AB ")));
    EXPECT_NE(uno(QMetaType::QString, QStringLiteral("ab")),
              uno(QMetaType::QString, QStringLiteral("AB")));
    // Null and empty differ, in both kinds of column.
    EXPECT_NE(uno(QMetaType::QString, QVariant()), uno(QMetaType::QString, QStringLiteral("")));
    // A null QString is written as NULL, so it must count as null.
    EXPECT_EQ(uno(QMetaType::QString, QVariant()), uno(QMetaType::QString, QString()));
    EXPECT_EQ(uno(QMetaType::QString, QVariant()), uno(QMetaType::QString, QDate()));
    // A null in a numeric column is not 0, and a null QString or a null QDate counts as null.
    EXPECT_NE(uno(QMetaType::Int, QVariant()), uno(QMetaType::Int, 0));
    // A text that is not a number stays a text in a numeric column.
    EXPECT_NE(uno(QMetaType::Int, QStringLiteral("1,234")), uno(QMetaType::Int, 1234));
}

TEST(CalculaControl, OrderAndSettingCount)
{
    // Same names in both rows, so only the order of the values differs. The length prefixes keep
    // "AB" plus "" apart from "A" plus "B", and a different setting alone changes the code.
    const QList<QPair<QString, QVariant>> ab = {{QStringLiteral("x"), QStringLiteral("A")},
                                                {QStringLiteral("y"), QStringLiteral("B")}};
    const QList<QPair<QString, QVariant>> ba = {{QStringLiteral("x"), QStringLiteral("B")},
                                                {QStringLiteral("y"), QStringLiteral("A")}};
    // Without lengths, "AB"+"" and "A"+"B" would read alike.
    const QList<QPair<QString, QVariant>> juntos = {{QStringLiteral("x"), QStringLiteral("AB")},
                                                    {QStringLiteral("y"), QStringLiteral("")}};
    EXPECT_NE(CalculaControl(ab, 1), CalculaControl(ba, 1));
    EXPECT_NE(CalculaControl(ab, 1), CalculaControl(juntos, 1));
    EXPECT_NE(CalculaControl(ab, 1), CalculaControl(ab, 2));
}

// A row written to the database and read back gives the code it was written
// with, so a reader can check it.
TEST(CalculaControl, RowReadBackKeepsItsCode)
{
    // A named connection keeps this test apart from the default connection. The inner block
    // destroys db and q before removeDatabase, which Qt requires so the connection is no longer in
    // use.
    const QString conexion = QStringLiteral("verificador_ida_vuelta");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE CAB (tip_doc_d INTEGER, doc_id_d TEXT(15), "
                                          "periodo TEXT(6), semana SMALLINT, "
                                          "importe REAL, fec_env DATETIME, nombre TEXT, vacio "
                                          "TEXT, nulo TEXT, cNumero TEXT(6))")));

        // db.record gives the table's columns in declaration order with the driver's field kinds.
        // tip_doc_d is set from the text "6", which numeric reading must treat as 6.
        QSqlRecord r = db.record(QStringLiteral("CAB"));
        r.setValue(QStringLiteral("tip_doc_d"), QStringLiteral("6"));
        r.setValue(QStringLiteral("doc_id_d"), QStringLiteral("20100066603"));
        r.setValue(QStringLiteral("periodo"), QStringLiteral("2005"));
        r.setValue(QStringLiteral("semana"), 0);
        r.setValue(QStringLiteral("importe"), 1234.5);
        r.setValue(QStringLiteral("fec_env"), QDateTime(QDate(2005, 3, 5), QTime(10, 20, 30)));
        r.setValue(QStringLiteral("nombre"), QStringLiteral("MUÑOZ"));
        r.setValue(QStringLiteral("vacio"), QStringLiteral(""));
        r.setValue(QStringLiteral("nulo"), QString()); // bound as NULL
        // Computed before cNumero is filled in, which is harmless because cNumero never counts.
        const QString codigo = CalculaControl(r, 1);
        r.setValue(QStringLiteral("cNumero"), codigo);

        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO CAB VALUES (?,?,?,?,?,?,?,?,?,?)")));
        // The ten placeholders are bound in the record's column order, matching the CREATE TABLE.
        for (int i = 0; i < r.count(); ++i)
            q.addBindValue(r.value(i));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();

        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM CAB")));
        ASSERT_TRUE(q.next());
        const QSqlRecord leida = q.record();
        EXPECT_EQ(leida.value(QStringLiteral("cNumero")).toString(), codigo);
        // The row as read back, with the driver's own kinds, must give the same code. Setting 2
        // must not.
        EXPECT_EQ(CalculaControl(leida, 1), codigo);
        EXPECT_NE(CalculaControl(leida, 2), codigo);
    }
    QSqlDatabase::removeDatabase(conexion);
}

} // namespace
