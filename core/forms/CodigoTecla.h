#pragma once
// The character code a key press stands for, as the family's key filters take
// it: Enter 13, Backspace 8, Escape 27, the paste shortcut 22, Ctrl with a
// letter its control code (Ctrl+A 1), a printable character its code; 0 for
// any other key (arrows, Delete, Tab, Ctrl with anything but a letter).  A
// box that types characters takes only 8, 13 and the printable codes; the
// others are keys without a character.

#include <QKeyEvent>
#include <QKeySequence>

namespace campos {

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
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return 0;
    return t.at(0).unicode();
}

// A code that a box types (or erases with): Enter, Backspace or a printable
// character.
inline bool EsTecleable(int codigo)
{
    return codigo == 13 || codigo == 8 || codigo >= 32;
}

} // namespace campos
