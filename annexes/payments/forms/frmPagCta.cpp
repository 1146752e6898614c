/*
 * Lists the payments on account of box 127 in a grid whose detail window is frmPagCtaDet.
 * Form_Load sets the box, captions, column masks and hidden columns before calling Get_RET. The
 * list's statement uses the box set there, while the count and total come from the whole table.
 */
#include "annexes/payments/forms/frmPagCta.h"

#include "annexes/payments/PagosDirectos.h"
#include "core/listadetalle/TextosLista.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/mascaras.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

namespace {

// Grid column indices run from 0 to 12. The eleven titles cover Periodo through Total, so Tributo
// (8) is captioned "Total" and Total (10) "Pago Total"; Casilla (11) and PerTri (12) are hidden.
enum Columna {
    Periodo,
    Formulario,
    Orden,
    Fecha,
    Saldo,
    Compensa,
    Otros,
    SinInteres,
    Tributo,
    Interes,
    Total,
    Casilla,
    PerTri
};

} // namespace

frmPagCta::frmPagCta(QWidget *padre)
    : anexos::ListaAnexo(pagos::TablaPagosCuenta(QStringLiteral("127")),
                         QStringLiteral("frmPagCtaDet"),
                         padre)
{
    setObjectName(QStringLiteral("frmPagCta"));
    resize(900, 380);
}

anexos::Sentencia frmPagCta::SentenciaLista() const
{
    // sCasilla is set in Form_Load, so the statement uses 127 once the form has loaded.
    return pagos::SentenciaPagosCuenta(sCasilla);
}

void frmPagCta::Form_Load()
{
    sCasilla = QStringLiteral("127");
    help::setTopic(this, 1043);
    setWindowTitle(QStringLiteral(
        "Casilla 127 - Detalle de Pagos Directos de Impto a la Rta de 4ta Categoría  -  Indep."));
    marco()->setTitle(
        QStringLiteral("Detalle de Pagos Directos de Impto a la Rta de 4ta Categoría  -  Indep."));
    lblTituloTotal()->setText(QStringLiteral("Total monto pagado"));
    // clang-format off
    anexos::FijaTitulos(grilla(), {QStringLiteral("Período"), QStringLiteral("Formulario"),
                                   QStringLiteral("Orden/Operación"), QStringLiteral("Fecha de Pago"),
                                   QStringLiteral("Saldo a Favor"), QStringLiteral("Compensación"),
                                   QStringLiteral("Otros Créditos"), QStringLiteral("Pagos sin intereses"),
                                   QStringLiteral("Total"), QStringLiteral("Intereses"), QStringLiteral("Pago Total")});
    // clang-format on
    anexos::FijaMascara(grilla(), Periodo, vb::kMascaraPeriodo);
    anexos::FijaMascara(grilla(), Fecha, vb::kMascaraFecha);
    // Only the tax, interest and total-paid columns get the decimal mask.
    for (int c : {Tributo, Interes, Total})
        anexos::FijaMascara(grilla(), c, vb::kMascaraDecimal);
    grilla()->FijaOcultas({Casilla, PerTri});
    grilla()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Get_RET();
}

void frmPagCta::Cuenta_y_Suma_Ret()
{
    const anexos::TablaAnexo todas = pagos::TablaPagosCuenta();
    lblCuenta()->setText(anexos::TextoCuenta(anexos::CuentaFilas(todas),
                                             QStringLiteral("Cantidad de registros: %1")));
    // An empty grid shows a blank total rather than a formatted zero.
    lblTotal()->setText(grilla()->Filas() == 0 ? QString()
                                               : vb::Format(todas.SumaTexto(), vb::kMascaraEntera));
}
