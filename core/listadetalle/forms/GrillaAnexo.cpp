/*
 * Supplies display delegates and helpers for QTableView grids of SQL rows, plus GrillaAnexo, a
 * table view that owns a model which reads every row at once. DelegadoValores turns codes into
 * item texts and DelegadoMascara formats values through masks; each is installed per column and
 * parented to the grid. Enlaza prepares and runs a statement on gdbDatos, hands the query to the
 * model, fetches everything and selects the first row. GrillaAnexo wraps that and then widens
 * columns while visible. It keeps its hidden columns itself and applies them again at every model
 * reset, so a rebinding keeps them hidden.
 */
#include "core/listadetalle/forms/GrillaAnexo.h"

#include "core/Globales.h"
#include "core/forms/Grilla.h"
#include "platform/forms/Medidas.h"
#include "platform/vbformat.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <cmath>

namespace anexos {

namespace {

// The columns shown through the delegate take the width its texts need: one
// that follows its contents at once, the others (sized by their window as it
// opens) widened inside the grid, which scrolls, while it is on view.
void AjustaColumnasDe(QTableView *grid, const QAbstractItemDelegate *delegado)
{
    const QAbstractItemModel *m = grid->model();
    if (!m)
        return;
    const QHeaderView *cabecera = grid->horizontalHeader();
    // Only columns that draw through this delegate and are in ResizeToContents mode are measured
    // again here; the rest are left to EnsanchaColumnas, which runs only when the grid is on view.
    for (int c = 0; c < m->columnCount(); ++c)
        if (grid->itemDelegateForColumn(c) == delegado
            && cabecera->sectionResizeMode(c) == QHeaderView::ResizeToContents)
            grid->resizeColumnToContents(c);
    if (grid->isVisible())
        medidas::EnsanchaColumnas(grid);
    // Repaints so cells already drawn show the new texts even when no width changed.
    grid->viewport()->update();
}

} // namespace

void DelegadoValores::Fija(const QList<QPair<int, QString>> &items)
{
    // The new list replaces the old one. For a repeated code the first item wins, because later
    // ones are skipped: [(1,"A"),(1,"B")] shows code 1 as "A".
    m_textos.clear();
    for (const auto &i : items)
        if (!m_textos.contains(i.first))
            m_textos.insert(i.first, i.second);
    // Rows may be on the grid already, measured by their codes.
    if (auto *grid = qobject_cast<QTableView *>(parent()))
        AjustaColumnasDe(grid, this);
}

QString DelegadoValores::displayText(const QVariant &valor, const QLocale &locale) const
{
    const QString t = valor.toString();
    // Blank or whitespace-only values skip the lookup and show as the base delegate shows them.
    if (!t.trimmed().isEmpty()) {
        // The text goes through vb::Val and is cut to an int, so a stored "3.0" finds item 3.
        const auto it = m_textos.constFind(int(vb::Val(t)));
        if (it != m_textos.cend())
            return it.value();
    }
    return QStyledItemDelegate::displayText(valor, locale);
}

DelegadoMascara::DelegadoMascara(const QString &mascara,
                                 QObject *parent,
                                 const QString &mascaraNegativa)
    : QStyledItemDelegate(parent)
    , m_mascara(mascara)
    , m_negativa(mascaraNegativa)
{}

QString DelegadoMascara::displayText(const QVariant &valor, const QLocale &) const
{
    // The negative mask is used only when one was given and the value is not null. Zero counts as
    // negative here, so 0 and -5 both go through it, and -5 shows as 5.
    if (!m_negativa.isEmpty() && !valor.isNull()) {
        const double v = vb::Val(valor.toString());
        if (v <= 0)
            return vb::Format(std::fabs(v), m_negativa);
    }
    // All other values, nulls included, go through the main mask.
    return vb::FormatValue(valor, m_mascara);
}

DelegadoValores *DelegadoValoresDe(QTableView *grid, int columna)
{
    // An existing DelegadoValores on the column is returned, so repeated calls share one delegate
    // and its items.
    if (auto *d = dynamic_cast<DelegadoValores *>(grid->itemDelegateForColumn(columna)))
        return d;
    // The grid owns the new delegate, which takes the place of any delegate of another type on
    // that column.
    auto *d = new DelegadoValores(grid);
    grid->setItemDelegateForColumn(columna, d);
    return d;
}

void FijaMascara(QTableView *grid,
                 int columna,
                 const QString &mascara,
                 const QString &mascaraNegativa)
{
    // Each call installs a new delegate owned by the grid in place of the column's current one.
    grid->setItemDelegateForColumn(columna, new DelegadoMascara(mascara, grid, mascaraNegativa));
}

void FijaTitulos(QTableView *grid, const QStringList &titulos)
{
    // The titles are captured by value, so the lambda can still run at later resets after the
    // caller's list is gone.
    auto aplica = [grid, titulos] {
        QAbstractItemModel *m = grid->model();
        if (!m)
            return;
        // Titles beyond the column count are ignored, and a caption that already matches is left
        // as it is.
        for (int c = 0; c < titulos.size() && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() != titulos.at(c))
                m->setHeaderData(c, Qt::Horizontal, titulos.at(c));
    };
    // Call this after the grid has its model: only the resets of the model present at the call put
    // the captions back.
    if (QAbstractItemModel *m = grid->model())
        QObject::connect(m, &QAbstractItemModel::modelReset, grid, aplica);
    aplica();
}

int FilaSeleccionada(const QTableView *grid)
{
    // An absent or empty model gives -1, whatever index the view still holds.
    if (!grid->model() || grid->model()->rowCount() == 0)
        return -1;
    const QModelIndex i = grid->currentIndex();
    if (i.isValid())
        return i.row();
    // With no current index, the first selected row is used, and -1 when nothing is selected.
    const QModelIndexList filas = grid->selectionModel() ? grid->selectionModel()->selectedRows()
                                                         : QModelIndexList();
    return filas.isEmpty() ? -1 : filas.first().row();
}

QVariant Celda(const QTableView *grid, int fila, int columna)
{
    // A negative row or a missing model gives an invalid QVariant. EditRole returns the stored
    // value, not the delegate's display text.
    if (fila < 0 || !grid->model())
        return {};
    return grid->model()->index(fila, columna).data(Qt::EditRole);
}

Fila FilaComoRegistro(const QTableView *grid, int fila)
{
    Fila f;
    if (fila < 0 || !grid->model())
        return f;
    // For SQL models the keys are the record's field names, which captions set by FijaTitulos do
    // not change; other models are keyed by header text.
    if (auto *m = qobject_cast<const QSqlQueryModel *>(grid->model())) {
        const QSqlRecord r = m->record(fila);
        for (int i = 0; i < r.count(); ++i)
            f.insert(r.fieldName(i), r.value(i));
        return f;
    }
    const QAbstractItemModel *m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        f.insert(m->headerData(c, Qt::Horizontal).toString(), m->index(fila, c).data(Qt::EditRole));
    return f;
}

db::Error Enlaza(QSqlQueryModel *modelo, QTableView *grid, const Sentencia &sentencia)
{
    QSqlQuery q(gdbDatos);
    db::Error e;
    // Values are bound by position, in the order of sentencia.valores, to the ? placeholders.
    q.prepare(sentencia.sql);
    for (const QVariant &v : sentencia.valores)
        q.addBindValue(v);
    // A failed exec is recorded, yet the query still goes to the model and the rest of the binding
    // runs; only the returned error tells of the failure.
    if (!q.exec())
        e = db::fromSqlError(q.lastError());
    modelo->setQuery(std::move(q));
    // Reads every pending row, so rowCount is the full count of the result.
    while (modelo->canFetchMore())
        modelo->fetchMore();
    // setModel is called only for a different model, because it replaces the view's selection
    // model.
    if (grid->model() != modelo)
        grid->setModel(modelo);
    // Selecting row 0 also makes it current, which FilaSeleccionada then reports.
    if (modelo->rowCount() > 0)
        grid->selectRow(0);
    return e;
}

namespace {

// A model that reads every row of its statement while it is being set, so
// that the view sees one reset rather than a growth batch by batch.
class ModeloCompleto : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    // The do-while fetches at least once and keeps going while the base class has rows left, so
    // any single fetchMore call loads the whole result.
    void fetchMore(const QModelIndex &padre) override
    {
        do
            QSqlQueryModel::fetchMore(padre);
        while (QSqlQueryModel::canFetchMore(padre));
    }
};

} // namespace

GrillaAnexo::GrillaAnexo(QWidget *parent)
    : QTableView(parent)
    , m_modelo(new ModeloCompleto(this))
{
    // The grid's styling comes first, then the model. The reset connection then makes every later
    // Enlaza keep the hidden columns.
    PreparaGrilla(this);
    setModel(m_modelo);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] { AplicaOcultas(); });
}

void GrillaAnexo::FijaOcultas(const QList<int> &columnas)
{
    m_ocultas = columnas;
    // Applied at once, and again at each reset through the constructor's connection.
    AplicaOcultas();
}

void GrillaAnexo::AplicaOcultas()
{
    // Columns not in the list are shown explicitly, so a column dropped from m_ocultas appears
    // again; entries beyond the column count have no effect.
    for (int c = 0; c < m_modelo->columnCount(); ++c)
        setColumnHidden(c, m_ocultas.contains(c));
}

db::Error GrillaAnexo::Enlaza(const Sentencia &sentencia)
{
    const db::Error e = anexos::Enlaza(m_modelo, this, sentencia);
    // Rows read again while on view may hold wider values: the columns widen
    // inside the grid, which scrolls; the window keeps its size.
    if (isVisible())
        medidas::EnsanchaColumnas(this);
    return e;
}

int GrillaAnexo::Filas() const
{
    // The rows fetched, which after Enlaza are all the rows of the statement.
    return m_modelo->rowCount();
}

} // namespace anexos
