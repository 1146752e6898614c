#pragma once
// The payments on rented, sub-let or lent property behind box 100: every
// payment of the working table (created when missing) with their count and
// the total of the payments divided by 0.12; Nuevo and Modificar open
// frmPrediosdet; Salir writes the total into box 100.

#include "core/listadetalle/forms/ListaAnexo.h"

class frmPredios : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmPredios(QWidget *padre = nullptr);

    // Sets the captions, the columns and the rows.
    void Form_Load() override;
    void Cuenta_y_Suma_Ret() override;

protected:
    anexos::Sentencia SentenciaLista() const override;
};
