#pragma once
// A line of a breakdown dialog: the amount box with whole amounts, plain while
// it has the focus and with thousands separators after it.  Only digits and
// Backspace are typed; Enter moves on; the dialog checks the text again on
// Aceptar.

#include "core/forms/CajaMonto.h"

namespace desgloses {

struct FormatoLinea
{
    // The characters typed while focused, and the widest text shown after.
    int largo = 10;
    int ancho = 13;
    QString mascara = QStringLiteral("#,###,###,##0");
    // While focused a number shows its absolute value (the cost line of the
    // capital gain, shown in parentheses).
    bool absoluto = false;
};

campos::CajaMonto *NuevaLinea(int indice, QWidget *padre, const FormatoLinea &formato = {});

} // namespace desgloses
