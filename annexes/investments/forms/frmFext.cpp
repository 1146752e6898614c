/*
 * Sets up the box-122 list window over the foreign tax credit table. The grid shows cod_pais and
 * mto_retenido, with the amount under the decimal mask, and rows open in frmFextdet. Form_Load
 * fills the country names for column 0 from group 976 before Get_RET loads the rows.
 */
#include "annexes/investments/forms/frmFext.h"

#include "annexes/investments/AnexosInversion.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/help.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

frmFext::frmFext(QWidget *padre)
    : anexos::ListaAnexo(inversiones::TablaCreditoExterior(), QStringLiteral("frmFextdet"), padre)
{
    setObjectName(QStringLiteral("frmFext"));
    setWindowTitle(
        QStringLiteral("Casilla 122 - Crédito por Impuesto a la Renta de Fuente Extranjera"));
    marco()->setTitle(QStringLiteral("Detalle del crédito"));
    lblTituloTotal()->setText(QStringLiteral("Total : "));
    lblCuenta()->setText(QStringLiteral("Registros"));
    anexos::FijaTitulos(grilla(), {QStringLiteral("País"), QStringLiteral("Monto del Impuesto")});
    anexos::FijaMascara(grilla(), 1, vb::kMascaraDecimal);
}

void frmFext::Form_Load()
{
    CargarDesPais();
    Get_RET();
    // Skipped when the grid has no columns, so section 0 is only addressed when it exists.
    if (grilla()->model()->columnCount() > 0) {
        // Every caption readable; the name column takes the rest.
        grilla()->resizeColumnsToContents();
        grilla()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The same help topic is given to the detail window, frmFextdet.
    help::setTopic(this, 1043);
}

void frmFext::CargarDesPais()
{
    anexos::DelegadoValoresDe(grilla(), 0)->Fija(anexos::ValoresDeGrupo(QStringLiteral("976")));
}

anexos::Sentencia frmFext::SentenciaLista() const
{
    return tabla().Seleccion({QStringLiteral("cod_pais"), QStringLiteral("mto_retenido")});
}
