// Reference look-ups and code lists over PARAM and CONT, with the installer's
// rows in place.
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QSqlQuery>

namespace {

// Fixture: every test gets its own TestEnvironment, installs the database with the installer's
// rows and connects to it before any look-up runs. Tests may then rewrite PARAM and CONT freely
// without affecting one another.
class Referencias : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each step is asserted in turn, so a failed install stops the test before anything reads
        // a half-built database.
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        ASSERT_TRUE(t.install());
        ASSERT_TRUE(t.connect());
        // Setup may record message boxes of its own. Clearing them lets
        // CargaTasasSetsTheUitOrSaysThereIsNone count exactly the boxes its own calls produce:
        // none, then one.
        t.messages.clear();
    }

    // Adds or overwrites one PARAM row. Because of INSERT OR REPLACE, a row that clashes with an
    // existing one replaces it instead of failing the insert. The three texts are bound as values,
    // Correl_param is always empty, and a failed ASSERT only leaves this helper.
    void fila(const QString &numero, const QString &argumento, const QString &funcion)
    {
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral(
                        "INSERT OR REPLACE INTO PARAM (NUMERO, ARGUMENTO, FUNCION, Correl_param)"
                        " VALUES (?, ?, ?, '')"),
                    {numero, argumento, funcion}));
    }
    // Empties one PARAM group entirely, for example 404 or 916, so a test can rebuild that group
    // from only its own rows.
    void borraGrupo(const QString &numero)
    {
        ASSERT_TRUE(
            db::run(gdbDatos, QStringLiteral("DELETE FROM PARAM WHERE NUMERO = ?"), {numero}));
    }
    // Adds a CONT taxpayer of document type 6. NOMBRE is the first surname, a blank and the given
    // name; nombre_2 is left empty. The default Tipo_Ingreso of 2 is the kind the 0762 statement
    // filters on, so such rows are listed for their user.
    void contribuyente(const QString &numero,
                       const QString &usuario,
                       const QString &p1,
                       const QString &p2,
                       const QString &p3,
                       int tipoIngreso = 2)
    {
        ASSERT_TRUE(
            db::run(gdbDatos,
                    QStringLiteral(
                        "INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, Usuario, Apellido_p,"
                        " Apellido_m, Nombre_1, nombre_2, Tipo_Ingreso) VALUES (6, ?, ?, ?, ?, ?, "
                        "?, '', ?)"),
                    {numero, p1 + QLatin1Char(' ') + p3, usuario, p1, p2, p3, tipoIngreso}));
    }

    TestEnvironment t;
};

// Keeps the item order, so comparing these lists checks both which codes appear and the order the
// list functions return them in.
QStringList codigos(const QList<ItemCombo> &items)
{
    QStringList out;
    for (const ItemCombo &i : items)
        out << i.codigo;
    return out;
}

// ---- dated values ---------------------------------------------------------------

TEST_F(Referencias, UitOfThePeriodWithTheInstallersRows)
{
    // With the environment's starting period the installer's rows give 3300. Leading zeros and a
    // zero fraction are dropped, as the next test shows: "00003400.00" comes back as "3400". A
    // period with no row on or before it gives an empty string.
    EXPECT_EQ(BuscaUIT(), QStringLiteral("3300"));
    gsPeriodo = QStringLiteral("2004");
    EXPECT_EQ(BuscaUIT(), QStringLiteral("3200"));
    gsPeriodo = QStringLiteral("2003");
    EXPECT_EQ(BuscaUIT(), QString());
}

// Ordered by year alone, two rows of one year gave whichever the engine
// returned last; the later effective date must win, whatever the insertion
// order, and a later year must not count.
TEST_F(Referencias, UitTwoRowsInOneYearTheLaterDateApplies)
{
    // Trace for the period 2005. The dates 20050101 (3300) and 20050701 (3400) fall in the year
    // and 20041231 is earlier. The later 2005 date wins, so the result is 3400. The 20060101 row,
    // though inserted second, is never a candidate.
    borraGrupo(QStringLiteral("404"));
    fila(QStringLiteral("404"), QStringLiteral("20050701"), QStringLiteral("00003400.00"));
    fila(QStringLiteral("404"), QStringLiteral("20060101"), QStringLiteral("00003500.00"));
    fila(QStringLiteral("404"), QStringLiteral("20050101"), QStringLiteral("00003300.00"));
    fila(QStringLiteral("404"), QStringLiteral("20041231"), QStringLiteral("00003200.00"));
    EXPECT_EQ(BuscaUIT(), QStringLiteral("3400"));
}

TEST_F(Referencias, CargaTasasSetsTheUitOrSaysThereIsNone)
{
    // On success the UIT is stored in the global gsUIT in the same trimmed form BuscaUIT returns,
    // and no box is shown.
    EXPECT_TRUE(CargaTasas());
    EXPECT_EQ(gsUIT, QStringLiteral("3300"));
    EXPECT_TRUE(t.messages.boxes.isEmpty());

    borraGrupo(QStringLiteral("404"));
    // Without group 404 the call fails and clears gsUIT rather than leaving the earlier 3300. It
    // shows exactly one box, whose text must equal TextoSinUIT() and mention 2005.
    EXPECT_FALSE(CargaTasas());
    EXPECT_EQ(gsUIT, QString());
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_EQ(t.messages.last().text, TextoSinUIT());
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("2005")));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Mensaje"));
}

TEST_F(Referencias, ValorAnualWalksTheEffectiveDatesAcrossTheYear)
{
    // The value is trimmed of padding zeros on both sides: "000.04100" gives "0.041" and
    // "000.06000" gives "0.06". When nothing applies the result is "0", not empty.
    EXPECT_EQ(BuscaValorAnual(QStringLiteral("916")),
              QStringLiteral("0.041")); // the installer's row

    // The cases pin the year rule. Any row dated inside the year, even on 1 January, counts as a
    // change. If an earlier year has a row, the latest of those applies. Only when no earlier row
    // exists does the last row inside the year apply. Rows of later years are ignored.
    const struct
    {
        const char *nombre;
        QList<QPair<const char *, const char *>> filas; // date, Funcion
        const char *esperado;
    } casos[] = {
        {"before the year only", {{"20030101", "000.04100"}}, "0.041"},
        {"a change on 1 January keeps the old rate",
         {{"20030101", "000.04100"}, {"20050101", "000.05000"}},
         "0.041"},
        {"the latest of earlier years",
         {{"20030101", "000.04100"}, {"20040101", "000.04500"}},
         "0.045"},
        {"last rate before the first change of the year",
         {{"20030101", "000.04100"},
          {"20040101", "000.04500"},
          {"20050101", "000.05000"},
          {"20050601", "000.06000"}},
         "0.045"},
        {"only rows within the year: the last",
         {{"20050101", "000.05000"}, {"20050601", "000.06000"}},
         "0.06"},
        {"a later year does not count", {{"20060101", "000.07000"}}, "0"},
        {"no row", {}, "0"},
    };
    for (const auto &c : casos) {
        // Each case starts from an empty group 916, so rows of the previous case cannot leak in.
        // c.nombre labels the failing case.
        borraGrupo(QStringLiteral("916"));
        for (const auto &f : c.filas)
            fila(QStringLiteral("916"), QString::fromUtf8(f.first), QString::fromUtf8(f.second));
        EXPECT_EQ(BuscaValorAnual(QStringLiteral("916")), QString::fromUtf8(c.esperado))
            << c.nombre;
    }
}

// ---- one-value look-ups -----------------------------------------------------------

TEST_F(Referencias, BuscaParamAndLongitudDocumento)
{
    // The last two arguments are a width and a start position within FUNCION. The result keeps
    // trailing blanks inside that span ("RUC" plus nine blanks). The 004 row yields just "BCP", so
    // a row that ends early is not padded to the width. An unknown argument gives an empty string.
    EXPECT_EQ(BuscaParam(QStringLiteral("044"), QStringLiteral("6"), 12, 32),
              QStringLiteral("RUC         "));
    EXPECT_EQ(BuscaParam(QStringLiteral("044"), QStringLiteral("1"), 30, 1),
              QStringLiteral("DOC. NACIONAL DE IDENTIDAD    "));
    EXPECT_EQ(BuscaParam(QStringLiteral("004"), QStringLiteral("02"), 12, 38),
              QStringLiteral("BCP"));
    EXPECT_EQ(BuscaParam(QStringLiteral("044"), QStringLiteral("77"), 30, 1), QString());
    // Typed text is a value, never part of the statement.
    EXPECT_EQ(BuscaParam(QStringLiteral("044"), QStringLiteral("6' OR '1'='1"), 30, 1), QString());

    // The type is trimmed first, so " 1 " finds the DNI row. A type with no row, like "55", falls
    // back to 8 instead of failing.
    EXPECT_EQ(LongitudDocumento(QStringLiteral("6")), 11);
    EXPECT_EQ(LongitudDocumento(QStringLiteral(" 1 ")), 8);
    EXPECT_EQ(LongitudDocumento(QStringLiteral("7")), 12);
    EXPECT_EQ(LongitudDocumento(QStringLiteral("55")), 8); // no row
}

TEST_F(Referencias, ValidaNumeroDocByLengthRuleAndCharacters)
{
    // Adds a document type "20" of our own. Its FUNCION puts "15" right after a 45-character
    // description, which the case {"20", "X1"} relies on as an upper limit.
    fila(QStringLiteral("044"),
         QStringLiteral("20"),
         QStringLiteral("MAXIMO QUINCE ALFANUMERICO").leftJustified(45) + QStringLiteral("15")
             + QString(80, QLatin1Char(' ')) + QStringLiteral("0 0"));
    // The cases cover three rules. RUC needs exactly 11 numeric characters. DNI needs exactly 8
    // digits. Any other type allows at most 15 alphanumeric characters. A type written "06" is
    // read as 6. Unlike LongitudDocumento, an unknown type makes the number invalid here, and an
    // empty type or number is always rejected.
    const struct
    {
        const char *tipo, *numero;
        bool ok;
    } casos[] = {
        {"6", "2010006660", false}, // RUC: exactly 11
        {"6", "20100066603", true},
        {"06", "20100066603", true}, // "06" is type 6
        {"6", "2010006660A", false}, // numeric type
        {"6", "201000666031", false},
        {"1", "12345678", true}, // DNI: exactly 8 digits
        {"1", "1234567", false},
        {"1", " 12345678 ", false}, // length of the trimmed number, characters of the typed one
        {"0", "ABC", true},         // others: at most 15, alphanumeric
        {"0", "ABC123456789012", true},
        {"0", "ABC1234567890123", false},
        {"0", "AB-12", false},
        {"20", "X1", true}, // a row of our own: at most 15
        {"6", "", false},
        {"", "20100066603", false},
        {"55", "123", false}, // no row
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaNumeroDoc(QString::fromUtf8(c.tipo), QString::fromUtf8(c.numero)), c.ok)
            << c.tipo << " / '" << c.numero << "'";
}

// ---- code lists ---------------------------------------------------------------------

TEST_F(Referencias, TipoDocItemsColumnByColumn)
{
    // The argument selects which document types a form offers and their order. 81 lists
    // 6,1,2,3,4,7; 95 drops 2 and 3 and adds 99; 96 drops all three.
    const QList<ItemCombo> items81 = ItemsComboTipoDoc(81);
    EXPECT_EQ(codigos(items81), (QStringList{"6", "1", "2", "3", "4", "7"}));
    EXPECT_EQ(codigos(ItemsComboTipoDoc(95)), (QStringList{"6", "1", "4", "7", "99"}));
    EXPECT_EQ(codigos(ItemsComboTipoDoc(96)), (QStringList{"6", "1", "4", "7"}));

    // Layout of a 73-character item: a 2-digit code, then "  -  ", a 60-wide description, a
    // 2-digit length, a blank, one character, a blank and one character (2+5+60+2+1+1+1+1 = 73).
    const QString ruc = items81.at(0).texto;
    EXPECT_EQ(ruc.size(), 73);
    EXPECT_EQ(ruc.mid(0, 2), QStringLiteral("06"));
    EXPECT_EQ(ruc.mid(2, 5), QStringLiteral("  -  "));
    EXPECT_EQ(ruc.mid(7, 60), QStringLiteral("REG. UNICO DE CONTRIBUYENTES").leftJustified(60));
    EXPECT_EQ(ruc.mid(67, 2), QStringLiteral("11"));
    EXPECT_EQ(ruc.mid(69, 1), QStringLiteral(" "));
    EXPECT_EQ(ruc.mid(70, 1), QStringLiteral("5"));
    EXPECT_EQ(ruc.mid(71, 1), QStringLiteral(" "));
    EXPECT_EQ(ruc.mid(72, 1), QStringLiteral("1"));
    // The DNI length appears zero-padded as "08". The 99 row carries 16 and zeros in the last two
    // columns.
    EXPECT_EQ(items81.at(1).texto,
              QStringLiteral("01  -  ")
                  + QStringLiteral("DOC. NACIONAL DE IDENTIDAD").leftJustified(60)
                  + QStringLiteral("08 5 1"));
    EXPECT_EQ(ItemsComboTipoDoc(95).at(4).texto,
              QStringLiteral("99  -  ") + QStringLiteral("CONSOLIDADO").leftJustified(60)
                  + QStringLiteral("16 0 0"));
}

TEST_F(Referencias, ParamItemsColumnByColumn)
{
    // LlenaComboParam: code 2 wide, 5 blanks, description from 8; by description.
    fila(QStringLiteral("979"), QStringLiteral("7"), QStringLiteral("ABACO"));
    // Group 979 sorted by description. ABACO, added by the test, comes first among 67 items. Its
    // code "7" is padded to width 2 and then 5 blanks follow, giving 7 and six blanks.
    const QList<ItemCombo> profesiones
        = ItemsComboParam(QStringLiteral("979"), QStringLiteral("*"), 60, 1);
    ASSERT_EQ(profesiones.size(), 67);
    EXPECT_EQ(profesiones.at(0).texto, QStringLiteral("7      ABACO")); // a short code is padded
    EXPECT_EQ(profesiones.at(0).codigo, QStringLiteral("7"));
    EXPECT_EQ(profesiones.at(1).texto, QStringLiteral("01     ABOGADO"));
    EXPECT_EQ(profesiones.at(3).texto,
              QStringLiteral("03     ADMINISTRADOR DE EMPRESAS (PROFESIONAL)"));

    // LlenaComboParamCod: code 12 wide, 5 blanks, description from 18; by code;
    // trailing blanks of the description kept.
    const QList<ItemCombo> normas
        = ItemsComboParamCod(QStringLiteral("833"), QStringLiteral("*"), 30, 1);
    // These items are ordered by code, not by description.
    EXPECT_EQ(codigos(normas), (QStringList{"1", "2", "3", "4", "5", "9"}));
    // Code "1" is padded to 12, then 5 blanks, so the description starts at index 17. The stored
    // "Ley " keeps its trailing blank but is not padded out to the 30-character width.
    EXPECT_EQ(normas.at(0).texto,
              QStringLiteral("1") + QString(11, ' ') + QString(5, ' ') + QStringLiteral("Ley "));
    EXPECT_EQ(normas.at(0).texto.mid(17), QStringLiteral("Ley "));

    // LlenaComboParamDesc: the same layout, by description.
    const QList<ItemCombo> fideicomisos
        = ItemsComboParamDesc(QStringLiteral("679"), QStringLiteral("*"), 50, 1);
    // Same 12+5 layout as the code list, but ordered by description, so 7 (OTROS) falls between 1
    // and 2.
    EXPECT_EQ(codigos(fideicomisos), (QStringList{"1", "7", "2"}));
    EXPECT_EQ(fideicomisos.at(1).texto, QStringLiteral("7                OTROS"));

    // A description whose first 15 characters are blank is left out.
    fila(QStringLiteral("833"), QStringLiteral("8"), QString(15, ' ') + QStringLiteral("OCULTA"));
    const QList<ItemCombo> conBlanco
        = ItemsComboParamCod(QStringLiteral("833"), QStringLiteral("*"), 30, 1);
    // The new code 8 is still listed, between 5 and 9. Its text is only the code padded to 12 plus
    // the five blanks; nothing of "OCULTA" appears.
    ASSERT_EQ(conBlanco.size(), 7);
    EXPECT_EQ(conBlanco.at(5).texto, QStringLiteral("8") + QString(16, ' '));
    // The code is cut to the given width, not just padded: "ABC" at width 2 becomes "AB".
    EXPECT_EQ(TextoItemParam(QStringLiteral("ABC"), QStringLiteral("X"), 2),
              QStringLiteral("AB     X"));
}

TEST_F(Referencias, CodePatternsAndTheAssetFilter)
{
    // "*" and "?" become SQL LIKE's "%" and "_". A literal "%", "_" or backslash in the pattern is
    // escaped with a backslash, so it only matches itself.
    EXPECT_EQ(PatronLike(QStringLiteral("*")), QStringLiteral("%"));
    EXPECT_EQ(PatronLike(QStringLiteral("1?")), QStringLiteral("1_"));
    EXPECT_EQ(PatronLike(QStringLiteral("5%_\\")), QStringLiteral("5\\%\\_\\\\"));
    // "1*" matches the ten 979 codes that start with 1.
    EXPECT_EQ(codigos(ItemsComboParamCod(QStringLiteral("979"), QStringLiteral("1*"), 60, 1)).size(),
              10);
    EXPECT_TRUE(ItemsComboParamCod(QStringLiteral("979"), QStringLiteral("_1"), 60, 1)
                    .isEmpty()); // "_" is literal

    // The asset list of the trust form: only the rows flagged at position 70.
    fila(QStringLiteral("678"),
         QStringLiteral("8"),
         QStringLiteral("NO OFRECIDO").leftJustified(69) + QStringLiteral("01"));
    const FiltroFuncion ofrecidos{70, QStringLiteral("1")};
    const QList<ItemCombo> bienes
        = ItemsComboParamCod(QStringLiteral("678"), QStringLiteral("*"), 65, 1, ofrecidos);
    EXPECT_EQ(codigos(bienes), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // 65 characters of the name.
    EXPECT_EQ(bienes.at(2).texto.mid(17),
              QStringLiteral("ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)")
                  .left(65));
    EXPECT_EQ(ItemsComboParamCod(QStringLiteral("678"), QStringLiteral("*"), 65, 1).size(), 8);

    // The old way of adding that condition, a pattern that closes the quote,
    // is now just a pattern no code matches.
    db::Error err;
    // The quote inside the pattern is matched as text and never ends the statement. The call
    // returns no items and reports no database error through err.
    EXPECT_TRUE(ItemsComboParamCod(QStringLiteral("678"),
                                   QStringLiteral("*' AND MID(funcion,70,1) = '1"),
                                   65,
                                   1,
                                   {},
                                   &err)
                    .isEmpty());
    EXPECT_FALSE(err.isError()) << err.text.toStdString();
}

// ---- taxpayers ----------------------------------------------------------------------------

// The identification tab cuts the number from positions 1-11 and the names
// from 14 by the lengths at the end; the cut must give back what went in for
// numbers of any length.
TEST(TextoItemContribuyente, ColumnsStayFixed)
{
    // Numbers are trimmed and cut to 11 characters, then padded with two blanks to a 13-character
    // prefix. So "123456789012345" keeps "12345678901", and "12345678   " loses its trailing
    // blanks.
    const struct
    {
        const char *numero, *p1, *p2, *p3;
        const char *prefijo;
    } casos[] = {
        {"20100066603", "PEREZ", "GOMEZ", "ANA", "20100066603  "},
        {"12345678", "PEREZ", "GOMEZ", "ANA", "12345678     "},
        {"12345678   ", "PEREZ", "GOMEZ", "ANA", "12345678     "},
        {"1234567890", "PEREZ", "GOMEZ", "ANA", "1234567890   "},
        {"123456789", "PEREZ", "GOMEZ", "ANA", "123456789    "},
        {"123456789012345", "PEREZ", "GOMEZ", "ANA", "12345678901  "},
        {"20100066603", " NÚÑEZ ", "", "ROSA", "20100066603  "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        // Only the expected first surname is trimmed; the raw " NÚÑEZ " is passed at the call, so
        // the function must trim it. The other two parts are used as given.
        const QString p1 = QString::fromUtf8(c.p1).trimmed(), p2 = QString::fromUtf8(c.p2),
                      p3 = QString::fromUtf8(c.p3);
        const QString item
            = TextoItemContribuyente(QString::fromUtf8(c.numero), QString::fromUtf8(c.p1), p2, p3);
        EXPECT_EQ(item.left(13), QString::fromUtf8(c.prefijo)) << c.numero;
        const QString nombre = p1 + QLatin1Char(' ') + p2 + QLatin1Char(' ') + p3;
        // Full layout: prefix, the three parts joined by single blanks, 100 blanks, then each
        // part's length as two zero-padded digits. PEREZ GOMEZ ANA ends in "050503".
        EXPECT_EQ(item,
                  QString::fromUtf8(c.prefijo) + nombre + QString(100, ' ')
                      + QStringLiteral("%1%2%3")
                            .arg(p1.size(), 2, 10, QLatin1Char('0'))
                            .arg(p2.size(), 2, 10, QLatin1Char('0'))
                            .arg(p3.size(), 2, 10, QLatin1Char('0')))
            << c.numero;
        // The cut of the identification tab.
        const int l1 = item.right(6).left(2).toInt(), l2 = item.right(4).left(2).toInt(),
                  l3 = item.right(2).toInt();
        EXPECT_EQ(item.mid(13, l1), p1);
        EXPECT_EQ(item.mid(13 + l1 + 1, l2), p2);
        EXPECT_EQ(item.mid(13 + l1 + 1 + l2 + 1, l3), p3);
    }
}

TEST_F(Referencias, TaxpayerListFollowsTheUserRule)
{
    QStringList rucAdmin, rucUsuario1;
    // Only sample taxpayers with income type 2 are expected, split by owner. ADMIN sees all of
    // them; USUARIO1 sees only its own.
    for (const vuk::SampleTaxpayer &c : vuk::sampleTaxpayers()) {
        if (c.tipoIngreso != 2)
            continue; // another kind of income: never listed by this form
        (c.usuario == QLatin1String("ADMIN") ? rucAdmin : rucUsuario1) << c.ruc;
    }
    QStringList todos = rucAdmin + rucUsuario1;
    todos.sort();
    rucUsuario1.sort();

    gsUsuario = QStringLiteral("ADMIN"); // type "0": every taxpayer
    EXPECT_EQ(codigos(ItemsContribuyentes()), todos);

    gsUsuario = QStringLiteral("USUARIO1"); // type "1": his own
    EXPECT_EQ(codigos(ItemsContribuyentes()), rucUsuario1);

    gsUsuario = QStringLiteral("NADIE"); // no CLAVES row: taken as type "1"
    EXPECT_TRUE(ItemsContribuyentes().isEmpty());
    // Once NADIE owns a taxpayer, the list shows exactly that one, which confirms the type "1"
    // rule applies to a user missing from CLAVES.
    contribuyente(QStringLiteral("10111111118"),
                  QStringLiteral("NADIE"),
                  QStringLiteral("SOLO"),
                  QStringLiteral("UNO"),
                  QStringLiteral("DE NADIE"));
    EXPECT_EQ(codigos(ItemsContribuyentes()), QStringList{QStringLiteral("10111111118")});

    gsUsuario = QStringLiteral("X' OR '1'='1");
    // The whole quoted text is compared as one user name, so it matches no Usuario and lists
    // nothing.
    EXPECT_TRUE(ItemsContribuyentes().isEmpty());
}

TEST_F(Referencias, TaxpayerStatementByUserTypeAndRucRow)
{
    gsUsuario = QStringLiteral("USUARIO1");
    // The statement and its bound values are built separately. The values follow the placeholders
    // in order: document type 6, the RUC length 11, income type 2 for form 0762, and the user.
    SentenciaSql s = SqlContribuyentes(QStringLiteral("0762"));
    EXPECT_TRUE(s.sql.startsWith(QStringLiteral(" SELECT * FROM CONT  WHERE Tip_doc_d = ? ")));
    EXPECT_TRUE(s.sql.contains(QStringLiteral(" AND len(trim(Doc_id_d)) = ? ")));
    EXPECT_TRUE(s.sql.contains(QStringLiteral(" AND Tipo_Ingreso = ? ")));
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" AND Usuario = ? ORDER BY Tip_doc_d, doc_id_d ")))
        << s.sql.toStdString();
    EXPECT_EQ(s.valores, (QVariantList{6, 11, 2, QStringLiteral("USUARIO1")}));

    gsUsuario = QStringLiteral("ADMIN");
    s = SqlContribuyentes(QStringLiteral("0762"));
    // Type "0" users get no Usuario clause. Form 0772 also drops the Tipo_Ingreso clause.
    EXPECT_FALSE(s.sql.contains(QStringLiteral("Usuario")));
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d ")));
    // Another form of the family: every kind of income.
    EXPECT_FALSE(
        SqlContribuyentes(QStringLiteral("0772")).sql.contains(QStringLiteral("Tipo_Ingreso")));

    // A ten-digit number: not listed while the RUC must have 11; listed, with
    // its columns fixed, when the RUC row is missing (at most 11).
    contribuyente(QStringLiteral("1011111111"),
                  QStringLiteral("ADMIN"),
                  QStringLiteral("DIEZ"),
                  QStringLiteral("DIGITOS"),
                  QStringLiteral("ANA"));
    // The length clause excludes this ten-digit RUC while row 6 of group 044 exists.
    EXPECT_FALSE(codigos(ItemsContribuyentes()).contains(QStringLiteral("1011111111")));
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("DELETE FROM PARAM WHERE NUMERO = '044' AND ARGUMENTO = '6'")));
    // Without that row the statement loses its length clause and the ten-digit number is listed.
    s = SqlContribuyentes(QStringLiteral("0762"));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("len(")));
    const QList<ItemCombo> items = ItemsContribuyentes();
    const auto it = std::find_if(items.begin(), items.end(), [](const ItemCombo &i) {
        return i.codigo == QLatin1String("1011111111");
    });
    ASSERT_NE(it, items.end());
    // The number padded to 13 is followed by the names. "040703" is the lengths of DIEZ (4),
    // DIGITOS (7) and ANA (3).
    EXPECT_TRUE(it->texto.startsWith(QStringLiteral("1011111111   DIEZ DIGITOS ANA ")));
    EXPECT_TRUE(it->texto.endsWith(QStringLiteral("040703")));
}

TEST_F(Referencias, EmptyMiddleNameKeepsItsBlank)
{
    gsUsuario = QStringLiteral("ADMIN");
    const QList<ItemCombo> items = ItemsContribuyentes();
    // The second sample taxpayer has an empty middle name. It still gets its separating blank, two
    // blanks in all between NÚÑEZ and ROSA, and a length of "00".
    const vuk::SampleTaxpayer nunez = vuk::sampleTaxpayers().at(1);
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemCombo &i) {
        return i.codigo == nunez.ruc;
    });
    ASSERT_NE(it, items.end());
    EXPECT_EQ(it->texto,
              nunez.ruc + QStringLiteral("  NÚÑEZ  ROSA") + QString(100, ' ')
                  + QStringLiteral("050004"));
}

} // namespace
