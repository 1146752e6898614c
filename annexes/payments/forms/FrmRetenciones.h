#pragma once
// One dividend received: the paying company's RUC and name, the payment date
// (the key with the RUC), the amount distributed and the tax withheld from it
// at the period's rate.  Its list is the dividend list of the declaration
// form, which reloads after every saved row.  Leaving with changes asks
// whether to save them.

#include "core/listadetalle/forms/DetalleAnexo.h"

namespace campos {
class CajaFiltrada;
class CajaMascara;
class CajaMonto;
} // namespace campos

class QLineEdit;

class FrmRetenciones : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    FrmRetenciones(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    // The payment date is a real date of 2005, not after today; with bOpc
    // False a refusal says so and takes the focus to the date.
    bool Valida_FechadeRetencion(const QString &MskFecEmi, bool bOpc);
    // The withheld amount from the distributed one.
    void TxtMontoDistribuido_Change();

    campos::CajaFiltrada *TxtNumRUC = nullptr;
    campos::CajaFiltrada *TxtEntidad = nullptr;
    campos::CajaMascara *MskFec_Retencion = nullptr;
    campos::CajaMonto *TxtMontoDistribuido = nullptr;
    QLineEdit *TxtMontoRetenido = nullptr;

private:
    void Construye();
    void Chequeos();
};
