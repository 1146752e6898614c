#include "annexes/payments/forms/RegistroPagos.h"

#include "annexes/base/forms/VentanasAnexo.h"
#include "annexes/payments/forms/FrmRetenciones.h"
#include "annexes/payments/forms/frmPagCta.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmPagosDet.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/CajaValor.h"
#include "declaration/forms/Frm0782.h"

namespace {

// Writes a list's total into its box: the new length limit, then the text,
// which runs the form's calculation for the box.
anexos::EscribeCasilla Escritor(Frm0782 &forma, int casilla)
{
    return [&forma, casilla](int limite, const QString &texto) {
        CajaValor *caja = forma.TxtValor(casilla);
        if (!caja)
            return;
        if (limite > 0)
            caja->FijaLimite(limite);
        caja->setText(texto);
    };
}

} // namespace

void RegistraPagos()
{
    // Direct payments: box 100 also writes box 133 (its length limit stays).
    for (int casilla : {100, 529})
        Frm0782::RegistraAsistente(casilla, [](Frm0782 &forma, int c) {
            frmPagos lista(QString::number(c), &forma);
            lista.FijaEscritor(Escritor(forma, c));
            lista.FijaEscritorOtra([&forma](int otra, const QString &texto) {
                if (CajaValor *caja = forma.TxtValor(otra))
                    caja->setText(texto);
            });
            lista.Form_Load();
            lista.exec();
        });
    Frm0782::RegistraAsistente(127, [](Frm0782 &forma, int c) {
        frmPagCta lista(&forma);
        lista.FijaEscritor(Escritor(forma, c));
        lista.Form_Load();
        lista.exec();
    });
    formularios::registra(QStringLiteral("frmPagosDet"), [](QWidget *padre) {
        frmPagosDet detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
    formularios::registra(QStringLiteral("frmPagCtaDet"), [](QWidget *padre) {
        frmPagCtaDet detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
    formularios::registra(QStringLiteral("FrmRetenciones"), [](QWidget *padre) {
        FrmRetenciones detalle(anexos::AperturaEnCurso(), padre);
        detalle.exec();
    });
}
