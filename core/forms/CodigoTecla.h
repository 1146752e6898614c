#pragma once
// The character code a key press stands for, as the family's key filters take
// it: Enter 13, Backspace 8, a character a text box types its code point, the
// whole character even where it lies beyond 16 bits; 0 for any other key
// (arrows, Delete, Tab, Escape, a key with Ctrl, a key whose text is no
// character a box types).  The filtered box asks it only of keys that are
// not its edits: the paste shortcut, undo, redo and the other edit keys
// never reach it.

#include "core/Composicion.h"

#include <QChar>
#include <QKeyEvent>

namespace campos {

// A character a text box types: a printable one, or one that shapes the
// text around it (a joiner, a direction mark) or a private one, as a text
// box's keys type them; never a control character or half of a pair.
inline bool EsCaracterTecleable(char32_t c)
{
    if (QChar::isPrint(c))
        return true;
    const QChar::Category clase = QChar::category(c);
    return clase == QChar::Other_Format || clase == QChar::Other_PrivateUse;
}

inline int CodigoTecla(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    // A key with Ctrl types nothing, as in a plain text box.
    if (e->modifiers() & Qt::ControlModifier)
        return 0;
    const QString texto = e->text();
    if (texto.isEmpty())
        return 0;
    const char32_t c = texto::CaracterEn(texto, 0).codigo;
    return EsCaracterTecleable(c) ? int(c) : 0;
}

// A code that a box types (or erases with): Enter, Backspace or a character
// a text box types.
inline bool EsTecleable(int codigo)
{
    return codigo == 13 || codigo == 8 || (codigo >= 32 && EsCaracterTecleable(char32_t(codigo)));
}

} // namespace campos
