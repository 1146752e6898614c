#include "annexes/payments/forms/RegistroPagos.h"

#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/CajaValor.h"
#include "declaration/forms/Frm0782.h"

void RegistraPagos()
{
    // Importar on the declaration form opens the import of the personalised data file.
    Frm0782::RegistraImportacion([](Frm0782 &formulario) {
        frmSombra dialogo(&formulario, &formulario);
        dialogo.Form_Load();
        dialogo.exec();
    });
    // The withholding boxes open their agent list; its totals go into the
    // box's text, which runs the form's calculation for the box.
    for (int casilla : retenciones::Casillas())
        Frm0782::RegistraAsistente(casilla, [](Frm0782 &forma, int c) {
            frmRet lista(QString::number(c), &forma);
            lista.FijaEscritor([&forma, c](int limite, const QString &texto) {
                CajaValor *caja = forma.TxtValor(c);
                if (!caja)
                    return;
                if (limite > 0)
                    caja->FijaLimite(limite);
                caja->setText(texto);
            });
            lista.Form_Load();
            lista.exec();
        });
    formularios::registra(QStringLiteral("frmRetCab"), [](QWidget *padre) {
        frmRetCab editor(anexos::AperturaEnCurso(), padre);
        editor.exec();
    });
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
