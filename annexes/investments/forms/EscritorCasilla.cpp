/*
 * Returns a writer bound to `forma` and `casilla`; when the form has no box with that number, a
 * write does nothing.
 */
#include "annexes/investments/forms/EscritorCasilla.h"

#include "declaration/forms/CajaValor.h"
#include "declaration/forms/Frm0782.h"

namespace inversiones {

anexos::EscribeCasilla EscritorCasilla(Frm0782 &forma, int casilla)
{
    return [&forma, casilla](int limite, const QString &texto) {
        if (CajaValor *caja = forma.TxtValor(casilla)) {
            caja->FijaLimite(limite);
            caja->setText(texto);
        }
    };
}

} // namespace inversiones
