// The shared number and text rules, pinned by one table of cases.

#include "platform/vbformat.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cstring>
#include <random>

namespace {

// Selects which routine a row exercises; the switch in the test body dispatches on it, and the
// meaning of a row's arg column depends on it: a mask for the Format operations, a count of places
// for the rounding ones, and unused (empty) for the rest.
enum class Op {
    Format,      // Format(double(input), arg)
    FormatText,  // Format(QString(input), arg)
    FormatDate,  // Format(QDate from ISO input, arg)
    FormatValue, // FormatValue(QVariant(qlonglong(input)), arg)
    Val,         // Val(input)
    IsNumeric,   // IsNumeric(input) -> "true" / "false"
    ToNumber,    // ToNumber(input) -> number, or "invalid" (ok false, 0)
    RoundAway,   // RoundHalfAway(double(input), int(arg))
    RoundEven,   // RoundHalfEven(double(input), int(arg))
    NumberText,  // NumberText(double(input))
};

// One row of the table: C strings only, so the whole table is a constant array, converted to
// QString or double when its test runs.
struct Case
{
    // Becomes the test's name through the generator at the instantiation, so it must be unique in
    // the table and hold only letters, digits and underscores, as googletest requires of parameter
    // names.
    const char *name;
    Op op;
    // Read according to op: parsed as a double by num for Format and the rounding rows, as an ISO
    // date for FormatDate, as a 64-bit integer for FormatValue, and passed as text otherwise.
    const char *input;
    // Empty in every row whose op does not use it.
    const char *arg;
    // Compared as text for the formatting and NumberText rows, parsed by num for Val, ToNumber and
    // the rounding rows, and otherwise one of the words "true", "false" or "invalid" checked by
    // the switch.
    const char *expected;
};

// googletest finds this overload by argument-dependent lookup, so a failing row is reported by its
// name instead of a dump of the struct's bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

double num(const char *s)
{
    return QString::fromUtf8(s).toDouble();
}

// The literals are kept to values a double holds well enough for the listed result; exact digit
// tests beyond double precision go through FormatText or FormatValue rows instead.
const Case kCases[] = {
    // Whole amounts, halves away from zero.
    {"whole_grouped", Op::Format, "1234567.5", "###,###,###,##0", "1,234,568"},
    {"whole_half_up", Op::Format, "2.5", "###,###,###,##0", "3"},
    {"whole_half_negative_single_section", Op::Format, "-2.5", "###,###,###,##0", "-3"},
    {"whole_zero_shows_zero", Op::Format, "0", "###,###,###,##0", "0"},
    {"whole_below_half", Op::Format, "1234.49", "###,###,###,##0", "1,234"},
    {"whole_eleven_digits", Op::Format, "12345678901", "###,###,###,##0", "12,345,678,901"},
    {"whole_more_digits_than_places", Op::Format, "1234567", "###,###", "1,234,567"},
    {"all_hash_zero_is_empty", Op::Format, "0", "###,###,###,###", ""},
    {"all_hash_rounds_to_zero_is_empty", Op::Format, "0.4", "###,###,###,###", ""},
    {"all_hash_value", Op::Format, "1234", "###,###,###,###", "1,234"},
    {"all_hash_no_commas", Op::Format, "1234.56", "##########", "1235"},
    {"parentheses_literal", Op::Format, "1234.5", "(###,###,###,##0)", "(1,235)"},
    {"parentheses_with_negative_gets_minus", Op::Format, "-5", "(###,###,###,##0)", "-(5)"},
    {"parentheses_irregular_commas_group_by_three",
     Op::Format,
     "1234567",
     "(###,####,##0)",
     "(1,234,567)"},
    {"two_sections_negative", Op::Format, "-1234", "###,###,###,##0;(###,###,###,##0)", "(1,234)"},
    {"two_sections_positive", Op::Format, "1234", "###,###,###,##0;(###,###,###,##0)", "1,234"},
    // A negative that rounds to zero shows as zero, not "(0)" or "-0".
    {"two_sections_negative_rounding_to_zero",
     Op::Format,
     "-0.4",
     "###,###,###,##0;(###,###,###,##0)",
     "0"},
    {"single_section_negative_rounding_to_zero", Op::Format, "-0.4", "###########0", "0"},
    {"three_sections_zero", Op::Format, "0", "#,##0;(#,##0);\"cero\"", "cero"},
    {"whole_number_format_negative", Op::Format, "-1234.5", "###########0", "-1235"},
    {"fifteen_digit_amount", Op::Format, "123456789012345", "##############0", "123456789012345"},
    {"carry_through_all_digits", Op::Format, "99999999999.5", "##############0", "100000000000"},
    // Two decimals.
    {"two_decimals", Op::Format, "1234.5", "#########0.00", "1234.50"},
    {"two_decimals_binary_tie", Op::Format, "2.675", "#########0.00", "2.68"},
    {"two_decimals_binary_tie_small", Op::Format, "1.005", "#########0.00", "1.01"},
    {"two_decimals_negative", Op::Format, "-12", "#,###,###,##0.00", "-12.00"},
    {"hash_zero_decimals_always_two", Op::Format, "1234.5", "###,###,###,##0.#0", "1,234.50"},
    {"hash_zero_decimals_whole", Op::Format, "1234", "###,###,###,##0.#0", "1,234.00"},
    {"hash_zero_decimals_zero", Op::Format, "0", "###,###,###,##0.#0", "0.00"},
    {"hash_zero_decimals_small", Op::Format, "1234.05", "##,###,###,##0.#0", "1,234.05"},
    {"no_integer_place_before_point", Op::Format, "0.5", "###########.#0", ".50"},
    {"grouping_with_point_mask", Op::Format, "1234.5", "###,###,###0.00", "1,234.50"},
    {"edit_mask", Op::Format, "1234.5", "#0.#0", "1234.50"},
    {"four_decimals", Op::Format, "3.14159", "##0.#000", "3.1416"},
    {"three_decimals_mask", Op::Format, "7.5", "#########0.##0", "7.500"},
    {"trailing_hash_decimal_dropped", Op::Format, "1.5", "0.0#", "1.5"},
    {"trailing_comma_scales_thousands", Op::Format, "1234567", "#,##0,", "1,235"},
    {"percent", Op::Format, "0.155", "0%", "16%"},
    // Zero padding and literal separators.
    {"pad_two", Op::Format, "5", "00", "05"},
    {"pad_six", Op::Format, "1", "000000", "000001"},
    {"pad_eight", Op::Format, "43", "00000000", "00000043"},
    {"pad_four", Op::Format, "7", "0000", "0007"},
    {"month_year", Op::Format, "32005", "0#/####", "03/2005"},
    {"month_year_december", Op::Format, "122005", "0#/####", "12/2005"},
    {"day_month_year", Op::Format, "1012005", "0#/0#/####", "01/01/2005"},
    {"empty_mask_plain_number", Op::Format, "1234.5", "", "1234.5"},

    // Texts: numeric texts are formatted digit for digit, others left alone.
    {"text_grouped", Op::FormatText, "1,234.5", "###,###,###,##0", "1,235"},
    {"text_parentheses_negative", Op::FormatText, "(1,234)", "##############0.#0", "-1234.00"},
    {"text_blanks_and_sign", Op::FormatText, "  -2.5 ", "##########", "-3"},
    {"text_zero_all_hash", Op::FormatText, "0.00", "###,###,###,###", ""},
    {"text_code_two_digits", Op::FormatText, "1", "00", "01"},
    {"text_period", Op::FormatText, "032005", "0#/####", "03/2005"},
    {"text_beyond_double_precision",
     Op::FormatText,
     "123456789012345.5",
     "##############0",
     "123456789012346"},
    {"text_decimal_tie", Op::FormatText, "0.125", "#0.#0", "0.13"},
    {"text_not_numeric_unchanged", Op::FormatText, "abc", "###,###,###,##0", "abc"},
    {"text_leading_number_unchanged", Op::FormatText, "12abc", "##############0.#0", "12abc"},
    {"text_empty_unchanged", Op::FormatText, "", "###,###,###,##0", ""},
    {"text_lone_point_unchanged", Op::FormatText, ".", "#########0.00", "."},
    {"text_date", Op::FormatText, "5/3/2005", "dd/mm/yyyy", "05/03/2005"},
    {"text_iso_datetime", Op::FormatText, "2005-03-05T10:20:00.000", "dd/mm/yyyy", "05/03/2005"},
    {"text_empty_date_mask_unchanged", Op::FormatText, "__/__/____", "dd/mm/yyyy", "__/__/____"},
    {"text_impossible_date_unchanged", Op::FormatText, "31/02/2005", "dd/mm/yyyy", "31/02/2005"},
    {"date_mask", Op::FormatDate, "2005-03-05", "dd/mm/yyyy", "05/03/2005"},
    {"date_short_mask", Op::FormatDate, "2005-03-05", "d/m/yy", "5/3/05"},
    {"value_integer_exact",
     Op::FormatValue,
     "1234567890123456",
     "###,###,###,###,##0",
     "1,234,567,890,123,456"},

    // Val: the leading number, blanks skipped.
    {"val_blanks_skipped_everywhere", Op::Val, " 1615 198th Street", "", "1615198"},
    {"val_comma_ends_number", Op::Val, "1,234", "", "1"},
    {"val_parentheses_are_not_a_number", Op::Val, "(5)", "", "0"},
    {"val_negative_with_tail", Op::Val, "-12.5abc", "", "-12.5"},
    {"val_no_number", Op::Val, "abc", "", "0"},
    {"val_empty", Op::Val, "", "", "0"},
    {"val_leading_point", Op::Val, ".5", "", "0.5"},
    {"val_second_point_ends", Op::Val, "1.2.3", "", "1.2"},
    {"val_exponent", Op::Val, "12e3", "", "12000"},
    {"val_exponent_without_digits", Op::Val, "12e", "", "12"},
    {"val_sign_then_blank", Op::Val, "- 3", "", "-3"},
    {"val_formatted_amount", Op::Val, "-1234.00", "", "-1234"},

    // The numeric test.
    {"numeric_grouped_decimal", Op::IsNumeric, "1,234.50", "", "true"},
    {"numeric_parentheses", Op::IsNumeric, "(1,234)", "", "true"},
    {"numeric_minus", Op::IsNumeric, "-5", "", "true"},
    {"numeric_plus", Op::IsNumeric, "+5", "", "true"},
    {"numeric_blanks_around", Op::IsNumeric, " 12 ", "", "true"},
    {"numeric_trailing_point", Op::IsNumeric, "5.", "", "true"},
    {"numeric_leading_point", Op::IsNumeric, ".5", "", "true"},
    {"numeric_empty", Op::IsNumeric, "", "", "false"},
    {"numeric_blank", Op::IsNumeric, "   ", "", "false"},
    {"numeric_lone_point", Op::IsNumeric, ".", "", "false"},
    {"numeric_double_comma", Op::IsNumeric, "1,,2", "", "false"},
    {"numeric_leading_comma", Op::IsNumeric, ",5", "", "false"},
    {"numeric_comma_in_decimals", Op::IsNumeric, "1.2,3", "", "false"},
    {"numeric_letters", Op::IsNumeric, "12abc", "", "false"},
    {"numeric_two_points", Op::IsNumeric, "1.2.3", "", "false"},
    {"numeric_empty_parentheses", Op::IsNumeric, "()", "", "false"},
    {"numeric_sign_in_parentheses", Op::IsNumeric, "(-5)", "", "false"},
    {"numeric_open_parenthesis", Op::IsNumeric, "(5", "", "false"},
    {"numeric_blank_after_sign", Op::IsNumeric, "- 5", "", "false"},
    {"tonumber_parentheses", Op::ToNumber, "(1,234.5)", "", "-1234.5"},
    {"tonumber_plain", Op::ToNumber, " 0.041 ", "", "0.041"},
    {"tonumber_not_numeric", Op::ToNumber, "12abc", "", "invalid"},

    // Rounding, decided on the decimal value.
    {"away_half", Op::RoundAway, "2.5", "0", "3"},
    {"away_negative_half", Op::RoundAway, "-2.5", "0", "-3"},
    {"away_below_half", Op::RoundAway, "2.4999", "0", "2"},
    {"away_two_decimals_binary_tie", Op::RoundAway, "2.675", "2", "2.68"},
    {"away_binary_tie_below", Op::RoundAway, "0.285", "2", "0.29"},
    {"away_large", Op::RoundAway, "123456789012.5", "0", "123456789013"},
    {"away_tens", Op::RoundAway, "125", "-1", "130"},
    {"even_half_down", Op::RoundEven, "2.5", "0", "2"},
    {"even_half_up", Op::RoundEven, "3.5", "0", "4"},
    {"even_negative_half", Op::RoundEven, "-2.5", "0", "-2"},
    {"even_zero_half", Op::RoundEven, "0.5", "0", "0"},
    {"even_above_half", Op::RoundEven, "2.5000001", "0", "3"},
    {"even_two_decimals_odd", Op::RoundEven, "2.675", "2", "2.68"},
    {"even_two_decimals_even", Op::RoundEven, "2.665", "2", "2.66"},
    {"even_large", Op::RoundEven, "123456789012.5", "0", "123456789012"},

    // Numbers written back as text.
    {"text_small_decimal", Op::NumberText, "0.041", "", "0.041"},
    {"text_whole", Op::NumberText, "3300", "", "3300"},
    {"text_negative", Op::NumberText, "-1234", "", "-1234"},
    {"text_zero", Op::NumberText, "0", "", "0"},
    {"text_negative_zero", Op::NumberText, "-0", "", "0"},
    {"text_binary_noise", Op::NumberText, "0.30000000000000004", "", "0.3"},
    {"text_large_no_exponent", Op::NumberText, "1e20", "", "100000000000000000000"},
    {"text_tiny_no_exponent", Op::NumberText, "0.00001", "", "0.00001"},
    {"text_decimals", Op::NumberText, "1234567.891", "", "1234567.891"},
};

// Empty fixture; it only binds the parameter type Case to the suite so TEST_P can reach each row
// through GetParam.
class VbFormat : public ::testing::TestWithParam<Case>
{};

// One body runs once per row of kCases.
TEST_P(VbFormat, Case)
{
    const Case &c = GetParam();
    const QString in = QString::fromUtf8(c.input);
    const QString arg = QString::fromUtf8(c.arg);
    const QString expected = QString::fromUtf8(c.expected);
    switch (c.op) {
    case Op::Format:
        EXPECT_EQ(vb::Format(num(c.input), arg), expected);
        break;
    case Op::FormatText:
        EXPECT_EQ(vb::Format(in, arg), expected);
        break;
    case Op::FormatDate:
        EXPECT_EQ(vb::Format(QDate::fromString(in, Qt::ISODate), arg), expected);
        break;
    case Op::FormatValue:
        // The input is parsed as an integer, so the value reaches FormatValue as a qlonglong
        // inside the QVariant rather than as a double.
        EXPECT_EQ(vb::FormatValue(QVariant(in.toLongLong()), arg), expected);
        break;
    case Op::Val:
        // Exact double equality: the expected text is parsed the same way, e.g. " 1615 198th
        // Street" must give exactly 1615198 once the blanks are skipped.
        EXPECT_EQ(vb::Val(in), num(c.expected));
        break;
    case Op::IsNumeric:
        // Any expected word other than "true" means the text must be rejected.
        EXPECT_EQ(vb::IsNumeric(in), expected == QLatin1String("true"));
        break;
    case Op::ToNumber: {
        // Starts true so that the "invalid" rows prove ToNumber clears the flag itself instead of
        // leaving the caller's value.
        bool ok = true;
        const double v = vb::ToNumber(in, &ok);
        if (expected == QLatin1String("invalid")) {
            EXPECT_FALSE(ok);
            // A rejected text must also give 0, not a partial number such as the 12 of "12abc".
            EXPECT_EQ(v, 0.0);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(v, num(c.expected));
        }
        break;
    }
    case Op::RoundAway:
        // A negative count rounds left of the point: 125 with -1 keeps tens, and the half goes
        // away from zero to 130.
        EXPECT_EQ(vb::RoundHalfAway(num(c.input), arg.toInt()), num(c.expected));
        break;
    case Op::RoundEven:
        // Ties go to the even neighbour: 2.5 with 0 places gives 2, 3.5 gives 4.
        EXPECT_EQ(vb::RoundHalfEven(num(c.input), arg.toInt()), num(c.expected));
        break;
    case Op::NumberText:
        EXPECT_EQ(vb::NumberText(num(c.input)), expected);
        break;
    }
}

// Each row appears as Rules/VbFormat.Case/<row name>, so a failure or a filter names the row
// directly.
INSTANTIATE_TEST_SUITE_P(Rules,
                         VbFormat,
                         ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // The name is copied into the std::string googletest keeps.
                             return std::string(info.param.name);
                         });

// A plain numeric text under a mask of digit places is laid out straight from
// its digits; a signed or parenthesised one goes through the general rules.
// Both must give the same text, and FormatInto the same as Format, over many
// numbers: carries, ties, zeros, long integers, few and many decimals.
TEST(VbFormatTexto, PlainNumbersMatchTheGeneralRules)
{
    // Grouped, ungrouped, zero-padded, "#0" decimal, four-place, optional-decimal and
    // trailing-point masks, so both paths meet every kind of place.
    const QStringList mascaras{QStringLiteral("#,###,###,##0.00"),
                               QStringLiteral("######,###,##0.#0"),
                               QStringLiteral("###,###,###,##0"),
                               QStringLiteral("###,###,###,###"),
                               QStringLiteral("##########"),
                               QStringLiteral("000000"),
                               QStringLiteral("#0.#0"),
                               QStringLiteral("##0.#000"),
                               QStringLiteral("0.0#"),
                               QStringLiteral("###,###0.00"),
                               QStringLiteral("#,##0.")};
    // A fixed seed gives the same numbers on every run, so a failing number comes back when the
    // test is run again.
    std::mt19937 azar(20261215);
    // Builds n characters drawn from juego; a digit listed twice in it is drawn twice as often.
    const auto cifras = [&](int n, const char *juego) {
        QString s;
        // Length of the character set, so the draw stays inside it.
        const int m = int(std::strlen(juego));
        for (int i = 0; i < n; ++i)
            s += QLatin1Char(juego[azar() % m]);
        return s;
    };
    // Longer than any result and shared by every call, so FormatInto must replace the whole
    // previous contents; a leftover tail would make the comparison with plano fail.
    QString reusado = QStringLiteral("previous text, longer than most amounts");
    // 4000 rounds against each of the 11 masks.
    for (int vuelta = 0; vuelta < 4000; ++vuelta) {
        // Mostly 9s and 0s and 4/5 so that roundings carry and tie.
        const char *juego = vuelta % 2 ? "0123456789" : "09945";
        // 0 to 15 integer digits; none gives numbers such as ".5" with no integer part.
        QString numero = cifras(int(azar() % 16), juego);
        // Two rounds in three add a point and 0 to 5 decimals, so "12." with a bare point also
        // occurs.
        if (azar() % 3)
            numero += QLatin1Char('.') + cifras(int(azar() % 6), juego);
        // These two are not numbers (the table shows "" and "." left unchanged), so the sign
        // comparisons below would not be about numbers.
        if (numero.isEmpty() || numero == QLatin1String("."))
            continue;
        for (const QString &mascara : mascaras) {
            // The plain digits take the direct layout the comment above the test describes.
            const QString plano = vb::Format(numero, mascara);
            SCOPED_TRACE(qPrintable(numero + QLatin1Char(' ') + mascara));
            // A leading "+" sends the same value through the general rules, which must give the
            // same text.
            EXPECT_EQ(plano, vb::Format(QLatin1Char('+') + numero, mascara));
            // A minus and parentheses both mark a negative in the text rules, as
            // tonumber_parentheses shows with -1234.5, so the two must lay out alike.
            EXPECT_EQ(vb::Format(QLatin1Char('-') + numero, mascara),
                      vb::Format(QLatin1Char('(') + numero + QLatin1Char(')'), mascara));
            // Writes the result into reusado instead of returning a new string.
            vb::FormatInto(numero, mascara, reusado);
            EXPECT_EQ(reusado, plano);
        }
    }
}

// Each mask is named once (mascaras.h), and the spellings that show the same
// text share its name: the commas of a mask may stand anywhere, the optional
// places ("#") before its first "0" may be as many as they like, and ".#0"
// shows two decimals as ".00" does.  The printed forms, listings and the
// summary rely on it: what the spellings they once used showed, their named
// masks show, for numbers and numeric texts alike.
TEST(VbFormatMascaras, EverySpellingShowsWhatItsNamedMaskShows)
{
    // Pairs each named mask with the spellings that must show the same text.
    const struct
    {
        // Refers to the vb constant itself, so the test follows any change to a named mask.
        const QString &nombrada;
        // Each spelling is checked against the named mask alone, not against its siblings.
        QStringList grafias;
    } mascaras[] = {
        {vb::kMascaraEntera,
         {"#,###,###,##0", "#,###,###,###,##0", "######,###,##0", "###,###,##0"}},
        {vb::kMascaraParentesis, {"(#,###,###,##0)", "(###,####,##0)"}},
        {vb::kMascaraPlana, {"##############0", "#########0"}},
        {vb::kMascaraPlanaSinCero, {"##########"}},
        {vb::kMascaraEnteraSinCero, {"###,###"}},
        {vb::kMascaraEnteraConSigno, {"##,###,###,##0;(##,###,###,##0)"}},
        {vb::kMascaraDecimal,
         {"#,###,###,##0.00",
          "###,###,###0.00",
          "###,###,##0.#0",
          "##,###,###,##0.#0",
          "#,###,###,##0.#0",
          "######,###,##0.#0"}},
        {vb::kMascaraDecimalParentesis, {"(##,###,##0.#0)"}},
        {vb::kMascaraDecimalPlana,
         {"#0.#0", "#########0.00", "##########0.#0", "##############0.#0", "#########0.#0"}},
        {vb::kMascaraDecimalPlanaSinCeroInicial, {"############.#0"}},
        {vb::kMascaraCodigo, {"0#"}},
    };
    // A seed distinct from the previous test gives a different, still fixed, series of numbers.
    std::mt19937 azar(20261216);
    // Draws from "0994512345": 4, 5 and 9 come twice as often and 6 to 8 never, favouring carries
    // and ties.
    const auto cifras = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QLatin1Char("0994512345"[azar() % 10]);
        return s;
    };
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        // 1 to 16 integer digits, never empty, so no round is skipped here.
        QString numero = cifras(int(azar() % 16) + 1);
        if (azar() % 2)
            numero += QLatin1Char('.') + cifras(int(azar() % 5));
        if (azar() % 3 == 0)
            numero.prepend(QLatin1Char('-'));
        // The same number as a double; for long inputs it may have fewer exact digits than the
        // text, so each check compares spelling against named mask with the same kind of input
        // only.
        const double valor = numero.toDouble();
        for (const auto &m : mascaras) {
            for (const QString &grafia : m.grafias) {
                SCOPED_TRACE(qPrintable(numero + QLatin1Char(' ') + grafia));
                // The text path: spelling and named mask must agree on the numeric text.
                EXPECT_EQ(vb::Format(numero, grafia), vb::Format(numero, m.nombrada));
                // The number path: spelling and named mask must agree on the double.
                EXPECT_EQ(vb::Format(valor, grafia), vb::Format(valor, m.nombrada));
            }
        }
    }
}

} // namespace
