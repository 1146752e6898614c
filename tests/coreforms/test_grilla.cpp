// The grids of the lists, made one way, and the return to the row the user
// worked on once a list has been read again.
#include "core/Globales.h"
#include "core/forms/Grilla.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmBancos.h"
#include "core/forms/frmModFor.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

namespace {

// Before, each list made its grid itself: the annex lists and the reference
// queries had rows of another height than the lists of returns, and a query
// let the user select several rows.
TEST(Grillas, EveryListShowsWholeRowsOneAtATimeReadOnlyAndOfOneHeight)
{
    TestEnvironment t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t.install());
    ASSERT_TRUE(t.connect());
    gsUsuario = QStringLiteral("ADMIN");
    giOpcion = 2;
    gbEnviadas = false;
    gbyConsulta = 1;
    frmModFor grabadas;
    frmAbrirEnv enviadas;
    frmBancos consulta;
    anexos::GrillaAnexo anexo;
    QTableView *formulario = NuevaGrilla(QStringLiteral("Grid_Dividendos"),
                                         nullptr,
                                         ColumnasGrilla::AlContenido);
    std::unique_ptr<QTableView> borra(formulario);

    const QList<QPair<const char *, QTableView *>> grillas = {{"frmModFor", grabadas.grid()},
                                                              {"frmAbrirEnv", enviadas.grid()},
                                                              {"frmBancos", consulta.grdBancos()},
                                                              {"GrillaAnexo", &anexo},
                                                              {"declaration form", formulario}};
    const int alto = grabadas.grid()->verticalHeader()->defaultSectionSize();
    EXPECT_GT(alto, 0);
    for (const auto &[nombre, grilla] : grillas) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(grilla->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(grilla->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(grilla->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grilla->verticalHeader()->defaultSectionSize(), alto);
    }
    // The form's grids follow their contents; the others are fitted by their
    // windows and keep a width the user gives them.
    QStandardItemModel columnas(1, 2);
    formulario->setModel(&columnas);
    EXPECT_EQ(formulario->horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    EXPECT_EQ(grabadas.grid()->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
}

// The row the user worked on stays current once the list is read again; when
// rows went away it is the nearest one left, never none while rows remain.
TEST(Grillas, BackToTheNearestRowOnceTheListIsReadAgain)
{
    struct Caso
    {
        int antes, filas, recordada, fila;
    } casos[] = {{2, 5, 2, 2}, {4, 3, 4, 2}, {4, 5, 4, 4}, {0, 4, -1, -1}, {1, 0, 1, -1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.recordada << " of " << c.filas);
        QStandardItemModel modelo(5, 2);
        std::unique_ptr<QTableView> grilla(NuevaGrilla(QStringLiteral("grilla"), nullptr));
        grilla->setModel(&modelo);
        grilla->selectRow(c.antes);
        // Read again: the model is reset with its new rows.
        modelo.setRowCount(0);
        modelo.setRowCount(c.filas);
        ASSERT_EQ(grilla->currentIndex().row(), -1);
        VuelveAFilaCercana(grilla.get(), c.recordada);
        EXPECT_EQ(grilla->currentIndex().row(), c.fila);
        const QModelIndexList elegidas = grilla->selectionModel()->selectedRows();
        if (c.fila < 0) {
            EXPECT_TRUE(elegidas.isEmpty());
        } else {
            ASSERT_EQ(elegidas.size(), 1);
            EXPECT_EQ(elegidas.first().row(), c.fila);
        }
    }
}

} // namespace
