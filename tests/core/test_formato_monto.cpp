// The one amount format, without a box: for every format a window gives its
// amount boxes, which texts are amounts of the box, what such a text shows
// while the box has the focus and once it is left.  A text that is no amount
// of the box shows as it stands both ways (the window's check refuses it).
// The two ways of reading a text part at the texts ".", ",5", "5," and "1,,2":
// commas dropped wherever they stand ("." alone is zero) against a numeric
// text (commas only between digits, "." alone no number); both take a text in
// parentheses as negative, and both call an amount whole by its digits (a
// half past 17 digits, lost in a double, once passed for whole).  A text in
// parentheses fed back into a box that shows its amounts so shows the same
// (it once showed "-(1,234)").
#include "annexes/investments/Desgloses.h"
#include "annexes/payments/LineasAgente.h"
#include "annexes/payments/PagosDirectos.h"
#include "core/FormatoMonto.h"
#include "declaration/Entrada0782.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using entrada::Grupo;

struct Caso
{
    const char *formato;
    const char *texto;
    bool admite;
    const char *enfocado;
    const char *mostrado;
};

const std::map<std::string, montos::FormatoMonto> &Formatos()
{
    static const std::map<std::string, montos::FormatoMonto> formatos{
        {"annex amount", montos::ConDecimales()},
        {"single amount", montos::ConDecimales(true)},
        {"whole amount", montos::Entero(12)},
        {"dividend", pagos::FormatoDividendo()},
        {"breakdown line", desgloses::FormatoLinea()},
        {"breakdown line of the norms", desgloses::FormatoLinea(true)},
        {"sale value", desgloses::FormatoGanancia(0)},
        {"cost", desgloses::FormatoGanancia(1)},
        {"receipt", lineasagente::FormatoImporte(false)},
        {"credit note", lineasagente::FormatoImporte(true)},
        {"form: plain", entrada::FormatoDe(Grupo::Plano)},
        {"form: parentheses", entrada::FormatoDe(Grupo::Parentesis)},
        {"form: indicator", entrada::FormatoDe(Grupo::Indicador)},
        {"form: to pay", entrada::FormatoDe(Grupo::Pagar)},
        {"form: RUC", entrada::FormatoDe(Grupo::Ruc)},
        {"form: document", entrada::FormatoDe(Grupo::Documento)},
        {"form: name", entrada::FormatoDe(Grupo::Nombre)},
        {"form: other", entrada::FormatoDe(Grupo::Otra)},
        {"form: disabled", entrada::FormatoDeshabilitada()},
    };
    return formatos;
}

// clang-format off
const Caso kCasos[] = {
    // format                         text               admits  focused             shown
    {"annex amount",                  "",                true,   "",                 ""},
    {"annex amount",                  "1234.5",          true,   "1234.50",          "1,234.50"},
    {"annex amount",                  "1,234.56",        true,   "1234.56",          "1,234.56"},
    {"annex amount",                  "-1500.5",         true,   "1500.50",          "-1,500.50"},
    {"annex amount",                  "0",               true,   "0.00",             "0.00"},
    {"annex amount",                  "12.345",          false,  "12.345",           "12.345"},
    {"annex amount",                  "12345678901",     false,  "12345678901",      "12345678901"},
    {"annex amount",                  "12abc",           false,  "12abc",            "12abc"},
    {"annex amount",                  ".",               true,   "0.00",             "0.00"},
    {"annex amount",                  ",5",              true,   "5.00",             "5.00"},
    {"annex amount",                  "5,",              true,   "5.00",             "5.00"},
    {"annex amount",                  "1,,2",            true,   "12.00",            "12.00"},
    {"single amount",                 "",                true,   "0.00",             ""},
    {"single amount",                 "7",               true,   "7.00",             "7.00"},
    {"whole amount",                  "123456789012",    true,   "123456789012",     "123,456,789,012"},
    {"whole amount",                  "1234567890123",   false,  "1234567890123",    "1234567890123"},
    {"whole amount",                  "12.00",           true,   "12",               "12"},
    {"whole amount",                  "1.234",           false,  "1.234",            "1.234"},
    {"whole amount",                  "-5",              true,   "-5",               "-5"},
    {"whole amount",                  ".",               true,   "0",                "0"},
    {"whole amount",                  ",5",              true,   "5",                "5"},
    {"whole amount",                  "5,",              true,   "5",                "5"},
    {"whole amount",                  "1,,2",            true,   "12",               "12"},
    {"dividend",                      "",                true,   "",                 ""},
    {"dividend",                      "0",               true,   "0.00",             "0"},
    {"dividend",                      "1,234",           true,   "1234",             "1,234"},
    {"dividend",                      "1234.00",         true,   "1234",             "1,234"},
    {"dividend",                      "12.5",            false,  "12.5",             "12.5"},
    {"dividend",                      "1234567890123",   false,  "1234567890123",    "1234567890123"},
    {"breakdown line",                "1,234",           true,   "1234",             "1,234"},
    {"breakdown line",                "12345678901",     false,  "12345678901",      "12345678901"},
    {"breakdown line of the norms",   "1234567890123",   true,   "1234567890123",    "1,234,567,890,123"},
    {"sale value",                    "-1234",           true,   "1234",             "-1,234"},
    {"cost",                          "1234",            true,   "1234",             "(1,234)"},
    {"cost",                          "12.5",            false,  "12.5",             "12.5"},
    {"cost",                          "(1,234)",         true,   "1234",             "(1,234)"},
    {"annex amount",                  "(1,234.50)",      true,   "1234.50",          "-1,234.50"},
    {"whole amount",                  "(12.00)",         true,   "-12",              "-12"},
    {"receipt",                       "1,234,567.5",     true,   "1234567.5",        "1,234,567.50"},
    {"receipt",                       "123456789012.34", true,   "123456789012.34",  "123,456,789,012.34"},
    {"receipt",                       "0.5",             true,   "0.5",              "0.50"},
    {"receipt",                       "1234567.891",     false,  "1234567.891",      "1234567.891"},
    {"receipt",                       ".",               true,   ".",                "0.00"},
    {"receipt",                       ",5",              true,   "5",                "5.00"},
    {"receipt",                       "1,,2",            true,   "12",               "12.00"},
    {"credit note",                   "12345678901.5",   true,   "12345678901.5",    "12,345,678,901.50"},
    {"credit note",                   "123456789012.34", false,  "123456789012.34",  "123456789012.34"},
    {"form: plain",                   "",                true,   "",                 ""},
    {"form: plain",                   "1,234",           true,   "1234",             "1,234"},
    {"form: plain",                   "-1234",           true,   "-1234",            "1,234"},
    {"form: plain",                   "12345678901234",  true,   "12345678901234",   "12,345,678,901,234"},
    {"form: plain",                   "12.00",           true,   "12",               "12"},
    {"form: plain",                   "12.5",            false,  "12.5",             "12.5"},
    {"form: plain",                   "12abc",           false,  "12abc",            "12abc"},
    {"form: plain",                   ".",               false,  ".",                "."},
    {"form: plain",                   ",5",              false,  ",5",               ",5"},
    {"form: plain",                   "5,",              false,  "5,",               "5,"},
    {"form: plain",                   "1,,2",            false,  "1,,2",             "1,,2"},
    {"form: parentheses",             "1234",            true,   "1234",             "(1,234)"},
    {"form: parentheses",             "(1,234)",         true,   "1234",             "(1,234)"},
    {"form: plain",                   "(12.00)",         true,   "-12",              "12"},
    {"form: plain",                   "(1,234)",         true,   "-1234",            "1,234"},
    {"form: plain",                   "123456789012345678.5", false,  "123456789012345678.5", "123456789012345678.5"},
    {"form: parentheses",             "1.5",             false,  "1.5",              "1.5"},
    {"form: parentheses",             ".",               false,  ".",                "."},
    {"form: indicator",               "1",               true,   "1",                "1"},
    {"form: indicator",               "X",               false,  "X",                "X"},
    {"form: to pay",                  "-1234",           true,   "-1234",            "-1,234"},
    {"form: RUC",                     "20100070970",     true,   "20100070970",      "20100070970"},
    {"form: document",                "00123",           true,   "00123",            "00123"},
    {"form: name",                    "PEREZ, ANA",      false,  "PEREZ, ANA",       "PEREZ, ANA"},
    {"form: other",                   "1,234",           true,   "1234",             "1,234"},
    {"form: other",                   "1,,2",            false,  "1,,2",             "1,,2"},
    {"form: disabled",                "0",               true,   "",                 "0"},
    {"form: disabled",                "-1234",           true,   "-1234",            "(1,234)"},
    {"form: disabled",                "(1,234)",         true,   "-1234",            "(1,234)"},
    {"form: disabled",                "1,234",           true,   "1234",             "1,234"},
};
// clang-format on

TEST(FormatoMontoTest, EveryFormatAdmitsShowsFocusedAndShowsOnceLeft)
{
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(std::string(c.formato) + " \"" + c.texto + "\"");
        const auto f = Formatos().find(c.formato);
        ASSERT_NE(f, Formatos().end());
        const QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(f->second.Admite(texto), c.admite);
        EXPECT_EQ(f->second.Enfocado(texto), QString::fromLatin1(c.enfocado));
        EXPECT_EQ(f->second.Mostrado(texto), QString::fromLatin1(c.mostrado));
    }
}

} // namespace

// A place in an amount as one form shows it stands among the same digits in
// the other: after as many digits (the point counts as one), or before the
// first digit where none stand before it; the same text keeps its places.
TEST(FormatoMontoTest, APlaceStandsAmongTheSameDigitsInTheOtherForm)
{
    const struct
    {
        const char *texto;
        int lugar;
        const char *otra;
        int queda;
    } casos[] = {
        {"1,234", 0, "1234", 0},
        {"1,234", 1, "1234", 1},
        {"1,234", 2, "1234", 1}, // after the separator
        {"1,234", 5, "1234", 4},
        {"(1,234)", 0, "1234", 0},
        {"(1,234)", 1, "1234", 0},
        {"(1,234)", 7, "1234", 4},
        {"1234", 2, "(1,234)", 4},
        {"-1,234", 1, "-1234", 1}, // before the first digit, after the sign
        {"1,234.50", 6, "1234.50", 5},
        {"1,234.50", 8, "1234.50", 7},
        {"", 0, "0.00", 0},
        {"12", 2, "12.00", 2},
        {"1,234", 9, "1234", 4},  // past the end
        {"1,234", -3, "1234", 0}, // before the start
        {"ABC", 2, "ABC", 2},     // the same text
        {"1,234", 3, "", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(montos::LugarEnOtraForma(c.texto, c.lugar, c.otra), c.queda)
            << c.texto << " at " << c.lugar << " in " << c.otra;
}
