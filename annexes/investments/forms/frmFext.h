#pragma once
// The foreign tax credit list of box 122: the income tax paid in each foreign
// country; Salir writes the total into box 122.

#include "core/anexos/forms/ListaAnexo.h"

class Frm0782;

class frmFext : public anexos::ListaAnexo {
    Q_OBJECT
public:
    explicit frmFext(QWidget *padre = nullptr);

    static void Abre(Frm0782 &forma, QWidget *padre);

    void Form_Load();
    // The country names shown in the grid's first column.
    void CargarDesPais();

protected:
    anexos::Sentencia SentenciaLista() const override;
};
