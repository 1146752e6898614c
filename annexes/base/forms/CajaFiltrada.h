#pragma once
// A text box of an annex window whose typed keys pass a filter: every key
// typed is first announced (the window marks itself changed), Enter moves on,
// and a character the filter answers with 0 is dropped; any other answer is
// the character typed.  Nothing reaches the box except through the filter:
// paste (Shift+Insert, Ctrl+V, the context-menu key, a right click) empties
// the clipboard instead, and nothing can be dropped on it.  Whatever the box
// holds is still checked again before it is saved.

#include <QLineEdit>

#include <functional>

namespace anexos {

class CajaFiltrada : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFiltrada(QWidget *parent = nullptr);

    // The character code to type for the code typed, 0 to drop it.
    std::function<int(int)> filtro;
    // Runs on every key typed, before the filter.
    std::function<void()> alTeclear;
    // Moves on when the box is full and a key other than Backspace is typed.
    bool saltaAlLlenar = false;

    // The filter applied to one character code (as the box would type it).
    int Tecla(int codigo) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

} // namespace anexos
