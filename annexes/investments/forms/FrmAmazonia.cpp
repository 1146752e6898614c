/*
 * Lists the Amazon-region investment rows read through inversiones::SentenciaAmazonia, with
 * FrmDetAmazonia as the detail window for a row. Get_RET refills the grid through the base class
 * and then trims its columns. Cuenta_y_Suma_Ret fills the count and total labels.
 */
#include "annexes/investments/forms/FrmAmazonia.h"

#include "annexes/investments/AnexosInversion.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/help.h"
#include "platform/vbformat.h"

#include <QHeaderView>
#include <QLabel>

FrmAmazonia::FrmAmazonia(QWidget *padre)
    : anexos::ListaAnexo(inversiones::TablaAmazonia(), QStringLiteral("FrmDetAmazonia"), padre)
{
    setObjectName(QStringLiteral("FrmAmazonia"));
    help::setTopic(this, 1064);
    setWindowTitle(QStringLiteral("Casilla  117- Inversión en la Amazonía"));
    lblTituloTotal()->setText(QStringLiteral("Total Monto Invertido"));
    anexos::FijaTitulos(grilla(),
                        {QStringLiteral("RUC del beneficiario"),
                         QStringLiteral(
                             "Apellidos y nombres, denominación o razón social del beneficiario"),
                         QStringLiteral("   Monto Invertido")});
    // Column 2, the amount, shows the decimal mask.
    anexos::FijaMascara(grilla(), 2, vb::kMascaraDecimal);
    resize(760, 380);
}

anexos::Sentencia FrmAmazonia::SentenciaLista() const
{
    return inversiones::SentenciaAmazonia();
}

void FrmAmazonia::Get_RET()
{
    anexos::ListaAnexo::Get_RET();
    // The name parts, the document type and the box are the row's, not shown.
    for (int c = 3; c < grilla()->model()->columnCount(); ++c)
        grilla()->setColumnHidden(c, true);
    // The stretch targets section 1, so it waits until that column exists.
    if (grilla()->model()->columnCount() > 1) {
        // Every caption readable; the name column takes the rest.
        grilla()->resizeColumnsToContents();
        grilla()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
}

void FrmAmazonia::Cuenta_y_Suma_Ret()
{
    const long n = Cuenta_Registros();
    lblCuenta()->setText(n == 0 ? QString()
                                : QStringLiteral("Cantidad de registros: ") + QString::number(n));
    // An empty grid shows no total rather than a formatted zero; otherwise the table's own sum is
    // shown with the same mask as the column. The count label is likewise empty at zero records.
    if (grilla()->Filas() == 0) {
        lblTotal()->setText(QString());
        return;
    }
    lblTotal()->setText(vb::Format(tabla().SumaTexto(), vb::kMascaraDecimal));
}
