/*
 * Sets up the legal-norm list for the box given at construction; the grid shows each norm's type,
 * number, year, article and amount. Form_Load first fills the norm type names for column 0 from
 * group 833. Get_RET then takes the window title, frame title and help topic for the box from
 * TextosDeNorma before the base loads the rows.
 */
#include "annexes/investments/forms/frmNorma.h"

#include "annexes/investments/AnexosInversion.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/help.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

frmNorma::frmNorma(const QString &casilla, QWidget *padre)
    : anexos::ListaAnexo(inversiones::TablaNormas(casilla), QStringLiteral("frmNormaDet"), padre)
{
    setObjectName(QStringLiteral("frmNorma"));
    // Kept because Get_RET reads it to choose the texts for this box.
    sCasilla = casilla;
    lblTituloTotal()->setText(QStringLiteral("Total  Crédito:"));
    anexos::FijaTitulos(grilla(),
                        {QStringLiteral("Tipo de norma"),
                         QStringLiteral("Número"),
                         QStringLiteral("Año "),
                         QStringLiteral("Artículo"),
                         QStringLiteral("Monto")});
    // Column 4 is the amount, the last of the five captions above.
    anexos::FijaMascara(grilla(), 4, vb::kMascaraDecimal);
}

void frmNorma::Form_Load()
{
    CargarDesNorma();
    Get_RET();
}

void frmNorma::CargarDesNorma()
{
    anexos::DelegadoValoresDe(grilla(), 0)->Fija(anexos::ValoresDeGrupo(QStringLiteral("833")));
}

anexos::Sentencia frmNorma::SentenciaLista() const
{
    return tabla().Seleccion({QStringLiteral("tip_nor"),
                              QStringLiteral("num_nor"),
                              QStringLiteral("anno_nor"),
                              QStringLiteral("art_nor"),
                              QStringLiteral("mto_retenido")});
}

void frmNorma::Get_RET()
{
    const inversiones::TextosNorma t = inversiones::TextosDeNorma(sCasilla);
    // The texts are set before the base Get_RET loads the rows.
    setWindowTitle(t.lista);
    marco()->setTitle(t.marco);
    help::setTopic(this, t.ayudaLista);
    anexos::ListaAnexo::Get_RET();
    // Skipped when the grid has no columns, so section 0 is only addressed when it exists.
    if (grilla()->model()->columnCount() > 0) {
        // Every caption readable; the name column takes the rest.
        grilla()->resizeColumnsToContents();
        grilla()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}
