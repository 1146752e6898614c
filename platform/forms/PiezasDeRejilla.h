#pragma once
// The pieces of a grid as an assistive tool reads them (RejillaAccesible.cpp):
// its cells, the captions of its columns and rows, the corner where they
// meet, and how its rows and columns show.  A piece is no object of its own:
// it stands in the grid's list of pieces, by the cell or caption of the
// model it reads (where rows and columns come and go, the grid moves it to
// its new place, or lets it go with its row or column).

#include <QAccessible>
#include <QModelIndex>
#include <QPointer>
#include <QTableView>

class QHeaderView;

namespace accesible::rejilla {

// The rows or the columns of a grid as it shows them: in the order of their
// header's sections, the hidden ones left out.  Counted in the model's
// numbering and in the numbering of what shows.
class Eje
{
public:
    Eje(const QTableView *vista, Qt::Orientation orientacion);

    int Cuantas() const;
    // The model's row or column that shows at `mostrada` (-1: none).
    int DelModelo(int mostrada) const;
    // Where the model's row or column shows (-1: it does not).
    int Mostrada(int delModelo) const;

private:
    bool Muestra(int delModelo) const;

    const QHeaderView *m_cabecera = nullptr;
    int m_total = 0;
    // Nothing hidden and nothing moved: both numberings are the same.
    bool m_directo = true;
};

// Whether the grid draws the captions of its columns (Horizontal) or of its
// rows (Vertical).
bool ConCabecera(const QTableView *vista, Qt::Orientation orientacion);

// The text a cell shows: what its delegate paints for it.
QString TextoDibujado(const QTableView *vista, const QModelIndex &indice);
// The caption a column's or row's header shows.
QString Titulo(const QTableView *vista, Qt::Orientation orientacion, int seccion);

// The cell that shows as current: the view's current cell, or the first cell
// that shows in its row where its column is hidden (invalid: none shows).
QModelIndex ActualMostrada(const QTableView *vista);

// A piece of a grid: it reads the grid as the grid stands when asked.
class Pieza : public QAccessibleInterface
{
public:
    Pieza(QTableView *vista, int fila, int columna);

    QTableView *Vista() const { return m_vista; }
    // Its place in the model (-1 on the axis a caption does not name; both
    // -1 for the corner).
    int Fila() const { return m_fila; }
    int Columna() const { return m_columna; }
    // Its row or column came to another place in the model.
    void Mueve(Qt::Orientation eje, int nueva);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation) const override
    {
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QAbstractItemModel *Modelo() const { return m_vista ? m_vista->model() : nullptr; }

private:
    QPointer<QTableView> m_vista;
    // The model it was made for: under another the piece stands for nothing.
    QPointer<QAbstractItemModel> m_modelo;
    int m_fila;
    int m_columna;
};

// The piece of the model's row and column: a cell where both are given, a
// column's caption where the row is -1, a row's where the column is -1, and
// the corner where the two rows of captions meet where both are.
Pieza *NuevaPieza(QTableView *vista, int fila, int columna);

// A column's or row's caption as the grid keeps it (one interface for each
// piece, so that a tool finds the same object each time it asks).
QAccessibleInterface *CabeceraDe(QTableView *vista, Qt::Orientation orientacion, int seccion);

} // namespace accesible::rejilla
