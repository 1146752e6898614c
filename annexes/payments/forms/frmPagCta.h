#pragma once
// The payments on account of box 127: the payments with their credits,
// their count and the tax paid over the table; Nuevo and Modificar open
// frmPagCtaDet; Salir writes the total into box 127.

#include "core/listadetalle/forms/ListaAnexo.h"

class frmPagCta : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmPagCta(QWidget *padre = nullptr);

    // Sets its box (127), the captions and the rows.
    void Form_Load() override;
    // The count and the total of the whole table: it holds box 127 only.
    void Cuenta_y_Suma_Ret() override;

protected:
    anexos::Sentencia SentenciaLista() const override;
};
