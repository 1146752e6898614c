#include "tests/support/FalloFatal.h"

#include <QScopeGuard>
#include <QThread>

#include <exception>
#include <utility>

namespace prueba {

namespace {

// How many events the application is handing on, below the innermost
// Resguarda: none where the test's own code (or a callback a Resguarda
// runs) stands.
int g_entregas = 0;
// A callback's fatal failure was caught at its edge: the test's own code
// ends at its next failure.
bool g_terminado = false;

// Whether a failure may be thrown from here: on the main thread (the test's
// own), with no event being handed on below the innermost Resguarda, and
// not while another exception unwinds.
bool SePuedeLanzar()
{
    return qApp && QThread::currentThread() == qApp->thread() && g_entregas == 0
           && std::uncaught_exceptions() == 0;
}

class AlPrimerFallo : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { g_terminado = false; }
    void OnTestEnd(const ::testing::TestInfo &) override { g_terminado = false; }

    void OnTestPartResult(const ::testing::TestPartResult &r) override
    {
        if (!r.failed() || !SePuedeLanzar())
            return;
        if (r.fatally_failed() || std::exchange(g_terminado, false))
            throw ::testing::AssertionException(r);
    }
};

} // namespace

bool Aplicacion::notify(QObject *receptor, QEvent *evento)
{
    ++g_entregas;
    const auto fin = qScopeGuard([] { --g_entregas; });
    return QApplication::notify(receptor, evento);
}

void TerminaEnElPrimerFallo()
{
    // Last among the listeners: the others (the one that prints the
    // results) have seen the failure before it is thrown.
    ::testing::UnitTest::GetInstance()->listeners().Append(new AlPrimerFallo);
}

bool Resguarda(const std::function<void()> &llamada)
{
    const int antes = std::exchange(g_entregas, 0);
    const auto fin = qScopeGuard([antes] { g_entregas = antes; });
    try {
        llamada();
        return true;
    } catch (const ::testing::AssertionException &) {
        g_terminado = true;
        return false;
    }
}

void Falla(const std::string &que, std::source_location donde)
{
    GTEST_FAIL_AT(donde.file_name(), int(donde.line())) << que;
}

} // namespace prueba
