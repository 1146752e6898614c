#pragma once
// One payment on rented, sub-let or lent property (box 100): its period, the
// document of the party concerned, the payment form and order numbers (the
// key), the payment date, the payment without interest and the interest; the
// payment total and the payment divided by 0.12 are computed.

#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaFiltrada;
class CajaMascara;
class CajaMonto;
class FilaDocumento;
} // namespace campos

class QComboBox;
class QLabel;
class QLineEdit;

class frmPrediosdet : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    frmPrediosdet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    bool Vacio(int indice) const;
    double Vale(int indice) const;
    // Pago Total (2): boxes 0 and 1 as a whole amount.
    void CalcularMontoTotal();
    // Monto Pagos / 0.12 (3): box 0 divided by 0.12.
    void CalcularMontoPago();

    campos::CajaMascara *MkePeriodo = nullptr;
    QComboBox *CboFideicomitente = nullptr;
    QLineEdit *txtDescDoc1 = nullptr;
    campos::CajaFiltrada *TxtNumDoc1 = nullptr;
    campos::CajaFiltrada *TxtFormulario = nullptr;
    campos::CajaFiltrada *txtOrden = nullptr;
    campos::CajaMascara *MskFecPag = nullptr;
    QMap<int, campos::CajaMonto *> TxtMonto;
    QMap<int, QLabel *> Label1;

protected:
    anexos::Fila ValoresDatos() const override;

private:
    void Construye();
    void Chequeos();

    campos::FilaDocumento *m_documento = nullptr;
};
