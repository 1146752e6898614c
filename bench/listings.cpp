// The report of a return whose annexes hold 1,000 rows each (every listing of
// the print selection's nine annex boxes), written through the report job,
// beside the sqlite3 shell selecting the same rows from the same database
// file with its own timer (.timer on, output to /dev/null), in the same run.
// Target: the report at most 2 times the shell (medians).  Wall time and CPU
// time (user + system: the shell's timer gives both) are reported, the
// latter being steadier on a busy machine.
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "printing/GeneraReporte.h"
#include "printing/ReporteDeclaracion.h"
#include "tests/support/ListadosDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// CPU time of the calling thread only, in milliseconds (seconds times 1,000 plus nanoseconds over
// a million), so it covers the report job run on this thread and none of the shell's process.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Makes an SQL string literal by doubling each single quote and wrapping the text in quotes, e.g.
// O'Neil becomes 'O''Neil'.
QString literal(const QString &texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''"))
           + QLatin1Char('\'');
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only when the caller chose none, so the bench runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Rounds come from the first argument, at least 1 (a non-number reads as 0 and becomes 1); 7
    // by default.
    const int vueltas = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const int filasPorAnexo = 1000;

    TestEnvironment env;
    if (!env.ok() || !env.install() || !env.connect()) {
        std::fprintf(stderr, "environment: %s\n", qPrintable(env.error()));
        return 1;
    }
    // These globals name the return the report prints; the shell's WHERE clauses below are built
    // from the same values, so both select the same rows.
    gsRuc = vuk::sampleTaxpayers().first().ruc;
    gsPeriodo = QStringLiteral("2005");
    gsFormulario = QStringLiteral("0762");
    gsNombre = QStringLiteral("CONTRIBUYENTE DE PRUEBA");
    gbEnviadas = false;

    // Every listing of the report, and 1,000 rows in each annex table spread
    // over the boxes its listings select.
    QList<report::FilaReporte> listados;
    QHash<QString, QStringList> casillas;
    // Only rows naming a table are listings; each table collects the boxes of all its listings, a
    // box appearing once per listing that names it.
    for (const report::FilaReporte &f : report::TablaReporte())
        if (!f.tabla.isEmpty()) { // a listing
            listados << f;
            casillas[f.tabla] << f.casilla;
        }
    // Counts inserted rows: 1,000 for each distinct annex table, not for each listing.
    int filas = 0;
    {
        // All fixture rows go in one transaction; a failed commit ends the bench before anything
        // is timed.
        db::Transaction tx(gdbDatos);
        for (auto it = casillas.cbegin(); it != casillas.cend(); ++it)
            for (int i = 0; i < filasPorAnexo; ++i) {
                QString error;
                // Row i takes box i modulo the table's box count, e.g. three boxes get 334, 333
                // and 333 rows.
                if (!prueba::FilaListado(gdbDatos,
                                         gsRuc,
                                         it.key(),
                                         it.value().at(i % it.value().size()),
                                         i,
                                         {},
                                         {},
                                         &error)) {
                    std::fprintf(stderr, "fixture: %s\n", qPrintable(error));
                    return 1;
                }
                ++filas;
            }
        if (!tx.commit()) {
            std::fprintf(stderr, "fixture: commit failed\n");
            return 1;
        }
    }

    // The shell's script: the statements that select each listing's rows.
    QTemporaryFile script;
    if (!script.open())
        return 1;
    // With the timer on, the shell writes one "Run Time" line per statement to its output, while
    // .output /dev/null throws the selected rows away.
    QByteArray sql = ".timer on\n.output /dev/null\n";
    for (const report::FilaReporte &f : listados) {
        // One SELECT per listing; the box condition is added only when the listing has a box,
        // otherwise the statement takes every row of the table for the return.
        sql += QStringLiteral(
                   "SELECT * FROM %1 WHERE tip_doc_d = 6 AND doc_id_d = %2 AND periodo = %3"
                   " AND formulario = %4%5;\n")
                   .arg(f.tabla,
                        literal(gsRuc),
                        literal(gsPeriodo),
                        literal(gsFormulario),
                        f.casilla.isEmpty()
                            ? QString()
                            : QStringLiteral(" AND casilla = ") + literal(f.casilla))
                   .toUtf8();
    }
    script.write(sql);
    script.close();

    // The selection prints no form page and every annex.
    report::SeleccionImpresion seleccion;
    seleccion.formulario = false;
    seleccion.anexos.fill(true);

    QList<double> reporte, shell, shellProceso, reporteCpu, shellCpu;
    int paginas = 0;
    // Parses each timer line: real is wall seconds, user plus sys is CPU seconds; both are scaled
    // to milliseconds below.
    const QRegularExpression tiempo(
        QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    for (int v = 0; v < vueltas; ++v) {
        QElapsedTimer t;
        // The CPU reading is taken before the wall timer starts, so both figures cover the same
        // call.
        const double cpu0 = cpuMs();
        t.start();
        const report::ResultadoReporte r = report::GeneraReporte(seleccion, {});
        reporte << double(t.nsecsElapsed()) / 1e6;
        reporteCpu << cpuMs() - cpu0;
        if (!r.ok) {
            std::fprintf(stderr, "report failed\n");
            return 1;
        }
        paginas = r.paginas;

        QProcess p;
        p.setStandardInputFile(script.fileName());
        QElapsedTimer tp;
        tp.start();
        // The script goes in on standard input; a timeout of 60 seconds or a non-zero exit ends
        // the bench.
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), env.env().databaseFile});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        shellProceso << double(tp.nsecsElapsed()) / 1e6;
        double suma = 0, sumaCpu = 0;
        int sentencias = 0;
        auto m = tiempo.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
        while (m.hasNext()) {
            const QRegularExpressionMatch x = m.next();
            suma += x.captured(1).toDouble() * 1000;
            sumaCpu += (x.captured(2).toDouble() + x.captured(3).toDouble()) * 1000;
            ++sentencias;
        }
        // Every listing must have its timer line, or the shell's sum would fall short and flatter
        // the ratio.
        if (sentencias != listados.size()) {
            std::fprintf(stderr,
                         "sqlite3 timed %d statements of %d\n",
                         sentencias,
                         int(listados.size()));
            return 1;
        }
        // The shell's figure is the sum of its statement timers, leaving out process start and the
        // file opening; the whole process time is kept apart.
        shell << suma;
        shellCpu << sumaCpu;
    }

    const double r = mediana(reporte), s = mediana(shell);
    std::printf("rows %d in %d listings, report pages %d, runs %d\n",
                filas,
                int(listados.size()),
                paginas,
                vueltas);
    std::printf("report job (spool row, file, every listing): median %.1f ms\n", r);
    std::printf(
        "sqlite3 shell, sum of its timers:              median %.1f ms (whole process %.1f ms)\n",
        s,
        mediana(shellProceso));
    // With a zero shell sum the ratio prints as 0, and the target at the end fails because it
    // requires a positive shell time.
    std::printf("ratio report / shell, wall: %.2f (target <= 2)\n", s > 0 ? r / s : 0.0);
    const double rc = mediana(reporteCpu), sc = mediana(shellCpu);
    std::printf("CPU (user + sys): report %.1f ms, shell %.1f ms, ratio %.2f\n",
                rc,
                sc,
                sc > 0 ? rc / sc : 0.0);
    return Meta(s > 0 && r / s <= 2);
}
