#pragma once
// The list of saved returns, to modify or delete one, or of sent returns, to
// delete one.  The main window's commands set giOpcion (2 modify, 3 delete)
// and gbEnviadas before they open it modally.

#include "core/forms/ListasComunes.h"

class frmModFor : public VentanaListaDeclaraciones
{
    Q_OBJECT
public:
    explicit frmModFor(QWidget *parent = nullptr);
    ~frmModFor() override;

    // Handlers, callable by tests as the events call them.
    void Form_Load();
    void Form_Activate() override;
    void CmdOpciones_Click(int index) override;
    void grdContrib_RowColChange() override;

private:
    void AsignaVariables();
    void EscribeBarra();
    void Modificar();
    void Eliminar();
    void Cierra();
};
