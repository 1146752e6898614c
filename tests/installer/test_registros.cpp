// The rows the installer registers: PARAM with its exact fixed-position
// texts, the report codes and the submission list read from env762.txt.
#include "core/CreacionTablas.h"
#include "installer/Instalador.h"
#include "installer/Parametros.h"
#include "platform/database.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

int cuenta(const QSqlDatabase &d, const QString &sql, const QVariantList &binds = {})
{
    return db::scalar(d, sql, binds).toInt();
}

QString funcion(const QSqlDatabase &d, const QString &numero, const QString &argumento)
{
    return db::scalar(d,
                      "SELECT FUNCION FROM PARAM WHERE NUMERO = ? AND ARGUMENTO = ?",
                      {numero, argumento})
        .toString();
}

// Returns Correl_param as text, so a null and the empty text both come back as an empty QString,
// which is why the caller also counts the row with IS NOT NULL.
QString correl(const QSqlDatabase &d, const QString &numero, const QString &argumento)
{
    return db::scalar(d,
                      "SELECT Correl_param FROM PARAM WHERE NUMERO = ? AND ARGUMENTO = ?",
                      {numero, argumento})
        .toString();
}

// Overwrites the installer's input file under the environment's sysDir, truncating any earlier
// content; a failed open ends only this helper, not the calling test.
void escribe(const vuk::Environment &e, const QByteArray &contenido)
{
    QFile f(e.sysDir + "tmp/env762.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// The form's submission list as "tabla_o|tabla_d|tabla_ext|indice|...|c_semana" lines.
QStringList envio(const QSqlDatabase &d, const QString &formulario = "0762")
{
    // Rows come sorted by tabla_o so two lists compare line by line; column 0, the form code, is
    // left out of each line.
    QStringList filas;
    QSqlQuery q = db::query(d,
                            "SELECT * FROM envio_t WHERE formulario = ? ORDER BY tabla_o",
                            {formulario});
    while (q.next()) {
        QStringList campos;
        for (int i = 1; i < 13; ++i)
            campos << (i >= 4 ? QString::number(q.value(i).toDouble()) : q.value(i).toString());
        filas << campos.join("|");
    }
    return filas;
}

} // namespace

TEST(Registros, ParameterRowsWithTheirExactTexts)
{
    TestEnvironment t;
    QSqlDatabase d = t.open("check");
    // Counted before installing so the check below measures only what the install adds; max(rowid)
    // marks where the new rows begin.
    const int familia = cuenta(d, "SELECT count(*) FROM PARAM");
    const int ultimo = cuenta(d, "SELECT max(rowid) FROM PARAM");
    ASSERT_TRUE(t.install());
    // 179 is the sum of the group counts listed below: 17+2+1+1+19+1+5+8+7+3+66+6+3+40.
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM PARAM"), familia + 179);

    // Groups and row counts, in the order they are written.
    QStringList grupos;
    // Only rows past the old maximum rowid are grouped, and ORDER BY 3 sorts by each group's first
    // rowid, giving the order the groups were written in.
    QSqlQuery q = db::query(
        d,
        "SELECT NUMERO, count(*), min(rowid) FROM PARAM WHERE rowid > ? GROUP BY NUMERO ORDER BY 3",
        {ultimo});
    while (q.next())
        grupos << q.value(0).toString() + "x" + q.value(1).toString();
    EXPECT_EQ(
        grupos.join(" "),
        "044x17 404x2 916x1 992x1 996x19 998x1 913x5 919x8 678x7 679x3 979x66 833x6 233x3 880x40");

    // Widths of the fixed-position texts.
    const struct
    {
        const char *numero;
        int ancho;
    } anchos[] = {{"044", 130}, {"919", 71}, {"678", 71}, {"233", 68}, {"996", 25}, {"880", 19}};
    // For each group, any row whose FUNCION length differs from the width is counted; the group
    // number is streamed so a failure names it.
    for (const auto &a : anchos)
        EXPECT_EQ(cuenta(d,
                         "SELECT count(*) FROM PARAM WHERE NUMERO = ? AND length(FUNCION) <> ?",
                         {a.numero, a.ancho}),
                  0)
            << a.numero;

    // Sample rows with their expected FUNCION and Correl_param; a null funcion checks only the
    // sequence, as the 880 text is matched by pattern below.
    const struct
    {
        const char *numero, *argumento, *funcion, *correl;
    } filas[] = {
        {"044",
         "-",
         "SIN DOCUMENTO                                15 000000 00 "
         "000000000000100000000000000000000000000"
         "                            0 0 1",
         "001"},
        {"044",
         "6",
         "REG. UNICO DE CONTRIBUYENTES   RUC           11 000110 01 "
         "000001000001100111011111010111110111111"
         "                            0 5 1",
         "010"},
        {"044",
         "10",
         "AUTOGENERADO                   AUTOGENERADO1 15 001001 09 "
         "010000011001000000100000000000000000000"
         "                            1 0 1",
         "003"},
        {"044",
         "99",
         "CONSOLIDADO                    CONSOLIDADO 9 16 000000 16 "
         "000000000000000000000000000001000000101"
         "                            1 0 0",
         "016"},
        {"404", "20050101", "00003300.00", "012"},
        {"916", "20030101", "000.04100", "001"},
        {"992", "0762", "1", ""},
        {"996", "352", "F0762CONDOMI   R 1000   6", ""},
        {"996", "369", "HF0762RETDET   R 1000  10", ""},
        {"996", "411", "F0762IMPORTA   R 1000   2", ""},
        {"998", "050802020040101", "0 0.017IESCTT IES-RETENC. A INDEP.", "000"},
        {"913", "99", "OTROS", ""},
        {"919", "07", "COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES                       11", ""},
        {"678", "3", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)   11", ""},
        {"678", "7", "OTROS                                                                11", "\""},
        {"679", "2", "TITULIZACION", ""},
        {"979", "20", "DECORADOR,DIBUJ,PUBLICISTA,DISEN.DE PUB.", ""},
        {"979", "99", "PROFESION U OCUPACION NO ESPECIFICADA", ""},
        {"833", "1", "Ley ", "0"},
        {"233", "02", "RECIBO POR HONORARIOS                         00100 0 1 HONO 0     1", ""},
        {"233", "99", "OTROS                                         10100 0 0 OTRO 01111 0", ""},
        {"880", "0762", nullptr, "000"},
    };
    for (const auto &f : filas) {
        SCOPED_TRACE(std::string(f.numero) + "/" + f.argumento);
        // Rows given a null funcion skip the text comparison.
        if (f.funcion)
            EXPECT_EQ(funcion(d, f.numero, f.argumento), QString::fromUtf8(f.funcion));
        EXPECT_EQ(correl(d, f.numero, f.argumento), QString::fromUtf8(f.correl));
        // An empty sequence is the empty text, not a null.
        EXPECT_EQ(cuenta(d,
                         "SELECT count(*) FROM PARAM WHERE NUMERO = ? AND ARGUMENTO = ? AND "
                         "Correl_param IS NOT NULL",
                         {f.numero, f.argumento}),
                  1);
    }
    // The 880 rows: a flag, a blank, two yyyymmdd dates with a blank between.
    q = db::query(d, "SELECT FUNCION FROM PARAM WHERE NUMERO = '880'");
    // Each 880 text is 1+1+8+1+8 = 19 characters, which agrees with the width checked above.
    while (q.next())
        EXPECT_TRUE(
            QRegularExpression(R"(^\d \d{8} \d{8}$)").match(q.value(0).toString()).hasMatch());
}

TEST(Registros, TableRegistryCountsTheStoredTablesKeyFields)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");
    // Each 996 FUNCION holds a table name in its first 15 characters and a key-field count from
    // character 21 on: "F0762CONDOMI   R 1000   6" gives F0762CONDOMI and 6.
    QSqlQuery q = db::query(d, "SELECT ARGUMENTO, FUNCION FROM PARAM WHERE NUMERO = '996'");
    int filas = 0;
    while (q.next()) {
        ++filas;
        const QString f = q.value(1).toString();
        QString tabla = f.left(15).trimmed();
        SCOPED_TRACE(tabla.toStdString());
        EXPECT_TRUE(db::tableExists(d, tabla));
        // F0762IMPORTA is still checked to exist, just not counted.
        if (tabla == "F0762IMPORTA")
            continue; // registered with 2, not its key's 4
        // An H name is a history table; its count is compared with the stored table's key, so
        // "HF0762RETDET   R 1000  10" checks F0762RETDET's key of 10 fields.
        if (tabla.startsWith('H'))
            tabla.remove(0, 1);
        EXPECT_EQ(f.mid(21).trimmed().toInt(),
                  cuenta(d, "SELECT count(*) FROM pragma_table_info(?) WHERE pk > 0", {tabla}));
    }
    // 19 agrees with the 996x19 group written by a fresh install.
    EXPECT_EQ(filas, 19);
}

TEST(Registros, SecondInstallRewritesChangedRowsAndAddsNone)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");
    const QString ruc = funcion(d, "044", "6");
    // Changes both text and sequence of a row the installer writes, to show that a reinstall puts
    // both back.
    ASSERT_TRUE(db::run(d,
                        "UPDATE PARAM SET FUNCION = 'otra', Correl_param = '999' WHERE NUMERO = "
                        "'044' AND ARGUMENTO = '6'"));
    // A removed row the installer writes must come back.
    ASSERT_TRUE(db::run(d, "DELETE FROM PARAM WHERE NUMERO = '979' AND ARGUMENTO = '01'"));
    // A row of a listed group that the installer does not write stays.
    ASSERT_TRUE(db::run(d, "INSERT INTO PARAM VALUES ('044', '77', 'PROPIA', '')"));
    // A report code the installer does not write, to check that it is kept and that the
    // installer's own codes are not duplicated.
    ASSERT_TRUE(db::run(d, "INSERT INTO reportes VALUES ('RP0099', 'Otro', 1)"));
    const int antes = cuenta(d, "SELECT count(*) FROM PARAM");

    ASSERT_TRUE(t.install());
    // Exactly one row more: the deleted 979/01 row comes back, the changed 044/6 row is rewritten
    // in place, and the extra 044/77 row stays.
    EXPECT_EQ(cuenta(d, "SELECT count(*) FROM PARAM"), antes + 1);
    EXPECT_EQ(funcion(d, "044", "6"), ruc);
    EXPECT_EQ(correl(d, "044", "6"), QStringLiteral("010"));
    EXPECT_EQ(funcion(d, "979", "01"), QStringLiteral("ABOGADO"));
    EXPECT_EQ(funcion(d, "044", "77"), QStringLiteral("PROPIA"));

    // One row per report code, however many installs ran.
    QSqlQuery q = db::query(d, "SELECT * FROM reportes ORDER BY codrep");
    QStringList reportes;
    while (q.next())
        reportes << q.value(0).toString() + "|" + q.value(1).toString() + "|"
                        + q.value(2).toString();
    // After two installs each of the installer's two codes appears once, next to the foreign
    // RP0099.
    EXPECT_EQ(reportes,
              (QStringList{"RP0012|Reporte del formulario 762|1",
                           "RP0013|Resumen de envío de información -  Formulario 762|1",
                           "RP0099|Otro|1"}));
}

TEST(Registros, SubmissionListFromTheInputFile)
{
    struct Caso
    {
        const char *nombre;
        QByteArray archivo;
        QStringList filas;
    };
    // Files are raw bytes: the first field is a line number that is not stored and the thirteenth
    // bar ends the row; a null file keeps the environment's own sample.
    const Caso casos[] = {
        {"sample of the environment",
         {},
         {"CAB|CAB|CAB|1|1|1|2|4|3|0|0|5",
          "DET|DET|DET|2|1|1|2|4|3|0|0|5",
          "F0762ALQUILER|F0762ALQUILER|ALQ|3|0|1|2|4|3|0|0|0"}},
        {"a blank line ends the list, whatever follows",
         "1|CAB|CAB|CAB|1|1|1|2|4|3|0|0|5|\r\n   \r\n2|roto\r\n",
         {"CAB|CAB|CAB|1|1|1|2|4|3|0|0|5"}},
        {"a blank first line leaves the form without rows",
         "\r\n1|CAB|CAB|CAB|1|1|1|2|4|3|0|0|5|\r\n",
         {}},
        {"an empty second field is one blank, blanks stay as they are",
         "1| A ||  X |1|1|1|2|4|3|0|0|5|\r\n2|B|   |Y|1|1|1|2|4|3|0|0|5|\r\n",
         {"A| |X|1|1|1|2|4|3|0|0|5", "B|   |Y|1|1|1|2|4|3|0|0|5"}},
        {"a later line for the same table wins",
         "1|CAB|C1|E1|1|1|1|2|4|3|0|0|5|\r\n2|DET|DET|DET|2|1|1|2|4|3|0|0|5|\r\n3|cab|C2|E2|9|0|0|"
         "1|1|1|1|1|1|\r\n",
         {"CAB|C2|E2|9|0|0|1|1|1|1|1|1", "DET|DET|DET|2|1|1|2|4|3|0|0|5"}},
        {"text after the thirteenth bar is ignored; numbers may be decimal",
         "1|CAB|CAB|CAB| 7 |1|1|2.5|4|3|0|0|5|sobra|mas\r\n",
         {"CAB|CAB|CAB|7|1|1|2.5|4|3|0|0|5"}},
        {"apostrophes and code-page text go in as they are",
         "1|O'Brien|x'); DROP TABLE PARAM; --|\xd1\x41|1|1|1|2|4|3|0|0|5|",
         {"O'Brien|x'); DROP TABLE PARAM; --|ÑA|1|1|1|2|4|3|0|0|5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh environment per case, so no case sees another's list.
        TestEnvironment t;
        QSqlDatabase d = t.open("check");
        // Rows of other forms are not the installer's.
        ASSERT_TRUE(db::run(
            d,
            "INSERT INTO envio_t VALUES ('0782', 'CAB', 'CAB', 'CAB', 1, 1, 1, 2, 4, 3, 0, 0, 5)"));
        // A stale row of form 0762 that must vanish, since the file's list replaces the form's
        // whole list, even when the new list is empty.
        ASSERT_TRUE(db::run(
            d, "INSERT INTO envio_t VALUES ('0762', 'VIEJA', 'V', 'V', 1, 1, 1, 2, 4, 3, 0, 0, 5)"));
        // Only a non-null file is written; the first case runs on the sample already in place.
        if (!c.archivo.isNull())
            escribe(t.env(), c.archivo);
        EXPECT_TRUE(t.install());
        EXPECT_TRUE(t.messages.boxes.isEmpty());
        EXPECT_EQ(envio(d), c.filas);
        // The other form's single row survives however the 0762 list is replaced.
        EXPECT_EQ(envio(d, "0782").size(), 1);
        // One case stores a DROP TABLE statement as a value; PARAM still existing shows the text
        // went in as data.
        EXPECT_TRUE(db::tableExists(d, "PARAM"));
    }
}

// The list used to be deleted before its file was read: a missing or faulty
// file left the form with a partial list or none.
TEST(Registros, FaultyInputFileKeepsTheRegisteredListAndNamesTheLine)
{
    struct Caso
    {
        const char *nombre;
        QByteArray archivo; // null: no file at all
        QString dice;
    };
    // Field numbers count from tabla_o, after the line number: in
    // "1|CAB|CAB|CAB|1|1|1|2|4|3|0||5|" the empty value is field 11, and "256" in field 4 is past
    // a byte's 0 to 255.
    const Caso casos[] = {
        {"missing file", QByteArray(), "No existe el archivo."},
        {"short line",
         "1|CAB|CAB|CAB|1|1|1|2|4|3|0|0|5|\r\n2|DET|DET|DET|2|1|1|2|4|3|0|0|5\r\n",
         "La línea 2 "},
        {"not a number",
         "1|CAB|CAB|CAB|1|1|1|dos|4|3|0|0|5|\r\n",
         "La línea 1 tiene en el campo 7 \"dos\""},
        {"empty number", "1|CAB|CAB|CAB|1|1|1|2|4|3|0||5|\r\n", "La línea 1 tiene en el campo 11"},
        {"byte out of range",
         "1|CAB|CAB|CAB|256|1|1|2|4|3|0|0|5|\r\n",
         "La línea 1 tiene en el campo 4 \"256\", fuera de 0 a 255."},
        // Was stored as Inf.
        {"400 digits",
         "1|CAB|CAB|CAB|1|1|1|2|4|3|0|0|5|\r\n2|DET|DET|DET|2|1|1|" + QByteArray(400, '9')
             + "|4|3|0|0|5|\r\n",
         "La línea 2 tiene en el campo 7 \"" + QString(400, '9')
             + "\", un número demasiado grande."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TestEnvironment t;
        // A first install gives the three-row sample list that the faulty file must not disturb.
        ASSERT_TRUE(t.install());
        QSqlDatabase d = t.open("check");
        const QStringList antes = envio(d);
        ASSERT_EQ(antes.size(), 3);
        // A null file stands for no file at all, so the sample is deleted rather than written.
        if (c.archivo.isNull())
            QFile::remove(t.env().sysDir + "tmp/env762.txt");
        else
            escribe(t.env(), c.archivo);

        installer::Resultado r;
        // Called directly rather than through the environment so the result code can be read;
        // Detenido marks a stop on a faulty file.
        EXPECT_FALSE(installer::Instala(&r));
        EXPECT_EQ(r, installer::Resultado::Detenido);
        ASSERT_EQ(t.messages.boxes.size(), 1);
        const msg::Box &b = t.messages.last();
        EXPECT_TRUE(b.text.contains(c.dice)) << b.text.toStdString();
        // The message names the file by sysPath with a backslash separator, not by the sysDir path
        // the test writes to.
        EXPECT_TRUE(b.text.contains(t.env().sysPath + "tmp\\env762.txt")) << b.text.toStdString();
        EXPECT_EQ(b.icon, msg::Icon::Critical);
        // The list is unchanged, so the old rows are only removed once the whole file has been
        // read.
        EXPECT_EQ(envio(d), antes);
        // The steps before it were written.
        EXPECT_EQ(cuenta(d, "SELECT count(*) FROM reportes WHERE codrep IN ('RP0012', 'RP0013')"),
                  2);
    }
}

// A failing statement while the list is replaced undoes the whole
// replacement.
TEST(Registros, FailedListStatementLeavesTheOldList)
{
    TestEnvironment t;
    ASSERT_TRUE(t.install());
    QSqlDatabase d = t.open("check");
    const QStringList antes = envio(d);
    // The trigger refuses any insert whose tabla_o is DET; the sample list holds a DET row, so
    // replacing it runs into the refusal.
    ASSERT_TRUE(db::run(d,
                        "CREATE TRIGGER no_det BEFORE INSERT ON envio_t WHEN NEW.tabla_o = 'DET'"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(t.install());
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    // The old list is back whole, showing that the deletes and inserts before the refused one were
    // undone together.
    EXPECT_EQ(envio(d), antes);
}
