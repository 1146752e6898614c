#include "annexes/investments/forms/LineaDesglose.h"

namespace desgloses {

campos::CajaMonto *NuevaLinea(int indice, QWidget *padre, const FormatoLinea &formato)
{
    campos::FormatoMonto f = campos::MontoEntero(formato.largo, formato.mascara);
    f.absoluto = formato.absoluto;
    // Digits are the widest characters of an amount.
    f.mayor = QString(formato.ancho, QLatin1Char('9'));
    auto *caja = new campos::CajaMonto(f, padre);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    return caja;
}

} // namespace desgloses
