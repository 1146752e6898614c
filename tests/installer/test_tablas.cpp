// The program's tables as an install leaves them in the database: every table
// by name with its columns, key and key name, which text columns accept the
// empty text, and the key collisions that the odd keys cause.  The expected
// layouts are written out here, not taken from the installer's own list.
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct Esperada
{
    QString nombre;
    QString columnas;    // "name Type, ..." in table order
    QString clave;       // constraint name
    QString camposClave; // "a, b, ..." in key order
    QStringList vacios;  // text columns that accept the empty text
};

// The four leading columns of every stored table; history tables add Correl after them.
const QString DK = QStringLiteral(
    "tip_doc_d Byte, doc_id_d Text(15), periodo Text(6), formulario Text(4)");
const QString DKC = DK + QStringLiteral(", Correl Text(3)");
const QString KEY = QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario");
const QString KEYC = KEY + QStringLiteral(", Correl");
// Trailing column of stored and history tables only; working tables never get it.
const QString CN = QStringLiteral(", cnumero Text(6)");

// One annex: its fields, its key and its empty-text columns give its stored,
// history and working tables.
QList<Esperada> grupo(const QString &f,
                      const QString &h,
                      const QString &tmp,
                      const QString &campos,
                      const QString &clave,
                      const QStringList &vacios,
                      const QString &camposTmp = {})
{
    // Three layouts from one annex: stored is DK, fields and cnumero keyed on KEY plus the annex
    // key; history is the same with Correl; working is the fields alone (or camposTmp) keyed on
    // the annex key only; each key is named PK_ plus its table.
    return {{f, DK + ", " + campos + CN, "PK_" + f, KEY + ", " + clave, vacios},
            {h, DKC + ", " + campos + CN, "PK_" + h, KEYC + ", " + clave, vacios},
            {tmp, camposTmp.isEmpty() ? campos : camposTmp, "PK_" + tmp, clave, vacios}};
}

QList<Esperada> propio(const QString &palabra,
                       const QString &campos,
                       const QString &clave,
                       const QStringList &vacios = {})
{
    // Form 0762 annexes take their three names from one word, so "CONDOMI" gives F0762CONDOMI,
    // HF0762CONDOMI and TMP_F0762CONDOMI.
    return grupo("F0762" + palabra, "HF0762" + palabra, "TMP_F0762" + palabra, campos, clave, vacios);
}

// Entries are listed in the order the program creates its tables, which the first test compares
// with TablasPrograma.
QList<Esperada> esperadas()
{
    QList<Esperada> e;
    e += grupo(
        "F0772DIVIDEND",
        "HF0772DIVIDEND",
        "TMP_F0772DIVID",
        "num_RUC Text(11), des_entpagadora Text(40), fec_retenida DATE, mto_distribuido Text(15), "
        "mto_retenido Text(15)",
        "num_RUC, fec_retenida",
        {"des_entpagadora", "mto_distribuido", "mto_retenido"});
    // The working table adds three description columns after the stored fields, given through
    // camposTmp.
    e += grupo("F0772EXTRANJ",
               "HF0772EXTRANJ",
               "TMP_F0772EXTRA",
               "des_emp_ext Text(40), ind_pais Text(4), ind_cargo Text(2), ind_operacion Text(2), "
               "mto_saldo Text(15)",
               "des_emp_ext, ind_pais, ind_cargo, ind_operacion",
               {"mto_saldo"},
               "des_emp_ext Text(40), ind_pais Text(4), ind_cargo Text(2), ind_operacion Text(2), "
               "mto_saldo Text(15), "
               "des_pais Text(60), des_cargo Text(30), des_operacion Text(50)");
    const QString fideicom
        = "tip_doc_fde Byte, num_doc_fde Text(15), des_nombre_fde Text(20), des_apepat_fde "
          "Text(20), "
          "des_apemat_fde Text(20), des_razon_fde Text(40), tip_empre_fdu Text(2), "
          "des_empre_fdu Text(40), tip_doc_ben Byte, num_doc_ben Text(15), des_nombre_ben "
          "Text(20), "
          "des_apepat_ben Text(20), des_apemat_ben Text(20), des_razon_ben Text(40), "
          "tip_patri_fdei Text(2), mto_saldo Text(15)";
    const QString claveFideicom = "tip_doc_fde, num_doc_fde, tip_empre_fdu, des_empre_fdu, "
                                  "tip_doc_ben, num_doc_ben, tip_patri_fdei";
    // clang-format off
    const QStringList vaciosFideicom{"des_nombre_fde", "des_apepat_fde", "des_apemat_fde", "des_razon_fde",
                                     "des_nombre_ben", "des_apepat_ben", "des_apemat_ben", "des_razon_ben",
                                     "mto_saldo"};
    // clang-format on
    QString fideicomTmp = fideicom;
    // replace returns the string itself, so both widenings from 40 to 70 apply to fideicomTmp in
    // turn.
    fideicomTmp.replace("des_razon_fde Text(40)", "des_razon_fde Text(70)")
        .replace("des_razon_ben Text(40)", "des_razon_ben Text(70)");
    fideicomTmp += ", des_empre_fdu2 Text(50), des_doc_ben Text(40), des_patri_fdei Text(70), "
                   "des_doc_fde Text(40)";
    // Built by hand because these keys leave fields out: stored drops tip_doc_d, history drops
    // tip_doc_d and formulario; the collision test depends on both.
    e << Esperada{"F0772FIDEICOM",
                  DK + ", " + fideicom + CN,
                  "PK_F0772FIDEICOM",
                  "doc_id_d, periodo, formulario, " + claveFideicom,
                  vaciosFideicom}
      << Esperada{"HF0772FIDEICOM",
                  DKC + ", " + fideicom + CN,
                  "PK_HF0772FIDEICOM",
                  "doc_id_d, periodo, Correl, " + claveFideicom,
                  vaciosFideicom}
      << Esperada{"TMP_F0772FIDEI", fideicomTmp, "PK_TMP_F0772FIDEI", claveFideicom, vaciosFideicom};
    e += grupo("F0782ITF",
               "HF0782ITF",
               "TMP_F0782ITF",
               "num_RUC Text(11), des_razon Text(40), mto_retenido Text(15)",
               "num_RUC",
               {"des_razon", "mto_retenido"});
    e += grupo("F0782RET",
               "HF0782RET",
               "TMP_F0782RET",
               "Casilla Byte, per_tributario Text(6), num_RUC Text(11), des_razon Text(40), "
               "mto_retenido Text(15)",
               "Casilla, per_tributario, num_RUC",
               {"des_razon", "mto_retenido"});

    const QString fidei
        = "tip_doc_fiduciario Byte, num_doc_fiduciario Text(15), tip_doc_fideicomitente Byte, "
          "num_doc_fideicomitente Text(15), tip_patrimonio Byte, des_tip_patrimonio Text(40), "
          "tip_fideicomiso Byte, des_tip_fideicomiso Text(40), mto_saldo Text(15)";
    const QString claveFidei = "tip_doc_fiduciario, num_doc_fiduciario, tip_doc_fideicomitente, "
                               "num_doc_fideicomitente, tip_patrimonio, tip_fideicomiso";
    const QStringList vaciosFidei{"des_tip_patrimonio", "des_tip_fideicomiso"};
    // Listed stored, working, history, unlike grupo's stored, history, working.
    e << Esperada{"F0762FIDEI",
                  DK + ", " + fidei + CN,
                  "PK_F0762FIDEI",
                  KEY + ", " + claveFidei,
                  vaciosFidei}
      << Esperada{"TMP_F0762FIDEI", fidei, "PK_TMP_F0762FIDEI", claveFidei, vaciosFidei}
      // The history table's key leaves out formulario and carries the stored
      // table's name.
      << Esperada{"HF0762FIDEI",
                  DKC + ", " + fidei + CN,
                  "PK_F0762FIDEI",
                  "tip_doc_d, doc_id_d, periodo, Correl, " + claveFidei,
                  vaciosFidei};

    const QList<Esperada> detrta
        = propio("DETRTA",
                 "casilla Text(3), tip_doc_ret INTEGER, num_RUC Text(15), per_tri Text(6), "
                 "mto_retenido Text(15), ind_importa Text(1)",
                 "casilla, tip_doc_ret, num_RUC, per_tri");
    const QList<Esperada> condomi = propio("CONDOMI",
                                           "tip_doc_con INTEGER, num_RUC Text(15)",
                                           "tip_doc_con, num_RUC");
    const QList<Esperada> fext = propio("FEXT",
                                        "casilla Text(3), cod_pais Text(4), mto_retenido Text(15)",
                                        "casilla, cod_pais");
    const QList<Esperada> normas
        = propio("NORMAS",
                 "casilla Text(3), tip_nor Byte, num_nor Text(15), anno_nor Text(4), art_nor "
                 "Text(5), mto_retenido Text(15)",
                 "casilla, tip_nor, num_nor, anno_nor, art_nor");
    const QList<Esperada> pagcta = propio("PAGCTA",
                                          "casilla Text(3), per_tri Text(6), num_for Text(4), "
                                          "num_ord Text(10), fec_pago DATE, mto_sal Text(15), "
                                          "mto_com Text(15), mto_otr Text(15), mto_sin_int "
                                          "Text(15), mto_trib Text(15), mto_int Text(15), "
                                          "mto_tot_pag Text(15), ind_importa Text(1)",
                                          "casilla, per_tri, num_for, num_ord",
                                          {"mto_sal", "mto_com", "mto_otr", "mto_int"});
    const QList<Esperada> pagos = propio(
        "PAGOS",
        "casilla Text(3), per_tri Text(6), num_for Text(4), num_ord Text(10), fec_pago DATE, "
        "mto_trib Text(15), "
        "mto_int Text(15), mto_tot_pag Text(15), mto_gravado Text(15), ind_importa Text(1)",
        "casilla, per_tri, num_for, num_ord",
        {"mto_trib", "mto_int", "mto_tot_pag", "mto_gravado"});
    const QList<Esperada> retcab = propio(
        "RETCAB",
        "casilla Text(3), tip_doc_ret INTEGER, num_doc_ret Text(15), des_razon Text(40), "
        "des_ape_pat Text(20), "
        "des_ape_mat Text(20), des_nombres Text(20), mto_total Text(15), ind_importa Text(1)",
        "casilla, tip_doc_ret, num_doc_ret",
        {"des_razon", "des_ape_pat", "des_ape_mat", "des_nombres"});
    // Not const, because its stored and history entries get new key names and fields below.
    QList<Esperada> retdet = propio(
        "RETDET",
        "casilla Text(3), tip_doc_ret INTEGER, num_doc_ret Text(15), per_tri Text(6), tip_cp Byte, "
        "num_serie_cp Text(4), "
        "num_cp Text(8), fec_emision_cp DATE, mto_imp_cp Text(15), ind_importa Text(1)",
        "casilla, tip_doc_ret, num_doc_ret, per_tri, tip_cp, num_serie_cp, num_cp, fec_emision_cp");
    const QString claveRetdet = "casilla, tip_doc_ret, num_doc_ret, per_tri, tip_cp, num_serie_cp, "
                                "num_cp, fec_emision_cp";
    // Stored and history receipts: ten key fields under the agents' key name.
    retdet[0].clave = "PK_F0762RETCAB";
    // The stored key leaves out periodo and formulario: 2 + 8 = 10 fields.
    retdet[0].camposClave = "tip_doc_d, doc_id_d, " + claveRetdet;
    retdet[1].clave = "PK_HF0762RETCAB";
    // The history key leaves out tip_doc_d, periodo and formulario: 2 + 8 = 10 fields.
    retdet[1].camposClave = "doc_id_d, Correl, " + claveRetdet;

    const QList<QList<Esperada>>
        propios{detrta, condomi, fext, normas, pagcta, pagos, retcab, retdet};
    // All eight stored tables come first, then the eight working ones, then the eight history
    // ones: 24 entries.
    for (int familia = 0; familia < 3; ++familia) {
        const int i = familia == 0 ? 0 : familia == 1 ? 2 : 1; // stored, working, history
        for (const QList<Esperada> &g : propios)
            e << g[i];
    }
    // IMPORTA has only the four DK columns and no history table; both entries share one key name,
    // bringing the list to 15 + 3 + 24 + 2 = 44.
    e << Esperada{"F0762IMPORTA", DK, "PK_F0762IMPORTA", KEY, {}}
      << Esperada{"TMP_F0762IMPORTA", DK, "PK_F0762IMPORTA", KEY, {}};
    return e;
}

struct Columna
{
    QString nombre, tipo;
    bool noNulo;
    // Position within the key, starting at 1; 0 for a column outside the key.
    int pk;
};

// table_info returns cid, name, type, notnull, dflt_value and pk as columns 0 to 5; the name is
// bracketed so odd names still parse.
QList<Columna> columnas(const QSqlDatabase &d, const QString &tabla)
{
    QList<Columna> c;
    QSqlQuery q = db::query(d, "PRAGMA table_info([" + tabla + "])");
    while (q.next())
        c << Columna{q.value(1).toString(),
                     q.value(2).toString(),
                     q.value(3).toBool(),
                     q.value(5).toInt()};
    return c;
}

// Reads the table's CREATE statement and takes the name between CONSTRAINT and PRIMARY KEY, with
// or without brackets; an unnamed key gives an empty string.
QString nombreClave(const QSqlDatabase &d, const QString &tabla)
{
    const QString sql
        = db::scalar(d, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {tabla})
              .toString();
    const auto m = QRegularExpression(R"(CONSTRAINT\s+\[?(\w+)\]?\s+PRIMARY\s+KEY)",
                                      QRegularExpression::CaseInsensitiveOption)
                       .match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A valid value for a column of that declared type.
QVariant valor(const QString &tipo)
{
    // "1" fits even a Text(1) column; any type that is neither Text nor DATE, such as Byte or
    // INTEGER, gets 1.
    if (tipo.startsWith("Text"))
        return QStringLiteral("1");
    if (tipo == "DATE")
        return QStringLiteral("2005-01-31");
    return 1;
}

// Inserts one row, `cambio` replacing the valid value of column `columna`;
// the row is undone again.  Returns the engine error number (0 accepted).
int prueba(const QSqlDatabase &d,
           const QString &tabla,
           const QList<Columna> &cols,
           const QString &columna,
           const QVariant &cambio)
{
    // An empty columna matches no column name, so that call inserts a row of valid values only.
    QStringList nombres, marcas;
    QVariantList valores;
    for (const Columna &c : cols) {
        nombres << "[" + c.nombre + "]";
        marcas << "?";
        valores << (c.nombre == columna ? cambio : valor(c.tipo));
    }
    // The savepoint lets the row be rolled back, so the next probe with the same key values is not
    // refused as a duplicate.
    db::run(d, "SAVEPOINT prueba");
    db::Error err;
    db::run(d,
            "INSERT INTO [" + tabla + "] (" + nombres.join(",") + ") VALUES (" + marcas.join(",")
                + ")",
            valores,
            &err);
    db::run(d, "ROLLBACK TO prueba");
    // ROLLBACK TO keeps the savepoint open; RELEASE ends it so savepoints do not pile up.
    db::run(d, "RELEASE prueba");
    return err.number;
}

} // namespace

TEST(Tablas, InstallCreatesEveryTableWithItsColumnsAndKey)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");
    const QList<Esperada> e = esperadas();
    // 44 is every table the install creates, counted as in the list above.
    ASSERT_EQ(e.size(), 44);

    // Creation follows the order of the list.
    QStringList orden;
    for (const tablas::Tabla &tabla : tablas::TablasPrograma())
        orden << tabla.nombre;
    QStringList nombres;
    for (const Esperada &x : e)
        nombres << x.nombre;
    EXPECT_EQ(orden, nombres);

    for (const Esperada &x : e) {
        SCOPED_TRACE(x.nombre.toStdString());
        const QList<Columna> cols = columnas(d, x.nombre);
        ASSERT_FALSE(cols.isEmpty());
        QStringList campos;
        // Keyed by pk position, so values() come out in key order whatever the column order.
        QMap<int, QString> clave;
        for (const Columna &c : cols) {
            campos << c.nombre + " " + c.tipo;
            if (c.pk > 0)
                clave[c.pk] = c.nombre;
            // Every key column must be NOT NULL and every other column must allow null.
            EXPECT_EQ(c.noNulo, c.pk > 0) << c.nombre.toStdString();
        }
        EXPECT_EQ(campos.join(", "), x.columnas);
        EXPECT_EQ(QStringList(clave.values()).join(", "), x.camposClave);
        EXPECT_EQ(nombreClave(d, x.nombre), x.clave);
    }
}

TEST(Tablas, EmptyTextOnlyWhereAllowedAndNullOnlyOutsideTheKey)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");
    for (const Esperada &x : esperadas()) {
        SCOPED_TRACE(x.nombre.toStdString());
        const QList<Columna> cols = columnas(d, x.nombre);
        // A row with no column replaced must be accepted, or the per-column results below would
        // mean nothing.
        ASSERT_EQ(prueba(d, x.nombre, cols, QString(), {}), 0) << "a sound row is refused";
        for (const Columna &c : cols) {
            if (c.tipo.startsWith("Text")) {
                // The empty text is accepted only in the listed columns; any other Text column
                // refuses it with ErrZeroLength.
                const int esperado = x.vacios.contains(c.nombre) ? 0 : int(db::ErrZeroLength);
                EXPECT_EQ(prueba(d, x.nombre, cols, c.nombre, QString("")), esperado)
                    << c.nombre.toStdString();
            }
            // A null QVariant binds as SQL NULL, refused only in key columns.
            const int nulo = c.pk > 0 ? int(db::ErrNullValue) : 0;
            EXPECT_EQ(prueba(d, x.nombre, cols, c.nombre, QVariant()), nulo)
                << c.nombre.toStdString();
        }
    }
}

TEST(Tablas, OddKeysCollideOnTheFieldsTheyLeaveOut)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");

    struct Caso
    {
        const char *tabla;
        const char *campo; // differs between the two rows
        QVariant otro;
        // Defaults to a duplicate-key refusal; the last three cases set false.
        bool choca = true;
    };
    const Caso casos[] = {
        {"F0762RETDET", "periodo", "2004"},
        {"F0762RETDET", "formulario", "0782"},
        {"HF0762RETDET", "tip_doc_d", 1},
        {"HF0762RETDET", "periodo", "2004"},
        {"HF0762RETDET", "formulario", "0782"},
        {"F0772FIDEICOM", "tip_doc_d", 1},
        {"HF0772FIDEICOM", "formulario", "0782"},
        {"HF0762FIDEI", "formulario", "0782"},
        // Text keys compare without case.
        {"F0762DETRTA", "num_RUC", "abc"},
        // Where the key holds the field, the two rows stand side by side.
        {"F0762DETRTA", "periodo", "2004", false},
        {"F0762FIDEI", "formulario", "0782", false},
        {"F0772FIDEICOM", "periodo", "2004", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + "." + c.campo);
        const QList<Columna> cols = columnas(d, c.tabla);
        // Both rows are rolled back at the end, so each case starts on an empty table.
        ASSERT_TRUE(db::run(d, "SAVEPOINT par"));
        QStringList nombres, marcas;
        QVariantList primera, segunda;
        for (const Columna &col : cols) {
            nombres << col.nombre;
            marcas << "?";
            // Both rows hold "ABC" in num_RUC, so the case-only "abc" in the second is the sole
            // difference there.
            const QVariant v = col.nombre == "num_RUC" ? QVariant("ABC") : valor(col.tipo);
            primera << v;
            segunda << (col.nombre == c.campo ? c.otro : v);
        }
        const QString sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(c.tabla, nombres.join(","), marcas.join(","));
        // The first row must go in, so any refusal of the second comes from the key.
        EXPECT_TRUE(db::run(d, sql, primera));
        db::Error err;
        db::run(d, sql, segunda, &err);
        EXPECT_EQ(err.number, c.choca ? int(db::ErrDuplicateKey) : 0);
        db::run(d, "ROLLBACK TO par");
        db::run(d, "RELEASE par");
    }

    // A box number of the RET tables is a number from 0 to 255.
    ASSERT_TRUE(db::run(
        d,
        "INSERT INTO TMP_F0782RET (Casilla, per_tributario, num_RUC) VALUES (0, '200501', '1'), "
        "(255, '200501', '1')"));
    QSqlQuery q = db::query(d, "SELECT Casilla, typeof(Casilla) FROM TMP_F0782RET ORDER BY Casilla");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 255);
    // typeof gives integer, so 255 is kept as a number, not text.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("integer"));
}
