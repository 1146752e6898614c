#pragma once
// One direct payment of box 100 or 529: its period, payment form and order
// number (the key), the payment date and the amounts.  The payment total
// follows the payment and the interest; for box 100 the declared taxable
// income follows the payment (divided by 0.12) only when the payment's value
// really changes, so a typed income survives entering and leaving the box.

#include "annexes/payments/forms/DetallePago.h"

#include <QMap>

class QLabel;

class frmPagosDet : public pagos::DetallePago
{
    Q_OBJECT
public:
    frmPagosDet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    void CalcularMontoTotal();
    void CalcularMontoPago();
    // The payment's value when its box last took the focus or a row was
    // loaded; 0 after each recomputation of the declared income.
    double MontoAnterior = 0;

    QMap<int, QLabel *> Etiqueta;

private:
    void Construye();
    void Chequeos();
    void CambioMonto(int indice);
    bool Renta() const { return Casilla == QLatin1String("100"); }
};
