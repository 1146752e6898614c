#pragma once
// The detail window of the legal-norm list: the norm's type, number, year
// and article (its key within the box) and its amount.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaFiltrada;
class CajaMonto;
} // namespace campos

class QComboBox;
class QLabel;

class frmNormaDet : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    frmNormaDet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    void cboNorma_Click();

    QComboBox *cboNorma;
    QLabel *lblDesNorma;
    campos::CajaFiltrada *txtnumero, *txtAnno, *txtArt;
    campos::CajaMonto *TxtMtoRetenido;
};
