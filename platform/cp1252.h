#pragma once
// Windows-1252, the encoding of the family's text files.  Every file the
// system writes in it goes through encode(), so a character the encoding
// cannot hold comes out the same everywhere: as kReplacement.

#include <QByteArray>
#include <QString>

namespace cp1252 {

// What a character without a Windows-1252 byte becomes.
inline constexpr char kReplacement = '?';

QByteArray encode(const QString &text);
// Every byte has a character (the five unassigned ones stand for themselves).
QString decode(const QByteArray &bytes);

} // namespace cp1252
