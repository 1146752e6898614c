/*
 * Measures text with the widgets' own fonts against their rectangles and style metrics. Recortes
 * walks each visible column once, checking its heading and then every row's value, while summing
 * the column widths for the check against the view; CajaMuestra and AnchoTitulo are single
 * measures, and Imagen is a plain grab.
 */
#include "tests/support/Recortes.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace prueba {

namespace {

// Drops trailing blanks so that padding after a value does not count as clipped: "ab  " stops n at
// 2 and gives "ab", and an all-blank text gives an empty one.
QString SinBlancosAlFinal(const QString &t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace())
        --n;
    return t.left(n);
}

} // namespace

bool CajaMuestra(const QLineEdit *caja, const QString &texto)
{
    // The frame width counts only when the box draws a frame.
    const int marco = caja->hasFrame()
                          ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja)
                          : 0;
    const QMargins m = caja->textMargins();
    // A box keeps 2 pixels on each side of its text, and room for the cursor.
    const int espacio = caja->contentsRect().width() - 2 * marco - m.left() - m.right() - 4;
    // Strict less-than: a text exactly as wide as the room left counts as not shown whole.
    return QFontMetrics(caja->font()).horizontalAdvance(texto) < espacio;
}

QStringList Recortes(const QTableView *grid)
{
    QStringList r;
    const QAbstractItemModel *m = grid->model();
    // A grid without a model has nothing to clip and yields an empty list.
    if (!m)
        return r;
    const QHeaderView *cabecera = grid->horizontalHeader();
    // A heading shows in bold over the current row.
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    const QFontMetrics fmTitulo(negrita);
    const QFontMetrics fm(grid->font());
    const int margenTitulo
        = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    // A value is drawn inside its cell less a text margin on each side.
    const int margenValor
        = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int total = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // The header's section size is the width the column has on screen.
        const int ancho = cabecera->sectionSize(c);
        total += ancho;
        const QString titulo = m->headerData(c, Qt::Horizontal).toString();
        if (fmTitulo.horizontalAdvance(titulo) + margenTitulo > ancho)
            r << QStringLiteral("column %1 heading \"%2\" in %3 px").arg(c).arg(titulo).arg(ancho);
        for (int f = 0; f < m->rowCount(); ++f) {
            const QModelIndex i = m->index(f, c);
            QString texto = i.data().toString();
            // When the delegate is a QStyledItemDelegate, its displayText is what gets painted
            // (numbers and dates formatted for the default locale), so that text is measured
            // instead of the raw data.
            if (auto *d = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(i)))
                texto = d->displayText(i.data(), QLocale());
            texto = SinBlancosAlFinal(texto);
            if (fm.horizontalAdvance(texto) + margenValor > ancho)
                r << QStringLiteral("column %1 value \"%2\" in %3 px").arg(c).arg(texto).arg(ancho);
        }
    }
    // Only visible columns add to the total: columns of 120 and 200 px in a 300 px viewport give
    // "columns of 320 px in a view of 300 px".
    if (total > grid->viewport()->width())
        r << QStringLiteral("columns of %1 px in a view of %2 px")
                 .arg(total)
                 .arg(grid->viewport()->width());
    return r;
}

int AnchoTitulo(const QWidget *ventana)
{
    QFont negrita = ventana->font();
    negrita.setBold(true);
    return QFontMetrics(negrita).horizontalAdvance(ventana->windowTitle()) + 100;
}

QImage Imagen(QWidget *w)
{
    return w->grab().toImage();
}

} // namespace prueba
