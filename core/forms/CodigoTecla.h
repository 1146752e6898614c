#pragma once
// The character code a key press stands for, as the family's key filters take
// it: Enter 13, Backspace 8, Escape 27, the paste shortcut 22, Ctrl with a
// letter its control code (Ctrl+A 1), a character a text box types its code
// point, the whole character even where it lies beyond 16 bits; 0 for any
// other key (arrows, Delete, Tab, Ctrl with anything but a letter, a key
// whose text is no character a box types).  A box that types characters
// takes only 8, 13 and the codes of the characters it types.

#include "core/Composicion.h"

#include <QChar>
#include <QKeyEvent>
#include <QKeySequence>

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
    if (e->matches(QKeySequence::Paste) && e->key() != Qt::Key_Insert)
        return 22;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            return e->key() - Qt::Key_A + 1;
        return 0;
    }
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
