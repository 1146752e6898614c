#pragma once
// A QString in a failure report or a case name as its text, in quotes,
// rather than as the bytes of the object.  The build includes this header
// first in every file of the tests and benchmarks: gtest's printer of a type
// is a template, and the files that saw no PrintTo would make one of their
// own, which the linker might keep for the whole program.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
