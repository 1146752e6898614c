#pragma once
// The number and text rules every form shares: display masks, the value of a
// numeric text, the numeric test and the rounding rules.  No form formats or
// reads an amount by itself; they all come here, under the masks that
// mascaras.h names.
//
// Numbers are handled as decimal digit strings wherever a tie can occur, so
// halves are decided on the decimal value the user sees, not on its binary
// approximation: a double is first taken to its 15 significant digits (2.675
// stays 2.675 and rounds to 2.68), a numeric text is used digit for digit.
//
// Display masks (one section, or "positive;negative[;zero]"):
//   #  a digit shown only when needed      0  a digit always shown
//   ,  between digit places in the integer part: group thousands by three
//      (where the commas stand does not matter); commas with no digit place
//      after them in the integer part divide by 1000 each
//   .  the decimal point (the first one); after it, the number of digit places
//      is the number of decimals; trailing "#" places drop trailing zeros, so
//      ".#0" always shows two decimals and "##0.#000" four
//   %  multiplies by 100 and is shown
//   "text" and \c are literals; every other character is shown as it stands:
//      "(###,###,###,##0)", "0#/####" (digits fill the places from the right,
//      so 32005 gives "03/2005").
// The value is rounded to the mask's decimals with halves away from zero.  A
// negative value under a one-section mask gets a leading minus; under a
// two-section mask the second section shows its absolute value.  A value that
// rounds to zero is shown as zero, never as "-0" or "(0)".  A mask made only of
// "#" shows nothing for zero ("###,###,###,###" of 0 is "").  Digits beyond the
// places of the integer part are all shown.  The decimal point of the mask is
// always written (the classic behaviour), also when no decimal is shown.
// Scientific notation (E+) is not supported; its letters are shown as literals.
//
// Date masks ("dd/mm/yyyy"): d, dd, m, mm, yy, yyyy and literals.

#include "platform/mascaras.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace vb {

// A number under a mask.
QString Format(double value, const QString &mask);
// A numeric text (IsNumeric) under a numeric mask, digit for digit; a date text
// (d/m/yyyy or ISO yyyy-mm-dd[Thh:mm:ss]) under a date mask.  Any other text
// comes back unchanged, the empty text included.
QString Format(const QString &text, const QString &mask);
// The same text as Format(text, mask), written into `out` in the memory it
// already has: for callers that format many amounts one after another.
void FormatInto(const QString &text, const QString &mask, QString &out);
// A date under a date mask ("dd/mm/yyyy"); an invalid date gives "".
QString Format(const QDate &date, const QString &mask);
// A value as a database field holds it: null gives "", numbers and dates as
// above, texts as Format(text, mask).
QString FormatValue(const QVariant &value, const QString &mask);

// The number the leading characters of the text spell: blanks (spaces, tabs,
// line ends) are skipped wherever they stand, then an optional sign, digits,
// one point and decimals, and an optional exponent (E or D).  0 when they spell
// none.  Commas and parentheses end the number: Val("1,234") is 1.
double Val(const QString &text);

// Digits with optional thousands commas (between digits), an optional decimal
// part, and either a leading sign or enclosing parentheses for a negative value;
// blanks only before and after.  The empty text, "." and "()" are not numeric.
bool IsNumeric(const QString &text);
// The value of a numeric text (commas removed, parentheses negative); 0 and
// *ok false when the text is not numeric.
double ToNumber(const QString &text, bool *ok = nullptr);

// Rounding to a number of decimals (0 or more), decided on the value's 15
// significant decimal digits.  RoundHalfAway(2.5) is 3, RoundHalfEven(2.5) is 2,
// RoundHalfAway(-2.5) is -3.
double RoundHalfAway(double value, int digits = 0);
double RoundHalfEven(double value, int digits = 0);

// A number written back as text: point as decimal separator, no thousands
// separators, no exponent, at most 15 significant digits, no trailing zeros:
// 0.041, 3300, -1234.  Zero is "0".
QString NumberText(double value);

// A whole number as Str writes it: a blank in front of one that is not
// negative (" 75", "-3").
QString Str(qint64 value);

} // namespace vb
