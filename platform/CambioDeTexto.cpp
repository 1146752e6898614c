#include "platform/CambioDeTexto.h"

#include <algorithm>

namespace accesible {

CambioDeTexto Diferencia(const QString &antes, const QString &ahora, const QList<Pista> &pistas)
{
    const qsizetype comun = std::min(antes.size(), ahora.size());
    // What both begin with, and what both end with, each on its own.
    qsizetype inicio = 0;
    while (inicio < comun && antes.at(inicio) == ahora.at(inicio))
        ++inicio;
    qsizetype fin = 0;
    while (fin < comun && antes.at(antes.size() - 1 - fin) == ahora.at(ahora.size() - 1 - fin))
        ++fin;
    // Every place an edit touched lies inside what is told.
    for (const Pista &p : pistas) {
        const qsizetype donde = std::clamp<qsizetype>(p.donde, 0, comun);
        inicio = std::min(inicio, donde);
        const qsizetype hastaAntes = std::min<qsizetype>(antes.size(),
                                                         donde + std::max(0, p.quitados));
        const qsizetype hastaAhora = std::min<qsizetype>(ahora.size(),
                                                         donde + std::max(0, p.puestos));
        fin = std::min({fin, antes.size() - hastaAntes, ahora.size() - hastaAhora});
    }
    // What both begin and end with does not overlap.
    fin = std::min(fin, comun - inicio);
    // A character of two halves is told whole.
    if (inicio > 0 && antes.at(inicio - 1).isHighSurrogate())
        --inicio;
    if (fin > 0 && ahora.at(ahora.size() - fin).isLowSurrogate())
        --fin;
    CambioDeTexto c;
    c.donde = int(inicio);
    c.quitado = antes.mid(inicio, antes.size() - fin - inicio);
    c.puesto = ahora.mid(inicio, ahora.size() - fin - inicio);
    return c;
}

} // namespace accesible
