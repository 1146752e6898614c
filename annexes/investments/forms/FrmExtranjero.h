#pragma once
// Investments abroad entry: one row of TMP_F0772EXTRA (company abroad,
// country, position, operation, balance in whole units).  Registered by name;
// no list of the program opens it.  A changed row is found by the key of the
// row it was opened on, and only its balance is rewritten.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaFiltrada;
} // namespace campos

class QComboBox;
class QLabel;

class FrmExtranjero : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    explicit FrmExtranjero(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    campos::CajaFiltrada *TxtEmpresa, *TxtMtoSaldo;
    QComboBox *cboPais, *CboCargo, *cboOperacion;
    QLabel *lblPais, *LblCargo, *LblOperacion;

protected:
    anexos::Fila ValoresDatos() const override;

private:
    void AgregaLista(
        const QString &campo, QComboBox *lista, QLabel *etiqueta, int ancho, int largoEtiqueta);
};
