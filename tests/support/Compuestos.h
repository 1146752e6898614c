#pragma once
// A text's composed form (Unicode's NFC) built apart from the program's and
// from Qt's composition: Qt's decomposition (canonical order included), then
// Unicode's canonical composition, one pair at a time, with the pairs found
// from Qt's tables.  A run of more than thirty marks is composed as Unicode's
// stream-safe form composes it: a mark that combines with nothing (U+034F)
// stands after every thirty, and comes out again.  A mark here is a
// character whose decomposition starts with one (a character of a combining
// class, or a vowel sign made of marks, U+0F73).

#include <QString>
#include <QStringView>

namespace prueba {

QString CompuestoSeguro(QStringView texto);
// The most marks in a row in the text.
int MarcasSeguidas(QStringView texto);

} // namespace prueba
