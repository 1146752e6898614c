#pragma once
// What the two trust-entry windows share as they open: the caption
// "Inversiones en Fideicomisos", the buttons CmdFideicomiso_0 and _1, the
// frame of the entry, the document row of each party in a frame of its own,
// the balance's frame, and the rules of a repeated row ("Datos ya fueron
// ingresados. ") and of leaving (it asks first).

#include "core/forms/FilaDocumento.h"
#include "core/listadetalle/forms/DetalleAnexo.h"

class QGridLayout;
class QGroupBox;

class DetalleFideicomiso : public anexos::DetalleAnexo
{
    Q_OBJECT
protected:
    // `tabla`: the working table, whose total is its mto_saldo; `nombre` the
    // window's objectName.
    DetalleFideicomiso(const QString &tabla,
                       const QString &nombre,
                       const anexos::Apertura &apertura,
                       QWidget *padre);

    // The grid of the entry's frame, where the window puts its parts.
    QGridLayout *marco() const { return m_marco; }
    // A party's frame `titulo` holding its document row (captions "Tipo
    // Documento :" and "Número de Documento :"; the number right-aligned, 8
    // characters until a type is chosen), whose keys follow the type's data
    // kind "5"; its grid is `*rejilla`.
    campos::FilaDocumento *ParteDocumento(const QString &titulo,
                                          const campos::FilaDocumento::Nombres &nombres,
                                          QGroupBox **frame,
                                          QGridLayout **rejilla);
    // The balance's frame `titulo` holding `caja`, in row `fila` of the grid.
    void Saldo(const QString &titulo, QWidget *caja, int fila);

private:
    QGridLayout *m_marco;
};
