#pragma once
// The labels of the return's boxes, kept once for the printed form and for
// the declaration form's tabs.
//
// The printed form's pages write a box's label exactly as `Impresa` gives it,
// one text a printed line.  The declaration form shows the same words beside
// the box (`Leyenda`): the printed lines with their column blanks closed up,
// one screen line a printed line.  A box that the printed form does not label
// has a caption of the form's own.

#include <QList>
#include <QString>
#include <QStringList>

namespace leyendas {

// The printed label of a box, one text a printed line, blanks as printed;
// empty when the printed form gives the box no label of its own.
QStringList Impresa(int casilla);

// The captions of the left column of the printed debt section, each standing
// beside a block of boxes, one text a printed line.
enum class Bloque {
    CreditoSinDevolucion, // boxes 122 and 124
    CreditoConDevolucion, // boxes 125 to 133 and 529
    SaldoPorRegularizar,  // boxes 140 to 142
};
QStringList ImpresaBloque(Bloque bloque);

// The caption the declaration form shows beside a box.  The balances 141 and
// 142 read their block's caption first ("SALDO POR REGULARIZAR A FAVOR DEL
// FISCO"), on one line, since the form shows no block column.  Empty for a
// box without a caption.
QString Leyenda(int casilla);

// The boxes with a printed label, in the printed order.
QList<int> CasillasImpresas();

} // namespace leyendas
