#include "annexes/investments/forms/LineaDesglose.h"

#include "annexes/investments/Desgloses.h"
#include "platform/vbformat.h"

#include <cmath>

namespace desgloses {

campos::CajaMonto *NuevaLinea(int indice, QWidget *padre, const FormatoLinea &formato)
{
    campos::FormatoMonto f = campos::MontoEntero(formato.largo, formato.mascara);
    if (formato.absoluto)
        f.entra = [](const QString &t) {
            return vb::IsNumeric(t)
                       ? vb::Format(std::fabs(vb::ToNumber(t)), QStringLiteral("###########0"))
                       : t;
        };
    else
        f.entra = [](const QString &t) { return LineaEnfocada(t); };
    // Digits are the widest characters of an amount.
    f.mayor = QString(formato.ancho, QLatin1Char('9'));
    auto *caja = new campos::CajaMonto(f, padre);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    return caja;
}

} // namespace desgloses
