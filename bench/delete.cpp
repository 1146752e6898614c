// Deleting a saved return whose annex tables hold 20,000 rows, beside the same
// DELETE statements run by the sqlite3 shell in one transaction, in the same
// run and on identical copies of the database.  A second case puts 20,000
// rows in each annex table.  Target: the program's median at most 2 times the
// shell's.
#include "bench/Medicion.h"
#include "core/Arranque.h"
#include "core/EliminaDeclaracion.h"
#include "core/Globales.h"
#include "tests/support/DeclaracionesDePrueba.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QString literal(const QVariant &v)
{
    // Integers are written bare; every other value becomes a quoted text literal with its single
    // quotes doubled, so O'BRIEN becomes 'O''BRIEN'.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toString();
    QString t = v.toString();
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The deletion's statements with their values written in, for the shell.
QString guion(const QSqlDatabase &database, const DeclaracionAEliminar &d)
{
    // With .timer on the shell prints a "Run Time" line for each statement, BEGIN and COMMIT
    // included. BEGIN IMMEDIATE keeps all deletions in one transaction, like the program's.
    QString s = QStringLiteral(".timer on\nBEGIN IMMEDIATE;\n");
    for (const QString &t : TablasDeDeclaracion(database, d.enviada)) {
        QVariantList valores;
        // The values come back in placeholder order. Each one below replaces the first '?' still
        // left, so the first value fills the first placeholder.
        QString sql = SentenciaEliminacion(t, d, &valores);
        for (const QVariant &v : valores)
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, literal(v));
        s += sql + QStringLiteral(";\n");
    }
    return s + QStringLiteral("COMMIT;\n");
}

struct Medida
{
    // Milliseconds of EliminaDeclaracion alone; opening the connection is outside the timer.
    double programa = 0;     // EliminaDeclaracion on an open connection
    double shellInterno = 0; // the shell's own timer, all statements
    double shellProceso = 0; // the shell process, start to end
    // Rows the program reported deleted, across all tables.
    int filas = 0;
};

bool copia(const QString &de, const QString &a)
{
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(a);
    return QFile::copy(de, a);
}

// Both the program and the shell start from a fresh copy of the original, so each deletes exactly
// the same rows.
Medida mide(TestEnvironment &t,
            const QString &original,
            const QString &trabajo,
            const DeclaracionAEliminar &d,
            int vuelta)
{
    Medida m;
    // The program.
    copia(original, trabajo);
    // A connection name of its own for each round.
    const QString nombre = QStringLiteral("bench-%1").arg(vuelta);
    {
        db::Error e;
        QSqlDatabase base = db::open(nombre, trabajo, t.env().accountsFile, t.env().account, &e);
        QElapsedTimer reloj;
        reloj.start();
        const ResultadoEliminacion r = EliminaDeclaracion(base, d);
        m.programa = reloj.nsecsElapsed() / 1e6;
        m.filas = r.filas;
        if (!r.ok)
            std::fprintf(stderr,
                         "deletion failed: %s %s\n",
                         qPrintable(r.tabla),
                         qPrintable(r.error.text));
    }
    // Closed after the block, once the local QSqlDatabase handle no longer holds the connection.
    db::close(nombre);

    // The shell, on a fresh copy.
    copia(original, trabajo);
    // The script's values are read from a second fresh copy, which is then closed so the shell is
    // alone on the file.
    QString script;
    {
        db::Error e;
        QSqlDatabase base = db::open(nombre, trabajo, t.env().accountsFile, t.env().account, &e);
        script = guion(base, d);
    }
    db::close(nombre);
    QProcess shell;
    QElapsedTimer reloj;
    // This timer includes starting and ending the sqlite3 process, which shellInterno leaves out.
    reloj.start();
    shell.start(QStringLiteral("sqlite3"), {trabajo});
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    // Waits at most 120,000 ms, two minutes.
    shell.waitForFinished(120000);
    m.shellProceso = reloj.nsecsElapsed() / 1e6;
    // Adds up every statement's real seconds, in ms: 0.010, 0.002 and 0.001 give 13 ms, the commit
    // included.
    static const QRegularExpression tiempo(QStringLiteral("Run Time: real ([0-9.]+)"));
    auto it = tiempo.globalMatch(QString::fromUtf8(shell.readAllStandardOutput()));
    while (it.hasNext())
        m.shellInterno += it.next().captured(1).toDouble() * 1000;
    const QByteArray err = shell.readAllStandardError();
    if (!err.isEmpty())
        std::fprintf(stderr, "sqlite3: %s\n", err.constData());
    return m;
}

// Saves one return for the taxpayer being deleted and one for another taxpayer, so the deletion
// has to leave the other's rows in place.
bool caso(const char *titulo, int filasPorAnexo, int filasOtra)
{
    TestEnvironment t;
    if (!t.ok() || !t.install() || !t.connect()) {
        std::fprintf(stderr, "environment: %s\n", qPrintable(t.error()));
        return false;
    }
    const auto contribuyentes = vuk::sampleTaxpayers();
    const QString ruc = contribuyentes.at(0).ruc;
    const QString otro = contribuyentes.at(3).ruc;
    QString error;
    prueba::Opciones o;
    o.filasPorAnexo = filasPorAnexo;
    prueba::Opciones o2;
    o2.filasPorAnexo = filasOtra;
    if (!prueba::GrabaDeclaracion(gdbDatos, ruc, o, &error)
        || !prueba::GrabaDeclaracion(gdbDatos, otro, o2, &error)) {
        std::fprintf(stderr, "fixture: %s\n", qPrintable(error));
        return false;
    }
    // Counts only the deleted taxpayer's rows across the annex tables, for the report.
    int anexas = 0;
    for (const QString &tabla : prueba::TablasAlmacen())
        anexas += prueba::FilasDe(gdbDatos, tabla, ruc);
    // The global connection is closed before the database file is copied in each round.
    CierraBase();

    const QString original = t.env().databaseFile;
    const QString trabajo = t.env().sysDir + QStringLiteral("copia.db");
    DeclaracionAEliminar d;
    d.ruc = ruc;
    d.periodo = QStringLiteral("2005");
    d.formulario = QStringLiteral("0762");

    QList<double> programa, interno, proceso;
    int filas = 0;
    const int vueltas = 7;
    for (int i = 0; i < vueltas; ++i) {
        const Medida m = mide(t, original, trabajo, d, i);
        programa << m.programa;
        interno << m.shellInterno;
        proceso << m.shellProceso;
        // Every round deletes the same rows, so the last round's count stands for all of them.
        filas = m.filas;
    }
    const double p = mediana(programa), si = mediana(interno), sp = mediana(proceso);
    std::printf("%s: %d annex rows of the return (%d rows deleted in all), %d runs\n",
                titulo,
                anexas,
                filas,
                vueltas);
    std::printf("  program  (EliminaDeclaracion)        median %8.2f ms\n", p);
    std::printf("  sqlite3  (statements, its own timer) median %8.2f ms\n", si);
    std::printf("  sqlite3  (whole process)             median %8.2f ms\n", sp);
    // Prints 0 when the shell's timer gave nothing, and the case then fails below.
    std::printf("  ratio program / sqlite3 statements   %.2f (target <= 2)\n",
                si > 0 ? p / si : 0.0);
    return si > 0 && p / si <= 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // 14 annex tables with rows of their own and the import marker: 1429
    // rows each make 20,007 annex rows.
    const bool todas = caso("20,000 annex rows in all", 1429, 1429);
    // The other return keeps 2 rows per table, so the second case almost only measures the deleted
    // return.
    const bool cada = caso("20,000 rows in each annex table", 20000, 2);
    return Meta(todas && cada);
}
