#pragma once
// The list of sent returns from which the user picks the one whose order
// number he registers.  The main window's command sets giOpcion 2 and
// gbRegistraOrden before it opens it modally.

#include "core/forms/ListasComunes.h"

class frmAbrirEnv : public VentanaListaDeclaraciones
{
    Q_OBJECT
public:
    explicit frmAbrirEnv(QWidget *parent = nullptr);
    ~frmAbrirEnv() override;

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate() override;
    void CmdOpciones_Click(int index) override;
    void grdContrib_RowColChange() override;

private:
    void AsignaVariables();
    void Registrar();
};
