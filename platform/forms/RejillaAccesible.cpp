#include "platform/forms/Accesibles.h"
#include "platform/forms/PiezasDeRejilla.h"

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPair>
#include <QPersistentModelIndex>

#include <algorithm>

namespace accesible {

namespace {

using rejilla::Eje;

// A grid (a table view) as a reader hears it: as it is drawn.  The toolkit's
// own table reads the model: every column of it, the hidden ones too (headed
// by their field names, counted, and a move into them silent), and each cell
// by the value it stores (a date as 2005-03-15, an amount as 10283.33, a code
// as its number where the grid shows its description).  Here the grid holds
// the rows and columns that show, in the order they show; a cell is named by
// the text the grid shows in it, a column by the caption its header shows.
// Its pieces are laid out as the toolkit lays them out: the row of column
// captions first (where the grid draws it, the corner where it meets the row
// captions first in it), then each row, its caption first (where the grid
// draws them), then its cells.  Each piece is one interface for as long as
// its cell or caption stays in the model, so that a reader finds the same
// object each time it asks: a row or column that comes or goes moves the
// pieces after it, and those of one that goes go with it.
class Rejilla : public QAccessibleWidget, public QAccessibleTableInterface, public Propia
{
public:
    explicit Rejilla(QTableView *vista)
        : QAccessibleWidget(vista, QAccessible::Table)
    {}
    ~Rejilla() override { Olvida(); }

    QTableView *Vista() const { return static_cast<QTableView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Named as the toolkit names a view: by the name its window gave it (its
    // caption, Leyenda.h).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override
    {
        return Vista()->model() ? (Filas().Cuantas() + Arriba()) * Ancho() : 0;
    }
    QAccessibleInterface *child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        const int fila = i / Ancho() - Arriba();
        const int columna = i % Ancho() - Izquierda();
        return Pieza(fila < 0 ? -1 : Filas().DelModelo(fila),
                     columna < 0 ? -1 : Columnas().DelModelo(columna));
    }
    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        const auto *pieza = dynamic_cast<const rejilla::Pieza *>(hijo);
        if (!pieza || pieza->Vista() != Vista() || !pieza->isValid())
            return -1;
        return Indice(pieza->Fila(), pieza->Columna());
    }
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex actual = rejilla::ActualMostrada(Vista());
        return actual.isValid() ? Pieza(actual.row(), actual.column()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    int columnCount() const override { return Columnas().Cuantas(); }
    int rowCount() const override { return Filas().Cuantas(); }
    QAccessibleInterface *cellAt(int fila, int columna) const override
    {
        const int f = Filas().DelModelo(fila);
        const int c = Columnas().DelModelo(columna);
        return f < 0 || c < 0 ? nullptr : Pieza(f, c);
    }
    QString columnDescription(int columna) const override
    {
        const int c = Columnas().DelModelo(columna);
        return c < 0 ? QString() : rejilla::Titulo(Vista(), Qt::Horizontal, c);
    }
    QString rowDescription(int fila) const override
    {
        const int f = Filas().DelModelo(fila);
        return f < 0 ? QString() : rejilla::Titulo(Vista(), Qt::Vertical, f);
    }

    int selectedCellCount() const override { return int(Elegidas().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> celdas;
        for (const auto &[fila, columna] : Elegidas())
            celdas.append(cellAt(fila, columna));
        return celdas;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override { return Enteras(Qt::Horizontal); }
    QList<int> selectedRows() const override { return Enteras(Qt::Vertical); }
    bool isColumnSelected(int columna) const override { return Entera(Qt::Horizontal, columna); }
    bool isRowSelected(int fila) const override { return Entera(Qt::Vertical, fila); }
    bool selectRow(int fila) override { return Elige(Qt::Vertical, fila, true); }
    bool selectColumn(int columna) override { return Elige(Qt::Horizontal, columna, true); }
    bool unselectRow(int fila) override { return Elige(Qt::Vertical, fila, false); }
    bool unselectColumn(int columna) override { return Elige(Qt::Horizontal, columna, false); }

    void modelChange(QAccessibleTableModelChangeEvent *cambio) override;

    // The piece of the model's row and column (-1: the caption's row or
    // column), made where none was.
    QAccessibleInterface *Pieza(int fila, int columna) const;
    // Where that piece stands among the grid's pieces (-1: it does not show).
    int Indice(int fila, int columna) const;
    // The piece a child the toolkit counts names.
    int DelToolkit(int hijo) const;

private:
    Eje Filas() const { return Eje(Vista(), Qt::Vertical); }
    Eje Columnas() const { return Eje(Vista(), Qt::Horizontal); }
    // The row of column captions above the cells, and the column of row
    // captions at their left, where the grid draws them.
    int Arriba() const { return rejilla::ConCabecera(Vista(), Qt::Horizontal) ? 1 : 0; }
    int Izquierda() const { return rejilla::ConCabecera(Vista(), Qt::Vertical) ? 1 : 0; }
    int Ancho() const { return Columnas().Cuantas() + Izquierda(); }
    QModelIndex Celda(int fila, int columna) const
    {
        return Vista()->model()->index(fila, columna, Vista()->rootIndex());
    }

    // The cells that show and are chosen, by where they show, in order.
    QList<QPair<int, int>> Elegidas() const;
    // Whether every cell that shows in the row (Vertical) or column is chosen.
    bool Entera(Qt::Orientation eje, int mostrada) const;
    QList<int> Enteras(Qt::Orientation eje) const;
    // A tool chooses a row or column, or leaves it.
    bool Elige(Qt::Orientation eje, int mostrada, bool elegir);

    // The pieces kept are of the model and root they were made for: under
    // another, they all go.
    void AlDia() const;
    // Rows (Vertical) or columns primera..ultima came into the model, or went.
    void Corre(Qt::Orientation eje, int primera, int ultima, bool entran);
    void Olvida() const;

    // The pieces made, by their row and column in the model.
    mutable QHash<QPair<int, int>, QAccessible::Id> m_piezas;
    mutable QPointer<QAbstractItemModel> m_modelo;
    mutable QPersistentModelIndex m_raiz;
};

QAccessibleInterface *Rejilla::childAt(int x, int y) const
{
    const QTableView *vista = Vista();
    const QPoint punto(x, y);
    const QPoint enCeldas = vista->viewport()->mapFromGlobal(punto);
    if (vista->viewport()->rect().contains(enCeldas)) {
        const QModelIndex i = vista->indexAt(enCeldas);
        return i.isValid() && Indice(i.row(), i.column()) >= 0 ? Pieza(i.row(), i.column())
                                                               : nullptr;
    }
    for (const Qt::Orientation eje : {Qt::Horizontal, Qt::Vertical}) {
        const QHeaderView *cabecera = eje == Qt::Horizontal ? vista->horizontalHeader()
                                                            : vista->verticalHeader();
        const QPoint en = cabecera->mapFromGlobal(punto);
        if (!rejilla::ConCabecera(vista, eje) || !cabecera->rect().contains(en))
            continue;
        const int seccion = cabecera->logicalIndexAt(en);
        const int fila = eje == Qt::Vertical ? seccion : -1;
        const int columna = eje == Qt::Horizontal ? seccion : -1;
        return seccion >= 0 && Indice(fila, columna) >= 0 ? Pieza(fila, columna) : nullptr;
    }
    return nullptr;
}

QAccessibleInterface *Rejilla::Pieza(int fila, int columna) const
{
    AlDia();
    const QPair<int, int> clave(fila, columna);
    if (const auto it = m_piezas.constFind(clave); it != m_piezas.cend())
        if (QAccessibleInterface *hecha = QAccessible::accessibleInterface(it.value()))
            return hecha;
    QAccessibleInterface *nueva = rejilla::NuevaPieza(Vista(), fila, columna);
    m_piezas.insert(clave, QAccessible::registerAccessibleInterface(nueva));
    return nueva;
}

int Rejilla::Indice(int fila, int columna) const
{
    // (-1: the row or column of captions, where the grid draws it.)
    const int f = fila >= 0 ? Filas().Mostrada(fila) : -1;
    const int c = columna >= 0 ? Columnas().Mostrada(columna) : -1;
    if ((fila >= 0 ? f < 0 : !Arriba()) || (columna >= 0 ? c < 0 : !Izquierda()))
        return -1;
    return (f + Arriba()) * Ancho() + c + Izquierda();
}

int Rejilla::DelToolkit(int hijo) const
{
    // The toolkit counts a row of column captions and a column of row
    // captions, drawn or not, and every column of the model.
    const QAbstractItemModel *modelo = Vista()->model();
    if (!modelo)
        return -1;
    const int ancho = modelo->columnCount(Vista()->rootIndex()) + 1;
    const int fila = hijo / ancho - 1;
    int columna = hijo % ancho - 1;
    if (fila >= modelo->rowCount(Vista()->rootIndex()))
        return -1;
    if (fila >= 0 && columna >= 0 && Vista()->isColumnHidden(columna)) {
        // A cell of a hidden column (a row made current from its first
        // column): the first cell that shows in its row.
        columna = Columnas().DelModelo(0);
        if (columna < 0)
            return -1;
    }
    return Indice(fila, columna);
}

QList<QPair<int, int>> Rejilla::Elegidas() const
{
    QList<QPair<int, int>> elegidas;
    const QItemSelectionModel *seleccion = Vista()->selectionModel();
    if (!seleccion)
        return elegidas;
    const Eje filas = Filas();
    const Eje columnas = Columnas();
    for (const QModelIndex &i : seleccion->selectedIndexes()) {
        const int f = filas.Mostrada(i.row());
        const int c = columnas.Mostrada(i.column());
        if (i.parent() == Vista()->rootIndex() && f >= 0 && c >= 0)
            elegidas.append({f, c});
    }
    std::sort(elegidas.begin(), elegidas.end());
    return elegidas;
}

bool Rejilla::Entera(Qt::Orientation eje, int mostrada) const
{
    const QItemSelectionModel *seleccion = Vista()->selectionModel();
    const int l = Eje(Vista(), eje).DelModelo(mostrada);
    const Eje otro(Vista(), eje == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
    const int n = otro.Cuantas();
    if (!seleccion || l < 0 || n == 0)
        return false;
    for (int k = 0; k < n; ++k) {
        const int m = otro.DelModelo(k);
        if (!seleccion->isSelected(eje == Qt::Vertical ? Celda(l, m) : Celda(m, l)))
            return false;
    }
    return true;
}

QList<int> Rejilla::Enteras(Qt::Orientation eje) const
{
    QList<int> enteras;
    for (const auto &[fila, columna] : Elegidas()) {
        const int mostrada = eje == Qt::Vertical ? fila : columna;
        if (!enteras.contains(mostrada) && Entera(eje, mostrada))
            enteras.append(mostrada);
    }
    std::sort(enteras.begin(), enteras.end());
    return enteras;
}

bool Rejilla::Elige(Qt::Orientation eje, int mostrada, bool elegir)
{
    // As the grid lets the user choose: nothing where it chooses nothing or
    // chooses the other way; a row of several cells never where it chooses
    // one cell; one row at a time, current as a click makes it, where it
    // chooses one; a run stays one run where it chooses runs.
    QTableView *vista = Vista();
    QItemSelectionModel *seleccion = vista->selectionModel();
    const int l = Eje(vista, eje).DelModelo(mostrada);
    const Eje otro(vista, eje == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
    const QAbstractItemView::SelectionMode modo = vista->selectionMode();
    const QAbstractItemView::SelectionBehavior forma = vista->selectionBehavior();
    if (!seleccion || l < 0 || otro.Cuantas() == 0 || !vista->isEnabled()
        || modo == QAbstractItemView::NoSelection
        || forma
               == (eje == Qt::Vertical ? QAbstractItemView::SelectColumns
                                       : QAbstractItemView::SelectRows)
        || (modo == QAbstractItemView::SingleSelection && forma == QAbstractItemView::SelectItems
            && otro.Cuantas() > 1))
        return false;
    const int primera = otro.DelModelo(0);
    const QModelIndex celda = eje == Qt::Vertical ? Celda(l, primera) : Celda(primera, l);
    const QItemSelectionModel::SelectionFlags entera = eje == Qt::Vertical
                                                           ? QItemSelectionModel::Rows
                                                           : QItemSelectionModel::Columns;
    const bool vecina = Entera(eje, mostrada - 1) || Entera(eje, mostrada + 1);
    if (!elegir) {
        if (!Entera(eje, mostrada)
            || (modo == QAbstractItemView::ContiguousSelection && Entera(eje, mostrada - 1)
                && Entera(eje, mostrada + 1)))
            return false;
        seleccion->select(celda, QItemSelectionModel::Deselect | entera);
        return true;
    }
    if (modo == QAbstractItemView::SingleSelection) {
        seleccion->setCurrentIndex(celda, QItemSelectionModel::ClearAndSelect | entera);
        return true;
    }
    if (modo == QAbstractItemView::ContiguousSelection && !vecina)
        seleccion->clearSelection();
    seleccion->select(celda, QItemSelectionModel::Select | entera);
    return true;
}

void Rejilla::modelChange(QAccessibleTableModelChangeEvent *cambio)
{
    AlDia();
    switch (cambio->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
        Olvida();
        break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
    case QAccessibleTableModelChangeEvent::RowsRemoved:
        Corre(Qt::Vertical,
              cambio->firstRow(),
              cambio->lastRow(),
              cambio->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted);
        break;
    case QAccessibleTableModelChangeEvent::ColumnsInserted:
    case QAccessibleTableModelChangeEvent::ColumnsRemoved:
        Corre(Qt::Horizontal,
              cambio->firstColumn(),
              cambio->lastColumn(),
              cambio->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsInserted);
        break;
    case QAccessibleTableModelChangeEvent::DataChanged:
        // Each piece reads its cell as it is asked.
        break;
    }
}

void Rejilla::Corre(Qt::Orientation eje, int primera, int ultima, bool entran)
{
    if (primera < 0 || ultima < primera) {
        Olvida();
        return;
    }
    const int cuantas = ultima - primera + 1;
    QHash<QPair<int, int>, QAccessible::Id> quedan;
    for (auto it = m_piezas.cbegin(); it != m_piezas.cend(); ++it) {
        auto *pieza = dynamic_cast<rejilla::Pieza *>(QAccessible::accessibleInterface(it.value()));
        if (!pieza)
            continue;
        QPair<int, int> clave = it.key();
        int &en = eje == Qt::Vertical ? clave.first : clave.second;
        if (en >= primera) {
            if (!entran && en <= ultima) {
                QAccessible::deleteAccessibleInterface(it.value());
                continue;
            }
            en += entran ? cuantas : -cuantas;
            pieza->Mueve(eje, en);
        }
        quedan.insert(clave, it.value());
    }
    m_piezas.swap(quedan);
}

void Rejilla::AlDia() const
{
    const QTableView *vista = Vista();
    if (m_modelo == vista->model() && m_raiz == vista->rootIndex())
        return;
    Olvida();
    m_modelo = vista->model();
    m_raiz = vista->rootIndex();
}

void Rejilla::Olvida() const
{
    for (const QAccessible::Id id : std::as_const(m_piezas))
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    m_piezas.clear();
}

Rejilla *De(QObject *objeto)
{
    auto *vista = qobject_cast<QTableView *>(objeto);
    return vista ? dynamic_cast<Rejilla *>(QAccessible::queryAccessibleInterface(vista)) : nullptr;
}

} // namespace

QAccessibleInterface *NuevaRejilla(QTableView *vista)
{
    return new Rejilla(vista);
}

int HijoDeRejilla(QObject *vista, int hijoDelToolkit)
{
    const Rejilla *rejilla = hijoDelToolkit >= 0 ? De(vista) : nullptr;
    return rejilla ? rejilla->DelToolkit(hijoDelToolkit) : hijoDelToolkit;
}

namespace rejilla {

QAccessibleInterface *CabeceraDe(QTableView *vista, Qt::Orientation orientacion, int seccion)
{
    const Rejilla *r = De(vista);
    if (!r || seccion < 0)
        return nullptr;
    return orientacion == Qt::Horizontal ? r->Pieza(-1, seccion) : r->Pieza(seccion, -1);
}

} // namespace rejilla

} // namespace accesible
