#include "annexes/investments/forms/LineaDesglose.h"

namespace desgloses {

campos::CajaMonto *NuevaLinea(int indice, QWidget *padre, const montos::FormatoMonto &formato)
{
    auto *caja = new campos::CajaMonto(formato, padre);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    // A breakdown's lines guard every road a paste could take.
    caja->FijaGuarda(campos::GuardaCompleta);
    return caja;
}

} // namespace desgloses
