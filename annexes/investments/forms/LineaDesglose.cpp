#include "annexes/investments/forms/LineaDesglose.h"

namespace desgloses {

campos::CajaMonto *NuevaLinea(int indice, QWidget *padre, const montos::FormatoMonto &formato)
{
    auto *caja = new campos::CajaMonto(formato, padre);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    return caja;
}

} // namespace desgloses
