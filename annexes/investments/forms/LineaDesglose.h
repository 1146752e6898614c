#pragma once
// A line of a breakdown dialog: a whole amount, plain while it has the focus
// and with thousands separators after it.  Only digits and Backspace are
// typed; Enter moves on.  Nothing can be pasted or dropped into it (the key
// filter is its only check; the dialog checks the text again on Aceptar).

#include <QLineEdit>

#include <functional>

class LineaDesglose : public QLineEdit {
    Q_OBJECT
public:
    explicit LineaDesglose(QWidget *parent = nullptr);

    // The length limits while focused and after, and the mask after.
    int limiteEntra = 10;
    int limiteSale = 13;
    QString mascaraSale = QStringLiteral("#,###,###,##0");
    // While focused a number shows its absolute value (the cost line of the
    // capital gain, shown in parentheses).
    bool absolutoAlEntrar = false;
    // Called with each typed key (13 Enter, 8 Backspace, the character);
    // true swallows it.
    std::function<bool(int codigo)> antesDeTecla;

    void Entra();
    void Sale();

    // Wide enough for a text of limiteSale characters, the widest it shows.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
};
