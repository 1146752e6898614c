#pragma once
// A QString in a failure report or a case name as its text, in quotes,
// rather than as the bytes of the object.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
