#include "annexes/payments/forms/RegistroPagos.h"

#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "core/forms/Formularios.h"

void RegistraPagos()
{
    // The line windows of a withholding agent, opened by its editor with the
    // agent as the opening's context.
    formularios::registra(QStringLiteral("frmRetDet"), [](QWidget *padre) {
        frmRetDet ventana(anexos::AperturaEnCurso(), padre);
        ventana.exec();
    });
    formularios::registra(QStringLiteral("frmOtrasdet"), [](QWidget *padre) {
        frmOtrasdet ventana(anexos::AperturaEnCurso(), padre);
        ventana.exec();
    });
}
