/*
 * Edits one direct payment of box 100 or 529, the box coming from the Apertura. The constructor
 * builds the widgets, then registers the checks, whose messages read the captions Construye
 * created, then runs Form_Load; only after that does modify mode take the payment as
 * MontoAnterior. Text changes in the payment or interest box reach CambioMonto, which recomputes
 * the payment total and, for box 100 alone, the declared income when the payment's value differs
 * from MontoAnterior.
 */
#include "annexes/payments/forms/frmPagosDet.h"

#include "annexes/payments/PagosDirectos.h"
#include "annexes/payments/forms/CamposPago.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmPagosDet::frmPagosDet(const anexos::Apertura &apertura, QWidget *padre)
    : pagos::DetallePago(pagos::TablaPagos(apertura.casilla), apertura, padre)
{
    setObjectName(QStringLiteral("frmPagosDet"));
    Construye();
    Chequeos();
    Form_Load();
    // Taken after Form_Load, so a later payment equal to the shown one counts as no change and the
    // stored declared income stays.
    if (modo() == anexos::Modo::Modifica)
        MontoAnterior = Vale(0);
    anexos::EnfocaPrimero(this);
}

void frmPagosDet::Construye()
{
    const bool renta = Renta();
    setWindowTitle(
        renta ? QStringLiteral(
            "Detalle de la Casilla 100 - Detalle de Rentas brutas de 1era. Categoría")
              : QStringLiteral(
                  "Detalle de la Casilla 529 - Pagos Directos de Impto a la Rta de 2da Categoría"));
    help::setTopic(this, renta ? 1066 : 1043);

    QVBoxLayout *dentro = ConstruyeMarco(QStringLiteral("Número de formulario"),
                                         QStringLiteral("Fecha de pago"));
    // The layout's parent widget is the frame, which the payment group below is placed in.
    QWidget *marco = dentro->parentWidget();

    auto *info = new QGroupBox(QStringLiteral("Información de pagos"), marco);
    info->setObjectName(QStringLiteral("Frame3"));
    auto *montos = new QGridLayout(info);
    const QStringList textos{QStringLiteral("Pago sin intereses"),
                             QStringLiteral("Intereses"),
                             QStringLiteral("Pago Total:"),
                             QStringLiteral("Ingresos gravados declarados")};
    // All four boxes are created here, but only 0 and 1 go into the group; 2 and 3 go into a
    // second grid below it, at rows 2 and 3.
    for (int i = 0; i < textos.size(); ++i) {
        auto *caja = anexos::NuevoMonto(i, this);
        auto *etiqueta = anexos::Etiqueta(textos.at(i), this, {caja});
        etiqueta->setObjectName(QStringLiteral("Label6_%1").arg(i));
        TxtMonto.insert(i, caja);
        Etiqueta.insert(i, etiqueta);
        if (i < 2) {
            montos->addWidget(etiqueta, i, 0);
            montos->addWidget(caja, i, 1);
        }
    }
    dentro->addWidget(info);
    auto *derivados = new QGridLayout;
    for (int i = 2; i < 4; ++i) {
        derivados->addWidget(Etiqueta.value(i), i, 0);
        derivados->addWidget(TxtMonto.value(i), i, 1);
    }
    dentro->addLayout(derivados);
    anexos::Derivado(TxtMonto.value(2));
    // The declared income is box 100's alone.
    TxtMonto.value(3)->setVisible(renta);
    Etiqueta.value(3)->setVisible(renta);

    // The fields, bound in the order a changed row fills them; a key typed
    // into an amount is no change.
    const auto ninguno = campos::Cambio::Ninguno;
    pagos::EnlazaIdentificacion(*this, Identificacion());
    // When the mto_trib field is filled, its callback takes the payment as MontoAnterior, the
    // value CambioMonto compares with.
    pagos::EnlazaMonto(*this, QStringLiteral("mto_trib"), TxtMonto.value(0), ninguno, [this] {
        MontoAnterior = Vale(0);
    });
    pagos::EnlazaMonto(*this, QStringLiteral("mto_int"), TxtMonto.value(1), ninguno);
    pagos::EnlazaMonto(*this, QStringLiteral("mto_tot_pag"), TxtMonto.value(2), ninguno);
    // Box 529 never binds mto_gravado, so its rows neither read nor write a declared income.
    if (renta)
        pagos::EnlazaMonto(*this, QStringLiteral("mto_gravado"), TxtMonto.value(3), ninguno);

    pagos::FiltraIdentificacion(Identificacion());
    // Before the payment's box shows its plain amount.
    TxtMonto.value(0)->alEntrar = [this] { MontoAnterior = Vale(0); };
    // Only the payment and interest boxes are connected, so the setText calls on boxes 2 and 3
    // start no further recomputation.
    for (int i : {0, 1})
        connect(TxtMonto.value(i), &QLineEdit::textChanged, this, [this, i] { CambioMonto(i); });
}

void frmPagosDet::Chequeos()
{
    pagos::ChequeaIdentificacion(*this,
                                 Identificacion(),
                                 QStringLiteral("¡El Período tributario no es Válido! "));
    // The payment, the interest and (box 100) the declared income; the
    // payment total is derived and goes unchecked.
    QList<int> cajas{0, 1};
    if (Renta())
        cajas << 3;
    for (int i : cajas) {
        campos::CajaMonto *caja = TxtMonto.value(i);
        const QString rotulo = Etiqueta.value(i)->text();
        // The interest only gets the digit check: an empty or zero interest is accepted.
        if (i != 1) {
            // Only the declared income takes the plural wording ("Los ... deben").
            const bool plural = i == 3;
            AgregaChequeo({[caja] { return caja->text().trimmed().isEmpty(); },
                           (plural ? QStringLiteral("Debe registrar los ")
                                   : QStringLiteral("Debe registrar el "))
                               + rotulo,
                           caja});
            AgregaChequeo(
                {[caja] { return vb::Val(caja->text().trimmed()) == 0; },
                 plural ? QStringLiteral("Los ") + rotulo + QStringLiteral(" deben ser mayor a cero")
                        : QStringLiteral("El ") + rotulo + QStringLiteral(" debe ser mayor a cero"),
                 caja});
        }
        AgregaChequeo(anexos::ChequeoDigitos(caja));
    }
}

void frmPagosDet::CalcularMontoTotal()
{
    // Box 2 is always rewritten from boxes 0 and 1, so any text typed into it does not last past
    // the next change of either.
    TxtMonto.value(2)->setText(
        pagos::SumaMontos({TxtMonto.value(1)->text(), TxtMonto.value(0)->text()}));
}

void frmPagosDet::CalcularMontoPago()
{
    TxtMonto.value(3)->setText(pagos::IngresoDeclarado(TxtMonto.value(0)->text()));
}

void frmPagosDet::CambioMonto(int indice)
{
    CalcularMontoTotal();
    // An interest change stops after the total; box 529 never has a declared income.
    if (indice != 0 || !Renta())
        return;
    // The declared income follows a real change of the payment only; a
    // reformatting on entering or leaving the box keeps a typed income.
    const QString t = TxtMonto.value(0)->text();
    // Example: a row loaded with 1200 sets MontoAnterior to 1200; reformatting on entering the box
    // still gives 1200 and keeps the income, while typing 1500 recomputes it. Text that is not
    // numeric always recomputes.
    if (vb::IsNumeric(t)) {
        if (Vale(0) == MontoAnterior)
            return;
    }
    CalcularMontoPago();
    // After a recomputation the baseline is 0, so each further non-zero change recomputes again
    // until the box is entered anew.
    MontoAnterior = 0;
}
