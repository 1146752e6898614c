/*
 * Applies a saved return's box rows one by one. DestinoDe classifies each box number, explicit
 * cases first and then ranges. CargaCasillas reads the row's number with vb::Val, turns a null
 * value into empty text, and then writes the Casillero or calls the receiver. Because rows run in
 * the given order, a continuation row appends to whatever its base box holds when that row is
 * reached.
 */
#include "declaration/CargaCasillas.h"

#include "declaration/Casillero.h"
#include "platform/vbformat.h"

#include <QDate>

DestinoCasilla DestinoDe(int casilla)
{
    const auto entre = [casilla](int a, int b) { return casilla >= a && casilla <= b; };
    // Explicit cases are checked before the ranges. For example, 229 and 230 are Texto here, and
    // 891 and 892 leave the 817 to 825 range rule aside.
    switch (casilla) {
    case 2:
        return DestinoCasilla::Ruc;
    case 5:
    case 12:
        return DestinoCasilla::NoSeCarga;
    case 25:
        return DestinoCasilla::Profesion;
    case 28:
        return DestinoCasilla::Telefono;
    case 890:
        return DestinoCasilla::Texto;
    case 891:
        return DestinoCasilla::Continuacion818;
    case 892:
        return DestinoCasilla::Continuacion820;
    case 301:
    case 235:
        return DestinoCasilla::TipoDocumento;
    case 234:
        return DestinoCasilla::FechaNacimiento;
    case 599:
        return DestinoCasilla::FormaPago;
    case 553:
    case 721:
    case 722:
    case 7:
    case 15:
    case 598:
        return DestinoCasilla::NoSeCarga;
    case 260:
    case 261:
    case 871:
    case 873:
    case 874:
    case 875:
    case 27:
    case 552:
    case 554:
    case 556:
    case 559:
    case 560:
    case 561:
        return DestinoCasilla::Opcion;
    case 302:
    case 236:
    case 208:
    case 209:
    case 211:
    case 229:
    case 230:
    case 215:
    case 217:
    case 218:
    case 219:
        return DestinoCasilla::Texto;
    case 107:
    case 507:
    case 510:
    case 108:
    case 110:
    case 111:
    case 511:
        return DestinoCasilla::CuartaCategoria;
    default:
        break;
    }
    // A number that matches no case and no range, including one outside all known boxes, is an
    // amount.
    if (entre(811, 815) || entre(817, 825) || entre(801, 803))
        return DestinoCasilla::Texto;
    if (entre(827, 835))
        return DestinoCasilla::Continuacion;
    if (entre(204, 206) || entre(224, 227))
        return DestinoCasilla::TipoDocumento;
    if (entre(400, 499))
        return DestinoCasilla::NoSeCarga;
    return DestinoCasilla::Monto;
}

QString FechaCargada(const QString &valor)
{
    const QString t = valor.trimmed();
    // The formats are tried in order: two-digit day and month, then one-digit, then ISO. For
    // example, "1980-03-05" comes back as "05/03/1980".
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void CargaCasillas(const QList<QPair<QString, QVariant>> &filas,
                   Casillero &casillas,
                   ReceptorCarga &receptor)
{
    for (const auto &fila : filas) {
        const QString numero = fila.first;
        // The stored text may carry leading zeros ("027" gives 27); Opcion still receives the text
        // as stored.
        const int casilla = int(vb::Val(numero));
        const bool nulo = fila.second.isNull();
        const QString valor = nulo ? QString() : fila.second.toString();
        switch (DestinoDe(casilla)) {
        case DestinoCasilla::Ruc:
            receptor.Ruc(valor);
            break;
        case DestinoCasilla::NoSeCarga:
            break;
        case DestinoCasilla::Profesion:
            receptor.Profesion(vb::Format(valor, vb::kMascaraCodigo));
            break;
        case DestinoCasilla::Telefono:
            receptor.Telefono(valor);
            break;
        case DestinoCasilla::Texto:
            casillas.FijaTexto(casilla, valor);
            break;
        case DestinoCasilla::Continuacion:
            // For example, row 830 appends its value to box 820.
            casillas.FijaTexto(casilla - 10, casillas.Texto(casilla - 10) + valor);
            break;
        case DestinoCasilla::Continuacion818:
            casillas.FijaTexto(818, casillas.Texto(818).left(15) + valor);
            break;
        case DestinoCasilla::Continuacion820:
            casillas.FijaTexto(820, casillas.Texto(820).left(15) + valor);
            break;
        case DestinoCasilla::TipoDocumento:
            receptor.TipoDocumento(casilla, vb::Format(valor, vb::kMascaraCodigo));
            break;
        case DestinoCasilla::FechaNacimiento: {
            const QString fecha = FechaCargada(valor);
            // A value that is not a date leaves the receiver's birth date untouched.
            if (!fecha.isEmpty())
                receptor.FechaNacimiento(fecha);
            break;
        }
        case DestinoCasilla::FormaPago:
            receptor.FormaPago(valor);
            break;
        case DestinoCasilla::Opcion:
            receptor.Opcion(numero, valor);
            break;
        case DestinoCasilla::CuartaCategoria:
        case DestinoCasilla::Monto:
            // A row without a value leaves its box as the opening left it.
            if (nulo)
                break;
            // The amount is written again as plain number text, then given its display form. Each
            // fourth-category row recomputes that chain as soon as it is loaded.
            casillas.FijaTexto(casilla, vb::NumberText(vb::Val(valor)));
            receptor.Forma(casilla);
            if (DestinoDe(casilla) == DestinoCasilla::CuartaCategoria)
                receptor.CalculaCuartaCategoria();
            break;
        }
    }
}
