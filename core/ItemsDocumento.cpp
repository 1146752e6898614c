/*
 * Reads the fixed columns of a document-type item, then uses its data kind to choose which keys a
 * document number takes and how a number is checked against its type.
 */
#include "core/ItemsDocumento.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

namespace documentos {

QString CodigoDocumento(const QString &item)
{
    // Trimming first stops leading blanks from counting; the second trim drops a blank inside the
    // two, so " 6 x" gives "6".
    return item.trimmed().left(2).trimmed();
}
QString NombreDocumento(const QString &item)
{
    // mid is zero-based, so this takes characters 7 to 46; a shorter item gives whatever is there.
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

int TeclaNumero(const QString &item, int tecla, ReglaNumero regla)
{
    const QString dato = TipoDatoDocumento(item);
    int k = tecla;
    // TeclaMayuscula changes k in place before filtering.
    libreria().TeclaMayuscula(k);
    bool numerico = true;
    // With SoloDigitos neither branch runs, so numerico stays true.
    if (regla == ReglaNumero::AlfanumericoSiTipoCero)
        numerico = dato != QLatin1String("0");
    else if (regla == ReglaNumero::NumericoSiTipoCinco)
        numerico = dato == QLatin1String("5");
    const int r = numerico ? libreria().FiltraTeclaNumero(k, false, false, false)
                           : libreria().FiltraTeclaAlfanum(k, false, false);
    // A 0 from the filter means the key is refused; any other result is raised to upper case
    // again.
    return r == 0 ? 0 : int(QChar(r).toUpper().unicode());
}

bool NumeroDocumentoValido(const QString &tipo, const QString &numero)
{
    const QString n = numero.trimmed();
    if (tipo.isEmpty() || n.isEmpty())
        return false;
    // A RUC is checked as type "6" by ValidaNumeroDoc, then its check digit.
    if (tipo == QLatin1String("06"))
        return ValidaNumeroDoc(QStringLiteral("6"), n) && libreria().EsRucValido(n);
    return ValidaNumeroDoc(tipo, n);
}

} // namespace documentos
