#pragma once
// The legal-norm list of boxes 124, 132 and 539: one row per norm and
// article with its amount; Salir writes the total into the box.

#include "core/listadetalle/forms/ListaAnexo.h"

class frmNorma : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmNorma(const QString &casilla, QWidget *padre = nullptr);

    void Form_Load() override;
    void Get_RET() override;
    // The norm types shown in the grid's first column.
    void CargarDesNorma();

protected:
    anexos::Sentencia SentenciaLista() const override;
};
