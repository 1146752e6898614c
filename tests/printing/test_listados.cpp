// The annex listings of the declaration report: each annex's listings as
// report files (one page, a continuation page, a closing page) against
// expected files, the cells of a line, the totals, and a sent return that
// must be listed from its sending alone.
//
// The expected files live in tests/data/listados; with LISTADOS_REESCRIBE=1
// in the environment the test writes them anew instead of comparing.
#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "printing/CasillasImpresas.h"
#include "printing/GeneraReporte.h"
#include "printing/LineaAnexo.h"
#include "printing/ListadosAnexos.h"
#include "tests/printing/ReporteDePrueba.h"
#include "tests/support/ListadosDePrueba.h"
#include "tests/support/ReporteLineas.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;

namespace {

const QString kDatos = QStringLiteral(TEST_DATA_DIR "/listados/");

class Listados : public ReporteDePrueba
{
protected:
    void SetUp() override
    {
        ReporteDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        valores = {};
        env.messages.clear();
    }

    // Row i of a stored (or, with a correl, history) annex table for a box.
    void fila(const QString &tabla,
              const QString &casilla,
              int i,
              const QString &correl = {},
              const QHash<QString, QVariant> &propios = {})
    {
        QString error;
        ASSERT_TRUE(prueba::FilaListado(gdbDatos, ruc, tabla, casilla, i, correl, propios, &error))
            << qPrintable(error);
    }

    // The agent of a document number in a box (the name the withholding
    // listings look up).
    void agente(const QString &casilla,
                int tipo,
                const QString &numero,
                const QString &razon,
                const QString &correl = {})
    {
        fila(QStringLiteral("F0762RETCAB"),
             casilla,
             900 + agentes++,
             correl,
             {{"tip_doc_ret", tipo},
              {"num_doc_ret", numero},
              {"des_razon", razon},
              {"des_ape_pat", QVariant()},
              {"des_ape_mat", QVariant()},
              {"des_nombres", QVariant()}});
    }

    // Writes the listings of an annex check box (the job's rows that are
    // listings) into memory and returns the file's bytes.
    QByteArray listados(int anexo)
    {
        return EnMemoria(Seleccion(false, {anexo}), [anexo](TrabajoReporte &t) {
            for (const FilaReporte &f : TablaReporte())
                if (f.entrada == anexo && !f.tabla.isEmpty())
                    f.escritor(t, f);
        });
    }

    int agentes = 0;
};

QByteArray lee(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The right end of every text of a listing, in twips (Courier: a character
// is 0.6 of the size wide, 20 twips to the point), must stay inside the page
// frame, which ends at x 11150.  The rows, counts and totals are checked;
// the fixed headings are what they are.
QStringList fueraDelMarco(const QStringList &lineas)
{
    QStringList fuera;
    for (const QString &l : lineas) {
        const std::optional<ReportCommand> c = prueba::parseReportLine(l);
        if (!c || c->kind != ReportCommand::Kind::Text || c->bold)
            continue;
        const int fin = c->x + int(c->text.trimmed().isEmpty() ? 0 : c->text.size() * c->size * 12);
        if (fin > 11150)
            fuera << l;
    }
    return fuera;
}

} // namespace

// Every annex's listings in three sizes: rows that fit one page; rows that
// need a continuation page; and rows that fill the page so that the closing
// line moves to a closing page.
TEST_F(Listados, EachAnnexMatchesItsExpectedReportFiles)
{
    struct Caso
    {
        const char *nombre;
        int filas;      // rows of each listing
        int dividendos; // rows of the dividend listing
    };
    const Caso casos[] = {{"una", 3, 3}, {"salto", 43, 28}, {"cierre", 41, 23}};
    const bool reescribe = qEnvironmentVariableIsSet("LISTADOS_REESCRIBE");
    for (const Caso &caso : casos) {
        // Fresh rows for every size.
        for (const tablas::GrupoAnexo &g : tablas::GruposAnexos())
            ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM ") + g.almacenada));
        agentes = 0;
        db::Transaction tx(gdbDatos);
        for (const FilaReporte &f : TablaReporte()) {
            if (f.tabla.isEmpty())
                continue; // a form page
            const int n = prueba::EscritaPor(f, ListaDividendos) ? caso.dividendos : caso.filas;
            for (int i = 0; i < n; ++i)
                fila(f.tabla, f.casilla, i);
        }
        // Agents of some withholding rows: a company, and a name longer than
        // its column.
        agente(QStringLiteral("106"),
               6,
               QStringLiteral("20100000001"),
               QStringLiteral("EMPRESA MINERA DEL SUR SA"));
        agente(QStringLiteral("107"),
               6,
               QStringLiteral("20100000002"),
               QStringLiteral("CONSORCIO DE SERVICIOS PROFESIONALES INTEGRADOS DEL NORTE"));
        agente(QStringLiteral("522"),
               6,
               QStringLiteral("20100000001"),
               QStringLiteral("BANCO DEL PACIFICO"));
        ASSERT_TRUE(tx.commit());

        for (int anexo = 0; anexo < 9; ++anexo) {
            const QString archivo
                = kDatos
                  + QStringLiteral("anexo%1_%2.prn").arg(anexo).arg(QLatin1String(caso.nombre));
            SCOPED_TRACE(archivo.toStdString());
            const QByteArray escrito = listados(anexo);
            EXPECT_TRUE(fueraDelMarco(Lineas(escrito)).isEmpty())
                << qPrintable(fueraDelMarco(Lineas(escrito)).join('\n'));
            if (reescribe) {
                QFile f(archivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(escrito);
                continue;
            }
            EXPECT_EQ(escrito.toStdString(), lee(archivo).toStdString());
        }
    }
}

// The cells of one line: each text exactly as the listing prints it.
TEST_F(Listados, LineCellsFollowTheirRules)
{
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("INSERT OR REPLACE INTO PARAM (NUMERO, ARGUMENTO, FUNCION) VALUES"
                               " ('678', '7', 'OTROS TIPOS DE PATRIMONIO')")));
    agente(QStringLiteral("107"),
           99,
           QStringLiteral("20100000009"),
           QStringLiteral("AGENTE CONSOLIDADO"));
    struct Caso
    {
        const char *tabla;
        const char *casilla;
        QHash<QString, QVariant> valores;
        QStringList esperado; // "x:text" of every cell, in order
    };
    const QVariant nulo;
    const QList<Caso> casos{
        // Period as mm/yyyy; an amount right-justified in 15; a Null amount
        // and a Null text as empty columns.
        {"F0762PAGOS",
         "529",
         {{"per_tri", "200512"},
          {"num_for", "0621"},
          {"num_ord", "55"},
          {"fec_pago", "2005-03-07"},
          {"mto_trib", "1234.5"},
          {"mto_int", nulo},
          {"mto_tot_pag", "-12"}},
         {"300:12/2005",
          "1100:0621",
          "1700:55        ",
          "2900:07/03/2005",
          "4500:       1,234.50",
          "7000:               ",
          "9000:         -12.00"}},
        {"F0762PAGOS",
         "529",
         {{"per_tri", nulo}, {"num_ord", nulo}, {"fec_pago", nulo}},
         {"300:",
          "1100:    ",
          "1700:          ",
          "2900:          ",
          "4500:" + QString(15, ' '),
          "7000:" + QString(15, ' '),
          "9000:" + QString(15, ' ')}},
        // The bank movement of box 522: the amount divided by 0.0008.
        {"F0762DETRTA",
         "522",
         {{"num_ruc", "20100000001"}, {"per_tri", "200501"}, {"mto_retenido", "8.40"}},
         {"300:20100000001    ",
          "2100:" + QString(40, ' '),
          "6450:01/2005",
          "7400:           8.40",
          "9500:       10,500.00"}},
        // The document type's short name stays whole in its narrow column.
        {"F0762DETRTA",
         "106",
         {{"tip_doc_ret", 6},
          {"num_ruc", "20100000001"},
          {"per_tri", "200502"},
          {"mto_retenido", "0"}},
         {"300:RUC      ",
          "1300:20100000001    ",
          "2800:" + QString(40, ' '),
          "6750:02/2005",
          "8200:           0.00"}},
        // An agent of type 99 has no receipt columns; the name fills its 22
        // places.
        {"F0762RETDET",
         "107",
         {{"tip_doc_ret", 99},
          {"num_doc_ret", "20100000009"},
          {"per_tri", "200504"},
          {"tip_cp", 2},
          {"mto_imp_cp", "100"}},
         {"300:CONSOLIDA ",
          "1300:20100000009    ",
          "2600:AGENTE CONSOLIDADO    ",
          "5000:04/2005",
          "9500:         100.00"}},
        // A receipt type 2 is looked up as "02".
        {"F0762RETDET",
         "107",
         {{"tip_doc_ret", 6},
          {"num_doc_ret", "20100000008"},
          {"per_tri", "200504"},
          {"tip_cp", 2},
          {"num_serie_cp", "E001"},
          {"num_cp", "123"},
          {"fec_emision_cp", "2005-04-30"},
          {"mto_imp_cp", "100"}},
         {"300:RUC       ",
          "1300:20100000008    ",
          "2600:" + QString(22, ' '),
          "5000:04/2005",
          "5900:RECIBO PO           ",
          "7000:E001",
          "7600:123     ",
          "8500:30/04/2005",
          "9500:         100.00"}},
        // A trust of the type "other" prints its own description, right-justified.
        {"F0762FIDEI",
         "",
         {{"tip_doc_fiduciario", 6},
          {"num_doc_fiduciario", "20100000001"},
          {"tip_doc_fideicomitente", 1},
          {"num_doc_fideicomitente", "40000001"},
          {"tip_patrimonio", 7},
          {"des_tip_patrimonio", "YATES"},
          {"tip_fideicomiso", 1},
          {"des_tip_fideicomiso", "NO SE IMPRIME"},
          {"mto_saldo", "5"}},
         {"300:RUC    ",
          "1100:20100000001    ",
          "2400:DNI    ",
          "3300:40000001       ",
          "4700:OTROS TIPO",
          "5300:            YATES",
          "7200:BANCARIO  ",
          "9500:           5.00"}},
        // A distributed dividend rounds to a whole amount.
        {"F0772DIVIDEND",
         "",
         {{"num_ruc", "20100000001"},
          {"des_entpagadora", "  PAGADORA SA "},
          {"fec_retenida", "2005-06-30"},
          {"mto_distribuido", "1234.56"},
          {"mto_retenido", nulo}},
         {"300:20100000001    ",
          "1250:PAGADORA SA" + QString(29, ' '),
          "5550:30/06/2005",
          "7550:          1,235",
          "9770:               "}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabla);
        const LineaAnexo linea(QLatin1String(c.tabla), QLatin1String(c.casilla));
        QVariantList fila;
        for (const QString &campo : linea.campos())
            fila << c.valores.value(campo.toLower());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ReportWriter w(&buffer);
        TrabajoReporte t(w, {}, gdbDatos);
        ConsultasListado consultas(gdbDatos);
        t.giTamanoListado = 8;
        linea.Imprime(t, 0, 3000, fila, consultas);
        QStringList celdas;
        for (const QString &l : Lineas(buffer.data())) {
            const auto cmd = prueba::parseReportLine(l);
            ASSERT_TRUE(cmd.has_value());
            EXPECT_EQ(cmd->y, 3000);
            celdas << QStringLiteral("%1:%2").arg(cmd->x).arg(cmd->text);
        }
        EXPECT_EQ(celdas, c.esperado);
    }
}

// A sent return is listed from its sending alone: the rows, the totals and
// the agents' names of the history tables with its correl, never the saved
// rows of the same return nor another sending.
TEST_F(Listados, SentReturnListsOnlyItsSending)
{
    const QString caja = QStringLiteral("106");
    fila(QStringLiteral("F0762DETRTA"),
         caja,
         0,
         {},
         {{"tip_doc_ret", 6}, {"num_ruc", "20100000001"}, {"mto_retenido", "111"}});
    fila(QStringLiteral("F0762DETRTA"),
         caja,
         1,
         QStringLiteral("001"),
         {{"tip_doc_ret", 6}, {"num_ruc", "20100000001"}, {"mto_retenido", "222"}});
    fila(QStringLiteral("F0762DETRTA"),
         caja,
         2,
         QStringLiteral("002"),
         {{"tip_doc_ret", 6}, {"num_ruc", "20100000001"}, {"mto_retenido", "333.25"}});
    fila(QStringLiteral("F0762DETRTA"),
         caja,
         3,
         QStringLiteral("002"),
         {{"num_ruc", "20100000002"}, {"mto_retenido", "-500"}});
    agente(caja, 6, QStringLiteral("20100000001"), QStringLiteral("AGENTE GUARDADO"));
    agente(caja,
           6,
           QStringLiteral("20100000001"),
           QStringLiteral("AGENTE ENVIADO"),
           QStringLiteral("002"));
    gbEnviadas = true;
    gsCorrel = QStringLiteral("002");

    const QString texto = decodeAnsi(listados(1));
    EXPECT_TRUE(texto.contains(QStringLiteral("|AGENTE ENVIADO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("AGENTE GUARDADO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("333.25|")));
    EXPECT_FALSE(texto.contains(QStringLiteral("222.00|")));
    EXPECT_FALSE(texto.contains(QStringLiteral("111.00|")));
    EXPECT_TRUE(texto.contains(QStringLiteral("|Cantidad total de registros  : 2|")));
    // 333.25 - 500 is negative: the total prints as 0.
    EXPECT_TRUE(texto.contains(QStringLiteral("|8200|3410|           0.00|False|8|0|")));
    // Each sending and the saved return total their own rows.
    gsCorrel = QStringLiteral("001");
    EXPECT_TRUE(
        decodeAnsi(listados(1)).contains(QStringLiteral("|8200|3140|         222.00|False|8|0|")));
    gbEnviadas = false;
    EXPECT_TRUE(
        decodeAnsi(listados(1)).contains(QStringLiteral("|8200|3140|         111.00|False|8|0|")));
}

// A listing's total is summed in cents: ten thousand payments of
// 99,999,999.99 total exactly 999,999,999,900.00, as the import and the annex
// list give it (a sum in double drifted to ...899.92).
TEST_F(Listados, TotalsAreExactInCents)
{
    {
        db::Transaction tx(gdbDatos);
        for (int i = 0; i < 10000; ++i)
            fila(QStringLiteral("F0762PAGOS"),
                 QStringLiteral("100"),
                 i,
                 {},
                 {{"mto_gravado", QStringLiteral("99999999.99")}});
        ASSERT_TRUE(tx.commit());
    }
    const QString texto = decodeAnsi(listados(0));
    EXPECT_TRUE(texto.contains(QStringLiteral("|Cantidad total de registros  : 10000|")));
    // The last text at the amount's x is the total on the closing line.
    const qsizetype desde = texto.lastIndexOf(QStringLiteral("pPos|9000|"));
    ASSERT_GE(desde, 0);
    const auto cmd = prueba::parseReportLine(texto.mid(desde, texto.indexOf(u'\r', desde) - desde));
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(cmd->text, QStringLiteral("999,999,999,900.00"));
}

// A total is the sum of the amounts as the rows print them, whatever a row
// holds (three decimals, a text with its thousands commas, a sum past 64 bits
// of cents); a row whose amount cannot be added is named on the closing line
// in the total's place.  The dividends print whole units, and their total
// rounds the amounts' sum once, as a single row shows.
TEST_F(Listados, TotalsAreTheSumOfThePrintedRowsOrNameTheRowTheyCannotAdd)
{
    struct Caso
    {
        const char *nombre;
        bool dividendos;
        QStringList montos;
        QString total;    // the total as printed; "" when a row cannot be added
        QString sinSumar; // then: that row's amount as printed
    };
    const QList<Caso> casos{
        // 1.01 + 2.68 + 0.00
        {"three decimals", false, {"1.005", "2.675", "0.001"}, "3.69", {}},
        {"thousands commas", false, {"1,234.50", "10"}, "1,244.50", {}},
        {"past 2^63 cents", false, {"92233720368547758.08", "1"}, "92,233,720,368,547,759.08", {}},
        {"not a number", false, {"5", "1e300", "7"}, {}, "1e300"},
        {"too large to add",
         false,
         {"5", "1" + QString(35, '0')},
         {},
         "100" + QStringLiteral(",000").repeated(11) + ".00"},
        // The rows print 0 and 1; 1.495 rounds to 1.
        {"dividends", true, {"0.495", "1"}, "1", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const tablas::GrupoAnexo &g : tablas::GruposAnexos())
            ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM ") + g.almacenada));
        const QString tabla = c.dividendos ? "F0772DIVIDEND" : "F0762PAGOS";
        const QString campo = c.dividendos ? "mto_distribuido" : "mto_gravado";
        for (int i = 0; i < c.montos.size(); ++i)
            fila(tabla,
                 c.dividendos ? QString() : QStringLiteral("100"),
                 i,
                 {},
                 {{campo, c.montos.at(i)}, {"mto_retenido", QVariant()}});
        const int xImporte = c.dividendos ? 7550 : 9000;
        const QString etiqueta = c.dividendos ? "Totales :" : "Total :";

        // The closing line's label, then the rows' amounts and the total at
        // the amount's x (the total on the label's y).
        QList<ReportCommand> textos;
        for (const QString &l : Lineas(listados(c.dividendos ? 8 : 0)))
            if (const auto cmd = prueba::parseReportLine(l);
                cmd && cmd->kind == ReportCommand::Kind::Text && !cmd->bold)
                textos << *cmd;
        const auto cierre = std::find_if(textos.cbegin(),
                                         textos.cend(),
                                         [&](const ReportCommand &t) {
                                             return t.text.startsWith(etiqueta);
                                         });
        ASSERT_NE(cierre, textos.cend());
        QStringList filas, total;
        for (const ReportCommand &t : textos)
            if (t.x == xImporte)
                (t.y == cierre->y ? total : filas) << t.text.trimmed();
        ASSERT_EQ(filas.size(), c.montos.size()) << qPrintable(filas.join(' '));

        if (c.total.isEmpty()) {
            const qsizetype registro = filas.indexOf(c.sinSumar) + 1;
            ASSERT_GT(registro, 0) << qPrintable(filas.join(' '));
            EXPECT_EQ(cierre->text.toStdString(),
                      (etiqueta + " no se puede sumar el registro " + QString::number(registro))
                          .toStdString());
            EXPECT_TRUE(total.isEmpty()) << qPrintable(total.join(' '));
            // Within the page frame (Courier: 0.6 of the size wide, 20 twips
            // to the point).
            EXPECT_LE(cierre->x + cierre->text.size() * cierre->size * 12, 11150);
        } else {
            EXPECT_EQ(cierre->text, etiqueta);
            EXPECT_EQ(total.join(' ').toStdString(), c.total.toStdString());
        }
    }
}

// The dividend listing's closing line when an answer box says yes: the count
// and both totals even without rows, all inside the page frame.
TEST_F(Listados, DividendTotalsStayInsideTheFrame)
{
    valores.GuardaCasilla(874, QStringLiteral("1"));
    QStringList l = Lineas(listados(8));
    EXPECT_TRUE(l.contains(QStringLiteral("pCuadro|290|2530|11000|2800|0|")));
    EXPECT_TRUE(
        l.contains(QStringLiteral("pPos|300|2530|Cantidad total de registros  : 0|False|7|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|7550|2530|              0|False|7|0|")));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|9770|2530|              0|False|7|0|")));
    EXPECT_TRUE(fueraDelMarco(l).isEmpty()) << qPrintable(fueraDelMarco(l).join('\n'));

    for (int i = 0; i < 5; ++i)
        fila(QStringLiteral("F0772DIVIDEND"),
             {},
             i,
             {},
             {{"mto_distribuido", QStringLiteral("%1").arg(1000 * (i + 1))}});
    l = Lineas(listados(8));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|7550|4220|         15,000|False|7|0|")));
    EXPECT_TRUE(fueraDelMarco(l).isEmpty()) << qPrintable(fueraDelMarco(l).join('\n'));

    // Without an answer and without rows: the title alone.
    valores.GuardaCasilla(874, QString());
    for (const tablas::GrupoAnexo &g : tablas::GruposAnexos())
        ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM ") + g.almacenada));
    l = Lineas(listados(8));
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("Cantidad")));
    EXPECT_EQ(l.last(), QStringLiteral("pPos|3000|2260|DIVIDENDOS PERCIBIDO|True|13|0|"));
}

// The job writes the chosen annexes' listings into its report file.
TEST_F(Listados, ReportJobWritesTheChosenListings)
{
    for (int i = 0; i < 2; ++i)
        fila(QStringLiteral("F0762CONDOMI"), {}, i);
    SeleccionImpresion sel;
    sel.formulario = false;
    sel.anexos.at(6) = true;
    const ResultadoReporte r = GeneraReporte(sel, valores, filas);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.paginas, 1);
    const QString texto = decodeAnsi(lee(localPath(gsRutaArchivo)));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("pPos|2000|2260|Información complementaria - Condóminos|True|14|0|")));
    EXPECT_TRUE(texto.contains(QStringLiteral("pPos|300|3140|RUC       |False|8|0|")));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("pPos|300|3410|Cantidad total de registros  : 2|False|8|0|")));
}
