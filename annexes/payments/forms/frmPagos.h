#pragma once
// The direct payment list of box 100 (first-category income, with box 133 the
// payments as a credit) or box 529 (direct second-category payments): the
// box's payments, their count and total; Nuevo and Modificar open frmPagosDet.
// Salir writes the box total and, for box 100, box 133.

#include "core/listadetalle/forms/ListaAnexo.h"

class QLabel;

class frmPagos : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmPagos(const QString &casilla, QWidget *padre = nullptr);

    // Writes a text into another box of the form (box 133).
    using EscribeOtra = std::function<void(int casilla, const QString &texto)>;
    void FijaEscritorOtra(EscribeOtra escritor) { m_otra = std::move(escritor); }

    // Captions by box, the rows and the labels.
    void Form_Load() override;
    void Cuenta_y_Suma_Ret() override;

    // Box 100: the sum of the payments (source of box 133); hidden.
    QLabel *lblTotal_trib = nullptr;

protected:
    anexos::Sentencia SentenciaLista() const override;
    void EscribeOtrasCasillas() override;

private:
    EscribeOtra m_otra;
};
