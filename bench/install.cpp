// Quessa on a fresh family environment, beside the sqlite3 shell loading a
// .dump of the installed database into an empty file, in the same run.  Both
// are timed as processes, from start to exit; the install is also timed in
// process.  Target: Quessa's median at most 2 times the shell's.
#include "bench/Medicion.h"
#include "installer/Instalador.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace {

// Runs a program to its end; milliseconds, or -1 when it failed.
double corre(const QString &program,
             const QStringList &args,
             const QProcessEnvironment &env,
             const QString &entrada = {},
             QByteArray *salida = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!entrada.isEmpty())
        p.setStandardInputFile(entrada);
    QElapsedTimer timer;
    timer.start();
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    if (salida)
        *salida = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !err.isEmpty()) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), err.constData());
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString quessa = QCoreApplication::applicationDirPath() + QStringLiteral("/../quessa");
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (!QFile::exists(quessa) || shell.isEmpty()) {
        std::fprintf(stderr, "needs %s and the sqlite3 shell\n", qPrintable(quessa));
        return 2;
    }

    QList<double> instalaciones, enProceso, cargas;
    for (int i = 0; i < rondas; ++i) {
        // The program, on a fresh environment.
        double msQuessa = -1;
        QString dump;
        {
            TestEnvironment t;
            if (!t.ok())
                return 2;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("WINDIR"), t.env().windir);
            msQuessa = corre(quessa, {}, env);

            // The installed database as the shell dumps it, loaded into an
            // empty file on the same file system.
            QByteArray texto;
            if (msQuessa < 0
                || corre(shell, {t.env().databaseFile, QStringLiteral(".dump")}, env, {}, &texto)
                       < 0)
                return 1;
            dump = t.env().root + QStringLiteral("/install.sql");
            QFile f(dump);
            if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
                return 1;
            f.close();
            const QString vacia = t.env().root + QStringLiteral("/vacia.db");
            const double msCarga = corre(shell, {vacia}, env, dump);
            if (msCarga < 0)
                return 1;
            instalaciones << msQuessa;
            cargas << msCarga;
        }
        // The same install in process.
        {
            TestEnvironment t;
            QElapsedTimer timer;
            timer.start();
            if (!installer::Instala())
                return 1;
            enProceso << timer.nsecsElapsed() / 1e6;
        }
    }

    const double q = mediana(instalaciones), s = mediana(cargas), p = mediana(enProceso);
    std::printf("rounds: %d (medians)\n", rondas);
    std::printf("quessa, fresh install (process):  %8.2f ms\n", q);
    std::printf("install in process:               %8.2f ms\n", p);
    std::printf("sqlite3 shell loading the .dump:  %8.2f ms\n", s);
    std::printf("ratio quessa / shell:             %8.2f (target at most 2)\n", s > 0 ? q / s : 0.0);
    return Meta(s > 0 && q / s <= 2);
}
