#pragma once
// The fields the payment detail windows share beyond the base's
// (CamposDetalle.h): the identification of a payment (period, payment form
// and order numbers, payment date), their binding to the working table and
// their checks, and the binding of the period and the amounts.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaFiltrada;
class CajaMascara;
class CajaMonto;
} // namespace campos

class QLineEdit;

namespace pagos {

// The frame "Frame2" with the payment form, order number and payment date
// boxes (TxtFormulario, txtOrden, MskFecPag) under the window's own captions.
QWidget *NuevaIdentificacion(QWidget *padre,
                             const QString &formulario,
                             const QString &fecha,
                             campos::CajaFiltrada *&TxtFormulario,
                             campos::CajaFiltrada *&txtOrden,
                             campos::CajaMascara *&MskFecPag);

// per_tri from the period box (yyyymm), the key; a key typed into it is no
// change.
void EnlazaPeriodo(anexos::DetalleAnexo &ventana, campos::CajaMascara *caja);
// An amount: stored under vb::kMascaraDecimalPlana, a blank box as the empty
// text; a loaded value that is not a number of 0 or more leaves the box
// empty.  `cambio` tells which keys typed into it are a change; `despues`
// runs once a loaded value is shown.
void EnlazaMonto(anexos::DetalleAnexo &ventana,
                 const QString &campo,
                 campos::CajaMonto *caja,
                 campos::Cambio cambio,
                 std::function<void()> despues = {});

// The identification of one payment: its period, payment form and order
// number (the key) and its payment date.
struct IdentificacionPago
{
    campos::CajaMascara *periodo = nullptr;
    campos::CajaFiltrada *formulario = nullptr;
    campos::CajaFiltrada *orden = nullptr;
    campos::CajaMascara *fecha = nullptr;
};
// per_tri, num_for and num_ord as the key, then fec_pago; only a key typed
// into the date is a change.
void EnlazaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id);
// The keys of the identification: form and order number take digits; Enter
// moves on from each.  Leaving the
// form and order boxes gives them their stored form (DejaFormulario,
// DejaOrden); a window that does more on leaving
// puts its own leaving in their place.
void FiltraIdentificacion(const IdentificacionPago &id);
// The checks of the identification, in order: the period of 2005
// (`mensajePeriodo`), the form number given and accepted for the window's box,
// the order number given and not zero, the payment date.
void ChequeaIdentificacion(anexos::DetalleAnexo &ventana,
                           const IdentificacionPago &id,
                           const QString &mensajePeriodo);
// On leaving the form box: the number padded with zeros to 4 digits.
void DejaFormulario(QLineEdit *caja);
// On leaving the order box: the number as a plain number.
void DejaOrden(QLineEdit *caja);

// The payment date: a real date up to today, else "La fecha es mayor a la
// fecha del sistema" (after today) or "La fecha de pago no es válida", in the
// component's message box under the window's caption.
anexos::Chequeo ChequeoFechaPago(QWidget *ventana, campos::CajaMascara *caja);

} // namespace pagos
