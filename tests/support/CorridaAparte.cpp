/*
 * Reruns the running test in a new copy of the test program, filtered to that test alone, with the
 * case named in an environment variable that CasoAparte reads. CorreAparte waits for the copy and
 * reports how it ended and what it printed on both streams.
 */
#include "tests/support/CorridaAparte.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace prueba {

namespace {

// Where the run apart finds its case.
constexpr char kCaso[] = "PRUEBA_CASO_APARTE";

} // namespace

QString CasoAparte()
{
    return qEnvironmentVariable(kCaso);
}

Corrida CorreAparte(const QString &caso, int ms)
{
    const ::testing::TestInfo *prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // (GoogleTest's own settings, a report file among them, stay with this
    // run.)
    for (const QString &nombre : entorno.keys())
        if (nombre.startsWith(QLatin1String("GTEST_")))
            entorno.remove(nombre);
    entorno.insert(QString::fromLatin1(kCaso), caso);
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setProcessChannelMode(QProcess::MergedChannels);
    // The filter is Suite.Name, taken from the test now running, so only this test runs apart.
    programa.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=%1.%2")
                        .arg(QString::fromUtf8(prueba->test_suite_name()),
                             QString::fromUtf8(prueba->name()))});
    Corrida c;
    // On a timeout the copy is killed and reaped. sola stays false and codigo stays -1, and only
    // its output is kept.
    if (!programa.waitForFinished(ms)) {
        programa.kill();
        programa.waitForFinished();
        c.salida = QString::fromLocal8Bit(programa.readAll());
        return c;
    }
    // A crash gives CrashExit, so sola is false even though an exit code is still read.
    c.sola = programa.exitStatus() == QProcess::NormalExit;
    c.codigo = programa.exitCode();
    c.salida = QString::fromLocal8Bit(programa.readAll());
    return c;
}

} // namespace prueba
