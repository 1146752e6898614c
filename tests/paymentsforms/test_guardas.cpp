// Where each box of the payment windows empties the clipboard: on the roads
// its guard names and nowhere else.  A right click in the direct payment's
// period and payment date (masked boxes, which have no guard) once emptied
// it, and so did the import's folder box, where a user pastes a folder; the
// paste shortcut, a key the filters drop, emptied it everywhere.
#include "tests/paymentsforms/LineasPrueba.h"
#include "tests/support/Pegados.h"

namespace {

using prueba::Efecto;
using Guardas = LineasTest;

anexos::Apertura Nueva(const QString &casilla, const anexos::Fila &agente = {})
{
    anexos::Apertura a;
    a.modo = anexos::Modo::Nuevo;
    a.casilla = casilla;
    a.contexto = agente;
    return a;
}

// The boxes of the kind every detail window has: guarded on Shift+Insert and
// the right button, or masked and open on every road.
prueba::GuardaEsperada Detalle(const QString &caja)
{
    return {caja, Efecto::Nada, Efecto::Vacia, Efecto::Pega, Efecto::Vacia};
}
prueba::GuardaEsperada Abierta(const QString &caja)
{
    return {caja, Efecto::Pega, Efecto::Pega, Efecto::Pega, Efecto::Pega};
}

} // namespace

TEST_F(Guardas, EachBoxOfThePaymentWindowsEmptiesTheClipboardOnItsOwnRoadsOnly)
{
    const anexos::Fila agente
        = Agente(6, QStringLiteral("20100070970"), "06  -  REG. UNICO DE CONTRIBUYENTES", "SAC");
    prueba::CompruebaGuardas(QStringLiteral("frmPagosDet"),
                             Nueva(QStringLiteral("100")),
                             {Abierta("MkePeriodo"),
                              Detalle("TxtFormulario"),
                              Detalle("txtOrden"),
                              Abierta("MskFecPag"),
                              Detalle("TxtMonto_0")},
                             QStringLiteral("1"));
    // The receipt: the serie on Shift+Insert and the right button, the
    // number and the amount on Shift+Insert only.
    prueba::CompruebaGuardas(QStringLiteral("frmRetDet"),
                             Nueva(QStringLiteral("107"), agente),
                             {Abierta("MkePeriodo"),
                              Detalle("TxtSerOri"),
                              {"txtNumOri", Efecto::Nada, Efecto::Vacia, Efecto::Pega, Efecto::Pega},
                              Abierta("mskFecEmiOri"),
                              {"txtImporte", Efecto::Nada, Efecto::Vacia, Efecto::Pega, Efecto::Pega}},
                             QStringLiteral("1"));
    prueba::CompruebaGuardas(QStringLiteral("frmOtrasdet"),
                             Nueva(QStringLiteral("130"), agente),
                             {Abierta("MkePeriodo"), Detalle("TxtMtoRetenido")},
                             QStringLiteral("1"));
    // The dividend guards the context-menu key too.
    const prueba::GuardaEsperada completa{{},
                                          Efecto::Nada,
                                          Efecto::Vacia,
                                          Efecto::Vacia,
                                          Efecto::Vacia};
    auto fila = [&](const char *caja) {
        prueba::GuardaEsperada f = completa;
        f.caja = QString::fromLatin1(caja);
        return f;
    };
    prueba::CompruebaGuardas(QStringLiteral("FrmRetenciones"),
                             Nueva(QString()),
                             {fila("TxtNumRUC"),
                              fila("TxtEntidad"),
                              Abierta("MskFec_Retencion"),
                              fila("TxtMontoDistribuido")},
                             QStringLiteral("1"));
    // The agent's number guards Shift+Insert only.
    prueba::CompruebaGuardas(QStringLiteral("frmRetCab"),
                             Nueva(QStringLiteral("111")),
                             {{"txtrucdes", Efecto::Nada, Efecto::Vacia, Efecto::Pega, Efecto::Pega}},
                             QStringLiteral("1"));
}
