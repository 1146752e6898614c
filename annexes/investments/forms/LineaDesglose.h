#pragma once
// A line of a breakdown dialog: a whole amount, plain while it has the focus
// and with thousands separators after it.  Only digits and Backspace are
// typed; Enter moves on.  It is the annex windows' filtered box: nothing can
// be pasted, dropped or composed into it (the key filter is its only check;
// the dialog checks the text again on Aceptar).

#include "core/forms/CajaFiltrada.h"

class LineaDesglose : public campos::CajaFiltrada
{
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

    void Entra();
    void Sale();

    // Wide enough for a text of limiteSale characters, the widest it shows.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
