#pragma once
// What the direct-payment detail windows (boxes 100, 529 and 127) share: the
// frame "Detalle de pagos" with the period and the identification of the
// payment (period, payment form and order number as the key, payment date),
// and the amount boxes TxtMonto_<n> below it.

#include "annexes/payments/forms/CamposPago.h"
#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaFiltrada;
class CajaMascara;
class CajaMonto;
} // namespace campos

class QVBoxLayout;

namespace pagos {

class DetallePago : public anexos::DetalleAnexo
{
public:
    bool Vacio(int indice) const;
    double Vale(int indice) const;

    campos::CajaMascara *MkePeriodo = nullptr;
    campos::CajaFiltrada *TxtFormulario = nullptr;
    campos::CajaFiltrada *txtOrden = nullptr;
    campos::CajaMascara *MskFecPag = nullptr;
    QMap<int, campos::CajaMonto *> TxtMonto;

protected:
    using anexos::DetalleAnexo::DetalleAnexo;

    // Builds the frame "Frame1" over the whole window with the period row and
    // the identification frame (the form number and payment date under the
    // window's captions); answers the frame's layout, for the amounts.
    QVBoxLayout *ConstruyeMarco(const QString &formulario, const QString &fecha);
    IdentificacionPago Identificacion() const
    {
        return {MkePeriodo, TxtFormulario, txtOrden, MskFecPag};
    }
};

} // namespace pagos
