#pragma once
// How a box shows an amount, apart from any widget: the one amount format of
// the annex windows' amount box (campos::CajaMonto) and of the declaration
// form's boxes (entrada::FormatoDe).  A format says which texts are amounts of
// the box, what an amount shows while the box has the focus and once it is
// left, and the box's typing limits; the box brings the keys and the focus.
//
// Entering and leaving never change a text that is not an amount of the box
// (too many digits, too many decimals, not a number): it stays exactly as
// typed, so that the window's checks refuse it.  A blank stays blank, but
// where an empty box counts as zero (vacioEsCero).

#include "platform/mascaras.h"

#include <QString>

namespace montos {

// How a text is read as an amount.  The two part at commas and at a point
// without digits: ",5", "5," and "1,,2" are amounts read the first way (5, 5
// and 12) and no numbers the second; "." is zero the first way and no number
// the second.
enum class Lectura {
    // Every comma dropped wherever it stands, then read as a numeric text;
    // a blank, "0" or "." alone is zero (FormateaMonto).
    ComasDescartadas,
    // A numeric text as it stands (vb::IsNumeric): commas only between two
    // digits, and at least one digit.
    ComasEntreCifras,
};

struct FormatoMonto
{
    Lectura lectura = Lectura::ComasDescartadas;
    // The digits an amount may have before the point (0: any number) and
    // after it; with no decimals no point is typed, and an amount is whole:
    // whatever follows its point is zeros, judged by its digits under both
    // readings.
    int enteros = 10;
    int decimales = 2;
    // An empty box shows "0.00" when it takes the focus, and a text that is
    // not a number becomes "0." while it is typed.
    bool vacioEsCero = false;
    // Enter moves on only when the digits check passes (its own message
    // otherwise), and, with exigeMonto, only from an amount other than zero.
    bool compruebaDigitos = true;
    bool exigeMonto = false;
    // The most characters typed while the box has the focus (0: no limit),
    // and the limit it takes once left (0: it keeps the one it has).
    int largo = 13;
    int largoFuera = 0;
    // The mask while the box has the focus and the mask once it is left.  An
    // empty focused mask shows the text as it stands without its thousands
    // separators; a format without any mask shows every text as it stands
    // (the declaration form's boxes that hold no amount: only their limits
    // apply).
    QString enfocada = vb::kMascaraDecimalPlana;
    QString mascara = vb::kMascaraDecimal;
    // The amount shown without its sign while focused, and once left (a mask
    // that stands the amount in parentheses shows it without its sign by
    // itself: the parentheses are the sign).
    bool absoluto = true;
    bool absolutoFuera = false;
    // While focused a zero shows as "0.00".
    bool ceroConDecimales = false;
    // The widest text the box shows (its width); empty: a line box's width.
    QString mayor;

    // Whether the text is an amount of the box: blank, or a number whose
    // integer digits and decimals fit.
    bool Admite(const QString &texto) const;
    // What the box shows while focused and once left: an amount of the box
    // in its focused or its display form, any other text as it stands.
    QString Enfocado(const QString &texto) const;
    QString Mostrado(const QString &texto) const;
};

// The place in `otra`, another form of the amount `texto` shows (plain, or
// with separators and signs), that stands among the same digits as `lugar`
// stands in `texto`: after as many digits as stand before it (a decimal point
// counts as one), or before the first digit where none do.  A text the same
// as the other keeps its places.
int LugarEnOtraForma(const QString &texto, int lugar, const QString &otra);

// The amounts of the annex windows: 10 integer digits and two decimals,
// "0.00" plain while focused, with separators after ("0.00" for zero); an
// empty box stays empty unless vacioEsCero.
FormatoMonto ConDecimales(bool vacioEsCero = false);
// Whole amounts of at most `largo` digits: digits only, no digits check;
// while focused the plain number, after it the number with `mascara`; a blank
// box stays blank.  `ancho`: the most digits the box shows (0: a line box's
// width).
FormatoMonto Entero(int largo, const QString &mascara = vb::kMascaraEntera, int ancho = 0);

} // namespace montos
