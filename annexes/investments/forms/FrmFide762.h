#pragma once
// Trust investment entry: one row of TMP_F0762FIDEI (fiduciary, settlor,
// asset kind, trust kind, balance at year end), the detail window of the
// trust list on the declaration form.  Opened by name with its mode and the
// list's selected row; a changed row is found by the key of that row.

#include "annexes/investments/forms/DetalleFideicomiso.h"

namespace campos {
class CajaFiltrada;
class CajaMonto;
class FilaDocumento;
} // namespace campos

class QComboBox;
class QLabel;
class QLineEdit;

class FrmFide762 : public DetalleFideicomiso
{
    Q_OBJECT
public:
    explicit FrmFide762(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    QComboBox *cboFiduciario, *CboFideicomitente, *CboPatrimonio, *cboFideicomiso;
    QLineEdit *txtDescDoc, *txtDescDoc1;
    campos::CajaFiltrada *TxtNumDoc, *TxtNumDoc1;
    QLabel *LblPatrimonio, *LblFideicomiso;
    campos::CajaFiltrada *txtDesOtros[2];
    campos::CajaMonto *TxtMtoSaldo;

    void cboTipo_Click(QComboBox *tipo, QLabel *etiqueta, QLineEdit *otros);

private:
    void ArmaChequeos(const campos::FilaDocumento *fiduciario,
                      const campos::FilaDocumento *fideicomitente);
};
