/*
 * Checks a grid's cell indexes through the tool. For each row and column it asks the bus for the
 * cell's index and reference, then checks that every member taking an index maps it back to that
 * same cell, comparing selection with the grid's own accessible table. It then sends indexes
 * naming no cell and expects error replies that are not local timeouts, each followed by a working
 * GetRole.
 */
#include "tests/avisos/IndicesDeRejilla.h"

#include "tests/avisos/Herramienta.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTableView>

#include <climits>

namespace prueba {

void CompruebaIndices(Herramienta &herramienta, QTableView *grilla)
{
    QAccessibleInterface *tabla = QAccessible::queryAccessibleInterface(grilla);
    // Stops the check when the grid has no accessible table interface, since every step below
    // needs it.
    ASSERT_TRUE(tabla && tabla->tableInterface());
    const QString kTabla = Atspi("Table");
    const int filas = tabla->tableInterface()->rowCount();
    const int columnas = tabla->tableInterface()->columnCount();
    ASSERT_GT(filas, 0);
    // Takes the first value of a required reply as an int; after a failure Pide's invalid
    // placeholder reads as 0.
    const auto entero = [&](const char *miembro, const QVariantList &argumentos) {
        return herramienta.Pide(tabla, kTabla, QString::fromLatin1(miembro), argumentos)
            .constFirst()
            .toInt();
    };
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < columnas; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(f).arg(c).toStdString());
            const int indice = entero("GetIndexAt", {f, c});
            const QString celda
                = herramienta.PideObjeto(tabla, kTabla, QStringLiteral("GetAccessibleAt"), {f, c});
            // Six values must come back: success flag, row, column, row span, column span and
            // selection; each cell must span exactly one row and one column.
            const QVariantList a = herramienta.Pide(tabla,
                                                    kTabla,
                                                    QStringLiteral("GetRowColumnExtentsAtIndex"),
                                                    {indice},
                                                    6);
            EXPECT_TRUE(a.at(0).toBool());
            EXPECT_EQ(a.at(1).toInt(), f);
            EXPECT_EQ(a.at(2).toInt(), c);
            EXPECT_EQ(a.at(3).toInt(), 1);
            EXPECT_EQ(a.at(4).toInt(), 1);
            QAccessibleInterface *enTabla = tabla->tableInterface()->cellAt(f, c);
            ASSERT_TRUE(enTabla && enTabla->tableCellInterface()) << "the grid's own cell";
            EXPECT_EQ(a.at(5).toBool(), enTabla->tableCellInterface()->isSelected());
            EXPECT_EQ(entero("GetRowAtIndex", {indice}), f);
            EXPECT_EQ(entero("GetColumnAtIndex", {indice}), c);
            // GetChildAtIndex with the same index must name the same object as GetAccessibleAt,
            // since the index counts every piece of the table.
            EXPECT_EQ(herramienta.PideObjeto(tabla,
                                             Atspi("Accessible"),
                                             QStringLiteral("GetChildAtIndex"),
                                             {indice}),
                      celda);
        }
    }
    // Indexes from childCount upward, negative ones and the int extremes name no piece; with 10
    // pieces it tries -1, 10, 11, INT_MAX and INT_MIN.
    const int piezas = tabla->childCount();
    for (const int indice : {-1, piezas, piezas + 1, INT_MAX, INT_MIN}) {
        for (const auto &[interfaz, miembro] : {std::pair{kTabla, "GetRowColumnExtentsAtIndex"},
                                                std::pair{kTabla, "GetRowAtIndex"},
                                                std::pair{kTabla, "GetColumnAtIndex"},
                                                std::pair{Atspi("Accessible"), "GetChildAtIndex"}}) {
            SCOPED_TRACE(
                QStringLiteral("%1 at %2").arg(QLatin1String(miembro)).arg(indice).toStdString());
            const QDBusMessage r
                = herramienta.Llama(tabla, interfaz, QString::fromLatin1(miembro), {indice});
            EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
            // The error must be a real answer from the application rather than the tool's own
            // SinRespuesta; the GetRole that follows shows the application still replies after
            // each bad index.
            EXPECT_NE(r.errorName(), QStringLiteral("prueba.SinRespuesta"));
            EXPECT_EQ(herramienta.Llama(tabla, Atspi("Accessible"), QStringLiteral("GetRole")).type(),
                      QDBusMessage::ReplyMessage);
        }
    }
}

} // namespace prueba
