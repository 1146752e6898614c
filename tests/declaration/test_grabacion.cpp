// The save and the opening of a return at the database: the header and box
// rows in their stored formats, the copy-back and copy-in of every working
// table, the import marker, and a save or an opening that fails part way
// leaving the database exactly as it was.
#include "core/Globales.h"
#include "core/Verificador.h"
#include "declaration/CopiasTemporales.h"
#include "declaration/Grabacion.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/BaseDanada.h"
#include "tests/support/EntornoDeclarante.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Each test starts at week 0 with order registration off and no pending messages.
class GrabacionTest : public EntornoDeclarante
{
protected:
    void SetUp() override
    {
        EntornoDeclarante::SetUp();
        // If the base SetUp failed, the globals are left untouched.
        if (HasFatalFailure())
            return;
        giSemana = 0;
        gbRegistraOrden = false;
        env.messages.clear();
    }

    // Three generated rows in every working table (row numbers desde..).
    void LlenaTodas(int desde = 0, int filas = 3)
    {
        // Each group's working table gets `filas` generated rows numbered from `desde`. Different
        // `desde` values give rows that can be told apart from earlier ones.
        for (const GrupoAnexo &g : GruposAnexos()) {
            QString error;
            ASSERT_TRUE(anexos::LlenaTemporal(gdbDatos, g.temporal, filas, desde, false, &error))
                << error.toStdString();
        }
    }

    static void VaciaTodas()
    {
        // Every working table is emptied, including those outside the annex groups.
        for (const QString &t : TablasDeTrabajo())
            ASSERT_TRUE(VaciaTablaDeTrabajo(t));
    }

    // The values follow the placeholders of CondicionClave in order: RUC, period, form. The
    // document type is fixed at 6.
    static QVariantList Clave() { return {gsRuc, gsPeriodo, gsFormulario}; }
    static QString CondicionClave()
    {
        return QStringLiteral("tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    }

    // A minimal cash return with two boxes. The fixed process date keeps header comparisons
    // stable.
    static DeclaracionAGrabar Basica()
    {
        DeclaracionAGrabar d;
        d.formapago = QStringLiteral("E");
        d.importe = QStringLiteral("1,500");
        d.fechaProceso = QStringLiteral("14/12/2026");
        d.casillas = {{100, QStringLiteral("1,500")}, {801, QStringLiteral("QUISPE")}};
        return d;
    }

    // The working table's annex fields as the stored table should hold them.
    static QStringList AnexoEsperado(const GrupoAnexo &g)
    {
        QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT * FROM ") + g.temporal);
        QStringList out;
        while (q.next()) {
            // The stored key columns (6, RUC, period, form) come before the annex fields.
            // Prefixing them lets a working row be compared directly with a stored one.
            QStringList campos{QStringLiteral("6"), gsRuc, gsPeriodo, gsFormulario};
            for (int k = 0; k < g.campos(); ++k)
                campos << (q.isNull(k) ? QStringLiteral("<null>") : q.value(k).toString());
            out << campos.join(QLatin1Char('|'));
        }
        // Neither table returns its rows in a set order, so both lists are sorted before
        // comparison.
        out.sort();
        return out;
    }

    // The stored rows of the return without cnumero, each cnumero checked
    // against the row it seals.
    static QStringList AnexoGuardado(const GrupoAnexo &g)
    {
        QSqlQuery q = db::query(gdbDatos,
                                QStringLiteral("SELECT * FROM ") + g.almacenada
                                    + QStringLiteral(" WHERE ") + CondicionClave(),
                                Clave());
        QStringList out;
        while (q.next()) {
            const QSqlRecord r = q.record();
            // The seal must be the last column, and its value must equal CalculaControl over the
            // row with the group's control spec.
            EXPECT_EQ(r.fieldName(r.count() - 1).toLower(), "cnumero");
            EXPECT_EQ(r.value(r.count() - 1).toString(), CalculaControl(r, g.control))
                << g.almacenada.toStdString();
            QStringList campos;
            // The loop stops before cnumero, so the result lines up with AnexoEsperado.
            for (int i = 0; i < r.count() - 1; ++i)
                campos << (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
            out << campos.join(QLatin1Char('|'));
        }
        out.sort();
        return out;
    }
};

} // namespace

TEST_F(GrabacionTest, EveryWorkingTableIsCopiedBackAndInAgain)
{
    LlenaTodas();
    QMap<QString, QStringList> esperado;
    for (const GrupoAnexo &g : GruposAnexos())
        esperado[g.almacenada] = AnexoEsperado(g);

    // The callback's true result is passed to the save, and the failing step and error are shown
    // if the save does not succeed.
    const ResultadoGrabacion r = GrabaDeclaracion(Basica(), [] { return true; });
    ASSERT_TRUE(r.grabado) << r.paso.toStdString() << " " << r.error.text.toStdString();
    for (const GrupoAnexo &g : GruposAnexos()) {
        SCOPED_TRACE(g.almacenada.toStdString());
        QStringList guardado = AnexoGuardado(g);
        // Offsets past the four key columns reach the two business-name fields. These must be null
        // because the generated parties have a first surname.
        if (g.almacenada == QLatin1String("F0772FIDEICOM")) {
            // A party with a first surname stores no business name.
            for (QString &fila : guardado) {
                QStringList c = fila.split(QLatin1Char('|'));
                EXPECT_EQ(c.at(4 + 5), "<null>");
                EXPECT_EQ(c.at(4 + 13), "<null>");
            }
            continue;
        }
        EXPECT_EQ(guardado, esperado[g.almacenada]) << g.almacenada.toStdString();
    }

    // A second save replaces the rows instead of doubling them.
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    for (const GrupoAnexo &g : GruposAnexos())
        EXPECT_EQ(AnexoGuardado(g).size(), 3) << g.almacenada.toStdString();

    // Opening again: rows of another return left in the working tables go,
    // the saved rows come back field for field.
    VaciaTodas();
    // Two rows from another return, numbered from 100, are left in the working tables. The opening
    // must drop them and bring back the three saved rows.
    LlenaTodas(100, 2);
    const ResultadoApertura a = PreparaTablasDeTrabajo(true);
    ASSERT_TRUE(a.ok) << a.paso.toStdString() << " " << a.error.text.toStdString();
    for (const GrupoAnexo &g : GruposAnexos()) {
        if (g.temporal == QLatin1String("TMP_F0772FIDEI"))
            continue; // the joined names: their own test
        const QStringList vuelta = AnexoEsperado(g);
        EXPECT_EQ(vuelta, esperado[g.almacenada]) << g.temporal.toStdString();
    }
    // The third group is checked directly: it must hold three saved rows, not the two leftovers.
    EXPECT_EQ(AnexoEsperado(GruposAnexos().at(2)).size(), 3);
}

// Every PARAM description is longer than its target column, so the checks below show each
// description cut to its column width.
TEST_F(GrabacionTest, TrustNamesAndDescriptionsOfTheSiblingTables)
{
    // clang-format off
    for (const auto &p : QList<QPair<QString, QString>>{
             {"976", "PE"}, {"913", "01"}, {"919", "02"}, {"927", "03"}, {"044", "6"}, {"044", "1"}, {"926", "04"}})
        ASSERT_TRUE(db::run(gdbDatos, "INSERT OR REPLACE INTO PARAM (NUMERO, ARGUMENTO, FUNCION) VALUES (?, ?, ?)",
                            {p.first, p.second,
                             QStringLiteral("DESC %1-%2 ").arg(p.first, p.second) + QString(80, QLatin1Char('x'))}));
    // clang-format on
    // Settlor with a surname (blanks around the parts), beneficiary without.
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO F0772FIDEICOM VALUES (6, ?, '2005', '0762', 6, '111', 'CCC', 'AAA', ' BBB ',"
        " 'OLD NAME', '03', 'FIDU', 1, '222', 'X', '  ', 'Y', 'BENEFICIARY COMPANY', '04', '10.00',"
        " '000000')",
        {gsRuc}));
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO F0772EXTRANJ VALUES (6, ?, '2005', '0762', 'ACME', 'PE', '01', '02', '5.00',"
        " '000000')",
        {gsRuc}));
    // Country ZZ has no PARAM row, so its description must come out null while the other codes
    // still resolve.
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO F0772EXTRANJ VALUES (6, ?, '2005', '0762', 'OTHER', 'ZZ', '01', '02', '5.00',"
        " '000000')",
        {gsRuc}));
    ASSERT_TRUE(PreparaTablasDeTrabajo(true).ok);

    QSqlQuery q = db::query(gdbDatos,
                            "SELECT des_razon_fde, des_razon_ben, des_empre_fdu2, des_doc_ben,"
                            " des_patri_fdei, des_doc_fde FROM TMP_F0772FIDEI");
    ASSERT_TRUE(q.next());
    // The three name parts, trimmed and joined, give "AAA BBB CCC".
    EXPECT_EQ(q.value(0).toString(), "AAA BBB CCC");
    EXPECT_EQ(q.value(1).toString(), "BENEFICIARY COMPANY"); // blank surname keeps the name
    // Each description is its PARAM text cut to 40, 30, 65 and 30 characters.
    EXPECT_EQ(q.value(2).toString(), ("DESC 927-03 " + QString(80, 'x')).left(40));
    EXPECT_EQ(q.value(3).toString(), ("DESC 044-1 " + QString(80, 'x')).left(30));
    EXPECT_EQ(q.value(4).toString(), ("DESC 926-04 " + QString(80, 'x')).left(65));
    EXPECT_EQ(q.value(5).toString(), ("DESC 044-6 " + QString(80, 'x')).left(30));
    QStringList paises = anexos::Filas(gdbDatos, "TMP_F0772EXTRA");
    ASSERT_EQ(paises.size(), 2);
    EXPECT_EQ(paises.at(0),
              "ACME|PE|01|02|5.00|" + ("DESC 976-PE " + QString(80, 'x')).left(60) + "|"
                  + ("DESC 913-01 " + QString(80, 'x')).left(30) + "|"
                  + ("DESC 919-02 " + QString(80, 'x')).left(50));
    EXPECT_TRUE(paises.at(1).startsWith("OTHER|ZZ|01|02|5.00|<null>|DESC 913-01"))
        << paises.at(1).toStdString();

    // Saving back: the joined settlor name is not stored, the beneficiary's
    // business name is (its blank surname counts as none).
    const ResultadoGrabacion r = GrabaDeclaracion(Basica(), [] { return true; });
    ASSERT_TRUE(r.grabado) << r.paso.toStdString() << " " << r.error.text.toStdString();
    q = db::query(gdbDatos,
                  "SELECT des_razon_fde, des_razon_ben, des_apemat_fde FROM F0772FIDEICOM");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(0));
    EXPECT_EQ(q.value(1).toString(), "BENEFICIARY COMPANY");
    EXPECT_EQ(q.value(2).toString(), " BBB ");
    EXPECT_EQ(anexos::Filas(gdbDatos, "F0772EXTRANJ").size(), 2);
}

TEST_F(GrabacionTest, HeaderAndBoxRowsInTheirStoredFormats)
{
    DeclaracionAGrabar d;
    d.formapago = QStringLiteral("C");
    d.banco = QStringLiteral("0011");
    d.numcheque = QStringLiteral("00012345");
    d.importe = QStringLiteral("1,500");
    d.fechaProceso = QStringLiteral("14/12/2026");
    // clang-format off
    d.casillas = {{100, QStringLiteral("1,500")}, {110, QStringLiteral("(1,234)")}, {180, QStringLiteral("2,000")},
                  {204, QStringLiteral("06")},   {208, QStringLiteral("00123")},  {25, QStringLiteral("01")},
                  {28, QStringLiteral("0123456")}, {801, QStringLiteral("QUISPE")}, {802, QString()},
                  {234, QStringLiteral("__/__/____")}, {15, QStringLiteral("11")}, {12, QStringLiteral("00012345")}};
    // clang-format on
    ASSERT_TRUE(
        db::run(gdbDatos, "INSERT INTO TMP_F0762CONDOMI VALUES (1, '00099'), (6, '20100000001')"));
    // A false check still saves, but the result is marked as not consistent.
    const ResultadoGrabacion r = GrabaDeclaracion(d, [] { return false; });
    ASSERT_TRUE(r.grabado) << r.paso.toStdString();
    EXPECT_FALSE(r.consistente);

    const QString ruc = gsRuc;
    QStringList det;
    QSqlQuery q = db::query(gdbDatos, "SELECT * FROM DET ORDER BY CASILLA");
    while (q.next()) {
        const QSqlRecord rec = q.record();
        // Each DET row carries a cNumero that matches CalculaControl over it with kControlCasilla.
        EXPECT_EQ(rec.value("cNumero").toString(), CalculaControl(rec, kControlCasilla));
        det << QStringList{rec.value("TIP_DOC_D").toString(),
                           rec.value("DOC_ID_D").toString(),
                           rec.value("PERIODO").toString(),
                           rec.value("FORMULARIO").toString(),
                           rec.value("SEMANA").toString(),
                           rec.value("CASILLA").toString(),
                           rec.value("I_VALOR").toString(),
                           rec.value("idcasilla").toString(),
                           rec.value("estado").toString()}
                   .join('|');
    }
    // Every row starts with document type 6, the RUC, period 2005, form 0762 and week 0. The rows
    // ordered by CASILLA show 180 with id "05", 204 reduced to "6", 110 as "-1234", and 208 and
    // the cheque keeping their zeros.
    const QString k = "6|" + ruc + "|2005|0762|0|";
    // clang-format off
    EXPECT_EQ(det, (QStringList{k + "012|00012345|01|0", k + "015|11|01|0", k + "025|01|01|0",
                                k + "028|0123456|01|0", k + "100|1500|01|0", k + "110|-1234|01|0",
                                k + "180|2000|05|0", k + "204|6|01|0", k + "208|00123|01|0",
                                k + "400|1|01|0", k + "401|00099|01|0", k + "402|6|01|0",
                                k + "403|20100000001|01|0", k + "801|QUISPE|01|0"}));
    // clang-format on

    q = db::query(gdbDatos, "SELECT * FROM CAB");
    ASSERT_TRUE(q.next());
    const QSqlRecord cab = q.record();
    EXPECT_EQ(cab.value("cNumero").toString(), CalculaControl(cab, kControlCabecera));
    QStringList campos;
    for (int i = 0; i < cab.count() - 1; ++i)
        campos << (cab.isNull(i) ? "<null>" : cab.value(i).toString());
    // The cheque payment fills the bank, cheque and amount fields and leaves the fourth empty. The
    // inconsistent save ends with 1 and 9.
    EXPECT_EQ(campos.join('|'), "6|" + ruc + "|2005|0762|0|14/12/2026|0011|00012345|1500||1|9");
    EXPECT_FALSE(q.next());

    // Saved again as consistent, paid in cash: one header row, estado 0, and
    // the boxes emptied since lose their rows.
    d.formapago = QStringLiteral("E");
    // Resaved consistent with rectificaNo and only box 100, in cash: the header becomes blanks and
    // the amount, both last fields become 0, and stale DET rows are removed.
    d.rectificaNo = true;
    d.casillas = {{100, QStringLiteral("1,500")}};
    ASSERT_TRUE(db::run(gdbDatos, "DELETE FROM TMP_F0762CONDOMI"));
    ASSERT_TRUE(GrabaDeclaracion(d, [] { return true; }).grabado);
    EXPECT_EQ(anexos::Filas(gdbDatos, "CAB"),
              QStringList{"6|" + ruc + "|2005|0762|0|14/12/2026| | | |1500|0|0|"
                          + db::scalar(gdbDatos, "SELECT cNumero FROM CAB").toString()});
    // Only box 100's row remains, so rows of boxes left out of this save are deleted.
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM DET").toInt(), 1);
}

// Two working markers exist, one for another RUC. The save must store only the one with this
// return's key.
TEST_F(GrabacionTest, OneImportMarkerPerReturnWithTheSavedKey)
{
    // The import was run for another RUC first, then for this one.
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762IMPORTA VALUES (6, '10999999999', '2005', '0762'),"
                        " (6, ?, '2005', '0762')",
                        {gsRuc}));
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    EXPECT_EQ(anexos::Filas(gdbDatos, "F0762IMPORTA"), QStringList{"6|" + gsRuc + "|2005|0762"});

    // Opened again, the marker comes back into the working table.
    ASSERT_TRUE(PreparaTablasDeTrabajo(true).ok);
    EXPECT_EQ(anexos::Filas(gdbDatos, "TMP_F0762IMPORTA"), QStringList{"6|" + gsRuc + "|2005|0762"});

    // Saved without a working marker: the stored one goes.
    ASSERT_TRUE(VaciaTablaDeTrabajo("TMP_F0762IMPORTA"));
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    EXPECT_TRUE(anexos::Filas(gdbDatos, "F0762IMPORTA").isEmpty());
}

// A save that fails at any step writes nothing at all: the header, the box
// rows, the tables copied back before the failing one and the marker all stay
// as the previous save left them.
TEST_F(GrabacionTest, AFailedSaveLeavesTheDatabaseAsItWas)
{
    LlenaTodas();
    ASSERT_TRUE(
        db::run(gdbDatos, "INSERT INTO TMP_F0762IMPORTA VALUES (6, ?, '2005', '0762')", {gsRuc}));
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);

    // Each case names the step the save must report, the error number expected (0 when no database
    // error applies) and the preparation that makes the save fail.
    struct Caso
    {
        const char *nombre;
        const char *paso;
        int error;
        std::function<void()> prepara;
    };
    const QList<Caso> casos{
        {"a stored receipt of another period collides halfway",
         "anexo F0762RETDET",
         db::ErrDuplicateKey,
         [] {
             // The stored receipts' key leaves out the period and the form.
             const QStringList fila = anexos::Filas(gdbDatos, "TMP_F0762RETDET").first().split('|');
             QVariantList v{gsRuc};
             for (int i = 0; i < 10; ++i)
                 v << fila.at(i);
             db::Error e;
             ASSERT_TRUE(
                 db::run(gdbDatos,
                         "INSERT INTO F0762RETDET VALUES (6, ?, '2004', '0762', ?, ?, ?, ?, ?, ?,"
                         " ?, ?, ?, ?, '000000')",
                         v,
                         &e))
                 << e.text.toStdString();
         }},
        {"the last table refuses its rows",
         "anexo F0762FIDEI",
         db::ErrGeneral,
         [] {
             ASSERT_TRUE(db::run(gdbDatos,
                                 "CREATE TRIGGER rechaza BEFORE INSERT ON F0762FIDEI"
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
         }},
        {"more than fifty co-owners",
         "casillas de los condóminos",
         0,
         [] {
             // Adding 49 co-owners to the two already there makes 51. That breaks the 50 limit
             // without any database error, which is why the expected error number is 0.
             QString error;
             ASSERT_TRUE(
                 anexos::LlenaTemporal(gdbDatos, "TMP_F0762CONDOMI", 49, 1000, false, &error));
         }},
        {"the status cannot be written",
         "estado de la declaración",
         db::ErrGeneral,
         [] {
             // The trigger lets every earlier write succeed and blocks only the final status
             // update.
             ASSERT_TRUE(db::run(gdbDatos,
                                 "CREATE TRIGGER rechaza BEFORE UPDATE OF estado ON CAB"
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous case's trigger and 2004 receipt are removed first, so each case fails only
        // by its own preparation.
        db::run(gdbDatos, "DROP TRIGGER IF EXISTS rechaza");
        db::run(gdbDatos, "DELETE FROM F0762RETDET WHERE periodo = '2004'");
        VaciaTodas();
        // The new working rows differ from the stored ones, so any partial copy-back would change
        // the snapshot.
        LlenaTodas(10, 2); // working rows that differ from the stored ones
        c.prepara();
        const QString antes = anexos::Instantanea(gdbDatos).join('\n');

        DeclaracionAGrabar d = Basica();
        // New box values and a cheque payment would change DET and CAB if any part of the failed
        // save remained.
        d.casillas = {{100, QStringLiteral("9,999")}, {801, QStringLiteral("OTHER")}};
        d.formapago = QStringLiteral("C");
        const ResultadoGrabacion r = GrabaDeclaracion(d, [] { return false; });
        EXPECT_FALSE(r.grabado);
        EXPECT_EQ(r.paso.toStdString(), c.paso);
        EXPECT_EQ(r.error.number, c.error);
        EXPECT_EQ(anexos::Instantanea(gdbDatos).join('\n').toStdString(), antes.toStdString());
        // The message must name the failing step. The co-owner case must also mention the limit of
        // 50.
        const QString mensaje = MensajeFalloGrabacion(r);
        EXPECT_TRUE(mensaje.contains(QString::fromUtf8(c.paso))) << mensaje.toStdString();
        if (c.error == 0)
            EXPECT_TRUE(mensaje.contains("50")) << mensaje.toStdString();
    }
}

TEST_F(GrabacionTest, AnOpeningThatCannotEmptyItsWorkingTablesChangesNothing)
{
    LlenaTodas(500, 2); // rows of another return
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    // The trigger blocks emptying the payments working table. The opening must fail, name that
    // table and leave the other return's rows and everything else untouched.
    ASSERT_TRUE(db::run(gdbDatos,
                        "CREATE TRIGGER guarda BEFORE DELETE ON TMP_F0762PAGOS"
                        " BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QString antes = anexos::Instantanea(gdbDatos).join('\n');
    const ResultadoApertura a = PreparaTablasDeTrabajo(true);
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.paso.contains("TMP_F0762PAGOS")) << a.paso.toStdString();
    EXPECT_EQ(anexos::Instantanea(gdbDatos).join('\n').toStdString(), antes.toStdString());
    EXPECT_TRUE(MensajeFalloApertura(a).contains("TMP_F0762PAGOS"));
}

// Blanks that another program wrote where the table wants a text that is not
// empty do not stop the database from opening; the return that holds them
// cannot be opened until the row is put right, and the message names the
// table and the rule.  The database stays as it was.
TEST_F(GrabacionTest, AnOpeningOfARowAgainstATableRuleNamesTheTableAndTheRule)
{
    // A stored row gets blanks where a non-empty text is required. Copying it into the working
    // table fails with ErrZeroLength and the table's CHECK rule.
    base_danada::blancosDeOtroPrograma(env.env().databaseFile, gsRuc);
    const QString antes = anexos::Instantanea(gdbDatos).join('\n');
    const ResultadoApertura a = PreparaTablasDeTrabajo(true);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.error.number, db::ErrZeroLength);
    const QString mensaje = MensajeFalloApertura(a);
    EXPECT_TRUE(mensaje.contains("F0762CONDOMI")) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains("CHECK constraint failed: num_RUC")) << mensaje.toStdString();
    EXPECT_EQ(anexos::Instantanea(gdbDatos).join('\n').toStdString(), antes.toStdString());
}

TEST_F(GrabacionTest, ASentReturnIsCopiedFromItsOwnSending)
{
    LlenaTodas(0, 2);
    ASSERT_TRUE(
        db::run(gdbDatos, "INSERT INTO TMP_F0762IMPORTA VALUES (6, ?, '2005', '0762')", {gsRuc}));
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    QMap<QString, QStringList> primero;
    for (const GrupoAnexo &g : GruposAnexos())
        primero[g.temporal] = AnexoEsperado(g);
    // Each save followed by a send gives a numbered sending, "001" and then "002". The second save
    // holds different working rows.
    ASSERT_EQ(vuk::sendReturn(gdbDatos, gsRuc), "001");
    VaciaTodas();
    LlenaTodas(50, 1);
    ASSERT_TRUE(
        db::run(gdbDatos, "INSERT INTO TMP_F0762IMPORTA VALUES (6, ?, '2005', '0762')", {gsRuc}));
    ASSERT_TRUE(GrabaDeclaracion(Basica(), [] { return true; }).grabado);
    ASSERT_EQ(vuk::sendReturn(gdbDatos, gsRuc), "002");

    // With order registration on and gsCorrel "001", the opening loads the tables as first sent,
    // not as last saved. The working import marker stays empty.
    gbRegistraOrden = true;
    gsCorrel = QStringLiteral("001");
    ASSERT_TRUE(PreparaTablasDeTrabajo(true).ok);
    for (const GrupoAnexo &g : GruposAnexos()) {
        if (g.temporal == QLatin1String("TMP_F0772FIDEI"))
            continue;
        EXPECT_EQ(AnexoEsperado(g), primero[g.temporal]) << g.temporal.toStdString();
    }
    EXPECT_TRUE(anexos::Filas(gdbDatos, "TMP_F0762IMPORTA").isEmpty());
    // Its save does not touch the stored marker.
    EXPECT_TRUE(Grabo_Importa());
    EXPECT_EQ(anexos::Filas(gdbDatos, "F0762IMPORTA").size(), 1);
}

TEST_F(GrabacionTest, SavedBoxesAreReadInBoxOrder)
{
    // Rows are inserted out of order. LeeCasillasGuardadas must return them sorted, and the
    // three-digit box texts make text order match number order.
    for (const char *casilla : {"892", "820", "827", "817", "100", "002"})
        ASSERT_TRUE(
            db::run(gdbDatos,
                    "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CASILLA,"
                    " I_VALOR) VALUES (6, ?, '2005', '0762', 0, ?, 'x')",
                    {gsRuc, casilla}));
    QStringList orden;
    for (const auto &f : LeeCasillasGuardadas())
        orden << f.first;
    EXPECT_EQ(orden, (QStringList{"002", "100", "817", "820", "827", "892"}));
}
