#pragma once
// The fields the payment detail windows share: the period box "mm/2005", the
// date box, the amount boxes, and their binding to the working table and
// their checks.

#include "core/anexos/forms/DetalleAnexo.h"
#include "annexes/payments/forms/FiltroTeclas.h"

class CajaMascara;
class QLabel;
class QLineEdit;
namespace anexos {
class CajaMonto;
}

namespace pagos {

QLabel *Etiqueta(const QString &texto, QWidget *padre);
// The period box: the month typed, the year fixed ("__/2005" when empty).
CajaMascara *NuevoPeriodo(QWidget *padre);
// A date box "dd/mm/yyyy" ("__/__/____" when empty).
CajaMascara *NuevaFecha(const QString &nombre, QWidget *padre);
QLineEdit *NuevoTexto(const QString &nombre, int largo, QWidget *padre);
// The amount box TxtMonto_<indice>; an empty box stays empty.
anexos::CajaMonto *NuevoMonto(int indice, QWidget *padre);
// A computed box: disabled, read-only, grey.
void Derivado(QLineEdit *caja);
// The frame "Frame2" with the payment form, order number and payment date
// boxes (TxtFormulario, txtOrden, MskFecPag) under the window's own captions.
QWidget *NuevaIdentificacion(QWidget *padre, const QString &formulario, const QString &fecha,
                             QLineEdit *&TxtFormulario, QLineEdit *&txtOrden, CajaMascara *&MskFecPag);

// per_tri from the period box (yyyymm).
void EnlazaPeriodo(anexos::DetalleAnexo &ventana, CajaMascara *caja);
// An amount: stored "#########0.00", a blank box as the empty text; a loaded
// value that is not a number of 0 or more leaves the box empty.  `despues`
// runs once a loaded value is shown.
void EnlazaMonto(anexos::DetalleAnexo &ventana, const QString &campo, anexos::CajaMonto *caja,
                 std::function<void()> despues = {});

// The identification of one payment: its period, payment form and order
// number (the key) and its payment date.
struct IdentificacionPago {
    CajaMascara *periodo = nullptr;
    QLineEdit *formulario = nullptr;
    QLineEdit *orden = nullptr;
    CajaMascara *fecha = nullptr;
};
// per_tri, num_for and num_ord as the key, then fec_pago.
void EnlazaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id);
// The keys of the identification: form and order number take digits (upper
// case) and Enter moves on; Enter moves on from the period; a key in the date
// marks the row changed.  The window watches the form and order boxes (see
// DejaFormulario, DejaOrden).  The filter, for the window's other boxes.
FiltroTeclas *FiltraIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id);
// The checks of the identification, in order: the period of 2005
// (`mensajePeriodo`), the form number given and accepted for the window's box,
// the order number given and not zero, the payment date.
void ChequeaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id,
                           const QString &mensajePeriodo);
// On leaving the form box: the number padded with zeros to 4 digits.
void DejaFormulario(QLineEdit *caja);
// On leaving the order box: the number as a plain number.
void DejaOrden(QLineEdit *caja);

// The window opens with the focus on its first field that can take it.
void EnfocaPrimero(anexos::DetalleAnexo *ventana);

// Enter moves to the next field; every other key goes through `resto` (or
// passes when there is none).
Filtro EnterPasa(Filtro resto = {});
// Every key marks the row changed, then goes through `filtro`.
Filtro Modifica(Filtro filtro);
// Digits only.
Filtro TeclaNumero();
// A name: upper case, letters, digits and the name's signs.
Filtro TeclaNombre();

// The payment date: a real date up to today, else "La fecha es mayor a la
// fecha del sistema" (after today) or "La fecha de pago no es válida", in the
// component's message box under the window's caption.
anexos::Chequeo ChequeoFechaPago(QWidget *ventana, CajaMascara *caja);
// The amount has at most 10 integer digits and 2 decimals (its own message),
// then `mensaje` when one is given.
anexos::Chequeo ChequeoDigitos(anexos::CajaMonto *caja, const QString &mensaje = {});

} // namespace pagos
