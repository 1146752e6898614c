#pragma once
// The fields the payment detail windows share: the period box "mm/2005", the
// date box, the amount boxes, and their binding to the working table and
// their checks.

#include "annexes/base/forms/DetalleAnexo.h"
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

// per_tri from the period box (yyyymm).
void EnlazaPeriodo(anexos::DetalleAnexo &ventana, CajaMascara *caja);
// An amount: stored "#########0.00", a blank box as the empty text; a loaded
// value that is not a number of 0 or more leaves the box empty.  `despues`
// runs once a loaded value is shown.
void EnlazaMonto(anexos::DetalleAnexo &ventana, const QString &campo, anexos::CajaMonto *caja,
                 std::function<void()> despues = {});

// The window opens with the focus on its first field that can take it.
void EnfocaPrimero(anexos::DetalleAnexo *ventana);

// Enter moves to the next field; every other key passes.
Filtro EnterPasa();

// The payment date: a real date up to today, else "La fecha es mayor a la
// fecha del sistema" (after today) or "La fecha de pago no es válida", in the
// component's message box under the window's caption.
anexos::Chequeo ChequeoFechaPago(QWidget *ventana, CajaMascara *caja);
// The amount has at most 10 integer digits and 2 decimals (its own message),
// then `mensaje` when one is given.
anexos::Chequeo ChequeoDigitos(anexos::CajaMonto *caja, const QString &mensaje = {});

} // namespace pagos
