#pragma once
// The Amazon-region investment list of box 117: one row per beneficiary RUC
// with its name and the amount invested; Salir writes the total, as a
// deduction in parentheses, into box 117.

#include "core/listadetalle/forms/ListaAnexo.h"

class FrmAmazonia : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit FrmAmazonia(QWidget *padre = nullptr);

    void Form_Load() override { Get_RET(); }
    void Get_RET() override;
    void Cuenta_y_Suma_Ret() override;

protected:
    anexos::Sentencia SentenciaLista() const override;
    QString MascaraCasilla() const override { return vb::kMascaraParentesisSinCero; }
};
