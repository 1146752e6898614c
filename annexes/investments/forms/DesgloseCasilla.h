#pragma once
// The breakdown dialogs of boxes 200 (FrmExoneradas), 201 (FrmInafectas), 115
// (FrmPerdidas) and 102 (frmFicta): the lines of the box are boxes of the
// declaration form; the dialog copies them in when it opens, shows their
// running total, and on Aceptar copies them back and has the form recompute
// the box.  Box 200's last line (539) is the total of its legal-norm annex:
// it cannot be typed; a digit or Enter opens the annex, and even Cancelar
// keeps what the annex left there.

#include "annexes/investments/Desgloses.h"
#include "annexes/investments/forms/DialogoDesglose.h"

class DeclaracionParaAnexos;

class DesgloseCasilla : public DialogoDesglose
{
    Q_OBJECT
public:
    DesgloseCasilla(const desgloses::Desglose &desglose,
                    DeclaracionParaAnexos &forma,
                    QWidget *padre = nullptr);

    // The lines from the form's boxes.
    void Form_Load();
    // Checks the lines, writes them back, recomputes and closes; false (the
    // dialog open) when a line does not hold a whole amount.
    bool CmdGrabar_Click() override;
    void cmdCancelar_Click() override;
    // The line of box 539 opens the legal-norm annex and shows its total.
    void AbreNormas();

private:
    void MuestraTotal();
    void Calcula();
    // Box 200's length limit after its lines are written back.
    void LimitaCasilla();

    const desgloses::Desglose &m_desglose;
    DeclaracionParaAnexos &m_forma;
};
