#pragma once
// A text box of an annex detail window whose keys go through a filter of the
// family component: every key typed is first announced (the window marks
// itself changed), Enter moves on, the key can be upper-cased first, and
// whatever the filter drops (answers 0) is not typed.  Since the filter is the
// only check on what is typed, nothing reaches the box around it: Shift+Insert,
// the paste shortcut, the context-menu key and a right click empty the
// clipboard, and dropped and composed text are refused.  Whatever the box
// holds is still checked again when the row is saved (ContenidoValido).

#include <QLineEdit>

#include <functional>

namespace anexos {

class CajaFiltrada : public QLineEdit {
    Q_OBJECT
public:
    // The filter: the character code to type, 0 to drop it (13 is Enter, 8
    // Backspace).
    using Filtro = std::function<int(int codigo)>;
    explicit CajaFiltrada(QWidget *parent = nullptr);
    CajaFiltrada(Filtro filtro, bool mayusculas, QWidget *parent = nullptr);

    Filtro filtro;
    bool mayusculas = false;
    // Runs on every key typed, before the filter.
    std::function<void()> alTeclear;
    // Enter moves the focus on (true by default).
    bool enterEnviaTab = true;
    // Moves on when the box is full and a key other than Backspace is typed.
    bool saltaAlLlenar = false;

    // The key as the box takes it (upper-cased, filtered); 0 when dropped.
    int Tecla(int codigo) const;
    // Every character of the text is one the filter lets through (checked
    // again when the row is saved: text set around the keys is not trusted).
    bool ContenidoValido() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
};

// The filters of the family component the windows use.
CajaFiltrada::Filtro FiltroDigitos();
CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas);
CajaFiltrada::Filtro FiltroNombre(bool digitos);

} // namespace anexos
