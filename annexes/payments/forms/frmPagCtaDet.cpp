/*
 * Edits one payment on account: the identification block from pagos::DetallePago, then seven
 * amounts. Box 4 is pagos::SumaMontos over boxes 0 to 3, and box 6 is the same over boxes 5 and 4.
 * Typing in any entered amount recomputes both derived boxes, in that order. The credit boxes 0 to
 * 2 are open only when the form number is one with credits, and leaving the form number clears
 * them and sets their lock again.
 */
#include "annexes/payments/forms/frmPagCtaDet.h"

#include "annexes/payments/PagosDirectos.h"
#include "annexes/payments/forms/CamposPago.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral(
    "Casilla 127 - Detalle de Pagos Directos de Impto a la Rta de 4ta Categoría  -  Indep.");
}

frmPagCtaDet::frmPagCtaDet(const anexos::Apertura &apertura, QWidget *padre)
    : pagos::DetallePago(pagos::TablaPagosCuenta(apertura.casilla.isEmpty() ? QStringLiteral("127")
                                                                            : apertura.casilla),
                         apertura,
                         padre)
{
    setObjectName(QStringLiteral("frmPagCtaDet"));
    if (Casilla.isEmpty())
        Casilla = QStringLiteral("127");
    help::setTopic(this, 1043);
    setWindowTitle(kTitulo);
    Construye();
    Chequeos();
    Form_Load();
    // For an edit, the loaded credits are kept (vacia is false) and only locked or unlocked.
    // gbModificado is then reset so the window opens as unchanged.
    if (modo() == anexos::Modo::Modifica) {
        AplicaCreditos(false);
        gbModificado = false;
    }
    anexos::EnfocaPrimero(this);
}

void frmPagCtaDet::Construye()
{
    QVBoxLayout *dentro = ConstruyeMarco(QStringLiteral("Número de Formulario"),
                                         QStringLiteral("Fecha de Pago   "));
    QWidget *marco = dentro->parentWidget();

    auto *info = new QGroupBox(QStringLiteral("Información de pagos"), marco);
    info->setObjectName(QStringLiteral("Frame3"));
    auto *montos = new QGridLayout(info);
    const QStringList textos{QStringLiteral("Saldo a favor"),
                             QStringLiteral("Compensación aplicada"),
                             QStringLiteral("Otros créditos"),
                             QStringLiteral("Pago sin Intereses"),
                             QStringLiteral("Total"),
                             QStringLiteral("Intereses:"),
                             QStringLiteral("Pago Total:")};
    for (int i = 0; i < textos.size(); ++i) {
        auto *caja = anexos::NuevoMonto(i, info);
        auto *etiqueta = anexos::Etiqueta(textos.at(i), info, {caja});
        // Index 6, the total payment, gets the name Label4; the others are Label6_0 to Label6_5.
        etiqueta->setObjectName(i == 6 ? QStringLiteral("Label4")
                                       : QStringLiteral("Label6_%1").arg(i));
        TxtMonto.insert(i, caja);
        Label6.insert(i, etiqueta);
        montos->addWidget(etiqueta, i, 0);
        montos->addWidget(caja, i, 1);
    }
    dentro->addWidget(info);
    // Boxes 4 and 6 are computed by the window, not typed.
    anexos::Derivado(TxtMonto.value(4));
    anexos::Derivado(TxtMonto.value(6));

    pagos::EnlazaIdentificacion(*this, Identificacion());
    const QStringList nombres{QStringLiteral("mto_sal"),
                              QStringLiteral("mto_com"),
                              QStringLiteral("mto_otr"),
                              QStringLiteral("mto_sin_int"),
                              QStringLiteral("mto_trib"),
                              QStringLiteral("mto_int"),
                              QStringLiteral("mto_tot_pag")};
    // A key typed into an amount is no change.
    for (int i = 0; i < nombres.size(); ++i)
        pagos::EnlazaMonto(*this, nombres.at(i), TxtMonto.value(i), campos::Cambio::Ninguno);

    pagos::FiltraIdentificacion(Identificacion());
    // Leaving the form number empties the credits and opens or closes them.
    TxtFormulario->alSalir = [this] {
        pagos::DejaFormulario(TxtFormulario);
        AplicaCreditos(true);
    };
    // Boxes 4 and 6 are not connected because they are the results. CalcularMontoTotal runs first,
    // since CalcularMontoPago reads box 4.
    for (int i : {0, 1, 2, 3, 5})
        connect(TxtMonto.value(i), &QLineEdit::textChanged, this, [this] {
            CalcularMontoTotal();
            CalcularMontoPago();
        });
}

void frmPagCtaDet::Chequeos()
{
    pagos::ChequeaIdentificacion(*this,
                                 Identificacion(),
                                 QStringLiteral("¡El Período tributario no es Válido!"));
    // The payment without interest may be zero only on the forms with credits.
    AgregaChequeo({[this] {
                       // An empty box always fails, while zero fails only without credits. For
                       // example, 0 passes on a form with credits but fails on one without.
                       return Vacio(3)
                              || (!pagos::FormularioConCreditos(TxtFormulario->text())
                                  && vb::Val(TxtMonto.value(3)->text().trimmed()) == 0);
                   },
                   QStringLiteral("Debe registrar el ") + Label6.value(3)->text(),
                   TxtMonto.value(3)});
    // Each message is built now from its caption, so Construye must already have made the
    // captions. The derived boxes 4 and 6 get no digit check.
    for (int i : {0, 1, 2, 3, 5})
        AgregaChequeo(anexos::ChequeoDigitos(TxtMonto.value(i),
                                             QStringLiteral("El ") + Label6.value(i)->text()
                                                 + QStringLiteral(" no es válido")));
}

void frmPagCtaDet::CalcularMontoTotal()
{
    QStringList textos;
    for (int i : {0, 1, 2, 3})
        textos << TxtMonto.value(i)->text();
    // Box 4 is rewritten from boxes 0 to 3 on every call.
    TxtMonto.value(4)->setText(pagos::SumaMontos(textos));
}

void frmPagCtaDet::CalcularMontoPago()
{
    TxtMonto.value(6)->setText(
        pagos::SumaMontos({TxtMonto.value(5)->text(), TxtMonto.value(4)->text()}));
}

void frmPagCtaDet::AplicaCreditos(bool vacia)
{
    const bool con = pagos::FormularioConCreditos(TxtFormulario->text());
    for (int i : {0, 1, 2}) {
        campos::CajaMonto *caja = TxtMonto.value(i);
        // If vacia is true, all three boxes are cleared. Without credits, they are cleared and
        // locked. With credits and vacia false, the values stay and the boxes are unlocked.
        if (vacia || !con)
            caja->clear();
        bloqueo::Fija(caja, !con);
    }
}
