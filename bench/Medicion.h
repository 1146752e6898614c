#pragma once
// The figures every benchmark reports: the median of its rounds and the
// milliseconds a timer has run.

#include <QElapsedTimer>
#include <QList>

#include <algorithm>

inline double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

inline double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}
