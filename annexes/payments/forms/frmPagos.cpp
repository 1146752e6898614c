/*
 * Lists the direct payments of one box, 100 or 529, taken from the box string passed in; any
 * string other than "100" gets the 529 captions, help topic 1043 and a hidden Gravado column. The
 * base list reads the rows through pagos::SentenciaPagos, and Form_Load labels and masks the
 * columns, then calls Get_RET. Cuenta_y_Suma_Ret refreshes the base count and total and, for box
 * 100, a hidden tally of the payments. EscribeOtrasCasillas writes that tally into box 133 through
 * the writer given to FijaEscritorOtra, so box 133 is only as current as the last
 * Cuenta_y_Suma_Ret.
 */
#include "annexes/payments/forms/frmPagos.h"

#include "annexes/payments/PagosDirectos.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/mascaras.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

namespace {

// Column order of the list: the period, the key, the date, the amounts, then
// the box and the stored period, hidden.
enum Columna {
    Periodo,
    Formulario,
    Orden,
    Fecha,
    Tributo,
    Interes,
    Total,
    // Gravado is column 7, the eighth caption set in Form_Load; Casilla (8) and PerTri (9) have no
    // caption and are always hidden.
    Gravado,
    Casilla,
    PerTri
};

} // namespace

frmPagos::frmPagos(const QString &casilla, QWidget *padre)
    : anexos::ListaAnexo(pagos::TablaPagos(casilla), QStringLiteral("frmPagosDet"), padre)
{
    setObjectName(QStringLiteral("frmPagos"));
    // The label is never put in a layout; only its text is used, as the source of box 133.
    lblTotal_trib = new QLabel(this);
    lblTotal_trib->setObjectName(QStringLiteral("lblTotal_trib"));
    lblTotal_trib->hide();
    resize(900, 380);
}

anexos::Sentencia frmPagos::SentenciaLista() const
{
    return pagos::SentenciaPagos(sCasilla);
}

void frmPagos::Form_Load()
{
    const bool renta = sCasilla == QLatin1String("100");
    setWindowTitle(
        renta ? QStringLiteral("Casilla 100 - Detalle de rentas brutas de primera categoría")
              : QStringLiteral("Casilla 529 - Pagos Directos de Impto a la Rta de 2da Categoría"));
    marco()->setTitle(
        renta ? QStringLiteral("Determinación de la Renta Bruta")
              : QStringLiteral("Detalle de Pagos Directos de Impto a la Rta de 2da Categoría"));
    lblTituloTotal()->setText(renta ? QStringLiteral("Total")
                                    : QStringLiteral("Total monto pagado"));
    help::setTopic(this, renta ? 1066 : 1043);
    anexos::FijaTitulos(grilla(),
                        {QStringLiteral("Período"),
                         QStringLiteral("Formulario"),
                         QStringLiteral("Orden/Operación"),
                         QStringLiteral("Fecha de Pago"),
                         QStringLiteral("Pago sin Intereses"),
                         QStringLiteral("Intereses"),
                         QStringLiteral("Pago Total"),
                         renta ? QStringLiteral("Ingresos Gravados Declarados")
                               : QStringLiteral("Monto Gravado")});
    anexos::FijaMascara(grilla(), Periodo, vb::kMascaraPeriodo);
    anexos::FijaMascara(grilla(), Fecha, vb::kMascaraFecha);
    anexos::FijaMascara(grilla(), Tributo, vb::kMascaraDecimal);
    anexos::FijaMascara(grilla(), Interes, vb::kMascaraDecimal);
    anexos::FijaMascara(grilla(), Total, vb::kMascaraDecimal);
    anexos::FijaMascara(grilla(), Gravado, vb::kMascaraDecimal);
    // Columns 8 and 9 are hidden for every box; box 529 also hides column 7, so its "Monto
    // Gravado" caption never shows.
    QList<int> ocultas{Casilla, PerTri};
    if (!renta)
        ocultas << Gravado;
    grilla()->FijaOcultas(ocultas);
    grilla()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Get_RET();
}

void frmPagos::Cuenta_y_Suma_Ret()
{
    // The base count and total come first; box 529 needs nothing more.
    anexos::ListaAnexo::Cuenta_y_Suma_Ret();
    if (sCasilla != QLatin1String("100"))
        return;
    // A grid without rows leaves the tally empty, which EscribeOtrasCasillas turns into an empty
    // box 133.
    lblTotal_trib->setText(
        grilla()->Filas() == 0
            ? QString()
            : vb::Format(pagos::TablaTributoPagos(sCasilla).SumaTexto(), vb::kMascaraEntera));
}

void frmPagos::EscribeOtrasCasillas()
{
    // Without a writer set through FijaEscritorOtra, box 133 is left as it is.
    if (sCasilla != QLatin1String("100") || !m_otra)
        return;
    // Box 133 is the sum of the payments, as a credit in parentheses; a list
    // without rows empties it.
    const QString total = lblTotal()->text().trimmed();
    const QString pagado = lblTotal_trib->text().trimmed();
    // Either text blank, such as the tally after an emptied list, clears box 133 rather than
    // writing a zero.
    if (total.isEmpty() || pagado.isEmpty())
        m_otra(133, QString());
    else
        m_otra(133, vb::Format(pagado, vb::kMascaraParentesis));
}
