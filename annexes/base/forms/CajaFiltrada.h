#pragma once
// A text box of an annex detail window whose keys go through a filter of the
// family component: Enter moves on, the key can be upper-cased first, and
// whatever the filter drops is not typed.  Since the filter is the only check
// on what is typed, nothing reaches the box around it: Shift+Insert, the paste
// shortcut, the context-menu key and a right click empty the clipboard, and
// dropped and composed text are refused.

#include <QLineEdit>

#include <functional>

namespace anexos {

class CajaFiltrada : public QLineEdit {
    Q_OBJECT
public:
    // The filter: the character code to type, 0 to drop it (13 is Enter, 8
    // Backspace).
    using Filtro = std::function<int(int codigo)>;
    explicit CajaFiltrada(Filtro filtro, bool mayusculas = false, QWidget *parent = nullptr);

    // The key as the box takes it (upper-cased, filtered); 0 when dropped.
    int Tecla(int codigo);
    // Every character of the text is one the filter lets through (checked
    // again when the row is saved: text set around the keys is not trusted).
    bool ContenidoValido() const;
    // Enter moves the focus on (true by default).
    bool enterEnviaTab = true;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    Filtro m_filtro;
    bool m_mayusculas;
};

// The filters of the family component the windows use.
CajaFiltrada::Filtro FiltroDigitos();
CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas);
CajaFiltrada::Filtro FiltroNombre(bool digitos);

} // namespace anexos
