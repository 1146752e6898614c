#include "annexes/investments/forms/RegistroInversiones.h"

#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/investments/forms/FrmExtranjero.h"
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "core/forms/Formularios.h"

namespace {
template <class Ventana> void Registra(const QString &nombre)
{
    formularios::registra(nombre, [](QWidget *padre) {
        Ventana ventana(anexos::AperturaEnCurso(), padre);
        ventana.exec();
    });
}
} // namespace

void RegistraInversiones()
{
    Registra<FrmFide762>(QStringLiteral("FrmFide762"));
    Registra<frmCondominio>(QStringLiteral("frmCondominio"));
    // Built whole, though no list of the program opens it.
    Registra<FrmExtranjero>(QStringLiteral("FrmExtranjero"));
}
