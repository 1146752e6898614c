#pragma once
// One direct payment of box 100 or 529: its period, payment form and order
// number (the key), the payment date and the amounts.  The payment total
// follows the payment and the interest; for box 100 the declared taxable
// income follows the payment (divided by 0.12) only when the payment's value
// really changes, so a typed income survives entering and leaving the box.

#include "annexes/base/forms/DetalleAnexo.h"

#include <QMap>

class CajaMascara;
class QLabel;
class QLineEdit;
namespace anexos {
class CajaMonto;
}

class frmPagosDet : public anexos::DetalleAnexo {
    Q_OBJECT
public:
    frmPagosDet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    bool Vacio(int indice) const;
    double Vale(int indice) const;
    void CalcularMontoTotal();
    void CalcularMontoPago();
    // The payment's value when its box last took the focus or a row was
    // loaded; 0 after each recomputation of the declared income.
    double MontoAnterior = 0;

    CajaMascara *MkePeriodo = nullptr;
    QLineEdit *TxtFormulario = nullptr;
    QLineEdit *txtOrden = nullptr;
    CajaMascara *MskFecPag = nullptr;
    QMap<int, anexos::CajaMonto *> TxtMonto;
    QMap<int, QLabel *> Etiqueta;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Construye();
    void Chequeos();
    void CambioMonto(int indice);
    bool Renta() const { return Casilla == QLatin1String("100"); }
};
