// A grid as a reader finds it: as it is drawn.  The toolkit's own table read
// the model: every column, the hidden ones too, each cell by the value it
// stores, the columns in the model's order; and the view's notices count
// every column of the model, so that once the grid holds only what shows,
// the notices named other cells, or none.  A small grid with each of those
// (a hidden column, a column moved, a hidden row, a delegate's text, a value
// that paints nothing, a number the view paints without separators).
#include "tests/avisos/Lector.h"
#include "tests/avisos/RejillaDibujada.h"

#include "platform/forms/Accesibles.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/CajaAccesible.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

using prueba::ConLector;
using prueba::Dibujada;
using prueba::RejillaDibujada;

namespace {

// A code column shown by its description.
class Codigos : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &valor, const QLocale &) const override
    {
        return QStringLiteral("código ") + valor.toString();
    }
};

QList<QAccessibleEvent *> g_avisos;

// Where the gathering hands its notices: the grid's, kept.
void Anota(QAccessibleEvent *aviso)
{
    if (!qobject_cast<QTableView *>(aviso->object()))
        return;
    auto *copia = new QAccessibleEvent(aviso->object(), aviso->type());
    copia->setChild(aviso->child());
    g_avisos.append(copia);
}

void Olvida()
{
    qDeleteAll(g_avisos);
    g_avisos.clear();
}

class Rejilla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConLector());
        // clave (hidden), Nombre, Monto, Tipo, Nota (moved second).
        modelo.setHorizontalHeaderLabels({QStringLiteral("clave"),
                                          QStringLiteral("Nombre"),
                                          QStringLiteral("Monto"),
                                          QStringLiteral("Tipo"),
                                          QStringLiteral("Nota")});
        for (int f = 0; f < 4; ++f) {
            modelo.setItem(f, 0, new QStandardItem(QStringLiteral("k%1").arg(f)));
            modelo.setItem(f, 1, new QStandardItem(QStringLiteral("nombre %1").arg(f)));
            auto *monto = new QStandardItem;
            monto->setData(12345.5 + f, Qt::DisplayRole);
            modelo.setItem(f, 2, monto);
            modelo.setItem(f, 3, new QStandardItem(QString::number(f % 2 ? 6 : 2)));
            if (f != 1)
                modelo.setItem(f, 4, new QStandardItem(QStringLiteral("nota %1").arg(f)));
        }
        modelo.setVerticalHeaderLabels({QStringLiteral("F1"),
                                        QStringLiteral("F2"),
                                        QStringLiteral("F3"),
                                        QStringLiteral("F4")});
        vista.setModel(&modelo);
        // (Whose numbers are written with group separators.)
        vista.setLocale(QLocale(QLocale::Spanish, QLocale::Peru));
        vista.setItemDelegateForColumn(3, new Codigos(&vista));
        vista.setColumnHidden(0, true);
        vista.horizontalHeader()->moveSection(4, 1);
        vista.setRowHidden(2, true);
        vista.resize(600, 300);
        vista.show();
        QCoreApplication::processEvents();
        tabla = QAccessible::queryAccessibleInterface(&vista);
        ASSERT_TRUE(tabla && tabla->tableInterface());
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        accesible::InstalaAvisos();
        Olvida();
    }

    // Where the cell of the model's row and column stands among the grid's
    // pieces, the captions' row and column first (-1: it does not show).
    int Lugar(int fila, int columna) const
    {
        const RejillaDibujada d = Dibujada(&vista);
        const qsizetype f = d.filas.indexOf(fila), c = d.columnas.indexOf(columna);
        return f < 0 || c < 0 ? -1 : int((f + 1) * (d.columnas.size() + 1) + c + 1);
    }

    QStandardItemModel modelo;
    QTableView vista;
    QAccessibleInterface *tabla = nullptr;
};

TEST_F(Rejilla, HoldsWhatShowsInTheOrderItShowsEachCellByItsPaintedText)
{
    const RejillaDibujada d = Dibujada(&vista);
    ASSERT_EQ(d.columnas, (QList<int>{4, 1, 2, 3}));
    ASSERT_EQ(d.filas, (QList<int>{0, 1, 3}));
    // What is painted, as the view paints it: a number without separators,
    // a code by its description, an empty value as nothing.
    EXPECT_EQ(d.celdas.at(0).at(2), QStringLiteral("12345.5"));
    EXPECT_EQ(d.celdas.at(1).at(3), QStringLiteral("código 6"));
    EXPECT_EQ(d.celdas.at(1).at(0), QString());

    QAccessibleTableInterface *t = tabla->tableInterface();
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 4);
    const int ancho = 5;
    EXPECT_EQ(tabla->childCount(), 4 * ancho);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t->columnDescription(c), d.titulos.at(c));
        QAccessibleInterface *titulo = tabla->child(c + 1);
        ASSERT_TRUE(titulo);
        EXPECT_EQ(titulo->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(titulo->text(QAccessible::Name), d.titulos.at(c));
    }
    for (int f = 0; f < 3; ++f) {
        QAccessibleInterface *rotulo = tabla->child((f + 1) * ancho);
        ASSERT_TRUE(rotulo);
        EXPECT_EQ(rotulo->role(), QAccessible::RowHeader);
        EXPECT_EQ(rotulo->text(QAccessible::Name), QStringLiteral("F%1").arg(d.filas.at(f) + 1));
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(f).arg(c).toStdString());
            QAccessibleInterface *celda = t->cellAt(f, c);
            ASSERT_TRUE(celda);
            EXPECT_EQ(celda, tabla->child((f + 1) * ancho + c + 1));
            EXPECT_EQ(celda->role(), QAccessible::Cell);
            EXPECT_EQ(celda->text(QAccessible::Name), d.celdas.at(f).at(c));
            QAccessibleTableCellInterface *enTabla = celda->tableCellInterface();
            ASSERT_TRUE(enTabla);
            EXPECT_EQ(enTabla->rowIndex(), f);
            EXPECT_EQ(enTabla->columnIndex(), c);
            ASSERT_EQ(enTabla->columnHeaderCells().size(), 1);
            EXPECT_EQ(enTabla->columnHeaderCells().constFirst(), tabla->child(c + 1));
            ASSERT_EQ(enTabla->rowHeaderCells().size(), 1);
            EXPECT_EQ(enTabla->rowHeaderCells().constFirst(), rotulo);
            EXPECT_EQ(celda->parent(), tabla);
        }
    }
    for (int i = 0; i < tabla->childCount(); ++i)
        EXPECT_EQ(tabla->indexOfChild(tabla->child(i)), i) << "piece " << i;

    // Captions the grid does not draw are no pieces of it.
    vista.verticalHeader()->hide();
    EXPECT_EQ(tabla->childCount(), 4 * 4);
    ASSERT_TRUE(tabla->child(0)) << "the first caption";
    EXPECT_EQ(tabla->child(0)->text(QAccessible::Name), d.titulos.at(0));
    EXPECT_EQ(tabla->child(4), t->cellAt(0, 0));
    vista.horizontalHeader()->hide();
    EXPECT_EQ(tabla->childCount(), 3 * 4);
    EXPECT_EQ(tabla->child(0), t->cellAt(0, 0));
    ASSERT_TRUE(t->cellAt(0, 0) && t->cellAt(0, 0)->tableCellInterface()) << "the first cell";
    EXPECT_TRUE(t->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().isEmpty());
    for (int i = 0; i < tabla->childCount(); ++i)
        EXPECT_EQ(tabla->indexOfChild(tabla->child(i)), i) << "piece " << i;
}

// The view names the current cell and the first cell of the rows it
// chooses, counting every column of the model: each notice names the cell
// that shows as current or chosen (the first that shows in its row where
// the cell's column is hidden); the choice of a hidden row tells nothing.
TEST_F(Rejilla, TheViewsNoticesNameTheCellThatShowsAsCurrentOrChosen)
{
    // The grid has the focus of an active window before its first cell is
    // made current: a window the window system activated meanwhile (on a
    // busy machine, late) told the focus of the grid as a whole in the
    // middle of a move, and the move's own focus was not heard.
    vista.activateWindow();
    vista.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vista));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vista.hasFocus(); }));
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(&Anota);
    accesible::InstalaAvisos();
    vista.setSelectionBehavior(QAbstractItemView::SelectRows);
    vista.setSelectionMode(QAbstractItemView::SingleSelection);
    for (int f = 0; f < modelo.rowCount(); ++f)
        for (int c = 0; c < modelo.columnCount(); ++c) {
            SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(f).arg(c).toStdString());
            Olvida();
            vista.selectionModel()->setCurrentIndex(modelo.index(f, c),
                                                    QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
            QCoreApplication::processEvents();
            // (A hidden column's cell shows as its row's first that shows.)
            const int enSuLugar = Lugar(f, vista.isColumnHidden(c) ? 4 : c);
            QList<int> focos, elegidas;
            for (const QAccessibleEvent *a : std::as_const(g_avisos)) {
                if (a->type() == QAccessible::Focus)
                    focos.append(a->child());
                if (a->type() == QAccessible::SelectionAdd)
                    elegidas.append(a->child());
            }
            EXPECT_EQ(focos, QList<int>{enSuLugar});
            // (A row is chosen as its first cell is made current.)
            EXPECT_EQ(elegidas, c == 0 && enSuLugar >= 0 ? QList<int>{enSuLugar} : QList<int>{});
            if (enSuLugar >= 0) {
                ASSERT_TRUE(tabla->child(enSuLugar)) << "piece " << enSuLugar;
                EXPECT_TRUE(tabla->child(enSuLugar)->state().focused);
            }
        }
}

// The messages that reach the handler behind the filter of complaints.
QStringList g_mensajes;
void Captura(QtMsgType, const QMessageLogContext &contexto, const QString &texto)
{
    g_mensajes << QString::fromLatin1(contexto.category) + QStringLiteral(": ") + texto;
}

// The toolkit complains as the view's own notice names a cell it cannot find
// (counted with the hidden column, past the grid's pieces); the gathering
// names that cell as the grid counts it, and that complaint alone is
// dropped: the same complaint of another object, another warning of its
// kind, and a rule set before that keeps a message back, all stand.
TEST_F(Rejilla, OnlyTheToolkitsComplaintOfAGridsNoticeIsSilenced)
{
    const auto queja = [] {
        return g_mensajes.filter(
            QStringLiteral("qt.accessibility.core: Cannot create accessible child interface"));
    };
    // The messages go where they went before, whatever the checks find.
    const auto deVuelta = qScopeGuard([] {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(nullptr);
        accesible::InstalaFiltroDeQuejas();
    });
    // The view names the cell it makes current in its last row as the
    // toolkit counts cells: past the grid's pieces.
    g_mensajes.clear();
    qInstallMessageHandler(&Captura);
    vista.setCurrentIndex(modelo.index(3, 4));
    QCoreApplication::processEvents();
    ASSERT_FALSE(queja().isEmpty()) << "the toolkit did not complain, or it was kept back";
    EXPECT_TRUE(queja().constFirst().contains(QStringLiteral("QTableView(")))
        << queja().constFirst().toStdString();

    QLoggingCategory::setFilterRules(QStringLiteral("prueba.callada.warning=false"));
    accesible::InstalaFiltroDeQuejas();
    g_mensajes.clear();
    vista.setCurrentIndex(modelo.index(3, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(queja().isEmpty()) << queja().join(u'\n').toStdString();
    QPushButton boton(QStringLiteral("Grabar"));
    QAccessibleEvent ajeno(&boton, QAccessible::NameChanged);
    ajeno.setChild(7);
    QAccessible::updateAccessibility(&ajeno);
    EXPECT_EQ(queja().size(), 1) << "the same complaint of a button";
    EXPECT_TRUE(queja().value(0).contains(QStringLiteral("QPushButton(")));
    const QLoggingCategory nucleo("qt.accessibility.core");
    qCWarning(nucleo) << "otra queja";
    const QLoggingCategory callada("prueba.callada");
    qCWarning(callada) << "callada";
    EXPECT_TRUE(g_mensajes.contains(QStringLiteral("qt.accessibility.core: otra queja")));
    EXPECT_FALSE(g_mensajes.contains(QStringLiteral("prueba.callada: callada")))
        << "a rule set before the filter";
}

// A table's model change reaches the grid's interface once, whoever
// stands before the gathering (the platform's bridge, or another handler):
// every piece a reader read still names its own cell where it stays, and is
// gone with its row or column; a cell whose value changes keeps its piece.
class CambiosDeRejilla : public Rejilla, public ::testing::WithParamInterface<bool>
{};

TEST_P(CambiosDeRejilla, PiecesReadStayWithTheirCellsAsRowsAndColumnsComeAndGo)
{
    QAccessible::installUpdateHandler(GetParam() ? &Anota : nullptr);
    accesible::InstalaAvisos();
    // What a piece names: a cell, the value of the model's cell it stands
    // for (as it shows it: the text painted there); a caption, its text.
    const auto nombra = [this](QAccessibleInterface *pieza) {
        const QAccessibleTableCellInterface *celda = pieza->tableCellInterface();
        if (!celda)
            return pieza->text(QAccessible::Name);
        const RejillaDibujada d = Dibujada(&vista);
        const QModelIndex i = modelo.index(d.filas.value(celda->rowIndex(), -1),
                                           d.columnas.value(celda->columnIndex(), -1));
        EXPECT_EQ(pieza->text(QAccessible::Name), prueba::Pintado(&vista, i));
        return i.data().toString();
    };
    QHash<QAccessible::Id, QString> leidas;
    for (int i = 0; i < tabla->childCount(); ++i) {
        QAccessibleInterface *pieza = tabla->child(i);
        ASSERT_TRUE(pieza) << "piece " << i;
        leidas.insert(QAccessible::uniqueId(pieza), nombra(pieza));
    }
    const QAccessible::Id deNota = leidas.key(QStringLiteral("nota 3"));
    ASSERT_NE(deNota, 0u);
    const QAccessible::Id deNombre = leidas.key(QStringLiteral("nombre 3"));
    ASSERT_NE(deNombre, 0u);
    modelo.item(3, 1)->setText(QStringLiteral("otro nombre"));
    QCoreApplication::processEvents();
    leidas[deNombre] = QStringLiteral("otro nombre");
    for (auto l = leidas.cbegin(); l != leidas.cend(); ++l)
        EXPECT_NE(QAccessible::accessibleInterface(l.key()), nullptr)
            << l.value().toStdString() << ": a piece dropped as a cell's value changed";
    modelo.insertRow(0,
                     {new QStandardItem(QStringLiteral("k")),
                      new QStandardItem(QStringLiteral("nueva"))});
    modelo.removeColumn(4); // Nota
    modelo.insertColumn(1, {new QStandardItem(QStringLiteral("otra"))});
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::accessibleInterface(deNota), nullptr) << "a cell of a column gone";
    int quedan = 0;
    for (auto l = leidas.cbegin(); l != leidas.cend(); ++l) {
        QAccessibleInterface *pieza = QAccessible::accessibleInterface(l.key());
        if (!pieza)
            continue;
        ++quedan;
        const int lugar = tabla->indexOfChild(pieza);
        ASSERT_GE(lugar, 0) << l.value().toStdString();
        EXPECT_EQ(tabla->child(lugar), pieza) << l.value().toStdString();
        EXPECT_EQ(nombra(pieza), l.value());
    }
    // Only the cells of the column gone went (and its caption).
    EXPECT_EQ(quedan, leidas.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(Caminos,
                         CambiosDeRejilla,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "HandlerBeforeTheGathering"
                                                        : "PlatformBridge");
                         });

// A tool chooses rows as the grid lets the user choose them.
TEST_F(Rejilla, AToolChoosesRowsAsTheGridLetsTheUser)
{
    using V = QAbstractItemView;
    struct Caso
    {
        const char *nombre;
        V::SelectionMode modo;
        V::SelectionBehavior forma;
        QList<int> elige, deja; // rows chosen, then left, in turn
        QList<bool> hechos;     // what each call answers
        QList<int> elegidas;    // the rows chosen at the end
    };
    const QList<Caso> casos{
        {"one row at a time", V::SingleSelection, V::SelectRows, {0, 2}, {}, {true, true}, {2}},
        {"one cell at a time", V::SingleSelection, V::SelectItems, {1}, {}, {false}, {}},
        {"no choice", V::NoSelection, V::SelectRows, {1}, {}, {false}, {}},
        {"columns", V::MultiSelection, V::SelectColumns, {1}, {}, {false}, {}},
        {"many", V::MultiSelection, V::SelectRows, {0, 2}, {0, 1}, {true, true, true, false}, {2}},
        {"a run",
         V::ContiguousSelection,
         V::SelectRows,
         {0, 2, 1},
         {2},
         {true, true, true, true},
         {1}},
    };
    QAccessibleTableInterface *t = tabla->tableInterface();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vista.clearSelection();
        vista.setSelectionMode(caso.modo);
        vista.setSelectionBehavior(caso.forma);
        QList<bool> hechos;
        for (int f : caso.elige)
            hechos.append(t->selectRow(f));
        for (int f : caso.deja)
            hechos.append(t->unselectRow(f));
        EXPECT_EQ(hechos, caso.hechos);
        EXPECT_EQ(t->selectedRows(), caso.elegidas);
        for (int f = 0; f < t->rowCount(); ++f)
            EXPECT_EQ(t->isRowSelected(f), caso.elegidas.contains(f)) << f;
        if (caso.modo == V::SingleSelection && !caso.elegidas.isEmpty()) {
            // The row chosen is the current one, as a click makes it.
            const QModelIndex actual = vista.currentIndex();
            EXPECT_EQ(actual.row(), Dibujada(&vista).filas.at(caso.elegidas.constFirst()));
            EXPECT_EQ(t->selectedCellCount(), t->columnCount());
        }
    }
}

} // namespace
