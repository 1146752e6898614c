/*
 * Turns the captured values of the form into numbered box and value pairs for saving, together
 * with the co-owner boxes and the payment header. CasillaComoTexto decides which boxes keep their
 * text as typed; ValorAlmacenado sends the rest through FormatoEntero. CasillasDelFormulario
 * appends in a fixed order: the save list, the payment, the key and header boxes, names split into
 * continuation boxes, list codes, then options that are written only when answered.
 */
#include "declaration/FormatoGrabado.h"

#include "declaration/Entrada0782.h"
#include "platform/vbformat.h"

bool CasillaSinValor(const QString &valor)
{
    // Blank texts and the empty masks of an eight-character field and of a date count as no value.
    if (valor.isNull())
        return true;
    const QString t = valor.trimmed();
    return t.isEmpty() || t == QLatin1String("________") || t == QLatin1String("__/__/____");
}

bool CasillaComoTexto(int casilla)
{
    // These boxes are stored as typed, with no numeric formatting.
    switch (casilla) {
    case 5:
    case 12:
    case 15:
    case 25:
    case 28:
    case 208:
    case 209:
    case 211:
    case 215:
    case 217:
    case 218:
    case 219:
    case 229:
    case 230:
    case 234:
    case 236:
    case 302:
    case 721:
    case 871:
        return true;
    default:
        break;
    }
    // Boxes 815-835 hold name and text parts.
    if (casilla >= 815 && casilla <= 835)
        return true;
    // Co-owners' document numbers keep their leading zeros.
    return casilla >= 401 && casilla <= 499 && casilla % 2 == 1;
}

QString FormatoEntero(const QString &valor)
{
    // A text that is not numeric is returned unchanged rather than formatted.
    if (!vb::IsNumeric(valor))
        return valor;
    return vb::Format(valor, vb::kMascaraPlana);
}

QString ValorAlmacenado(int casilla, const QString &valor)
{
    return CasillaComoTexto(casilla) ? valor : FormatoEntero(valor);
}

QString IdCasilla(int casilla)
{
    // Box 180 gets "05"; every other box gets "01".
    return casilla == 180 ? QStringLiteral("05") : QStringLiteral("01");
}

QString TextoCasilla(int casilla)
{
    // Zero-padded to three digits: 5 gives "005", 180 gives "180".
    return QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0'));
}

QList<CasillaGrabada> CasillasDelFormulario(const CapturaFormulario &f)
{
    QList<CasillaGrabada> out;
    auto add = [&out](int casilla, const QString &valor) { out.append({casilla, valor}); };
    const auto texto = [&f](int casilla) { return f.txtValor.value(casilla); };

    // The save-list boxes go in their fixed order, trimmed; the name boxes below are not trimmed.
    for (int casilla : entrada::ListaCasillas())
        add(casilla, texto(casilla).trimmed());
    // Bank and cheque boxes are written only for payment "C"; the bank contributes its last two
    // characters.
    if (f.formapago == QLatin1String("C")) {
        add(15, f.banco.right(2));
        add(12, f.numcheque);
    }
    add(599, f.formapago);
    add(2, f.ruc);
    add(7, f.periodo);
    add(721, QStringLiteral("1.0"));
    add(28, f.telefono);
    for (int casilla : {811, 812, 813, 814, 815, 890})
        add(casilla, texto(casilla));
    // Names longer than their box go on in a continuation box.
    for (int casilla = 817; casilla <= 825; ++casilla) {
        // A 20-character name puts characters 1-15 here and 16-20 in the continuation box;
        // anything past 30 characters is dropped, and a short name still writes an empty
        // continuation.
        const QString nombre = texto(casilla);
        add(casilla, nombre.mid(0, 15));
        // 818 continues in 891 and 820 in 892; every other box continues ten higher, so 817 goes
        // on in 827.
        const int continuacion = casilla == 818 ? 891 : casilla == 820 ? 892 : casilla + 10;
        add(continuacion, nombre.mid(15, 15));
    }
    for (int casilla : {204, 205, 206, 224, 225, 226, 227, 301, 235})
        add(casilla, f.cmbtipdoc.value(casilla).left(2));
    add(25, f.cboProfesion.left(2));
    add(234, f.MkeFecNac);
    add(598, f.importe);
    // A rectification writes "1" to boxes 871 and 5; anything else writes "0" to both.
    if (f.rectifica == 1) {
        add(871, QStringLiteral("1"));
        add(5, QStringLiteral("1"));
    } else {
        add(5, QStringLiteral("0"));
        add(871, QStringLiteral("0"));
    }
    // An unanswered option (-1) or any other value writes no box at all.
    if (f.optInmueble == 1 || f.optInmueble == 2)
        add(27, QString::number(f.optInmueble));
    if (f.optPor == 1 || f.optPor == 2)
        add(552, QString::number(f.optPor));
    add(553, f.totalFideicomiso);
    // An index outside its range, including -1 for unanswered, adds nothing.
    const auto opcion = [&add](int casilla, int indice, int primero, int ultimo) {
        if (indice >= primero && indice <= ultimo)
            add(casilla, QString::number(indice));
    };
    opcion(554, f.som, 0, 1);
    opcion(556, f.OptElabora, 1, 2);
    opcion(559, f.optCondomino, 0, 1);
    opcion(561, f.optInafecta, 0, 1);
    opcion(560, f.optExonera, 0, 1);
    return out;
}

QList<CasillaGrabada> CasillasDeCondominos(const QList<CondominoGrabado> &condominos)
{
    QList<CasillaGrabada> out;
    // Pairs start at 400: the first co-owner fills 400 and 401, the second 402 and 403, so the
    // numbers land on the odd boxes that CasillaComoTexto keeps as text.
    int casilla = 400;
    for (const CondominoGrabado &c : condominos) {
        out.append({casilla, c.tipoDoc});
        out.append({casilla + 1, c.numero});
        casilla += 2;
    }
    return out;
}

PagoCabecera PagoDeCabecera(const QString &formapago,
                            const QString &banco,
                            const QString &numcheque,
                            const QString &importe)
{
    const QString blanco = QStringLiteral(" ");
    // For "C" the first three fields carry bank, cheque and formatted amount and the fourth is
    // empty; for "E" only the fourth carries the amount; any other form of payment gives four
    // single blanks.
    if (formapago == QLatin1String("C"))
        return {banco, numcheque, FormatoEntero(importe), QStringLiteral("")};
    if (formapago == QLatin1String("E"))
        return {blanco, blanco, blanco, FormatoEntero(importe)};
    return {blanco, blanco, blanco, blanco};
}
