#pragma once
// The figures every benchmark reports: the median of its rounds and the
// milliseconds a timer has run; and how a benchmark starts: its windows, and
// its rounds.

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

inline double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

inline double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The median milliseconds of `vueltas` rounds of `mide`, each after
// `prepara`, which is not timed.
template<class Prepara, class Mide>
double MedianaDeVueltas(int vueltas, Prepara prepara, Mide mide)
{
    QList<double> tiempos;
    QElapsedTimer reloj;
    for (int v = 0; v < vueltas; ++v) {
        prepara();
        reloj.start();
        mide();
        tiempos << ms(reloj);
    }
    return mediana(tiempos);
}

// The benchmark's exit status: 0 where it met its targets; a miss is said.
inline int Meta(bool cumplida)
{
    if (!cumplida)
        std::printf("target missed\n");
    return cumplida ? 0 : 1;
}

// Without a display (and no platform named), the windows go offscreen.
inline void SinPantalla()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The rounds the command line's first argument asks for (one at least), or
// `porDefecto`.
inline int Vueltas(int argc, char **argv, int porDefecto)
{
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : porDefecto;
}

// A box's text of `largo` units: names, amounts, signs and blanks, as the
// boxes hold them.
inline QString TextoDeCaja(int largo)
{
    const QString trozo = QStringLiteral("JUAN PEREZ LOPEZ 1,500 (2) AV. LOS ANDES 123-B; ");
    QString t;
    while (t.size() < largo)
        t += trozo;
    t.truncate(largo);
    return t;
}
