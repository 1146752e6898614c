#pragma once
// The legal-norm list of boxes 124, 132 and 539: one row per norm and
// article with its amount; Salir writes the total into the box.

#include "core/anexos/forms/ListaAnexo.h"

class Frm0782;

class frmNorma : public anexos::ListaAnexo {
    Q_OBJECT
public:
    explicit frmNorma(const QString &casilla, QWidget *padre = nullptr);

    // Opens the list of the box over `padre`; its Salir writes the form's box.
    static void Abre(Frm0782 &forma, const QString &casilla, QWidget *padre);

    void Form_Load();
    void Get_RET() override;
    // The norm types shown in the grid's first column.
    void CargarDesNorma();

protected:
    anexos::Sentencia SentenciaLista() const override;
};
