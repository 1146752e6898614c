/*
 * Converts between UTF-16 text and Windows-1252 bytes. Code points below 0x80 and from 0xA0 to
 * 0xFF are their own byte. The 32-entry kHigh table covers only the bytes 0x80..0x9F, and hasByte,
 * append and decode all consult it. encode is append into an empty array.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <iterator>

namespace cp1252 {

namespace {

// Characters of the bytes 0x80..0x9F (0: byte not assigned).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

bool hasByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    // The range test comes first because the char16_t cast would otherwise fold a code point above
    // 0xFFFF onto a table entry.
    return c <= 0xFFFF
           && std::find(std::begin(kHigh), std::end(kHigh), char16_t(c)) != std::end(kHigh);
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    append(out, text);
    return out;
}

void append(QByteArray &out, QStringView text, char16_t (*sustituye)(char16_t))
{
    const qsizetype base = out.size();
    // Space is reserved for one byte per UTF-16 unit, the most the text can need. A surrogate pair
    // yields a single byte, so the resize at the end trims the unused tail.
    out.resize(base + text.size());
    char *p = out.data() + base;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        if (sustituye)
            u = sustituye(u);
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = char(u);
            continue;
        }
        char byte = kReplacement;
        // A linear search of the 32 entries. The zero entries are the unassigned bytes and can
        // never match.
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] && kHigh[k] == u) {
                byte = char(0x80 + k);
                break;
            }
        }
        // A character outside the basic plane is one character: one replacement.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        *p++ = byte;
    }
    out.resize(p - out.constData());
}

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const uchar b = uchar(ch);
        // The unassigned bytes (zero entries) fall through to QChar(b) and decode to the code
        // point equal to the byte.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80])
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

} // namespace cp1252
