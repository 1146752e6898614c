#include "tests/avisos/RejillaDibujada.h"

#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>

namespace prueba {

namespace {

// The steps of painting that make the text painted (each protected: a view
// prepares the option its delegate paints with, the delegate fills it for
// the cell, the header fills its own for a caption).
struct Vista : QTableView
{
    using QTableView::initViewItemOption;
};
struct Delegado : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};
struct Cabecera : QHeaderView
{
    using QHeaderView::initStyleOptionForIndex;
};

// The model's sections that show, in the header's order.
QList<int> Mostradas(const QHeaderView *cabecera)
{
    QList<int> mostradas;
    for (int v = 0; v < cabecera->count(); ++v)
        if (!cabecera->isSectionHidden(cabecera->logicalIndex(v)))
            mostradas.append(cabecera->logicalIndex(v));
    return mostradas;
}

} // namespace

QString Pintado(const QTableView *vista, const QModelIndex &celda)
{
    QStyleOptionViewItem opcion;
    (vista->*&Vista::initViewItemOption)(&opcion);
    auto *delegado = qobject_cast<QStyledItemDelegate *>(vista->itemDelegateForIndex(celda));
    if (!delegado)
        return QStringLiteral("(no delegate that paints text)");
    (delegado->*&Delegado::initStyleOption)(&opcion, celda);
    return opcion.text;
}

RejillaDibujada Dibujada(const QTableView *vista)
{
    RejillaDibujada d;
    d.columnas = Mostradas(vista->horizontalHeader());
    d.filas = Mostradas(vista->verticalHeader());
    for (const int c : std::as_const(d.columnas)) {
        QStyleOptionHeader opcion;
        (vista->horizontalHeader()->*&Cabecera::initStyleOptionForIndex)(&opcion, c);
        d.titulos.append(opcion.text);
    }
    for (const int f : std::as_const(d.filas)) {
        QStringList fila;
        for (const int c : std::as_const(d.columnas))
            fila.append(Pintado(vista, vista->model()->index(f, c, vista->rootIndex())));
        d.celdas.append(fila);
    }
    return d;
}

} // namespace prueba
