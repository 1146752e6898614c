/*
 * Builds the shared frame of the direct-payment detail windows and reads their amount boxes by
 * index. ConstruyeMarco fills the box members that Identificacion() hands to the CamposPago
 * wiring, so it must run before that wiring. Vacio and Vale read the TxtMonto entries the window
 * has added.
 */
#include "annexes/payments/forms/DetallePago.h"

#include "annexes/payments/PagosDirectos.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pagos {

bool DetallePago::Vacio(int indice) const
{
    // The index must be a key already put in TxtMonto.
    return TxtMonto.value(indice)->text().trimmed().isEmpty();
}

double DetallePago::Vale(int indice) const
{
    return ValorMonto(TxtMonto.value(indice)->text());
}

QVBoxLayout *DetallePago::ConstruyeMarco(const QString &formulario, const QString &fecha)
{
    auto *marco = new QGroupBox(QStringLiteral("Detalle de pagos"), cuerpo());
    marco->setObjectName(QStringLiteral("Frame1"));
    // The outer layout has no margins, so the frame fills the window body. The inner layout is
    // returned so each window can add its amount rows below the identification.
    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(marco);
    auto *dentro = new QVBoxLayout(marco);

    auto *periodo = new QGridLayout;
    MkePeriodo = anexos::NuevoPeriodo(marco);
    auto *rotulo = anexos::Etiqueta(QStringLiteral("Periodo tributario :"), marco, {MkePeriodo});
    rotulo->setObjectName(QStringLiteral("Label2"));
    periodo->addWidget(rotulo, 0, 0);
    periodo->addWidget(MkePeriodo, 0, 1);
    // The stretch in column 2 keeps the period box at its own width, on the left.
    periodo->setColumnStretch(2, 1);
    dentro->addLayout(periodo);

    dentro->addWidget(
        NuevaIdentificacion(marco, formulario, fecha, TxtFormulario, txtOrden, MskFecPag));
    return dentro;
}

} // namespace pagos
