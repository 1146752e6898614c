/*
 * Registers the investment annex windows with the declaration. Some entries are
 * DeclaracionParaAnexos assistants keyed by box number, each opening either a modal dialog or an
 * annex list when it is called. The rest are window classes registered under their names so they
 * can be opened by name. RegistraInversiones has to run before any of these boxes or names is
 * used.
 */
#include "annexes/investments/forms/RegistroInversiones.h"

#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/DesgloseCasilla.h"
#include "annexes/investments/forms/FrmAmazonia.h"
#include "annexes/investments/forms/FrmDetAmazonia.h"
#include "annexes/investments/forms/FrmExtranjero.h"
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "annexes/investments/forms/frmFext.h"
#include "annexes/investments/forms/frmFextdet.h"
#include "annexes/investments/forms/frmGanancias.h"
#include "annexes/investments/forms/frmNorma.h"
#include "annexes/investments/forms/frmNormaDet.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/forms/ListaAnexo.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"

namespace {

void RegistraDesglose(const desgloses::Desglose &d)
{
    // The assistant for box d.casilla builds a DesgloseCasilla on the declaration's window, loads
    // it and runs it modally. The dialog lives only for the length of that call.
    DeclaracionParaAnexos::RegistraAsistente(d.casilla, [&d](DeclaracionParaAnexos &forma, int) {
        DesgloseCasilla dialogo(d, forma, forma.Ventana());
        dialogo.Form_Load();
        dialogo.exec();
    });
}

} // namespace

void RegistraInversiones()
{
    // The breakdown dialogs and the annex lists behind their boxes.
    RegistraDesglose(desgloses::Exoneradas());
    RegistraDesglose(desgloses::Inafectas());
    RegistraDesglose(desgloses::Perdidas());
    RegistraDesglose(desgloses::Ficta());
    // Box 520 opens the frmGanancias dialog in the same way: load it, then run it modally.
    DeclaracionParaAnexos::RegistraAsistente(520, [](DeclaracionParaAnexos &forma, int) {
        frmGanancias dialogo(forma, forma.Ventana());
        dialogo.Form_Load();
        dialogo.exec();
    });
    // Boxes 124 and 132 share the frmNorma list. Each passes its own box writer and its box number
    // as text, so one list class serves both boxes.
    for (int casilla : {124, 132})
        DeclaracionParaAnexos::RegistraAsistente(casilla, [](DeclaracionParaAnexos &forma, int c) {
            anexos::AbreLista<frmNorma>(forma.Ventana(),
                                        forma.EscritorCasilla(c),
                                        QString::number(c));
        });
    // Box 122 opens the frmFext list and box 117 the FrmAmazonia list, each given the writer of
    // its own box.
    DeclaracionParaAnexos::RegistraAsistente(122, [](DeclaracionParaAnexos &forma, int c) {
        anexos::AbreLista<frmFext>(forma.Ventana(), forma.EscritorCasilla(c));
    });
    DeclaracionParaAnexos::RegistraAsistente(117, [](DeclaracionParaAnexos &forma, int c) {
        anexos::AbreLista<FrmAmazonia>(forma.Ventana(), forma.EscritorCasilla(c));
    });

    // The windows opened by name: the annexes' detail windows and the entry
    // windows of the declaration form's trust and co-owner lists.
    formularios::registraVentana<frmNormaDet>(QStringLiteral("frmNormaDet"));
    formularios::registraVentana<frmFextdet>(QStringLiteral("frmFextdet"));
    formularios::registraVentana<FrmDetAmazonia>(QStringLiteral("FrmDetAmazonia"));
    formularios::registraVentana<FrmFide762>(QStringLiteral("FrmFide762"));
    formularios::registraVentana<frmCondominio>(QStringLiteral("frmCondominio"));
    // Built whole, though no list of the program opens them.
    formularios::registraVentana<FrmExtranjero>(QStringLiteral("FrmExtranjero"));
    formularios::registraVentana<FrmFideicomiso>(QStringLiteral("FrmFideicomiso"));
}
