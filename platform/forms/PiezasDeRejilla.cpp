/*
 * Builds the accessible pieces of a table view (its cells, its column and row captions, and the
 * corner where the captions meet) and maps between the model's numbering of rows and columns and
 * their order on screen. Each piece keeps only the view, the model it was made for and its row and
 * column, and reads everything else from the view at the moment it is asked. An Eje is built fresh
 * for each question, so hiding, moving or scrolling needs no bookkeeping here. NuevaPieza picks a
 * cell or a caption by the signs of the row and column it is given.
 */
#include "platform/forms/PiezasDeRejilla.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QWidget>

namespace accesible::rejilla {

namespace {

// The header view that draws a grid's captions of its columns or rows.
QHeaderView *Encabezado(const QTableView *vista, Qt::Orientation orientacion)
{
    return orientacion == Qt::Horizontal ? vista->horizontalHeader() : vista->verticalHeader();
}

// A cell: read by the text the grid shows in it.
class Celda : public Pieza, public QAccessibleTableCellInterface
{
public:
    using Pieza::Pieza;

    // Only the table-cell interface is offered, so a tool reads a cell by its Name rather than
    // through a text or value interface.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    QModelIndex Indice() const
    {
        // The index is taken under the view's root index, so a view showing one level of a tree
        // reads cells at that level; an invalid piece yields an invalid index.
        return isValid() ? Modelo()->index(Fila(), Columna(), Vista()->rootIndex()) : QModelIndex();
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? TextoDibujado(Vista(), Indice()) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A piece whose model was replaced, or whose row or column now lies past the end, reports
        // only `invalid`, so no other flag describes a cell that is gone.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QTableView *vista = Vista();
        const QModelIndex i = Indice();
        if (!vista->isEnabled())
            s.disabled = true;
        // The current cell moves over every cell, whether or not the grid
        // chooses any.
        s.focusable = true;
        // Both the item and the view must allow selection: in NoSelection mode no cell is
        // selectable, even one whose flags carry ItemIsSelectable.
        s.selectable = (i.flags() & Qt::ItemIsSelectable)
                       && vista->selectionMode() != QAbstractItemView::NoSelection;
        // With no selection model, `selected` stays false.
        if (const QItemSelectionModel *elegidas = vista->selectionModel())
            s.selected = elegidas->isSelected(i);
        // Compared with the shown current cell, not currentIndex(): where the current column is
        // hidden, the first shown cell of that row is the one reported as focused.
        s.focused = i == ActualMostrada(vista);
        // Where the grid does not show it: its row or column hidden, or out
        // of the grid's view (the grid scrolls).
        s.invisible = !vista->isVisible()
                      || !vista->viewport()->rect().intersects(vista->visualRect(i));
        return s;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r = Vista()->visualRect(Indice());
        // visualRect() is empty for a hidden row or column; returning an empty rect keeps that
        // cell from being placed at the viewport's corner.
        if (r.isEmpty())
            return {};
        // visualRect() is in viewport coordinates, so it is mapped through the viewport; mapping
        // through the view would offset it by the headers and the frame.
        r.moveTopLeft(Vista()->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }

    // Derived from state(), so both always agree.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return Cabeceras(Qt::Horizontal, Columna());
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return Cabeceras(Qt::Vertical, Fila());
    }
    // Its place among what shows.
    int columnIndex() const override
    {
        // Counted among the shown columns: with columns 0 to 3 and column 1 hidden, model column 2
        // answers 1, and column 1 answers -1.
        return isValid() ? Eje(Vista(), Qt::Horizontal).Mostrada(Columna()) : -1;
    }
    int rowIndex() const override
    {
        return isValid() ? Eje(Vista(), Qt::Vertical).Mostrada(Fila()) : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // The caption of its column or row, where the grid draws it.
    QList<QAccessibleInterface *> Cabeceras(Qt::Orientation orientacion, int seccion) const
    {
        // A hidden header gives no caption; CabeceraDe hands back the interface the grid keeps, so
        // a tool meets the same object on each call.
        if (!isValid() || !ConCabecera(Vista(), orientacion))
            return {};
        if (QAccessibleInterface *c = CabeceraDe(Vista(), orientacion, seccion))
            return {c};
        return {};
    }
};

// A column's or row's caption, or the corner where the two rows of captions
// meet.
class Cabecera : public Pieza
{
public:
    using Pieza::Pieza;

    // A row of -1 marks a column's caption (Horizontal) and a column of -1 marks a row's; the
    // section is whichever coordinate is not -1.
    bool EsEsquina() const { return Fila() < 0 && Columna() < 0; }
    Qt::Orientation Orientacion() const { return Fila() < 0 ? Qt::Horizontal : Qt::Vertical; }
    int Seccion() const { return Fila() < 0 ? Columna() : Fila(); }

    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }

    QAccessible::Role role() const override
    {
        if (EsEsquina())
            return QAccessible::Pane;
        return Orientacion() == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid() || EsEsquina())
            return {};
        return Titulo(Vista(), Orientacion(), Seccion());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!Vista()->isEnabled())
            s.disabled = true;
        s.invisible = rect().isEmpty();
        return s;
    }

    QRect rect() const override
    {
        const QTableView *vista = Vista();
        if (!isValid() || !vista->isVisible())
            return {};
        if (EsEsquina()) {
            // The corner exists only while both headers show. Header geometries are relative to
            // the view, so the corner spans the row header's width and the column header's height,
            // mapped through the view.
            if (!ConCabecera(vista, Qt::Horizontal) || !ConCabecera(vista, Qt::Vertical))
                return {};
            const QRect filas = vista->verticalHeader()->geometry();
            const QRect columnas = vista->horizontalHeader()->geometry();
            return QRect(vista->mapToGlobal(QPoint(filas.left(), columnas.top())),
                         QSize(filas.width(), columnas.height()));
        }
        const QHeaderView *cabecera = Encabezado(vista, Orientacion());
        const int seccion = Seccion();
        if (!ConCabecera(vista, Orientacion()) || cabecera->isSectionHidden(seccion))
            return {};
        // The position already reflects scrolling and moved sections, and the result is clipped to
        // the viewport: a section at -30 that is 100 wide, in a viewport 200 wide, becomes (0, 0,
        // 70, height).
        const int desde = cabecera->sectionViewportPosition(seccion);
        const int largo = cabecera->sectionSize(seccion);
        const QRect visible = cabecera->viewport()->rect();
        QRect r = Orientacion() == Qt::Horizontal ? QRect(desde, 0, largo, visible.height())
                                                  : QRect(0, desde, visible.width(), largo);
        r &= visible;
        if (r.isEmpty())
            return {};
        r.moveTopLeft(cabecera->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }
};

} // namespace

Eje::Eje(const QTableView *vista, Qt::Orientation orientacion)
    : m_cabecera(Encabezado(vista, orientacion))
{
    // With no model the total stays 0, so every index maps to -1 and Cuantas() returns 0.
    if (const QAbstractItemModel *modelo = vista->model())
        m_total = orientacion == Qt::Horizontal ? modelo->columnCount(vista->rootIndex())
                                                : modelo->rowCount(vista->rootIndex());
    // Muestra() dereferences the header without a check; it is reached only when m_directo is
    // false, which implies a header exists.
    m_directo = !m_cabecera
                || (m_cabecera->hiddenSectionCount() == 0 && !m_cabecera->sectionsMoved());
}

bool Eje::Muestra(int delModelo) const
{
    return delModelo >= 0 && delModelo < m_total && !m_cabecera->isSectionHidden(delModelo);
}

int Eje::Cuantas() const
{
    if (m_directo)
        return m_total;
    int n = 0;
    for (int v = 0; v < m_cabecera->count(); ++v)
        n += Muestra(m_cabecera->logicalIndex(v)) ? 1 : 0;
    return n;
}

int Eje::DelModelo(int mostrada) const
{
    if (mostrada < 0)
        return -1;
    if (m_directo)
        return mostrada < m_total ? mostrada : -1;
    for (int v = 0; v < m_cabecera->count(); ++v) {
        const int l = m_cabecera->logicalIndex(v);
        // Counts shown sections down in visual order. With logical order [2, 0, 1] and 0 hidden,
        // mostrada 1 passes 2 (1 becomes 0), skips 0 and returns 1.
        if (Muestra(l) && mostrada-- == 0)
            return l;
    }
    return -1;
}

int Eje::Mostrada(int delModelo) const
{
    if (m_directo)
        return delModelo >= 0 && delModelo < m_total ? delModelo : -1;
    if (!Muestra(delModelo))
        return -1;
    int n = 0;
    // Counts the shown sections before its visual place; in the same example, Mostrada(1) finds
    // only section 2 ahead of it, giving 1.
    for (int v = m_cabecera->visualIndex(delModelo) - 1; v >= 0; --v)
        n += Muestra(m_cabecera->logicalIndex(v)) ? 1 : 0;
    return n;
}

bool ConCabecera(const QTableView *vista, Qt::Orientation orientacion)
{
    const QHeaderView *cabecera = Encabezado(vista, orientacion);
    // isHidden() looks only at the header's own hide flag, so a grid not yet on screen still
    // counts its headers as drawn.
    return cabecera && !cabecera->isHidden();
}

QString TextoDibujado(const QTableView *vista, const QModelIndex &indice)
{
    // As the delegate paints it: an empty value paints nothing; any other
    // is painted as the delegate's text for it, in the locale the view
    // hands its delegates (its own, numbers without group separators).  A
    // delegate of another kind paints a value as the plain delegate does.
    const QVariant valor = indice.data(Qt::DisplayRole);
    if (!valor.isValid() || valor.isNull())
        return {};
    QLocale local = vista->locale();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    if (const auto *delegado = qobject_cast<const QStyledItemDelegate *>(
            vista->itemDelegateForIndex(indice)))
        return delegado->displayText(valor, local);
    // A temporary plain delegate formats the value when the view's delegate is of another kind.
    return QStyledItemDelegate().displayText(valor, local);
}

QString Titulo(const QTableView *vista, Qt::Orientation orientacion, int seccion)
{
    const QAbstractItemModel *modelo = vista->model();
    return modelo ? modelo->headerData(seccion, orientacion, Qt::DisplayRole).toString()
                  : QString();
}

QModelIndex ActualMostrada(const QTableView *vista)
{
    const QModelIndex actual = vista->currentIndex();
    // When the current row is hidden, no cell shows as current.
    if (!actual.isValid() || vista->isRowHidden(actual.row()))
        return {};
    if (!vista->isColumnHidden(actual.column()))
        return actual;
    // The first shown column in visual order; -1 where every column is hidden.
    const int primera = Eje(vista, Qt::Horizontal).DelModelo(0);
    return primera < 0 ? QModelIndex() : actual.siblingAtColumn(primera);
}

Pieza::Pieza(QTableView *vista, int fila, int columna)
    : m_vista(vista)
    , m_modelo(vista->model())
    , m_fila(fila)
    , m_columna(columna)
{}

void Pieza::Mueve(Qt::Orientation eje, int nueva)
{
    (eje == Qt::Vertical ? m_fila : m_columna) = nueva;
}

bool Pieza::isValid() const
{
    // QPointer clears itself when the model is destroyed, so a deleted model, like a replaced one,
    // makes the piece invalid.
    if (!m_vista || !m_modelo || m_vista->model() != m_modelo)
        return false;
    const QModelIndex raiz = m_vista->rootIndex();
    // Only the upper bounds are checked, so the -1 of a caption or of the corner passes whenever
    // the model is in place.
    return m_fila < m_modelo->rowCount(raiz) && m_columna < m_modelo->columnCount(raiz);
}

QWindow *Pieza::window() const
{
    return m_vista ? m_vista->window()->windowHandle() : nullptr;
}

QAccessibleInterface *Pieza::parent() const
{
    return m_vista ? QAccessible::queryAccessibleInterface(m_vista) : nullptr;
}

Pieza *NuevaPieza(QTableView *vista, int fila, int columna)
{
    // A cell needs both coordinates at 0 or more; any negative one makes a caption or, with both
    // negative, the corner.
    if (fila >= 0 && columna >= 0)
        return new Celda(vista, fila, columna);
    return new Cabecera(vista, fila, columna);
}

} // namespace accesible::rejilla
