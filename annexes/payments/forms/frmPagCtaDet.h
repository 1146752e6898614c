#pragma once
// One payment on account of box 127: its period, payment form and order
// number (the key), the payment date, the three credits (balance in favour,
// compensation, other credits: forms 0948 and 0985 only), the payment
// without interest, the tax paid (the four together), the interest and the
// payment total.

#include "annexes/payments/forms/DetallePago.h"

#include <QMap>

class QLabel;

class frmPagCtaDet : public pagos::DetallePago
{
    Q_OBJECT
public:
    frmPagCtaDet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    // The tax paid (4) from boxes 0 to 3.
    void CalcularMontoTotal();
    // The payment total (6) from boxes 4 and 5.
    void CalcularMontoPago();
    // The credits follow the form number: open and white for 0948 and 0985,
    // closed and button-face otherwise; `vacia` empties them either way.
    void AplicaCreditos(bool vacia);

    QMap<int, QLabel *> Label6;

private:
    void Construye();
    void Chequeos();
};
