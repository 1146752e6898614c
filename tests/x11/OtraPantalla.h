#pragma once
// A test that looks at a window on a screen of another size than the test
// program's X server gives (Xvfb cannot change its size once started): the
// test runs again in a child process of the test program, under an X server of
// its own with a screen of that size, and the child's result is the test's.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QString>

#include <ostream>
#include <string>

namespace prueba {

// The screen a child process was started for, in its environment.
inline constexpr char kPantallaPedida[] = "MIRDAL_PRUEBA_PANTALLA";

inline QString NombrePantalla(const QSize &tamano)
{
    return QStringLiteral("%1x%2").arg(tamano.width()).arg(tamano.height());
}

// A screen size as the parameter of a suite, which names its cases and
// prints itself "800x600".
struct TamanoPantalla
{
    int ancho = 0;
    int alto = 0;

    QSize tamano() const { return {ancho, alto}; }
    friend void PrintTo(const TamanoPantalla &t, std::ostream *os)
    {
        *os << NombrePantalla(t.tamano()).toStdString();
    }
};

struct NombreDePantalla
{
    std::string operator()(const ::testing::TestParamInfo<TamanoPantalla> &info) const
    {
        return NombrePantalla(info.param.tamano()).toStdString();
    }
};

// True where the current test goes on: on a screen of that size (the test
// program's own, or the child's).  Elsewhere it runs the current test in a
// child on a screen of that size and returns false once the child is done;
// the test fails when the child fails or does not finish.
inline bool EnPantalla(const QSize &tamano)
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    if (pantalla && pantalla->size() == tamano)
        return true;
    const QString nombre = NombrePantalla(tamano);
    if (qEnvironmentVariableIsSet(kPantallaPedida)) {
        ADD_FAILURE() << "the child's screen is not " << nombre.toStdString();
        return false;
    }
    const ::testing::TestInfo *prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filtro = QString::fromStdString(std::string(prueba->test_suite_name()) + '.'
                                                  + prueba->name());
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(kPantallaPedida), nombre);
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(QStringLiteral("xvfb-run"),
               {QStringLiteral("-a"),
                QStringLiteral("-s"),
                QStringLiteral("-screen 0 %1x24").arg(nombre),
                QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=") + filtro});
    const bool termina = hijo.waitForFinished(90000);
    if (!termina) {
        hijo.terminate(); // xvfb-run stops its server as it ends
        if (!hijo.waitForFinished(5000)) {
            hijo.kill();
            hijo.waitForFinished(5000);
        }
    }
    const std::string salida = QString::fromLocal8Bit(hijo.readAll()).toStdString();
    EXPECT_TRUE(termina) << salida;
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit) << salida;
    EXPECT_EQ(hijo.exitCode(), 0) << salida;
    // A filter that matched no test runs none and passes.
    EXPECT_NE(salida.find("[  PASSED  ] 1 test."), std::string::npos) << salida;
    return false;
}

} // namespace prueba
