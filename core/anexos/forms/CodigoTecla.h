#pragma once
// The character code of a key press as the annex windows' key filters take
// it: Enter 13, Backspace 8, a printable character its code; 0 for any other
// key (arrows, Delete, Tab).

#include <QKeyEvent>
#include <QString>

namespace anexos {

inline int CodigoTecla(int tecla, const QString &texto)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        return 13;
    if (tecla == Qt::Key_Backspace)
        return 8;
    if (!texto.isEmpty() && texto.at(0).isPrint())
        return texto.at(0).unicode();
    return 0;
}

inline int CodigoTecla(const QKeyEvent *e) { return CodigoTecla(e->key(), e->text()); }

} // namespace anexos
