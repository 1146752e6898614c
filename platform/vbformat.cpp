/*
 * Number and date formatting for the vb functions, done on decimal digit strings instead of binary
 * doubles, so rounding follows the written digits. A double becomes a Decimal of 15 significant
 * digits and a text is parsed by parseNumeric(). formatDecimal() then picks the mask section for
 * positive, negative or zero, scales and rounds the magnitude, and render() lays it into that
 * section's tokens. Masks are parsed once per thread and kept by mascaraDe(). Format(text, mask)
 * first tries formatText(), which writes a one-section digit mask straight from the text's digits,
 * and otherwise falls back to formatGeneral().
 */
#include "platform/vbformat.h"

#include <QHash>

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

#include <cmath>

namespace vb {

namespace {

// A decimal number as digit strings: |value| = intDigits.fracDigits.
struct Decimal
{
    bool negative = false;
    QString intDigits;  // no leading zeros; empty when the integer part is 0
    QString fracDigits; // as many as needed, trailing zeros allowed

    // Digit strings that are all zeros count as zero whatever the sign, so -0.00 is zero.
    bool isZero() const
    {
        for (const QChar c : intDigits)
            if (c != QLatin1Char('0'))
                return false;
        for (const QChar c : fracDigits)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }

    void normalize()
    {
        // Only leading integer zeros go; an integer part that is all zeros becomes empty, as the
        // field requires.
        int lead = 0;
        while (lead < intDigits.size() && intDigits.at(lead) == QLatin1Char('0'))
            ++lead;
        intDigits.remove(0, lead);
    }

    // Moves the decimal point n places to the right (left when n < 0).
    void shift(int n)
    {
        // Example: 12.345 shifted by 2 gives 1234.5. 5 shifted by -3 pads the integer part to
        // "005" and moves all of it into the fraction, giving .005 with an empty integer part.
        if (n > 0) {
            if (fracDigits.size() < n)
                fracDigits += QString(n - fracDigits.size(), QLatin1Char('0'));
            intDigits += fracDigits.left(n);
            fracDigits.remove(0, n);
        } else if (n < 0) {
            const int m = -n;
            if (intDigits.size() < m)
                intDigits.prepend(QString(m - intDigits.size(), QLatin1Char('0')));
            fracDigits.prepend(intDigits.right(m));
            intDigits.chop(m);
        }
        normalize();
    }

    // Rounds to `decimals` places (0 or more); leaves exactly that many.
    void round(int decimals, bool halfEven)
    {
        // Too few decimals means no rounding: the missing places are padded with zeros.
        if (fracDigits.size() <= decimals) {
            fracDigits.resize(decimals, QLatin1Char('0'));
            return;
        }
        const QChar next = fracDigits.at(decimals);
        bool up = false;
        // Half away from zero works on the magnitude, since the sign is kept outside the digits:
        // both 2.5 and -2.5 grow to 3.
        if (!halfEven) {
            up = next >= QLatin1Char('5');
        } else if (next > QLatin1Char('5')) {
            up = true;
        } else if (next == QLatin1Char('5')) {
            // A 5 with only zeros after it is a tie, and the parity of the last digit kept
            // decides. That digit is the last integer digit when no decimals are kept, and 0 when
            // the integer part is empty. Example: 2.5 to 0 places stays 2, 3.5 becomes 4, 0.5
            // becomes 0.
            bool restNonZero = false;
            for (int i = decimals + 1; i < fracDigits.size(); ++i)
                restNonZero = restNonZero || fracDigits.at(i) != QLatin1Char('0');
            if (restNonZero) {
                up = true;
            } else {
                QChar last = QLatin1Char('0');
                if (decimals > 0)
                    last = fracDigits.at(decimals - 1);
                else if (!intDigits.isEmpty())
                    last = intDigits.back();
                up = (last.unicode() - '0') % 2 == 1;
            }
        }
        fracDigits.truncate(decimals);
        if (!up)
            return;
        // The carry runs through integer and decimal digits together. Example: 9.96 to 1 decimal
        // keeps "99", the nines turn to "00", a 1 is prepended to give "100", and that splits into
        // 10 and .0.
        QString all = intDigits + fracDigits;
        int i = all.size() - 1;
        while (i >= 0 && all.at(i) == QLatin1Char('9')) {
            all[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            all.prepend(QLatin1Char('1'));
        else
            all[i] = QChar(all.at(i).unicode() + 1);
        intDigits = all.left(all.size() - decimals);
        fracDigits = all.right(decimals);
        normalize();
    }

    // Plain text: sign, point, no separators, no trailing zeros.
    QString plain() const
    {
        QString frac = fracDigits;
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        QString s = intDigits.isEmpty() ? QStringLiteral("0") : intDigits;
        if (!frac.isEmpty())
            s += QLatin1Char('.') + frac;
        // No minus on a value whose digits are all zero.
        if (negative && !isZero())
            s.prepend(QLatin1Char('-'));
        return s;
    }

    double toDouble() const
    {
        // The double is read from the plain text, so it is the one nearest the decimal digits; the
        // comparison folds -0.0 into 0.0.
        const double d = plain().toDouble();
        return d == 0 ? 0.0 : d;
    }
};

// A double taken to its 15 significant decimal digits.
Decimal fromDouble(double v)
{
    Decimal d;
    // NaN, infinities and zero give the empty Decimal, which is zero.
    if (!std::isfinite(v) || v == 0)
        return d;
    d.negative = v < 0;
    // "d.dddddddddddddde+XX"
    const QString s = QString::number(std::fabs(v), 'e', 14);
    const int e = s.indexOf(QLatin1Char('e'));
    d.intDigits = s.left(1);
    d.fracDigits = s.mid(2, e - 2);
    d.shift(s.mid(e + 1).toInt());
    return d;
}

Decimal fromInteger(qlonglong v)
{
    Decimal d;
    d.negative = v < 0;
    // The digits come from the number's text with the minus removed, so the most negative
    // qlonglong never has to be negated.
    QString s = QString::number(v);
    if (d.negative)
        s.remove(0, 1);
    d.intDigits = s;
    d.normalize();
    return d;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The numeric-text grammar of IsNumeric.
bool parseNumeric(const QString &text, Decimal *out)
{
    QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return false;
    Decimal d;
    // A text wrapped in parentheses is negative; otherwise one leading sign is taken. The two do
    // not mix: "(-5)" fails, because the '-' left inside is not a digit.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')) && t.size() >= 2) {
        d.negative = true;
        t = t.mid(1, t.size() - 2);
    } else if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        d.negative = t.at(0) == QLatin1Char('-');
        t = t.sliced(1);
    }
    int i = 0;
    const int n = t.size();
    bool anyDigit = false;
    QVarLengthArray<QChar, 32> cifras;
    // A comma must stand between two digits and is dropped. "1,234" gives 1234, while "1,,2", ",5"
    // and "5," fail.
    while (i < n && (isDigit(t.at(i)) || t.at(i) == QLatin1Char(','))) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(',')) {
            // a separator stands between two digits
            if (i == 0 || !isDigit(t.at(i - 1)) || i + 1 >= n || !isDigit(t.at(i + 1)))
                return false;
        } else {
            cifras.append(c);
            anyDigit = true;
        }
        ++i;
    }
    int desde = i, hasta = i; // the decimals
    // Decimals are the digits after a single point. "5." and ".5" pass because one side has a
    // digit; "." alone fails.
    if (i < n && t.at(i) == QLatin1Char('.')) {
        desde = hasta = ++i;
        while (i < n && isDigit(t.at(i))) {
            anyDigit = true;
            hasta = ++i;
        }
    }
    // Anything left over, such as a second point, a letter, an exponent or inner spaces, makes the
    // text not numeric.
    if (i != n || !anyDigit)
        return false;
    // With a null out, only the grammar is checked, which is how IsNumeric uses it.
    if (out) {
        // No leading zeros.
        int cero = 0;
        while (cero < cifras.size() && cifras.at(cero) == QLatin1Char('0'))
            ++cero;
        d.intDigits = QString(cifras.constData() + cero, cifras.size() - cero);
        d.fracDigits = t.sliced(desde, hasta - desde).toString();
        *out = d;
    }
    return true;
}

// ---- numeric masks -------------------------------------------------------

struct Token
{
    enum Kind { Digit, Literal, Comma } kind;
    QString text; // the literal, or "#"/"0" for a digit place
};

// One mask section. thousandsScale counts the commas that follow digit places with none after
// them, each dividing by 1000. maxDecimals is the number of decimal places, and minDecimals is the
// position of the last "0" among them, so "0.0#" must show 1 decimal and may show 2.
struct Section
{
    QList<Token> intTokens;
    QList<Token> fracTokens;
    bool hasPoint = false;
    bool grouping = false;
    bool percent = false;
    bool anyDigit = false;
    int thousandsScale = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
};

// Splits at semicolons that are outside quotes and not escaped, keeping quotes and escapes for
// parseSection(). Example: #;(#);"zero;" gives #, (#) and "zero;". An empty mask gives one empty
// part.
QStringList splitSections(const QString &mask)
{
    QStringList parts;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            cur += c;
        } else if (c == QLatin1Char('\\') && !quoted && i + 1 < mask.size()) {
            cur += c;
            cur += mask.at(++i);
        } else if (c == QLatin1Char(';') && !quoted) {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    return parts;
}

Section parseSection(const QString &s)
{
    Section sec;
    // A token goes to the integer or the fraction list depending on whether the first point has
    // been seen; neighbouring literals merge into one token.
    auto part = [&]() -> QList<Token> & { return sec.hasPoint ? sec.fracTokens : sec.intTokens; };
    auto literal = [&](const QString &t) {
        QList<Token> &p = part();
        if (!p.isEmpty() && p.back().kind == Token::Literal)
            p.back().text += t;
        else
            p.append({Token::Literal, t});
    };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"')) {
            // Quoted text runs to the next quote, or to the end when the quote is not closed, and
            // is all literal.
            const int end = s.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? s.size() : end;
            literal(s.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < s.size())
                literal(QString(s.at(++i)));
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            part().append({Token::Digit, QString(c)});
            sec.anyDigit = true;
        } else if (c == QLatin1Char('.') && !sec.hasPoint) {
            sec.hasPoint = true;
        } else if (c == QLatin1Char(',') && !sec.hasPoint) {
            sec.intTokens.append({Token::Comma, QStringLiteral(",")});
        } else if (c == QLatin1Char('%')) {
            sec.percent = true;
            literal(QStringLiteral("%"));
        } else {
            literal(QString(c));
        }
    }
    // A comma with a digit place after it asks for grouping; one that only has
    // digit places before it scales by a thousand; a lone one is shown.
    QList<Token> ints;
    for (int i = 0; i < sec.intTokens.size(); ++i) {
        const Token &t = sec.intTokens.at(i);
        if (t.kind != Token::Comma) {
            if (t.kind == Token::Literal && !ints.isEmpty() && ints.back().kind == Token::Literal)
                ints.back().text += t.text;
            else
                ints.append(t);
            continue;
        }
        bool digitAfter = false, digitBefore = false;
        for (int j = i + 1; j < sec.intTokens.size(); ++j)
            digitAfter = digitAfter || sec.intTokens.at(j).kind == Token::Digit;
        for (int j = 0; j < i; ++j)
            digitBefore = digitBefore || sec.intTokens.at(j).kind == Token::Digit;
        // Example: "#,##0" groups. "#,##0," also has a last comma with digit places only before
        // it, which scales by 1000. In ",#" no digit place comes before the comma, so it is shown
        // as text.
        if (digitAfter && digitBefore)
            sec.grouping = true;
        else if (digitBefore)
            ++sec.thousandsScale;
        else if (!ints.isEmpty() && ints.back().kind == Token::Literal)
            ints.back().text += t.text;
        else
            ints.append({Token::Literal, t.text});
    }
    sec.intTokens = ints;
    int places = 0;
    for (const Token &t : sec.fracTokens) {
        if (t.kind != Token::Digit)
            continue;
        ++places;
        if (t.text == QLatin1String("0"))
            sec.minDecimals = places;
    }
    sec.maxDecimals = places;
    return sec;
}

// |value| rounded to the section's decimals, laid into the section.
QString render(const Decimal &value, const Section &sec)
{
    // A section with no digit places shows only its literals, and the value itself is not written.
    if (!sec.anyDigit) {
        QString out;
        for (const Token &t : sec.intTokens)
            out += t.text;
        if (sec.hasPoint)
            out += QLatin1Char('.');
        for (const Token &t : sec.fracTokens)
            out += t.text;
        return out;
    }

    // Integer part, filled from the right, laid out backwards in one buffer
    // that then takes the point and the decimals.
    const auto esCero = [](const Token &t) { return t.text.size() == 1 && t.text.at(0) == u'0'; };
    // firstZero is the first "0" place from the left; from there on every place must show a digit.
    // Example: "#00" has 3 places and firstZero 1, so 2 digits always show and 5 renders as 05.
    int places = 0, firstZero = -1;
    for (const Token &t : sec.intTokens) {
        if (t.kind != Token::Digit)
            continue;
        if (firstZero < 0 && esCero(t))
            firstZero = places;
        ++places;
    }
    // The digits with zeros in front up to the places that must show.
    const QString &intDigits = value.intDigits;
    const int minDigits = firstZero < 0 ? 0 : places - firstZero;
    const int nDigits = qMax(int(intDigits.size()), minDigits);
    const int ceros = nDigits - int(intDigits.size());
    // k counts from the units digit; positions past the value's own digits yield the padding
    // zeros.
    const auto digitFromRight = [&](int k) {
        const int i = nDigits - 1 - k;
        return i < ceros ? QChar(u'0') : intDigits.at(i - ceros);
    };

    QVarLengthArray<QChar, 64> out;
    int used = 0; // digits taken from the right
    auto emitDigit = [&]() {
        // When the section groups, a comma goes in before every third digit counted from the
        // right.
        if (sec.grouping && used > 0 && used % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digitFromRight(used));
        ++used;
    };
    int seen = 0;
    // Tokens are walked right to left and each digit place takes one digit. The leftmost place
    // takes all that remain, so a number wider than the mask still shows in full. Literals are
    // pushed reversed, and the final reverse restores their order. Example: 12345 under "#,##0"
    // gives 5, 4, 3, a comma, 2, 1, which reverses to 12,345.
    for (int i = sec.intTokens.size() - 1; i >= 0; --i) {
        const Token &t = sec.intTokens.at(i);
        if (t.kind == Token::Literal) {
            for (int k = t.text.size() - 1; k >= 0; --k)
                out.append(t.text.at(k));
            continue;
        }
        ++seen;
        if (seen == places) {
            while (used < nDigits)
                emitDigit();
        } else if (used < nDigits) {
            emitDigit();
        }
    }
    std::reverse(out.begin(), out.end());
    if (places == 0)
        out.append(intDigits.constData(),
                   intDigits.size()); // no digit place before the point: digits still show

    if (sec.hasPoint)
        out.append(QLatin1Char('.'));
    // The value was rounded to exactly maxDecimals places, so fracDigits is long enough here.
    // Trailing zeros past the "0" places are dropped.
    int shown = sec.maxDecimals;
    while (shown > sec.minDecimals && value.fracDigits.at(shown - 1) == QLatin1Char('0'))
        --shown;
    int place = 0;
    for (const Token &t : sec.fracTokens) {
        if (t.kind == Token::Literal) {
            out.append(t.text.constData(), t.text.size());
        } else {
            // Digit places past the decimals shown print nothing, but literals among them still
            // print.
            if (place < shown)
                out.append(value.fracDigits.at(place));
            ++place;
        }
    }
    return QString(out.constData(), out.size());
}

// A mask, parsed once: listings format thousands of amounts under the same
// few masks.  `simple` is set for a mask of one section made of digit places
// alone (with grouping commas and a point at most), which formatText() lays
// out straight from the digits of a plain numeric text.
struct Mascara
{
    QStringList sections;
    QList<Section> parsed;
    bool simple = false;
    int places = 0;    // digit places before the point
    int minDigits = 0; // integer digits always shown (the "0" places)
    // The single section's layout, for formatText().
    bool grouping = false;
    bool hasPoint = false;
    int maxDecimals = 0;
    int minDecimals = 0;
};

const Mascara &mascaraDe(const QString &mask)
{
    // Per thread, so it needs no lock; it is cleared whole once it passes 256 masks.
    thread_local QHash<QString, Mascara> mascaras;
    // The masks asked for last: a listing takes turns among a few of them
    // (its amounts', its total's), most often the very same strings.  Each
    // keeps its string, whose text therefore stays where it is unchanged.
    struct Reciente
    {
        QString texto;
        const Mascara *mascara = nullptr;
    };
    thread_local std::array<Reciente, 4> recientes;
    thread_local int proxima = 0;
    // The first pass only compares data pointers and sizes, which matches a caller passing the
    // very QString recorded or a copy sharing its data. The second pass compares the text.
    for (const Reciente &r : recientes)
        if (r.mascara && mask.constData() == r.texto.constData() && mask.size() == r.texto.size())
            return *r.mascara;
    for (const Reciente &r : recientes)
        if (r.mascara && mask == r.texto)
            return *r.mascara;
    auto it = mascaras.constFind(mask);
    if (it == mascaras.constEnd()) {
        // A mask added may move the others: none is kept among the last.
        recientes = {};
        if (mascaras.size() > 256)
            mascaras.clear();
        Mascara m;
        m.sections = splitSections(mask);
        for (const QString &sec : m.sections)
            m.parsed << parseSection(sec);
        if (m.parsed.size() == 1) {
            const Section &sec = m.parsed.first();
            const auto digitos = [](const QList<Token> &tokens) {
                return std::all_of(tokens.cbegin(), tokens.cend(), [](const Token &t) {
                    return t.kind == Token::Digit;
                });
            };
            // For a simple mask every integer token is a digit place, so this count is the number
            // of places.
            m.places = int(sec.intTokens.size());
            int firstZero = -1;
            for (int i = 0; i < m.places && firstZero < 0; ++i)
                if (sec.intTokens.at(i).text == QLatin1String("0"))
                    firstZero = i;
            m.minDigits = firstZero < 0 ? 0 : m.places - firstZero;
            // Percent signs, scaling commas and literals all rule out the fast path, and so does a
            // mask without an integer token; masks of more than one section are never simple.
            m.simple = !sec.percent && sec.thousandsScale == 0 && m.places > 0
                       && digitos(sec.intTokens) && digitos(sec.fracTokens);
            m.grouping = sec.grouping;
            m.hasPoint = sec.hasPoint;
            m.maxDecimals = sec.maxDecimals;
            m.minDecimals = sec.minDecimals;
        }
        it = mascaras.insert(mask, m);
    }
    // The entry keeps a copy of mask that shares its data, which lets the pointer test match next
    // time. &*it stays valid only until the hash changes, which is why the recents are cleared on
    // every insert.
    recientes[proxima] = {mask, &*it};
    proxima = (proxima + 1) % int(recientes.size());
    return *it;
}

// Format(text, mask) for a simple mask (Mascara::simple) and a plain numeric
// text ("-1234.5", "12", ".5", "5."): the same text formatDecimal() makes,
// without building the decimal, written into `out` in the memory it has.
// False (out untouched) for anything else.
bool formatText(QStringView text, const Mascara &m, QString &out)
{
    if (!m.simple)
        return false;
    const char16_t *t = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only a leading minus is accepted; a plus, spaces or commas make the text fail here and go to
    // formatGeneral().
    const bool negative = n > 0 && t[0] == u'-';
    if (negative)
        ++i;
    // Leading zeros are skipped; the integer digits are t[lead, intEnd).
    const qsizetype intStart = i;
    while (i < n && t[i] == u'0')
        ++i;
    const qsizetype lead = i;
    // char16_t(t[i] - u'0') <= 9 tests for a digit in one comparison, because characters below '0'
    // wrap to large values.
    while (i < n && char16_t(t[i] - u'0') <= 9)
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracStart = i, fracEnd = i;
    if (i < n && t[i] == u'.') {
        fracStart = ++i;
        while (i < n && char16_t(t[i] - u'0') <= 9)
            ++i;
        fracEnd = i;
    }
    // A text with no digits on either side, such as "", "-" or ".", fails.
    if (i != n || (intEnd == intStart && fracEnd == fracStart))
        return false;

    const int decimals = m.maxDecimals;
    const qsizetype enteros = intEnd - lead;
    // Bounds what is copied into d[64]: one carry slot plus at most 60 digits.
    if (enteros + decimals > 60)
        return false;
    const qsizetype fracLen = fracEnd - fracStart;

    // Lays out the integer places (the zeros the mask asks for, then the
    // digits, grouped by three) and the decimals shown; entero(j) and
    // decimal(j) give the digits kept.
    const auto escribe = [&](int digitos, bool cero, int shown, auto entero, auto decimal) {
        const int mostrados = qMax(digitos, m.minDigits);
        if (mostrados > 200)
            return false;
        // Example: 7 digits with grouping take 2 commas, and the first comma comes after (7 - 1) %
        // 3 + 1 = 1 digit, giving 1,234,567.
        const int grupos = m.grouping && mostrados > 0 ? (mostrados - 1) / 3 : 0;
        const qsizetype largo = (negative && !cero ? 1 : 0) + mostrados + grupos
                                + (m.hasPoint ? 1 : 0) + shown;
        out.resize(largo);
        char16_t *o = reinterpret_cast<char16_t *>(out.data());
        if (negative && !cero)
            *o++ = u'-';
        const int ceros = mostrados - digitos;
        // Without grouping, hastaComa starts above the digit count and never reaches zero.
        int hastaComa = m.grouping ? (mostrados - 1) % 3 + 1 : mostrados + 1;
        for (int j = 0; j < mostrados; ++j) {
            if (hastaComa == 0) {
                *o++ = u',';
                hastaComa = 3;
            }
            --hastaComa;
            *o++ = j < ceros ? u'0' : char16_t(entero(j - ceros));
        }
        if (m.hasPoint)
            *o++ = u'.';
        for (int j = 0; j < shown; ++j)
            *o++ = char16_t(decimal(j));
        return true;
    };

    // Without a rounding up (most amounts already have the mask's decimals or
    // fewer) the digits are the text's, the missing decimals zeros.
    if (decimals >= fracLen || t[fracStart + decimals] < u'5') {
        // The first dropped decimal is below 5, or nothing is dropped, so half-up rounding leaves
        // the kept digits unchanged.
        const int tomados = int(qMin<qsizetype>(fracLen, decimals));
        // cero means every digit kept is zero, and then no minus is written. Example: -0.001 under
        // "0.00" shows 0.00, as formatDecimal() shows it.
        bool cero = enteros == 0;
        for (int j = 0; j < tomados && cero; ++j)
            cero = t[fracStart + j] == u'0';
        // If shown goes past tomados it equals minDecimals, so the loop below never reads beyond
        // the kept decimals.
        int shown = qMax(m.minDecimals, tomados);
        while (shown > m.minDecimals && t[fracStart + shown - 1] == u'0')
            --shown;
        return escribe(
            int(enteros),
            cero,
            shown,
            [&](int j) { return t[lead + j]; },
            [&](int j) { return j < tomados ? t[fracStart + j] : u'0'; });
    }

    // The digits kept (integer, then maxDecimals decimals), rounded half up,
    // with d[0] for a carry.
    char d[64];
    // d[0] holds a spare zero so a carry out of the first digit has room. Example: "99.96" under
    // "0.0" copies 0,9,9,9. The nines turn to zeros and d[0] becomes 1, so primera is 0 and
    // finEnteros is 3; this writes 100 and then .0.
    d[0] = '0';
    int k = 1;
    for (qsizetype j = lead; j < intEnd; ++j)
        d[k++] = char(t[j]);
    for (int j = 0; j < decimals; ++j)
        d[k++] = char(t[fracStart + j]);
    int j = k - 1;
    while (d[j] == '9')
        d[j--] = '0';
    ++d[j];
    const int primera = j == 0 ? 0 : 1; // the first integer digit (d[0] after a carry)
    const int finEnteros = k - decimals;
    // Rounded up, the number is never zero.
    int shown = decimals;
    while (shown > m.minDecimals && d[finEnteros + shown - 1] == '0')
        --shown;
    return escribe(
        finEnteros - primera,
        false,
        shown,
        [&](int i) { return d[primera + i]; },
        [&](int i) { return d[finEnteros + i]; });
}

QString formatDecimal(const Decimal &value, const QString &mask)
{
    // An empty mask gives the plain text of the value.
    if (mask.isEmpty())
        return value.plain();
    const Mascara *it = &mascaraDe(mask);
    const QStringList &sections = it->sections;
    const bool zero = value.isZero();
    const bool negative = value.negative && !zero;
    auto has = [&](int i) { return sections.size() > i && !sections.at(i).isEmpty(); };

    int index = 0;
    // The third section serves zero and the second serves negatives, when they are present and not
    // empty. Otherwise the first section takes the value and shows the minus itself.
    if (zero && has(2))
        index = 2;
    else if (negative && has(1))
        index = 1;

    // Each section works on the magnitude. A percent moves the point two places right, each
    // scaling comma moves it three places left, and then the value is rounded half away to the
    // section's decimals.
    auto prepare = [&](int i, Decimal &a) -> const Section & {
        const Section &sec = it->parsed.at(i);
        a = value;
        a.negative = false;
        if (sec.percent)
            a.shift(2);
        if (sec.thousandsScale)
            a.shift(-3 * sec.thousandsScale);
        a.round(sec.maxDecimals, false);
        return sec;
    };
    Decimal a;
    const Section *sec = &prepare(index, a);
    // Only the first section gets a minus added; a negative section carries its own marks, such as
    // parentheses.
    bool sign = negative && index == 0;
    if (negative && a.isZero()) {
        // rounds to zero: shown as zero, without sign or negative section
        index = has(2) ? 2 : 0;
        // Example: -0.004 under "0.00;(0.00)" rounds to 0.00, so it shows through the first
        // section (or the third if present) as 0.00, without parentheses.
        sec = &prepare(index, a);
        sign = false;
    }
    const QString out = render(a, *sec);
    return sign ? QLatin1Char('-') + out : out;
}

// ---- dates ---------------------------------------------------------------

bool isDateMask(const QString &mask)
{
    // A d, m or y outside quotes makes a date mask, unless an unquoted # or 0 shows a numeric one.
    // Quoted text counts for neither.
    bool letter = false;
    bool quoted = false;
    for (const QChar c : mask) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == QLatin1Char('#') || c == QLatin1Char('0'))
            return false;
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y'))
            letter = true;
    }
    return letter;
}

QDate parseDateText(const QString &text)
{
    const QString t = text.trimmed();
    // Accepts day/month/year with / or - as separators, or year-month-day optionally followed by a
    // time. Any other form, or impossible numbers, gives an invalid QDate.
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([T ].*)?$"));
    QRegularExpressionMatch m = dmy.match(t);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    m = iso.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QString pad2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Format(double value, const QString &mask)
{
    // NaN and infinities give an empty string.
    if (!std::isfinite(value))
        return QString();
    return formatDecimal(fromDouble(value), mask);
}

namespace {
// Format(text, mask) where formatText() does not apply.
QString formatGeneral(const QString &text, const QString &mask)
{
    // A text that is not a date under a date mask, or not numeric under a number mask, comes back
    // unchanged.
    if (isDateMask(mask)) {
        const QDate d = parseDateText(text);
        return d.isValid() ? Format(d, mask) : text;
    }
    Decimal d;
    if (!parseNumeric(text, &d))
        return text;
    return formatDecimal(d, mask);
}
} // namespace

QString Format(const QString &text, const QString &mask)
{
    if (!mask.isEmpty()) {
        QString out;
        // formatText() writes into out only when it succeeds.
        if (formatText(text, mascaraDe(mask), out))
            return out;
    }
    return formatGeneral(text, mask);
}

void FormatInto(const QString &text, const QString &mask, QString &out)
{
    // out goes to formatText() first, so its memory is reused whenever the fast path applies.
    if (mask.isEmpty() || !formatText(text, mascaraDe(mask), out))
        out = formatGeneral(text, mask);
}

QString Format(const QDate &date, const QString &mask)
{
    if (!date.isValid())
        return QString();
    QString out;
    // A run of one letter in either case makes one field. A single d or m is not padded, while two
    // or more pad to 2 digits. y or yy gives two year digits, and three or more give four.
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        const QChar l = c.toLower();
        if (c == QLatin1Char('"')) {
            const int end = mask.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? mask.size() : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                out += mask.at(++i);
            continue;
        }
        // Any other character, unquoted letters included, is copied as it is.
        if (l != QLatin1Char('d') && l != QLatin1Char('m') && l != QLatin1Char('y')) {
            out += c;
            continue;
        }
        int run = 1;
        while (i + run < mask.size() && mask.at(i + run).toLower() == l)
            ++run;
        i += run - 1;
        if (l == QLatin1Char('d'))
            out += run == 1 ? QString::number(date.day()) : pad2(date.day());
        else if (l == QLatin1Char('m'))
            out += run == 1 ? QString::number(date.month()) : pad2(date.month());
        else
            out += run <= 2 ? pad2(date.year() % 100)
                            : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    }
    return out;
}

QString FormatValue(const QVariant &value, const QString &mask)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return isDateMask(mask) ? Format(value.toDate(), mask) : Format(value.toString(), mask);
    case QMetaType::QDateTime:
        return isDateMask(mask) ? Format(value.toDateTime().date(), mask)
                                : Format(value.toString(), mask);
    // Integers go through fromInteger() and keep all their digits, not the 15 a double keeps.
    // Under a date mask, numbers come back as their plain text.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return isDateMask(mask) ? value.toString()
                                : formatDecimal(fromInteger(value.toLongLong()), mask);
    case QMetaType::Double:
    case QMetaType::Float:
        return isDateMask(mask) ? value.toString() : Format(value.toDouble(), mask);
    default:
        return Format(value.toString(), mask);
    }
}

double Val(const QString &text)
{
    // Blanks, tabs and line breaks are removed everywhere first, so "1 2 3" reads as 123. Then the
    // longest number at the start is taken and the rest is ignored.
    QString s;
    s.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    QString num;
    if (i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        num += s.at(i++);
    bool anyDigit = false;
    while (i < n && isDigit(s.at(i))) {
        num += s.at(i++);
        anyDigit = true;
    }
    if (i < n && s.at(i) == QLatin1Char('.')) {
        num += s.at(i++);
        while (i < n && isDigit(s.at(i))) {
            num += s.at(i++);
            anyDigit = true;
        }
    }
    // No digit before the first other character gives 0, as for "abc" or "-".
    if (!anyDigit)
        return 0.0;
    if (i < n) {
        const QChar e = s.at(i).toLower();
        // An exponent marked e or d in either case is used only when digits follow its optional
        // sign; "1e" reads as 1.
        if (e == QLatin1Char('e') || e == QLatin1Char('d')) {
            int j = i + 1;
            QString exp;
            if (j < n && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
                exp += s.at(j++);
            const int firstExpDigit = j;
            while (j < n && isDigit(s.at(j)))
                exp += s.at(j++);
            if (j > firstExpDigit)
                num += QLatin1Char('e') + exp;
        }
    }
    if (num.startsWith(QLatin1Char('.')) || num.startsWith(QLatin1String("-."))
        || num.startsWith(QLatin1String("+.")))
        num.insert(num.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    const double v = num.toDouble();
    // Folds -0 into 0.
    return v == 0 ? 0.0 : v;
}

bool IsNumeric(const QString &text)
{
    return parseNumeric(text, nullptr);
}

double ToNumber(const QString &text, bool *ok)
{
    Decimal d;
    const bool numeric = parseNumeric(text, &d);
    if (ok)
        *ok = numeric;
    // Goes through the decimal digits, so "1,234.50" gives 1234.5. A text that is not numeric
    // gives 0 with ok false.
    return numeric ? d.toDouble() : 0.0;
}

namespace {
double roundTo(double value, int digits, bool halfEven)
{
    if (!std::isfinite(value))
        return value;
    // Rounds the 15-digit decimal form of the double, so 2.675 to 2 places gives 2.68, even though
    // its binary value lies just below the half.
    Decimal d = fromDouble(value);
    if (digits >= 0) {
        d.round(digits, halfEven);
    } else {
        // Negative digits round to tens, hundreds and so on: the point moves left, the value
        // rounds to a whole number, and the point moves back. Example: 1250 with -2, half even,
        // becomes 12.50, rounds to 12 and returns as 1200.
        d.shift(digits);
        d.round(0, halfEven);
        d.shift(-digits);
    }
    return d.toDouble();
}
} // namespace

double RoundHalfAway(double value, int digits)
{
    return roundTo(value, digits, false);
}
double RoundHalfEven(double value, int digits)
{
    return roundTo(value, digits, true);
}

QString NumberText(double value)
{
    // NaN and infinities give "0". Other values print their 15-digit form without trailing zeros,
    // so 0.1 + 0.2 shows 0.3.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return fromDouble(value).plain();
}

QString Str(qint64 value)
{
    // A value of zero or more gets a leading space in the place where a negative has its minus.
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

} // namespace vb
