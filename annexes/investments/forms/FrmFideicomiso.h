#pragma once
// Older trust investment entry: one row of TMP_F0772FIDEI (settlor,
// fiduciary company, beneficiary, kind of trust assets, balance at the end of
// the previous year).  Registered by name; no list of the program opens it.
// A changed row is found by the key of the row it was opened on.

#include "annexes/investments/forms/DetalleFideicomiso.h"

namespace campos {
class CajaFiltrada;
class FilaDocumento;
} // namespace campos

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FrmFideicomiso : public DetalleFideicomiso
{
    Q_OBJECT
public:
    explicit FrmFideicomiso(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    // A party of the trust (settlor or beneficiary): its document and either
    // its razón social or its name parts.
    struct Parte
    {
        campos::FilaDocumento *documento;
        QComboBox *tipo;
        QLineEdit *txtDescDoc;
        campos::CajaFiltrada *numero;
        QRadioButton *optDesc[2];
        QGroupBox *fraDescripcion[2];
        campos::CajaFiltrada *razon, *apePat, *apeMat, *nombre;
    };
    Parte fideicomitente, beneficiario;
    QComboBox *cboFiduciario, *CboPatrimonio;
    QLabel *LblFiduciario, *LblPatrimonio;
    campos::CajaFiltrada *TxtRazonF, *TxtMtoSaldo;

    void Documento_Click(Parte &p);
    void optDesc_Click(Parte &p, int index);

protected:
    anexos::Fila ValoresDatos() const override;

private:
    // The party's frame: its document row (types of the flag column
    // `columna`), its options and its names.
    QGroupBox *ArmaParte(
        Parte &p, const QString &titulo, const QString &sufijo, const QString &combo, int columna);
    void ChequeosParte(Parte &p, const QString &sinTipo, const QString &sinRazon);
    void AgregaParte(Parte &p, const QString &sufijo);
};
