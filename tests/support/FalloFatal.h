#pragma once
// A test ends at its first fatal failure, however deep the helper that failed.
// An ASSERT_ or FAIL() leaves only the function it stands in: a helper's
// caller went on with what the helper had not made (the first element of an
// empty list, an object that was not there) and crashed the test program.
// Here the failure is thrown up to the test, which GoogleTest ends there.
//
// An exception never crosses the toolkit's code.  Where the failure comes
// while the toolkit is handing on an event (a timer's callback, a slot, an
// event filter), it is thrown only where a Resguarda stands in between: it
// catches it at the callback's edge, the callback ends there and the test is
// over, so that the test's own code ends at its next failure.  Elsewhere in
// such a callback a fatal failure leaves its function, as GoogleTest does by
// itself.

#include <gtest/gtest.h>
#include <QApplication>

#include <functional>
#include <source_location>
#include <string>

namespace prueba {

// The tests' application: it counts the events it is handing on, so that a
// failure knows whether the toolkit's code stands between it and the test.
class Aplicacion : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receptor, QEvent *evento) override;
};

// From now on a fatal failure ends its test as told above (called once by
// the tests' main, after GoogleTest is set up).
void TerminaEnElPrimerFallo();

// Runs `llamada`, a callback the toolkit runs (a timer's, a script for a
// modal window, a handler the toolkit calls): a fatal failure in it ends it
// there, and the test is over.  Whether it ran to its end.
bool Resguarda(const std::function<void()> &llamada);

// Fails the running test fatally, saying `que` and naming the caller's
// place: for a helper that returns a value, where ASSERT_ cannot stand.
// Where the failure cannot be thrown (see above) it returns, and the helper
// returns something its caller can use without harm.
void Falla(const std::string &que, std::source_location donde = std::source_location::current());

} // namespace prueba
