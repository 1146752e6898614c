/*
 * Cuts PARAM item text by fixed columns: the code from the left, the description from offset 6.
 */
#include "annexes/investments/ItemsInversion.h"

namespace inversiones {

QString CodigoParam(const QString &item, int ancho)
{
    return item.left(ancho).trimmed();
}
QString DescripcionParam(const QString &item, int largo)
{
    return item.mid(6, largo).trimmed();
}

} // namespace inversiones
