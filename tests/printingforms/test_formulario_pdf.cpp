// The printed form of a full return, written by the report job and printed
// into the program's own PDF: every page of the PDF holds the texts of its
// page of the report file.
#include "core/Globales.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "printing/CasillasImpresas.h"
#include "printing/GeneraReporte.h"
#include "printing/Interprete.h"
#include "printing/ReportFile.h"
#include "printing/forms/ImpresoraQt.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/ReporteLineas.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace report;

namespace {

// Runs pdftotext on one 1-based page, keeping the layout and writing to standard output. A timeout
// after 20 s or a nonzero exit code returns an empty string, so a missing tool or a failed
// conversion fails the later isEmpty check.
QString pdfATexto(const QString &pdf, int pagina)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"),
             QStringLiteral("-f"),
             QString::number(pagina),
             QStringLiteral("-l"),
             QString::number(pagina),
             pdf,
             QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString simplifica(QString t)
{
    // Turns every run of whitespace into one space and trims the ends, so spacing from the PDF
    // layout and from the report file compare equal. For example, "  NRO.   ORDEN " becomes "NRO.
    // ORDEN".
    return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

TEST(FormularioPdf, EveryPageOfAFullReturnIsInThePdf)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok()) << qPrintable(env.error());
    ASSERT_TRUE(env.install());
    ASSERT_TRUE(env.connect());
    // Uses the first sample taxpayer. Its saved return is then given values in three header
    // columns, so those appear in the report too.
    const QString ruc = vuk::sampleTaxpayers().at(0).ruc;
    QString error;
    ASSERT_TRUE(prueba::GrabaDeclaracion(gdbDatos, ruc, {}, &error)) << qPrintable(error);
    ASSERT_TRUE(db::run(gdbDatos,
                        QStringLiteral("UPDATE CAB SET bcolibrad = '02', nrocheque = '00456789',"
                                       " rectifica = '1' WHERE DOC_ID_D = ?"),
                        {ruc}));
    // A value in every box the four pages print.
    const QList<QPair<int, QString>> cajas{
        {100, "24000"},      {102, "6000"},
        {501, "30000"},      {502, "6000"},
        {503, "24000"},      {520, "1500"},
        {106, "800"},        {504, "2300"},
        {505, "230"},        {506, "2070"},
        {107, "90000"},      {507, "18000"},
        {508, "72000"},      {108, "500"},
        {509, "72500"},      {111, "40000"},
        {510, "112500"},     {511, "23100"},
        {512, "89400"},      {113, "115470"},
        {522, "100"},        {519, "50"},
        {514, "115320"},     {114, "0"},
        {523, "0"},          {513, "115320"},
        {116, "0"},          {115, "300"},
        {528, "115020"},     {117, "0"},
        {515, "115020"},     {557, "6000"},
        {558, "0"},          {550, "9000"},
        {551, "7500"},       {120, "17253"},
        {122, "10"},         {124, "20"},
        {516, "17223"},      {125, "100"},
        {133, "200"},        {529, "300"},
        {127, "400"},        {128, "500"},
        {129, "600"},        {130, "700"},
        {131, "800"},        {132, "900"},
        {140, "1"},          {141, "0"},
        {142, "12723"},      {144, "0"},
        {145, "15"},         {146, "12738"},
        {180, "12738"},      {599, "C"},
        {15, "02"},          {25, "01"},
        {27, "2"},           {552, "1"},
        {554, "0"},          {525, "100"},
        {526, "100"},        {527, "50"},
        {555, "50"},         {556, "2"},
        {811, "RAMOS"},      {812, "VEGA"},
        {813, "LUIS"},       {301, "1"},
        {302, "07654321"},   {814, "QUISPE"},
        {815, "MAMANI"},     {890, "ROSA"},
        {235, "1"},          {236, "08765432"},
        {234, "12/05/1970"}, {560, "1"},
        {561, "1"},          {200, "600"},
        {201, "900"},        {203, "0"},
        {118, "0"},          {518, "116970"},
        {559, "0"},          {819, "INMOBILIARIA"},
        {204, "6"},          {208, "20100000001"},
        {212, "12000"},      {535, "100"},
        {536, "100"},        {537, "100"},
        {538, "100"},        {539, "200"},
        {530, "100"},        {531, "100"},
        {532, "100"},        {533, "200"},
        {534, "200"},        {540, "200"},
        {28, "4452211"},
    };
    // DET is emptied for every taxpayer, so only the boxes listed above hold values when the
    // report is built.
    ASSERT_TRUE(db::run(gdbDatos, QStringLiteral("DELETE FROM DET")));
    // Each box number is zero-padded to three digits: 15 becomes "015", and 100 stays "100".
    for (const auto &c : cajas)
        ASSERT_TRUE(db::run(
            gdbDatos,
            QStringLiteral(
                "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CASILLA,"
                " I_VALOR) VALUES (6, ?, '2005', '0762', 0, ?, ?)"),
            {ruc, QStringLiteral("%1").arg(c.first, 3, 10, QLatin1Char('0')), c.second}));
    prueba::ImprimeDeclaracion(ruc);
    ValoresImpresos valores;
    // The printed values are read back from gdbDatos after the return is prepared. An error stops
    // the test here.
    ASSERT_FALSE(CargarCasillas(gdbDatos, &valores).isError());

    SeleccionImpresion sel;
    // Selects annex index 5 as well. The report must then run to at least four pages, the ones
    // checked below.
    sel.anexos.at(5) = true;
    const ResultadoReporte r = GeneraReporte(sel, valores);
    ASSERT_TRUE(r.ok);
    ASSERT_GE(r.paginas, 4);

    // The texts of each page of the report file.
    QFile f(localPath(gsRutaArchivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<int, QStringList> textos;
    // Each line of the report file is decoded from ANSI and parsed. Only text commands with
    // non-blank text are kept, grouped by their page number.
    for (const QByteArray &linea : f.readAll().split('\n')) {
        const auto c = prueba::parseReportLine(decodeAnsi(linea.trimmed()));
        if (c && c->kind == ReportCommand::Kind::Text && !c->text.trimmed().isEmpty())
            textos[c->page] << simplifica(c->text);
    }
    // Every page of the report must hold at least one text, otherwise a page would be missing from
    // the map.
    ASSERT_EQ(textos.size(), r.paginas);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("formulario.pdf"));
    // The PDF is written into a temporary directory that is removed when the test ends.
    auto impresora = ImpresoraQt::Pdf(pdf);
    ASSERT_TRUE(LeeImpresion(localPath(gsRutaArchivo), std::nullopt, *impresora).ok());
    // The printer is released before pdftotext opens the file, so the file it reads is the
    // complete PDF.
    impresora.reset();

    // Report pages are keyed from 0 while PDF pages count from 1, so report page hoja is compared
    // with PDF page hoja + 1. Only the first four pages are checked, even when the report has
    // more.
    for (int hoja = 0; hoja < 4; ++hoja) {
        SCOPED_TRACE(hoja);
        QString pagina = simplifica(pdfATexto(pdf, hoja + 1));
        ASSERT_FALSE(pagina.isEmpty());
        // Each PDF page must show its own page label, which places that report page at that
        // position in the PDF.
        EXPECT_TRUE(pagina.contains(QStringLiteral("Pag. %1").arg(hoja + 1)));
        // Longest first, so that a short text is not taken out of a longer one.
        QStringList buscados = textos.value(hoja);
        std::sort(buscados.begin(), buscados.end(), [](const QString &a, const QString &b) {
            return a.size() > b.size();
        });
        for (const QString &t : buscados) {
            // Each text found is cut out of the page text, so one occurrence cannot satisfy two
            // texts. If "100" is expected twice, the page must contain it twice.
            const qsizetype i = pagina.indexOf(t);
            EXPECT_GE(i, 0) << qPrintable(t);
            if (i >= 0)
                pagina.remove(i, t.size());
        }
    }
}
