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
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/ListaAnexo.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"

void RegistraPagos()
{
    // Importar on the declaration form opens the import of the personalised data file.
    formularios::registra(DeclaracionParaAnexos::kImportacion,
                          [](QWidget *padre, const formularios::Apertura &) {
                              DeclaracionParaAnexos *formulario = DeclaracionParaAnexos::De(padre);
                              if (!formulario)
                                  return;
                              frmSombra dialogo(formulario, padre);
                              dialogo.Form_Load();
                              dialogo.exec();
                          });

    // The withholding boxes open their agent list.
    for (int casilla : retenciones::Casillas())
        DeclaracionParaAnexos::RegistraAsistente(casilla, [](DeclaracionParaAnexos &forma, int c) {
            anexos::AbreLista<frmRet>(forma.Ventana(), forma.EscritorCasilla(c), QString::number(c));
        });
    // Direct payments: box 100 also writes box 133 (its length limit stays).
    for (int casilla : {100, 529})
        DeclaracionParaAnexos::RegistraAsistente(casilla, [](DeclaracionParaAnexos &forma, int c) {
            frmPagos lista(QString::number(c), forma.Ventana());
            lista.FijaEscritorOtra(
                [&forma](int otra, const QString &texto) { forma.Escribe(otra, texto); });
            lista.Abre(forma.EscritorCasilla(c));
        });
    // Payments on account.
    DeclaracionParaAnexos::RegistraAsistente(127, [](DeclaracionParaAnexos &forma, int c) {
        anexos::AbreLista<frmPagCta>(forma.Ventana(), forma.EscritorCasilla(c));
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
    formularios::registra(QStringLiteral("frmPredios"), [](QWidget *padre, const anexos::Apertura &) {
        anexos::EscribeCasilla escritor;
        if (DeclaracionParaAnexos *forma = DeclaracionParaAnexos::De(padre))
            escritor = [forma](int, const QString &texto) { forma->Escribe(100, texto); };
        anexos::AbreLista<frmPredios>(padre, escritor);
    });
}
