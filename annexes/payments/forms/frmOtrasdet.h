#pragma once
// The period amount editor: one amount of one month of 2005 for a
// withholding agent of boxes 106, 108, 111, 129, 130, 131 and 522
// (TMP_F0762DETRTA).  The agent editor opens it by name with the agent as the
// opening's context; the agent's identity is shown, not edited.  Box 522 also
// shows the bank movement the tax stands for.  In the sent-return mode
// nothing can be changed.

#include "annexes/payments/LineasAgente.h"
#include "core/listadetalle/forms/DetalleAnexo.h"

#include <QMap>

namespace campos {
class CajaMascara;
class CajaMonto;
} // namespace campos

class QGroupBox;
class QLabel;
class QLineEdit;

class frmOtrasdet : public anexos::DetalleAnexo
{
    Q_OBJECT
public:
    explicit frmOtrasdet(const anexos::Apertura &apertura, QWidget *padre = nullptr);

    const lineasagente::Agente &agente() const { return m_agente; }
    // The bank movement of box 522 from the amount.
    void Calcularitf();

    QGroupBox *Frame1, *Frame2;
    QLabel *Label2, *Label3, *lblItf;
    QMap<int, QLabel *> Label1;
    QLineEdit *txtTipo, *TxtNumRUC, *TxtRazon, *txtTotItf;
    campos::CajaMascara *MkePeriodo;
    campos::CajaMonto *TxtMtoRetenido;

protected:
    anexos::Fila ValoresClave() const override;

private:
    lineasagente::Agente m_agente;
};
