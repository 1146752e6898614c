#include "core/forms/Grilla.h"

#include "core/ListasDeclaraciones.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// The height of a row: one line of the grid's text.
constexpr int kAltoFila = 18;
// How many rows, from the first in view, a column's width is measured on:
// five screens of rows (Qt measures a thousand, and a list of ten thousand
// agents opened half as slow again for it).
constexpr int kFilasMedidas = 100;

} // namespace

void PreparaGrilla(QTableView *grilla, ColumnasGrilla columnas)
{
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab leave the grid for the window's next and previous
    // control, as they leave any other; the arrows, Home, End and the page
    // keys move inside it.  (The toolkit's table keeps them for itself,
    // moving from cell to cell and round from the last to the first, and
    // Ctrl+Tab with them, so a page switch never reached the tab control.)
    grilla->setTabKeyNavigation(false);
    grilla->verticalHeader()->setDefaultSectionSize(kAltoFila);
    grilla->horizontalHeader()->setResizeContentsPrecision(kFilasMedidas);
    if (columnas == ColumnasGrilla::AlContenido)
        grilla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QTableView *NuevaGrilla(const QString &nombre, QWidget *padre, ColumnasGrilla columnas)
{
    auto *grilla = new QTableView(padre);
    grilla->setObjectName(nombre);
    PreparaGrilla(grilla, columnas);
    return grilla;
}

void VuelveAFilaCercana(QTableView *grilla, int recordada)
{
    QAbstractItemModel *modelo = grilla->model();
    const int fila = FilaCercana(recordada, modelo ? modelo->rowCount() : 0);
    if (fila < 0)
        return;
    // Its first column current, so the grid shows the row from its start.
    grilla->setCurrentIndex(modelo->index(fila, 0));
    grilla->selectRow(fila);
}
