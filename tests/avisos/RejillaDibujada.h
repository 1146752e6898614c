#pragma once
// A grid as it is drawn, for what a reader hears of it to be judged by: the
// columns and rows that show, in the order they show, each column with the
// caption its header draws, and each cell with the text its delegate paints
// (asked of the view and the delegate as they paint, not worked out again).

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QTableView;

namespace prueba {

struct RejillaDibujada
{
    // The model's columns and rows that show, in the order they show.
    QList<int> columnas;
    QList<int> filas;
    QStringList titulos;
    // Each row's cells, row by row.
    QList<QStringList> celdas;
};

RejillaDibujada Dibujada(const QTableView *vista);

// The text the delegate paints in a cell.
QString Pintado(const QTableView *vista, const QModelIndex &celda);

} // namespace prueba
