#include "annexes/investments/ItemsInversion.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

namespace inversiones {

QString CodigoDocumento(const QString &item) { return item.trimmed().left(2).trimmed(); }
QString NombreDocumento(const QString &item) { return item.mid(6, 40).trimmed(); }
int LargoDocumento(const QString &item) { return int(vb::Val(item.mid(67, 2))); }
QString TipoDatoDocumento(const QString &item) { return item.mid(70, 1).trimmed(); }
QString CodigoParam(const QString &item, int ancho) { return item.left(ancho).trimmed(); }
QString DescripcionParam(const QString &item, int largo) { return item.mid(6, largo).trimmed(); }

bool NumeroDocumentoValido(const QString &tipo, const QString &numero)
{
    const QString n = numero.trimmed();
    if (tipo.isEmpty() || n.isEmpty())
        return false;
    if (tipo == QLatin1String("06"))
        return ValidaNumeroDoc(QStringLiteral("6"), n) && libreria().EsRucValido(n);
    return ValidaNumeroDoc(tipo, n);
}

} // namespace inversiones
