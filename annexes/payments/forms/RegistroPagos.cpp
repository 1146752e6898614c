#include "annexes/payments/forms/RegistroPagos.h"

#include "annexes/payments/Retenciones.h"
#include "annexes/payments/forms/FrmRetenciones.h"
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/forms/frmPagCta.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "annexes/payments/forms/frmPagos.h"
#include "annexes/payments/forms/frmPagosDet.h"
#include "annexes/payments/forms/frmPredios.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "annexes/payments/forms/frmSombra.h"
#include "core/anexos/forms/ListaAnexo.h"
#include "core/forms/Formularios.h"
#include "declaration/forms/CajaValor.h"
#include "declaration/forms/Frm0782.h"

void RegistraPagos()
{
    // Importar on the declaration form opens the import of the personalised data file.
    formularios::registra(Frm0782::kImportacion, [](QWidget *padre, const formularios::Apertura &) {
        auto *formulario = qobject_cast<Frm0782 *>(padre);
        if (!formulario)
            return;
        frmSombra dialogo(formulario, formulario);
        dialogo.Form_Load();
        dialogo.exec();
    });

    // The withholding boxes open their agent list.
    for (int casilla : retenciones::Casillas())
        Frm0782::RegistraAsistente(casilla, [](Frm0782 &forma, int c) {
            anexos::AbreLista<frmRet>(&forma, forma.EscritorCasilla(c), QString::number(c));
        });
    // Direct payments: box 100 also writes box 133 (its length limit stays).
    for (int casilla : {100, 529})
        Frm0782::RegistraAsistente(casilla, [](Frm0782 &forma, int c) {
            frmPagos lista(QString::number(c), &forma);
            lista.FijaEscritorOtra([&forma](int otra, const QString &texto) {
                if (CajaValor *caja = forma.TxtValor(otra))
                    caja->setText(texto);
            });
            lista.Abre(forma.EscritorCasilla(c));
        });
    // Payments on account.
    Frm0782::RegistraAsistente(127, [](Frm0782 &forma, int c) {
        anexos::AbreLista<frmPagCta>(&forma, forma.EscritorCasilla(c));
    });

    // The windows opened by name: the agent editor, the lines of an agent
    // (opened by its editor with the agent as the opening's context), the
    // payment details and the dividends of the declaration form's list.
    formularios::registraVentana<frmRetCab>(QStringLiteral("frmRetCab"));
    formularios::registraVentana<frmRetDet>(QStringLiteral("frmRetDet"));
    formularios::registraVentana<frmOtrasdet>(QStringLiteral("frmOtrasdet"));
    formularios::registraVentana<frmPagosDet>(QStringLiteral("frmPagosDet"));
    formularios::registraVentana<frmPagCtaDet>(QStringLiteral("frmPagCtaDet"));
    formularios::registraVentana<FrmRetenciones>(QStringLiteral("FrmRetenciones"));

    // The rental payments of box 100, built whole though no list of the
    // program opens them, write their total into that box.
    formularios::registraVentana<frmPrediosdet>(QStringLiteral("frmPrediosdet"));
    // The rental payments of box 100 write their total into that box.
    formularios::registra(QStringLiteral("frmPredios"),
                          [](QWidget *padre, const anexos::Apertura &) {
                              anexos::EscribeCasilla escritor;
                              if (auto *forma = qobject_cast<Frm0782 *>(padre))
                                  escritor = [forma](int, const QString &texto) {
                                      if (CajaValor *caja = forma->TxtValor(100))
                                          caja->setText(texto);
                                  };
                              anexos::AbreLista<frmPredios>(padre, escritor);
                          });
}
