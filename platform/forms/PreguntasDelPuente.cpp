#include "platform/forms/PreguntasDelPuente.h"

#include <QAccessible>
#include <QDBusError>

#include <algorithm>

namespace accesible {

namespace {

const QString kTabla = QStringLiteral("org.a11y.atspi.Table");
const QString kTexto = QStringLiteral("org.a11y.atspi.Text");
const QString kAccesible = QStringLiteral("org.a11y.atspi.Accessible");

QDBusMessage NoHay(const QDBusMessage &llamada, const QString &motivo)
{
    return llamada.createErrorReply(QDBusError::InvalidArgs, motivo);
}

bool Es(const QString &miembro, std::initializer_list<const char *> nombres)
{
    return std::any_of(nombres.begin(), nombres.end(), [&](const char *n) {
        return miembro == QLatin1String(n);
    });
}

// The piece of a table at one of the indexes it hands out, where that piece
// is a cell (not a caption, nor the corner where the captions meet).
QAccessibleInterface *CeldaEn(QAccessibleInterface *tabla, int indice)
{
    if (indice < 0 || indice >= tabla->childCount())
        return nullptr;
    QAccessibleInterface *pieza = tabla->child(indice);
    return pieza && pieza->isValid() && pieza->tableCellInterface() ? pieza : nullptr;
}

// Whether the table has a row (Vertical) or column at `n`.
bool Tiene(QAccessibleTableInterface *tabla, Qt::Orientation eje, int n)
{
    return n >= 0 && n < (eje == Qt::Vertical ? tabla->rowCount() : tabla->columnCount());
}

// A table's cell, a row's or a column's caption, by its row and column: the
// bridge reads the cell without looking whether there is one (and the
// program ended), and the toolkit's own tables complain where there is none.
// A table's index names the same piece in every member that takes one: the
// piece the table hands out at that index (its captions counted among its
// pieces where it draws them).  The bridge reads the extents at an index as
// the cell at the index's quotient and remainder by the number of columns,
// which names the cell a row below (or none, past the last row, and the
// program ended): those are answered here from the piece itself.
std::optional<QDBusMessage> DeTabla(QAccessibleInterface *objeto, const QDBusMessage &llamada)
{
    QAccessibleTableInterface *tabla = objeto ? objeto->tableInterface() : nullptr;
    const QString miembro = llamada.member();
    const QList<QVariant> a = llamada.arguments();
    const int primero = a.value(0).toInt();
    if (Es(miembro,
           {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"})) {
        const int columna = a.value(1).toInt();
        QAccessibleInterface *celda = tabla && Tiene(tabla, Qt::Vertical, primero)
                                              && Tiene(tabla, Qt::Horizontal, columna)
                                          ? tabla->cellAt(primero, columna)
                                          : nullptr;
        if (celda && celda->tableCellInterface())
            return std::nullopt;
        return NoHay(llamada, QStringLiteral("The table has no cell there"));
    }
    if (Es(miembro, {"GetRowHeader", "GetColumnHeader"})) {
        const Qt::Orientation eje = miembro == QLatin1String("GetRowHeader") ? Qt::Vertical
                                                                             : Qt::Horizontal;
        if (tabla && Tiene(tabla, eje, primero))
            return std::nullopt;
        return NoHay(llamada,
                     eje == Qt::Vertical ? QStringLiteral("The table has no row there")
                                         : QStringLiteral("The table has no column there"));
    }
    if (!Es(miembro, {"GetRowAtIndex", "GetColumnAtIndex", "GetRowColumnExtentsAtIndex"}))
        return std::nullopt;
    QAccessibleInterface *celda = tabla ? CeldaEn(objeto, primero) : nullptr;
    if (!celda)
        return NoHay(llamada, QStringLiteral("No cell of the table has that index"));
    if (miembro != QLatin1String("GetRowColumnExtentsAtIndex"))
        return std::nullopt;
    const QAccessibleTableCellInterface *c = celda->tableCellInterface();
    return llamada.createReply(QVariantList{true,
                                            c->rowIndex(),
                                            c->columnIndex(),
                                            c->rowExtent(),
                                            c->columnExtent(),
                                            c->isSelected()});
}

// A range of a text (its start, and its end, -1 for the text's end) asked
// past the text: the bridge asks each of its offsets, one by one, for the
// extents of the range (from the least integer to 0: two minutes; to the
// greatest integer: for good).  Brought within the text, the range names
// the same characters: there are none outside it.
void AcotaRango(QAccessibleInterface *objeto, QDBusMessage &llamada)
{
    if (!Es(llamada.member(), {"GetText", "GetRangeExtents"}))
        return;
    QAccessibleTextInterface *texto = objeto ? objeto->textInterface() : nullptr;
    QList<QVariant> a = llamada.arguments();
    if (!texto || a.size() < 2)
        return;
    const int largo = texto->characterCount();
    const int inicio = a.at(0).toInt();
    const int fin = a.at(1).toInt();
    const int inicioDentro = std::clamp(inicio, 0, largo);
    const int finDentro = fin == -1 ? fin : std::clamp(fin, 0, largo);
    if (inicioDentro == inicio && finDentro == fin)
        return;
    a[0] = inicioDentro;
    a[1] = finDentro;
    // (The message keeps where its answer goes: the bridge answers the call
    // as it came, with the range it now carries.)
    llamada.setArguments(a);
}

} // namespace

std::optional<QDBusMessage> Responde(QAccessibleInterface *objeto, QDBusMessage &llamada)
{
    const QString interfaz = llamada.interface();
    if (interfaz == kTabla)
        return DeTabla(objeto, llamada);
    if (interfaz == kAccesible && llamada.member() == QLatin1String("GetChildAtIndex") && objeto
        && objeto->tableInterface()) {
        // A table's piece by the index the table hands out: none past them.
        const int indice = llamada.arguments().value(0).toInt();
        if (indice < 0 || indice >= objeto->childCount())
            return NoHay(llamada, QStringLiteral("The table has no piece at that index"));
    }
    if (interfaz == kTexto)
        AcotaRango(objeto, llamada);
    return std::nullopt;
}

} // namespace accesible
