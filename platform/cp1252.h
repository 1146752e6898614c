#pragma once
// Windows-1252, the encoding of the family's text files.  Every file the
// system writes in it goes through encode(), so a character the encoding
// cannot hold comes out the same everywhere: as kReplacement.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cp1252 {

// What a character without a Windows-1252 byte becomes.
inline constexpr char kReplacement = '?';

QByteArray encode(const QString &text);
// The encoding has a byte of its own for the character.
bool hasByte(char32_t c);
// Appends the text's bytes to `out`; `sustituye`, when given, replaces each
// character before it is encoded.
void append(QByteArray &out, QStringView text, char16_t (*sustituye)(char16_t) = nullptr);
// Every byte has a character (the five unassigned ones stand for themselves).
QString decode(const QByteArray &bytes);

} // namespace cp1252
