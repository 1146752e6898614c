#pragma once
// The fee receipt editor: one payment receipt of a withholding agent of box
// 107 (TMP_F0762RETDET).  The agent editor opens it by name with the agent as
// the opening's context.  An agent of document type 99 (consolidated) takes
// only a period and an amount per line.  A credit note is stored negative.
// In the sent-return mode the receipt is only shown.

#include "annexes/payments/LineasAgente.h"
#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaFiltrada;
class CajaMascara;
class CajaMonto;
} // namespace campos

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class frmRetDet : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    explicit frmRetDet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    const lineasagente::Agente &agente() const { return m_agente; }

    void CmbRetencion_Click();
    // The receipt type chosen ("02", "07"...; "" none).
    QString CodigoTipo() const;
    // A credit note ("07") is chosen: its amount is one digit shorter.
    bool EsNotaDeCredito() const { return CodigoTipo() == QLatin1String("07"); }

    QGroupBox *Frame1;
    campos::CajaMascara *MkePeriodo, *mskFecEmiOri;
    QComboBox *CmbRetencion;
    QLabel *lbltip;
    campos::CajaFiltrada *TxtSerOri, *txtNumOri;
    campos::CajaMonto *txtImporte;

protected:
    anexos::Fila ValoresClave() const override;

private:
    bool nuevo() const { return modo() == anexos::Modo::Nuevo; }
    // The receipt type of the row: the stored one of a changed line.
    int TipoDeFila() const;
    void Habilita(QWidget *w, bool si);
    // The opening, step by step: the fields and their places, their keys,
    // the receipt types, the binding of the fields to the row, the checks
    // (frmRetDetChequeos.cpp), and the state the window opens in.
    void Construye();
    void FiltraTeclas();
    void LlenaTipos();
    void Enlaza();
    void AgregaChequeos();
    void Abre();
    // The amount's key filter: the code to type, 0 to drop it.
    int TeclaImporte(int codigo, const campos::CajaFiltrada::Escritura &escrito) const;

    lineasagente::Agente m_agente;
};
