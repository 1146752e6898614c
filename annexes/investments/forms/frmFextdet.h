#pragma once
// The detail window of the foreign tax credit list: a country (the row's key)
// and the tax paid there.  It asks before closing with unsaved changes.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaMonto;
} // namespace campos

class QComboBox;
class QLabel;

class frmFextdet : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    frmFextdet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    // Fills the country list: group 976 without the home country, by name.
    void CargaComboSinPeru();
    void cboPais_Click();

    QComboBox *cboPais;
    QLabel *lblPais;
    campos::CajaMonto *TxtMtoSaldo;
};
