#pragma once
// The net capital gain on real estate: the sale value (box 550) less the
// computable cost (box 551, shown in parentheses) gives the gain, written
// into box 520, or the loss, written in parentheses into box 523.

#include "annexes/investments/forms/DialogoDesglose.h"

class DeclaracionParaAnexos;

class frmGanancias : public DialogoDesglose
{
    Q_OBJECT
public:
    explicit frmGanancias(DeclaracionParaAnexos &forma, QWidget *padre = nullptr);

    void Form_Load();
    // 0 for a blank line, else its whole value (the cost as an absolute value).
    double Vale(int index) const;
    // False (the dialog open, after a message) when only one line is given or
    // a line does not hold a whole amount.
    bool CmdGrabar_Click() override;
    void cmdCancelar_Click() override;

private:
    void MuestraTotal();
    DeclaracionParaAnexos &m_forma;
};
