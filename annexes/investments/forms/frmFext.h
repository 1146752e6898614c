#pragma once
// The foreign tax credit list of box 122: the income tax paid in each foreign
// country; Salir writes the total into box 122.

#include "core/listadetalle/forms/ListaAnexo.h"

class frmFext : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmFext(QWidget *padre = nullptr);

    void Form_Load() override;
    // The country names shown in the grid's first column.
    void CargarDesPais();

protected:
    anexos::Sentencia SentenciaLista() const override;
};
