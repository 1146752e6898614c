#pragma once
// The key handling of the text boxes of the payment windows: each key press
// goes through the box's filter (the character code to type, 0 to drop it,
// as the family component's filters answer), Enter moves to the next field,
// and Shift+Insert, the context-menu key (where asked) and a right click
// empty the clipboard so that nothing is pasted.

#include <QHash>
#include <QObject>

#include <functional>

class QLineEdit;

namespace pagos {

// The filter of one box: given the key's code, the code to type or 0.  Enter
// (13) reaches it too; it answers 0 after moving the focus on.
using Filtro = std::function<int(int codigo)>;

class FiltroTeclas : public QObject {
public:
    explicit FiltroTeclas(QObject *padre) : QObject(padre) {}
    // Filters the box's keys; `menu`: the context-menu key empties the
    // clipboard too.
    void Filtra(QLineEdit *caja, Filtro filtro, bool menu = false);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Caja {
        Filtro filtro;
        bool menu;
    };
    QHash<QObject *, Caja> m_cajas;
};

} // namespace pagos
