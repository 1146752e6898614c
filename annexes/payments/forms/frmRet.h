#pragma once
// The withholding agent list of one box (106, 107, 108, 111, 129, 130, 131 or
// 522): the box's agents with their totals, the count and the box total; Nuevo
// and Modificar open the agent editor (frmRetCab), Eliminar deletes an agent
// with its lines, and after each of them the box takes the total as a plain
// whole number; Salir writes it grouped and closes.

#include "core/listadetalle/forms/ListaAnexo.h"
#include "platform/mascaras.h"

class QLabel;

class frmRet : public anexos::ListaAnexo
{
    Q_OBJECT
public:
    explicit frmRet(const QString &casilla, QWidget *padre = nullptr);

    // Builds the list for the box (captions, value list, rows, labels).
    void Form_Load() override;
    void CargarDesDoc();
    void RefrescargridCab();
    void Cuenta_y_Suma_Ret() override;
    // The agent editor's refresh of the list: the rows, "n  Registros" and
    // the sum of the agents' saved totals.
    void RefrescaDesdeEditor();

    QLabel *Label1 = nullptr;
    QLabel *lblNum = nullptr;

protected:
    anexos::Sentencia SentenciaLista() const override;
    anexos::Apertura AperturaDetalle(anexos::Modo modo) const override;
    bool EliminaFila(const anexos::Fila &fila, db::Error *err) override;
    QString PreguntaEliminar() const override;
    void DespuesDeBoton(int index) override;
    QString MascaraCasilla() const override { return vb::kMascaraEntera; }
};
