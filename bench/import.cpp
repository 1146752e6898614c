// Importing a personalised data archive of 100,000 records through the import
// dialog (extraction, checks, loading, agent rows, marker, all in one
// transaction), beside the sqlite3 shell's .import of the same records as
// pipe-delimited files into the same working tables in one transaction, in the
// same run.  Target: at least half the shell's throughput (medians).  It also
// reports the longest stretch without processing window events during the
// load (the window's responsiveness).
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/RegistroImportado.h"
#include "annexes/payments/forms/frmSombra.h"
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "tests/support/ArchivoDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRegistros = 100000;
// All six tables are emptied before each load; only the first four are counted as stored rows.
const QStringList kTablas{"TMP_F0762PAGOS",
                          "TMP_F0762DETRTA",
                          "TMP_F0762RETDET",
                          "TMP_F0762PAGCTA",
                          "TMP_F0762RETCAB",
                          "TMP_F0762IMPORTA"};

// 7 gives "07".
QString dosDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// 100,000 records spread over the eleven files, every key distinct.
ArchivoDePrueba Archivo(const QString &ruc)
{
    ArchivoDePrueba x(ruc);
    // 100,000 / 11 gives 9,090 records per file; the eleventh takes the rest, 100,000 - 90,900 =
    // 9,100.
    const int porArchivo = kRegistros / 11;
    for (int k = 1; k <= 11; ++k) {
        const int n = k == 11 ? kRegistros - 10 * porArchivo : porArchivo;
        for (int i = 0; i < n; ++i) {
            // Months cycle with the index: i = 13 gives "200502" and the date "20050215".
            const QString periodo = QStringLiteral("2005") + dosDigitos(1 + i % 12);
            const QString fecha = periodo + QStringLiteral("15");
            // i = 12345 gives 100 + 3345 and cents 45, that is "3445.45".
            const QString monto
                = QStringLiteral("%1.%2").arg(100 + i % 9000).arg(dosDigitos(i % 100));
            // Twelve consecutive records share a payer, one per month, so payer and period
            // together stay distinct.
            const QString pagador = vuk::rucWithCheckDigit(
                QStringLiteral("20%1").arg(i / 12, 8, 10, QLatin1Char('0')));
            // The file's class decides which columns its records have.
            switch (personalizado::Archivos().at(k - 1).clase) {
            case personalizado::kPago:
                x.fila(k,
                       {periodo, k == 1 ? "8390" : "4819", QString::number(i + 1), fecha, monto, ""});
                break;
            case personalizado::kMontoPeriodo:
                x.fila(k,
                       {"06", pagador, "PAGADOR NUMERO " + QString::number(i / 12), periodo, monto});
                break;
            // clang-format off
            case personalizado::kRecibo:
                x.fila(k, {"06", pagador, "PAGADOR NUMERO " + QString::number(i / 12), periodo, "02", "1",
                           QString::number(i + 1), fecha, monto});
                // clang-format on
                break;
            case personalizado::kPagoCuenta:
                x.fila(k, {periodo, "4819", QString::number(i + 1), fecha, "", "", "", monto, ""});
                break;
            }
        }
    }
    return x;
}

// The same records as rows of their working tables (what the import stores),
// pipe-delimited, one file per table, for the shell.
QStringList ArchivosParaShell(const ArchivoDePrueba &x, const QString &carpeta)
{
    // Rows are grouped by table name, since the shell imports one file per table.
    QMap<QString, QByteArray> porTabla;
    for (const personalizado::ArchivoDeDatos &a : personalizado::Archivos())
        for (const QString &l : x.lineas().at(a.numero - 1)) {
            const personalizado::FilaImportada f
                = personalizado::ArmaFila(a, personalizado::SeparaCampos(l));
            QStringList campos;
            for (const personalizado::ValorImportado &v : f.valores)
                campos << (v.tipo == personalizado::ValorImportado::Tipo::Numero
                               ? QString::number(v.numero)
                               : v.texto);
            // Every column of the table, in table order.
            const tablas::Tabla *t = tablas::BuscaTabla(QString::fromLatin1(a.tabla));
            // Each table column takes the value of the destination field with the same name,
            // compared without case. A column no field maps to stays empty, so each line has
            // exactly the table's column count.
            const QStringList &destino = personalizado::CamposDestino(a.clase);
            QStringList fila;
            for (const tablas::Campo &c : t->campos) {
                int i = -1;
                for (int j = 0; j < destino.size(); ++j)
                    if (destino.at(j).compare(c.nombre, Qt::CaseInsensitive) == 0)
                        i = j;
                fila << (i >= 0 ? campos.at(i) : QString());
            }
            porTabla[QString::fromLatin1(a.tabla)] += fila.join('|').toUtf8() + '\n';
        }
    QStringList rutas;
    // Each file is named after its table, so the file's base name is the target of its .import.
    for (auto it = porTabla.cbegin(); it != porTabla.cend(); ++it) {
        const QString ruta = QDir(carpeta).filePath(it.key() + QStringLiteral(".txt"));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(it.value());
        rutas << ruta;
    }
    return rutas;
}

bool Vacia()
{
    // Empties all six tables in one transaction and returns false at the first failed DELETE.
    db::Transaction t(gdbDatos);
    for (const QString &tabla : kTablas)
        if (!db::run(gdbDatos, QStringLiteral("DELETE FROM ") + tabla))
            return false;
    return t.commit();
}

qint64 Filas()
{
    qint64 n = 0;
    for (const QString &tabla : kTablas.mid(0, 4))
        n += db::scalar(gdbDatos, QStringLiteral("SELECT count(*) FROM ") + tabla).toLongLong();
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment env;
    if (!env.ok() || !env.connect() || !env.install()) {
        std::fprintf(stderr, "environment: %s\n", qPrintable(env.error()));
        return 1;
    }
    // The archive below is built for this taxpayer, period 2005, form 0762.
    gsRuc = vuk::sampleTaxpayers().first().ruc;
    gsPeriodo = QStringLiteral("2005");
    gsFormulario = QStringLiteral("0762");
    const QString carpeta = env.env().root + QStringLiteral("/entrada");
    const ArchivoDePrueba archivo = Archivo(gsRuc);
    const QString zip = archivo.escribe(carpeta);
    const QStringList shell = ArchivosParaShell(archivo, env.env().root);
    std::printf("archive: %d records, %lld bytes zipped\n", kRegistros, QFileInfo(zip).size());

    QList<double> tiempos, huecos, tiemposShell;
    qint64 cargadas = 0, cargadasShell = 0;
    // Each of the 5 rounds empties the tables, imports through the dialog, empties them again and
    // then imports through the shell.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        if (!Vacia())
            return 1;
        // Without a declaration form, the totals go nowhere and only the load is measured.
        frmSombra dialogo(nullptr);
        dialogo.Form_Load();
        dialogo.CambiaCarpeta(carpeta);
        dialogo.show();
        // Lets the window appear before the timers start.
        QApplication::processEvents();
        // The window's responsiveness: the longest time between two rounds of
        // event processing while the load runs.
        QElapsedTimer reloj;
        double hueco = 0;
        // -1 means no tick has been seen yet, so the first tick only sets the mark.
        qint64 ultimo = -1;
        QTimer latido;
        // With interval 0 the timer fires each time the event loop runs while CmdGrabar_Click
        // works. Ticks at 3.0 ms and 15.5 ms mean a 12.5 ms stretch without events.
        latido.setInterval(0);
        QObject::connect(&latido, &QTimer::timeout, [&] {
            const qint64 ahora = reloj.nsecsElapsed();
            if (ultimo >= 0)
                hueco = std::max(hueco, double(ahora - ultimo) / 1e6);
            ultimo = ahora;
        });
        reloj.start();
        latido.start();
        // The import runs to the end inside this call, so the time read next covers the whole
        // load.
        dialogo.CmdGrabar_Click();
        const double ms = double(reloj.nsecsElapsed()) / 1e6;
        latido.stop();
        if (!dialogo.UltimaImportacion.ok) {
            std::fprintf(stderr,
                         "import failed: %s\n",
                         qPrintable(dialogo.UltimaImportacion.mensaje));
            return 1;
        }
        // Rows stored in the four counted tables after the dialog's import.
        cargadas = Filas();
        tiempos << ms;
        huecos << hueco;

        if (!Vacia())
            return 1;
        // The shell, on the same database file, with our connection idle.
        QString script = QStringLiteral(".mode list\n.separator |\nBEGIN IMMEDIATE;\n");
        for (const QString &r : shell)
            script += QStringLiteral(".import '%1' %2\n").arg(r, QFileInfo(r).completeBaseName());
        script += QStringLiteral("COMMIT;\n");
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("sqlite3"), {env.env().databaseFile});
        p.write(script.toUtf8());
        p.closeWriteChannel();
        // No timeout: waits for the shell to finish however long it takes.
        p.waitForFinished(-1);
        // The shell's time includes its process start, so it is measured like the dialog's time.
        tiemposShell << double(t.nsecsElapsed()) / 1e6;
        if (p.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        cargadasShell = Filas();
    }
    const double mi = mediana(tiempos), sh = mediana(tiemposShell);
    std::printf("import dialog:  %.0f ms median (%lld rows stored), %.0f records/s\n",
                mi,
                cargadas,
                kRegistros / mi * 1000);
    std::printf("sqlite3 .import: %.0f ms median (%lld rows stored), %.0f records/s\n",
                sh,
                cargadasShell,
                kRegistros / sh * 1000);
    // Shell over dialog time is the dialog's throughput over the shell's: 800 ms against 1,500 ms
    // gives 0.53, which meets the target.
    std::printf("ratio import/shell throughput: %.2f (target >= 0.50)\n", sh / mi);
    std::printf(
        "longest stretch without event processing during the load: %.1f ms (median of runs)\n",
        mediana(huecos));
    return Meta(sh / mi >= 0.5);
}
