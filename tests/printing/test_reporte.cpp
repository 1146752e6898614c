// The report job: the values of the return it prints, the page frame, the
// order of the pages and listings, the look-ups, and a failed job that must
// leave nothing behind.
#include "core/Globales.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "printing/CasillasImpresas.h"
#include "printing/Descripciones.h"
#include "printing/GeneraReporte.h"
#include "printing/ReporteDeclaracion.h"
#include "tests/printing/ReporteDePrueba.h"
#include "tests/support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Fixture for the report job: each test starts from the return that grabaDeclaracion saves, with
// no box values, no messages and a row table in which every row writes only its page frame.
class Reporte : public ReporteDePrueba
{
protected:
    void SetUp() override
    {
        ReporteDePrueba::SetUp();
        // Stops here when the base setup failed fatally, so no return is written on top of a
        // broken database.
        if (HasFatalFailure())
            return;
        grabaDeclaracion();
        // Clears the box values so that none carry over from another test;
        // CargarCasillasTakesTheBoxesOfTheSavedReturn relies on this to see its own stale box 300.
        valores = {};
        env.messages.clear();
        // The job is tested on its own: every row writes its page frame alone
        // unless the test gives it a writer.
        filas = prueba::SoloMarcos();
    }

    // Inserts or replaces one box row of the fixture's return (document type 6, period '2005',
    // form '0762', week 0) in the given table. With a correl it also fills CORREL, which the HDET
    // rows of sent returns carry.
    void det(const QString &tabla,
             const QString &casilla,
             const QVariant &valor,
             const QString &correl = {})
    {
        // Only the table name is spliced into the SQL. The key, box, value and correl go in as
        // bound values.
        QString sql = QStringLiteral("INSERT OR REPLACE INTO ") + tabla
                      + QStringLiteral(
                          " (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CASILLA, I_VALOR");
        QVariantList v{ruc, casilla, valor};
        if (!correl.isEmpty()) {
            // The placeholders take, in order, ruc, the box, the value and the correl.
            sql += QStringLiteral(", CORREL) VALUES (6, ?, '2005', '0762', 0, ?, ?, ?)");
            v << correl;
        } else {
            sql += QStringLiteral(") VALUES (6, ?, '2005', '0762', 0, ?, ?)");
        }
        db::Error e;
        // Inside a void helper a failed ASSERT returns from the helper only, so the calling test
        // goes on with the row missing.
        ASSERT_TRUE(db::run(gdbDatos, sql, v, &e)) << qPrintable(e.text);
    }

    // Writes the report of a selection into memory and returns its lines.
    QStringList escribe(const SeleccionImpresion &sel, int *paginas = nullptr)
    {
        // paginas is optional and receives the page count of the written report. Lineas splits the
        // report text into its lines.
        return Lineas(EscribeReporte(sel, paginas));
    }

    int filasSpool()
    {
        // A job that succeeds leaves one row here and a failed one leaves none, so the count tells
        // whether a job was registered.
        return db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM SPOOL")).toInt();
    }
    // Every file of the report folder, the hidden ones (a report still being
    // written) too.
    QStringList archivosRpt()
    {
        // localPath is applied before every file access, because gsRutaRpt is joined to file names
        // with a backslash.
        return QDir(localPath(gsRutaRpt)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

// Box 28 comes from its DET row, while 100 and 801 already hold values from the saved return.
// Boxes 721 and 750 come back empty even though their rows hold text. The out-of-range boxes 1500
// and -3 must not make the load fail, and the stale box 300 shows that a load replaces the values
// and does not merge into them.
TEST_F(Reporte, CargarCasillasTakesTheBoxesOfTheSavedReturn)
{
    det(QStringLiteral("DET"), QStringLiteral("028"), QStringLiteral("4452211"));
    det(QStringLiteral("DET"), QStringLiteral("721"), QStringLiteral("9"));
    det(QStringLiteral("DET"), QStringLiteral("750"), QStringLiteral("out of the stores"));
    det(QStringLiteral("DET"), QStringLiteral("1500"), QStringLiteral("beyond 999"));
    det(QStringLiteral("DET"), QStringLiteral("-3"), QStringLiteral("below 1"));
    // A null string variant binds SQL NULL, and box 555 must then read as an empty string.
    det(QStringLiteral("DET"), QStringLiteral("555"), QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral(
                            "UPDATE CAB SET bcolibrad = '03', nrocheque = NULL WHERE DOC_ID_D = ?"),
                        {ruc}));
    // Stored before the load, so the empty result below proves the load clears old values.
    valores.GuardaCasilla(300, QStringLiteral("left from an earlier return"));

    EXPECT_FALSE(CargarCasillas(gdbDatos, &valores).isError());
    EXPECT_EQ(valores.Casilla(28), QStringLiteral("4452211"));
    EXPECT_EQ(valores.Casilla(100), QStringLiteral("24000"));
    EXPECT_EQ(valores.Casilla(801), QStringLiteral("APELLIDO"));
    EXPECT_EQ(valores.Casilla(721), QString());
    EXPECT_EQ(valores.Casilla(750), QString());
    EXPECT_EQ(valores.Casilla(555), QString());
    EXPECT_EQ(valores.Casilla(300), QString());
    // The bank code comes from CAB.bcolibrad, and the NULL nrocheque reads as an empty string.
    EXPECT_EQ(valores.gsBancoCheque, QStringLiteral("03"));
    EXPECT_EQ(valores.gsNroCheque, QString());
    EXPECT_EQ(valores.gsRectifica, QStringLiteral("0"));
}

TEST_F(Reporte, CargarCasillasOfASentReturnReadsItsSending)
{
    QString error;
    // Two sends of the same return get the correlatives 001 and 002, and each has its own HDET and
    // HCAB rows.
    ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("001")) << qPrintable(error);
    ASSERT_EQ(vuk::sendReturn(gdbDatos, ruc, &error), QStringLiteral("002")) << qPrintable(error);
    det(QStringLiteral("HDET"), QStringLiteral("100"), QStringLiteral("111"), QStringLiteral("001"));
    det(QStringLiteral("HDET"), QStringLiteral("100"), QStringLiteral("222"), QStringLiteral("002"));
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("UPDATE HCAB SET nrocheque = '778' WHERE CORREL = '002'")));
    // With gbEnviadas set the load reads the history tables, and gsCorrel chooses the sending: for
    // 002 it gives box 100 = 222 and cheque 778, not 111.
    gbEnviadas = true;
    gsCorrel = QStringLiteral("002");
    EXPECT_FALSE(CargarCasillas(gdbDatos, &valores).isError());
    EXPECT_EQ(valores.Casilla(100), QStringLiteral("222"));
    EXPECT_EQ(valores.gsNroCheque, QStringLiteral("778"));

    // A key that is not a return's (a quote in it included) loads nothing.
    gsRuc = QStringLiteral("1' OR '1'='1");
    // A key with quotes in it must neither widen nor break the query: the load reports no error
    // and leaves every value empty.
    EXPECT_FALSE(CargarCasillas(gdbDatos, &valores).isError());
    EXPECT_EQ(valores.Casilla(100), QString());
    EXPECT_EQ(valores.gsNroCheque, QString());
}

// Frame lines take the forms pPos|x|y|text|flag|size|page| and pCuadro|x1|y1|x2|y2|page|, where
// the last field is the zero-based page index.
TEST_F(Reporte, FrameOfASentReturnCarriesControlAndOrderNumbers)
{
    valores.GuardaCasilla(28, QStringLiteral("4452211"));
    gsNOrden = QStringLiteral("1234");
    gsControl = QStringLiteral("987654321");
    // This selection gives three pages. The order number is right-aligned to eight characters, so
    // "1234" prints as four spaces and "1234".
    const QStringList l = escribe(Seleccion(true, {}));
    const QString r = ruc;
    const QStringList primeraHoja{
        "pPos|300|350|ORVAL|True|16|0|",
        "pPos|300|750|DECLARACION|False|8|0|",
        "pPos|550|1100|PAGO|False|8|0|",
        "pPos|550|1330|762|True|12|0|",
        "pCuadro|150|300|1700|1640|0|",
        "pCuadro|8500|300|11000|650|0|",
        "pPos|3050|400|DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA|True|9|0|",
        "pPos|9000|400|Pag. 1|False|8|0|",
        "pPos|4100|670|PERSONAS NATURALES|True|9|0|",
        "pPos|3750|900|Ejercicio Gravable 2005|False|8|0|",
        "pCuadro|1700|300|8500|1100|0|",
        "pPos|1750|1170|RUC|False|8|0|",
        "pPos|3850|1170|" + r + "|True|8|0|",
        "pCuadro|8500|1100|11000|1370|0|",
        "pPos|9030|1170|TELEFONO|False|8|0|",
        "pPos|9030|1440|4452211|False|8|0|",
        "pCuadro|1700|1100|3800|1370|0|",
        "pCuadro|1700|1370|3800|1640|0|",
        "pPos|1750|1450|Apellidos y nombres|False|8|0|",
        "pPos|3850|1450|PEREZ LUNA JUAN|True|8|0|",
        "pCuadro|3800|1370|8500|1640|0|",
        "pPos|9000|670|Copia para el|False|8|0|",
        "pPos|9000|900|Contribuyente|False|8|0|",
        "pCuadro|8500|300|11000|1100|0|",
        "pCuadro|8500|1100|11000|1640|0|",
        "pCuadro|150|1640|2650|1910|0|",
        "pPos|300|1720|NRO. CONTROL: |False|8|0|",
        "pPos|1800|1720|987654321|True|8|0|",
        "pCuadro|8500|1640|11000|1910|0|",
        "pPos|8700|1720|NRO. ORDEN: |False|8|0|",
        "pPos|10000|1720|    1234|True|8|0|",
    };
    ASSERT_GE(l.size(), primeraHoja.size());
    // The first page's frame must open the report, line for line and in exactly this order.
    EXPECT_EQ(l.mid(0, primeraHoja.size()), primeraHoja);
    // The later pages start with the break and the orientation line.
    EXPECT_EQ(l.at(primeraHoja.size()), QStringLiteral("pNuevaHoja"));
    EXPECT_EQ(l.at(primeraHoja.size() + 1), QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    // The order box repeats on each page; here it is on the third page, index 2.
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|10000|1720|    1234|True|8|2|")));

    // A saved return has no control and order boxes.
    gsNOrden = QStringLiteral("  ");
    // With gsNOrden only blanks, both boxes are left out even though gsControl still holds a
    // number.
    const QString guardada = escribe(Seleccion(true, {})).join('\n');
    EXPECT_FALSE(guardada.contains(QStringLiteral("NRO. CONTROL")));
    EXPECT_FALSE(guardada.contains(QStringLiteral("NRO. ORDEN")));
}

// Each page and listing writer is replaced by one that writes its page header at x offset xo and
// records "page:table:box". The page is the zero-based index that CabeceraHoja returns.
TEST_F(Reporte, PagesAndListingsFollowTheSelectionInTheTableOrder)
{
    QStringList escritos;
    const auto registra = [&](prueba::FuncionEscritor e, int xo) {
        prueba::ReemplazaEscritor(filas, e, [&escritos, xo](TrabajoReporte &t, const FilaReporte &f) {
            const int hoja = t.CabeceraHoja(xo, f.tabla);
            escritos << QStringLiteral("%1:%2:%3").arg(hoja).arg(f.tabla, f.casilla);
        });
    };
    registra(HojaRentaImponible, 0);
    registra(HojaExoneradas, 0);
    registra(ListaAnexo, 150);
    registra(ListaDividendos, 150);

    // Holds a selection, its expected page count and the expected records in call order.
    struct Caso
    {
        SeleccionImpresion sel;
        int paginas;
        QStringList escritos;
    };
    // A first record of "0::" means page 0 wrote its frame through a row with no table or box. The
    // selection {8, 2, 6} is given out of order, yet its records follow the table order.
    const QList<Caso> casos{
        // Pages 2 and 3 have no writer here: their frame alone is written.
        {Seleccion(true, {}), 3, {"0::"}},
        {Seleccion(false, {1}), 1, {"0:F0762DETRTA:106"}},
        {Seleccion(true, {5}), 5, {"0::", "3::", "4:F0762NORMAS:539"}},
        {Seleccion(false, {8, 2, 6}),
         5,
         {"0:F0762RETDET:107",
          "1:F0762DETRTA:108",
          "2:F0762DETRTA:111",
          "3:F0762CONDOMI:",
          "4:F0772DIVIDEND:"}},
    };
    for (const Caso &c : casos) {
        escritos.clear();
        int paginas = 0;
        const QStringList l = escribe(c.sel, &paginas);
        EXPECT_EQ(paginas, c.paginas);
        EXPECT_EQ(escritos, c.escritos);
        // A break comes between every two pages and never before the first, so n pages hold n-1
        // pNuevaHoja lines.
        EXPECT_EQ(l.count(QStringLiteral("pNuevaHoja")), c.paginas - 1);
        EXPECT_NE(l.first(), QStringLiteral("pNuevaHoja"));
        // The last page reads "Pag. N" at index N-1. It sits at x 9150 (9000 plus the 150 that
        // listings pass) when any anexo is selected, and at 9000 otherwise.
        EXPECT_TRUE(l.contains(
            QStringLiteral("pPos|%1|400|Pag. %2|False|8|%3|")
                .arg(std::count(c.sel.anexos.begin(), c.sel.anexos.end(), true) ? 9150 : 9000)
                .arg(c.paginas)
                .arg(c.paginas - 1)));
    }
}

// The text is padded on the left to the width. Text longer than the width comes back as it was,
// and empty text comes back as all spaces. A width of 200 yields only 80 spaces before "x".
TEST_F(Reporte, AlineaDerecha)
{
    EXPECT_EQ(AlineaDerecha(QStringLiteral("1,234"), 15),
              QString(10, ' ') + QStringLiteral("1,234"));
    EXPECT_EQ(AlineaDerecha(QStringLiteral("123456789"), 8), QStringLiteral("123456789"));
    EXPECT_EQ(AlineaDerecha(QString(), 15), QString(15, ' '));
    EXPECT_EQ(AlineaDerecha(QStringLiteral("x"), 200), QString(80, ' ') + QStringLiteral("x"));
}

TEST_F(Reporte, LookUpsBindTheirValues)
{
    // The bank name is read from after the first 37 characters of FUNCION; the trailing blanks and
    // "resto" must not come with it.
    const QString funcionBanco = QString(37, 'x') + QStringLiteral("BANCO NORTE  resto");
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral(
                            "INSERT OR REPLACE INTO PARAM (NUMERO, ARGUMENTO, FUNCION) VALUES"
                            " ('004', '91', ?), ('004', '92', 'corto'),"
                            " ('979', ' 93', 'MEDICO CIRUJANO'),"
                            " ('833', '7  ', 'LEY GENERAL DE SOCIEDADES Y OTRAS NORMAS DEL RAMO')"),
                        {funcionBanco}));
    EXPECT_EQ(DescBanco(gdbDatos, QStringLiteral("91")), QStringLiteral("BANCO NORTE"));
    // A FUNCION shorter than 37 characters, such as 'corto', gives no name.
    EXPECT_EQ(DescBanco(gdbDatos, QStringLiteral("92")), QString());
    EXPECT_EQ(DescBanco(gdbDatos, QStringLiteral("' OR '1'='1")), QString());
    // The argument is stored as ' 93' and is still found with "93".
    EXPECT_EQ(DescProfesion(gdbDatos, QStringLiteral("93")), QStringLiteral("MEDICO CIRUJANO"));
    // DescParam matches the argument exactly, so '7' misses the row stored as '7  '.
    EXPECT_EQ(DescParam(gdbDatos, QStringLiteral("833"), QStringLiteral("7")), QString());
    // The description is cut to 40 characters: "…OTRAS NORMAS" keeps 40 and drops " DEL RAMO".
    EXPECT_EQ(DescParam(gdbDatos, QStringLiteral("833"), QStringLiteral("7  ")),
              QStringLiteral("LEY GENERAL DE SOCIEDADES Y OTRAS NORMAS"));

    // Inserts an agent row with box '117', document type 6 and number 20100000001 into the saved
    // table or the history table. A correl goes into Correl, the column that history rows carry.
    const auto agente = [&](const QString &tabla, const QString &razon, const QString &correl) {
        QString sql
            = QStringLiteral("INSERT INTO ") + tabla
              + QStringLiteral(
                  " (tip_doc_d, doc_id_d, periodo, formulario, casilla, tip_doc_ret, num_doc_ret,"
                  " des_razon, des_ape_pat, des_ape_mat, des_nombres, mto_total, cnumero");
        QVariantList v{ruc, razon};
        if (!correl.isEmpty()) {
            sql += QStringLiteral(", Correl");
            v << correl;
        }
        sql += QStringLiteral(") VALUES (6, ?, '2005', '0762', '117', 6, '20100000001', ?, NULL, "
                              "NULL, NULL, '10', '000000'")
               + QString(correl.isEmpty() ? "" : ", ?") + QStringLiteral(")");
        db::Error e;
        ASSERT_TRUE(db::run(gdbDatos, sql, v, &e)) << qPrintable(e.text);
    };
    agente(QStringLiteral("F0762RETCAB"), QStringLiteral("EMPRESA GUARDADA SA"), {});
    agente(QStringLiteral("HF0762RETCAB"),
           QStringLiteral("EMPRESA ENVIADA SA"),
           QStringLiteral("004"));
    // Without gbEnviadas the saved table answers; with it set and gsCorrel at 004, the history row
    // answers.
    EXPECT_EQ(NombreAgente(gdbDatos, QStringLiteral("117"), 6, QStringLiteral("20100000001")),
              QStringLiteral("EMPRESA GUARDADA SA"));
    gbEnviadas = true;
    gsCorrel = QStringLiteral("004");
    EXPECT_EQ(NombreAgente(gdbDatos, QStringLiteral("117"), 6, QStringLiteral("20100000001")),
              QStringLiteral("EMPRESA ENVIADA SA"));
    // An agent number with quotes must not match any row.
    EXPECT_EQ(NombreAgente(gdbDatos, QStringLiteral("117"), 6, QStringLiteral("' OR '1'='1")),
              QString());
}

TEST_F(Reporte, SuccessfulJobCommitsItsSpoolRowAndFile)
{
    // A three-page job must leave one spool row and a folder holding only its file, whose path is
    // kept in gsRutaArchivo.
    const ResultadoReporte r = GeneraReporte(Seleccion(true, {}), valores, filas);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.paginas, 3);
    EXPECT_EQ(filasSpool(), 1);
    EXPECT_EQ(archivosRpt(), QStringList{r.archivo});
    EXPECT_EQ(gsRutaArchivo, gsRutaRpt + QLatin1Char('\\') + r.archivo);
    QFile f(localPath(gsRutaArchivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Report lines end in CRLF.
    EXPECT_TRUE(f.readAll().startsWith("pPos|300|350|ORVAL|True|16|0|\r\n"));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

// Each case throws an error from inside the job. Code 61 with the text "Disco lleno" must yield
// "Error Técnico : ( 61) Disco lleno", and ErrArchivoAbierto must show no box at all.
TEST_F(Reporte, FailedJobShowsItsMessageAndLeavesNothing)
{
    struct Caso
    {
        Error error;
        QString mensaje;
    };
    const QList<Caso> casos{
        {{61, QStringLiteral("Disco lleno")}, QStringLiteral("Error Técnico : ( 61) Disco lleno")},
        {{ErrValorNoValido, {}}, QStringLiteral("No Existe Información a Imprimir.Verifique.")},
        {{ErrImpresora, {}}, QStringLiteral("No existe una impresora seleccionada.Verifique.")},
        {{ErrArchivoAbierto, {}}, QString()},
    };
    for (const Caso &c : casos) {
        env.messages.clear();
        // The failure comes after pages were already written.
        prueba::ReemplazaEscritor(filas, HojaDeuda, [&c](TrabajoReporte &t, const FilaReporte &) {
            t.CabeceraHoja(0, {});
            throw c.error;
        });
        const ResultadoReporte r = GeneraReporte(Seleccion(true, {}), valores, filas);
        EXPECT_FALSE(r.ok);
        // After the failure there must be no spool row and no file, hidden ones included.
        EXPECT_EQ(filasSpool(), 0);
        EXPECT_TRUE(archivosRpt().isEmpty()) << qPrintable(archivosRpt().join(' '));
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(env.messages.boxes.isEmpty());
        } else {
            ASSERT_EQ(env.messages.boxes.size(), 1);
            EXPECT_EQ(env.messages.last().text, c.mensaje);
            EXPECT_EQ(env.messages.last().title, QStringLiteral("Impresión"));
            EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
        }
    }

    // A registration that cannot happen (no SPOOL table) is a failed job too.
    env.messages.clear();
    filas = prueba::SoloMarcos();
    // Without SPOOL the pages are written but the row cannot be stored. The job must fail, show a
    // technical error and remove the file.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DROP TABLE SPOOL")));
    EXPECT_FALSE(GeneraReporte(Seleccion(true, {}), valores, filas).ok);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.last().text.startsWith(QStringLiteral("Error Técnico : ( ")));
    EXPECT_TRUE(archivosRpt().isEmpty());
}

namespace {

// Makes every COMMIT of the connection fail (SQLite's commit hook turns it
// into a rollback) while it lives.
class CommitFallido
{
public:
    // engineHandle gives the SQLite connection that sits under the Qt connection. A hook that
    // returns nonzero makes every commit a rollback.
    explicit CommitFallido(const QSqlDatabase &database)
        : m_db(db::engineHandle(database))
    {
        sqlite3_commit_hook(
            m_db, [](void *) { return 1; }, nullptr);
    }
    // Removing the hook lets later commits on the connection succeed again, which is why each use
    // is held inside a block.
    ~CommitFallido() { sqlite3_commit_hook(m_db, nullptr, nullptr); }

private:
    // A borrowed handle, so the database connection must outlive this object.
    sqlite3 *m_db;
};

} // namespace

// A job stopped anywhere between its writes leaves no report without its row
// and never a part of a report under its name: seen were reports cut
// mid-line under their final names, and whole ones whose row never committed.
TEST_F(Reporte, AJobStoppedBetweenItsWritesLeavesNoReportUnderItsName)
{
    // While the pages are written the report's name is not there yet.
    bool visibleMientras = true;
    // Records whether the final name exists while pages are being written; it must not.
    prueba::ReemplazaEscritor(filas, HojaDeuda, [&](TrabajoReporte &t, const FilaReporte &) {
        t.CabeceraHoja(0, {});
        visibleMientras = QFileInfo::exists(localPath(gsRutaArchivo));
    });
    // The report is whole under its name, but its row cannot commit.
    {
        // The file can be written in full but its row cannot commit, so both must be gone
        // afterwards.
        CommitFallido fallo(gdbDatos);
        EXPECT_FALSE(GeneraReporte(Seleccion(true, {}), valores, filas).ok);
    }
    EXPECT_FALSE(visibleMientras);
    EXPECT_EQ(filasSpool(), 0);
    EXPECT_TRUE(archivosRpt().isEmpty()) << qPrintable(archivosRpt().join(' '));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().title, QStringLiteral("Impresión"));

    // A full disk while the pages are written: the message says so.
    env.messages.clear();
    {
        // While this lives, the job must fail and show a message that contains the system's
        // no-space text.
        DispositivoLleno lleno;
        EXPECT_FALSE(GeneraReporte(Seleccion(true, {}), valores, filas).ok);
    }
    EXPECT_EQ(filasSpool(), 0);
    EXPECT_TRUE(archivosRpt().isEmpty()) << qPrintable(archivosRpt().join(' '));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.last().text.contains(QStringLiteral("no queda espacio en el disco")))
        << qPrintable(env.messages.last().text);

    // What an earlier stop may have left at the next numbers (a report
    // without its row, a dangling link) is passed over and kept as it was.
    const QString rpt = localPath(gsRutaRpt);
    // Leaves a cut report as 00000001.PRN and a dangling link as 00000002.PRN.
    ASSERT_TRUE(::escribe(rpt + QStringLiteral("/00000001.PRN"), "pPos|1|2|CORTA"));
    ASSERT_TRUE(
        QFile::link(rpt + QStringLiteral("/no-existe"), rpt + QStringLiteral("/00000002.PRN")));
    env.messages.clear();
    const ResultadoReporte r = GeneraReporte(Seleccion(true, {}), valores, filas);
    ASSERT_TRUE(r.ok);
    // Both taken numbers are skipped, so the job writes 00000003.PRN.
    EXPECT_EQ(r.archivo, QStringLiteral("00000003.PRN"));
    EXPECT_EQ(filasSpool(), 1);
    // The earlier file keeps its bytes, the link stays a link and its target is never created, so
    // nothing was written through the link.
    EXPECT_EQ(lee(rpt + QStringLiteral("/00000001.PRN")), QByteArray("pPos|1|2|CORTA"));
    EXPECT_TRUE(QFileInfo(rpt + QStringLiteral("/00000002.PRN")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(rpt + QStringLiteral("/no-existe")));
    EXPECT_TRUE(
        lee(rpt + QStringLiteral("/00000003.PRN")).startsWith("pPos|300|350|ORVAL|True|16|0|\r\n"));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}
