#pragma once
// The amount box of an annex detail window: plain digits with two decimals
// while it has the focus ("#0.#0"), "###,###,###0.00" after it; digits and
// one decimal point are typed; Enter moves on once the amount has at most 10
// integer digits and 2 decimals.  It is the windows' filtered box: nothing is
// pasted, dropped or composed into it.

#include "core/forms/CajaFiltrada.h"

namespace campos {

class CajaMonto : public CajaFiltrada
{
    Q_OBJECT
public:
    // vacioEsCero: an empty box shows "0.00" when it takes the focus, and a
    // text that is not a number becomes "0." while it is typed (the windows
    // with one amount); otherwise an empty box stays empty.
    explicit CajaMonto(QWidget *parent = nullptr, bool vacioEsCero = true);

    // The amount as the working table stores it ("#########0.00"); "0.00" for
    // an empty box.
    QString Valor() const;
    // Shows a stored amount in its display form.
    void Muestra(const QString &monto);
    // Enter moves on only from an amount other than zero.
    bool exigeMonto = false;
    void Entra();
    void Sale();

    // Wide enough for the widest amount it shows ("9,999,999,999.99").
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_vacioEsCero;
    bool m_cambiando = false;
};

} // namespace campos
