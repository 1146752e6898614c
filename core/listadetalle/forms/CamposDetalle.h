#pragma once
// The fields the detail windows build alike: captions, filtered text boxes,
// the period box "mm/2005", date boxes, the amount boxes TxtMonto_<n> and
// computed boxes; the focus on the first field; the digits check of an
// amount.  The document-type row is campos::FilaDocumento.

#include "core/forms/CajaFiltrada.h"
#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaMascara;
class CajaMonto;
} // namespace campos

class QComboBox;
class QLabel;
class QLineEdit;

namespace anexos {

// The caption of the controls it stands beside (leyenda::Nueva): a box, or
// the few of its row.
QLabel *Etiqueta(const QString &texto, QWidget *padre, const QList<QWidget *> &controles);
// A filtered text box whose typing stops at `largo` characters (0: no limit
// of its own; no filter yet: the window gives it its own).
campos::CajaFiltrada *NuevoTexto(const QString &nombre, int largo, QWidget *padre);
// The period box MkePeriodo: the month typed, the year fixed ("__/2005" when
// empty).
campos::CajaMascara *NuevoPeriodo(QWidget *padre);
// A date box, day/month/year ("__/__/____" when empty).
campos::CajaMascara *NuevaFecha(const QString &nombre, QWidget *padre);
// The amount box TxtMonto_<indice>; an empty box stays empty.
campos::CajaMonto *NuevoMonto(int indice, QWidget *padre);
// A computed box: disabled, read-only, grey.
void Derivado(QLineEdit *caja);

// The window opens with the focus on its first key field, or else on its
// first text box that can take it.
void EnfocaPrimero(DetalleAnexo *ventana);

// The amount is an amount of the box as its format stands when the check
// runs (the annexes' 10 integer digits and 2 decimals unless the window gives
// the box another: the digits message), then `mensaje` when one is given.  It
// judges the box: the base's recheck leaves the box to it.
Chequeo ChequeoDigitos(campos::CajaMonto *caja, const QString &mensaje = {});

} // namespace anexos
