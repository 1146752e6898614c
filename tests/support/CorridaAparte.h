#pragma once
// A test of how a failing check fails, whose failure must not fail the test
// program that judges it: the test runs itself again in a test program of
// its own (its program, filtered to it), with the case to fail on named in
// the environment, and judges how that run ended and what it printed.  In
// the run apart CasoAparte() names the case, and the test fails on it.

#include <QString>

namespace prueba {

// The case this run fails on, where it is the run apart; empty otherwise.
QString CasoAparte();

// How a run apart ended.
struct Corrida
{
    bool sola = false; // it ended by itself, with an exit code (no signal, within its time)
    int codigo = -1;   // its exit code
    QString salida;    // what it printed, on either stream
};

// Runs the running test again in a program of its own, on `caso`, for `ms`
// at most.
Corrida CorreAparte(const QString &caso, int ms = 60000);

} // namespace prueba
