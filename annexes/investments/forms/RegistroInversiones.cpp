#include "annexes/investments/forms/RegistroInversiones.h"

#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/DesgloseCasilla.h"
#include "annexes/investments/forms/FrmAmazonia.h"
#include "annexes/investments/forms/FrmDetAmazonia.h"
#include "annexes/investments/forms/frmFext.h"
#include "annexes/investments/forms/frmFextdet.h"
#include "annexes/investments/forms/frmGanancias.h"
#include "annexes/investments/forms/frmNorma.h"
#include "annexes/investments/forms/frmNormaDet.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/Frm0782.h"

namespace {

void RegistraDesglose(const desgloses::Desglose &d)
{
    Frm0782::RegistraAsistente(d.casilla, [&d](Frm0782 &forma, int) {
        DesgloseCasilla dialogo(d, forma, &forma);
        dialogo.Form_Load();
        dialogo.exec();
    });
}

} // namespace

void RegistraInversiones()
{
    RegistraDesglose(desgloses::Exoneradas());
    RegistraDesglose(desgloses::Inafectas());
    RegistraDesglose(desgloses::Perdidas());
    RegistraDesglose(desgloses::Ficta());
    Frm0782::RegistraAsistente(520, [](Frm0782 &forma, int) {
        frmGanancias dialogo(forma, &forma);
        dialogo.Form_Load();
        dialogo.exec();
    });
    for (int casilla : {124, 132})
        Frm0782::RegistraAsistente(casilla, [](Frm0782 &forma, int c) { frmNorma::Abre(forma, QString::number(c), &forma); });
    Frm0782::RegistraAsistente(122, [](Frm0782 &forma, int) { frmFext::Abre(forma, &forma); });
    Frm0782::RegistraAsistente(117, [](Frm0782 &forma, int) { FrmAmazonia::Abre(forma, &forma); });

    formularios::registra(QStringLiteral("frmNormaDet"), [](QWidget *padre) {
        frmNormaDet detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
    formularios::registra(QStringLiteral("frmFextdet"), [](QWidget *padre) {
        frmFextdet detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
    formularios::registra(QStringLiteral("FrmDetAmazonia"), [](QWidget *padre) {
        FrmDetAmazonia detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
}
