/*
 * Reads the fixed-column document-type items and checks a document number against its type code.
 */
#include "core/anexos/ItemsDocumento.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

namespace anexos {

QString CodigoDocumento(const QString &item)
{
    // The whole item is trimmed first, so leading blanks do not count toward the two characters.
    return item.trimmed().left(2).trimmed();
}
QString NombreDocumento(const QString &item)
{
    return item.mid(6, 40).trimmed();
}
int LargoDocumento(const QString &item)
{
    return int(vb::Val(item.mid(67, 2)));
}
QString TipoDatoDocumento(const QString &item)
{
    return item.mid(70, 1).trimmed();
}

bool NumeroDocumentoValido(const QString &tipo, const QString &numero)
{
    const QString n = numero.trimmed();
    if (tipo.isEmpty() || n.isEmpty())
        return false;
    // RUC, code 06, is checked as type 6 and must also pass the RUC check.
    if (tipo == QLatin1String("06"))
        return ValidaNumeroDoc(QStringLiteral("6"), n) && libreria().EsRucValido(n);
    return ValidaNumeroDoc(tipo, n);
}

} // namespace anexos
