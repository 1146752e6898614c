#pragma once
// Qt's texts in a failure report or a case name as their text, in quotes,
// rather than as the bytes of the object, and a C string compared with one
// as its text rather than as its address.  The build includes this header
// first in every file of the tests and benchmarks: gtest's printer of a type
// is a template, and the files that saw no PrintTo would make one of their
// own, which the linker might keep for the whole program.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <gtest/gtest-printers.h>

#include <ostream>
#include <string>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(QStringView s, std::ostream *os)
{
    PrintTo(s.toString(), os);
}

inline void PrintTo(QLatin1String s, std::ostream *os)
{
    PrintTo(QString(s), os);
}

// The character and its code: 'ñ' (U+00F1).
inline void PrintTo(QChar c, std::ostream *os)
{
    *os << '\'' << QString(c).toStdString() << "' (U+"
        << QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper().toStdString() << ')';
}

// Bytes as gtest shows a std::string: escaped, and as text besides when they
// are UTF-8.
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << ::testing::PrintToString(b.toStdString());
}

// gtest shows a C string compared with anything but a std::string as an
// address: compared with a Qt text it is text too, read as Qt reads it, and
// compared with bytes it is bytes.  gtest's way for a pair of types is fixed
// where a comparison of them first appears, and this header comes first.
namespace testing::internal {

inline std::string ComoTextoQt(const char *s)
{
    return s ? PrintToString(QString::fromUtf8(s)) : "NULL";
}
inline std::string ComoTextoQt(const char16_t *s)
{
    return s ? PrintToString(QString::fromUtf16(s)) : "NULL";
}
inline std::string ComoBytes(const char *s)
{
    return s ? PrintToString(std::string(s)) : "NULL";
}

#define IMPRIME_CADENA_C(Caracter, Otro, Como) \
    template<> \
    class FormatForComparison<Caracter *, Otro> \
    { \
    public: \
        static std::string Format(Caracter *valor) { return Como(valor); } \
    };
#define IMPRIME_CADENAS_C_COMO_TEXTO(Otro) \
    IMPRIME_CADENA_C(char, Otro, ComoTextoQt) \
    IMPRIME_CADENA_C(const char, Otro, ComoTextoQt) \
    IMPRIME_CADENA_C(char16_t, Otro, ComoTextoQt) \
    IMPRIME_CADENA_C(const char16_t, Otro, ComoTextoQt)

IMPRIME_CADENAS_C_COMO_TEXTO(QString)
IMPRIME_CADENAS_C_COMO_TEXTO(QStringView)
IMPRIME_CADENAS_C_COMO_TEXTO(QLatin1String)
IMPRIME_CADENA_C(char, QByteArray, ComoBytes)
IMPRIME_CADENA_C(const char, QByteArray, ComoBytes)

#undef IMPRIME_CADENAS_C_COMO_TEXTO
#undef IMPRIME_CADENA_C

} // namespace testing::internal
