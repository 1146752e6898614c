#pragma once
// The grid of an annex list, bound to the rows of a working table: value items
// (codes shown as descriptions), display masks and the row that stays current
// across a detail window.  The helpers work on any QTableView, so the
// declaration form's own grids use them too.

#include "core/listadetalle/TablaAnexo.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStyledItemDelegate>
#include <QTableView>

class QSqlQueryModel;

namespace anexos {

// A code column shown through its value list: the text of the item whose
// value is the code's number, the code itself when no item has it.
class DelegadoValores : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void Fija(const QList<QPair<int, QString>> &items);
    QString displayText(const QVariant &valor, const QLocale &locale) const override;

private:
    QHash<int, QString> m_textos;
};

// A column shown through a display mask (a numeric or a date mask); with a
// negative mask, values not above zero show their absolute value through it.
class DelegadoMascara : public QStyledItemDelegate
{
public:
    DelegadoMascara(const QString &mascara, QObject *parent, const QString &mascaraNegativa = {});
    QString displayText(const QVariant &valor, const QLocale &locale) const override;

private:
    QString m_mascara, m_negativa;
};

// The value-list delegate of a column, made when the column has none.
DelegadoValores *DelegadoValoresDe(QTableView *grid, int columna);
void FijaMascara(QTableView *grid,
                 int columna,
                 const QString &mascara,
                 const QString &mascaraNegativa = {});
// The captions of the columns, put back each time the model is reset.
void FijaTitulos(QTableView *grid, const QStringList &titulos);
// The current row (-1 when there is none).
int FilaSeleccionada(const QTableView *grid);
QVariant Celda(const QTableView *grid, int fila, int columna);
// The row as field -> value (the model's column names); empty for -1.
Fila FilaComoRegistro(const QTableView *grid, int fila);
// Binds the model to the statement, reads every row and makes the first one
// current; the engine's error when the statement fails.
db::Error Enlaza(QSqlQueryModel *modelo, QTableView *grid, const Sentencia &sentencia);

// A list grid (PreparaGrilla) with its own model.  Its window opens wide
// enough for all its columns (ventana::PreparaModal); bound again while on
// view, its columns become at least as wide as their headings and values
// inside the grid, which scrolls.
class GrillaAnexo : public QTableView
{
    Q_OBJECT
public:
    explicit GrillaAnexo(QWidget *parent = nullptr);
    QSqlQueryModel *modelo() const { return m_modelo; }
    db::Error Enlaza(const Sentencia &sentencia);
    int Filas() const;
    int FilaActual() const { return FilaSeleccionada(this); }
    Fila RegistroActual() const { return FilaComoRegistro(this, FilaActual()); }
    // Columns kept hidden, also after each rebinding.
    void FijaOcultas(const QList<int> &columnas);

private:
    void AplicaOcultas();
    QSqlQueryModel *m_modelo;
    QList<int> m_ocultas;
};

} // namespace anexos
