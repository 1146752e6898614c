#pragma once
// The value-item columns of the declaration form's grids, as a user reads
// them: the tab of a grid brought to view, and each description of a column
// shown whole.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>

// Brings the tabs that hold the widget to view.
inline void MuestraPestanasDe(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *pila = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(pila->parentWidget())) {
                const QSignalBlocker sinAvisos(tabs);
                tabs->setCurrentIndex(tabs->indexOf(w));
            }
    QApplication::processEvents();
}

// Every row of the column shows a description (not its code) and the column
// is wide enough for it: its text in the grid's font with the cell's margins.
inline void EsperaDescripcionesEnteras(const QTableView *grid, int columna)
{
    SCOPED_TRACE(grid->objectName().toStdString() + " " + std::to_string(columna));
    auto *delegado = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForColumn(columna));
    ASSERT_NE(delegado, nullptr);
    ASSERT_GT(grid->model()->rowCount(), 0);
    const QFontMetrics fm(grid->font());
    const int margenes = 2
                         * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid)
                            + 1);
    for (int f = 0; f < grid->model()->rowCount(); ++f) {
        const QVariant codigo = grid->model()->index(f, columna).data();
        const QString texto = delegado->displayText(codigo, QLocale());
        EXPECT_NE(texto, codigo.toString());
        EXPECT_GE(grid->columnWidth(columna), fm.horizontalAdvance(texto) + margenes)
            << texto.toStdString();
    }
}
