/*
 * Computes, without widgets, what the direct payment, payment on account and dividend windows
 * need: the forms each box accepts, period and amount conversions, and derived amounts. It also
 * builds the working tables and their list statements. TablaPagos and TablaTributoPagos both open
 * TMP_F0762PAGOS and differ only in the field they total. Both list statements go through
 * SentenciaLista, so their rows share the same computed period column and the same trailing key
 * columns.
 */
#include "annexes/payments/PagosDirectos.h"

#include "platform/mascaras.h"
#include "platform/vbformat.h"

#include <cmath>

namespace pagos {

namespace {

const QString kPagos = QStringLiteral("TMP_F0762PAGOS");
const QString kPagosCuenta = QStringLiteral("TMP_F0762PAGCTA");
const QString kDividendos = QStringLiteral("TMP_F0772DIVID");

anexos::Sentencia SentenciaLista(const anexos::TablaAnexo &tabla, const QStringList &campos)
{
    // The period first: the list shows it as month/year.
    const QString periodo = QStringLiteral("substr(%1, 5, 2) || substr(%1, 1, 4) AS periodo")
                                .arg(tabla.campo(QStringLiteral("per_tri")));
    return tabla.Seleccion(campos
                               + QStringList{QStringLiteral("casilla"), QStringLiteral("per_tri")},
                           {},
                           {},
                           {periodo});
}

} // namespace

const QStringList &FormulariosAceptados(const QString &casilla)
{
    // The lists are function-local statics, so the returned reference outlives the call. Any other
    // box gets the shared empty list, and only box 127's list holds 0948 and 0985.
    static const QStringList
        c100{"8390", "4819", "7149", "5294", "7436", "4307", "6378", "5941", "8057"};
    static const QStringList
        c529{"4819", "7149", "8057", "5294", "7436", "4307", "6378", "6805", "0931"};
    static const QStringList
        c127{"0948", "0985", "4819", "8057", "5294", "7436", "4307", "6378", "6805", "0931", "7149"};
    static const QStringList ninguno;
    const QString c = casilla.trimmed();
    if (c == QLatin1String("100"))
        return c100;
    if (c == QLatin1String("529"))
        return c529;
    if (c == QLatin1String("127"))
        return c127;
    return ninguno;
}

bool FormularioAceptado(const QString &casilla, const QString &numero)
{
    // The match is exact after trimming: "931" does not match "0931" here, whereas
    // FormularioConCreditos lists both spellings.
    return FormulariosAceptados(casilla).contains(numero.trimmed());
}

bool FormularioConCreditos(const QString &numero)
{
    static const QStringList con{"0948", "0985", "948", "985"};
    return con.contains(numero.trimmed());
}

QString PeriodoGuardado(const QString &periodo)
{
    // The text is not trimmed: "03/2005" gives "200503".
    return periodo.right(4) + periodo.left(2);
}

QString PeriodoMostrado(const QString &periodo, bool desdeLista)
{
    const QString p = periodo.trimmed();
    // A text that is not six characters once trimmed gives an empty box.
    if (p.size() != 6)
        return {};
    return desdeLista ? p.left(2) + QLatin1Char('/') + p.mid(2)
                      : p.mid(4, 2) + QLatin1Char('/') + p.left(4);
}

QString MontoGuardado(const QString &texto)
{
    // Empty text, not a null: the table keeps a blank amount as "".
    if (texto.trimmed().isEmpty())
        return QStringLiteral("");
    return vb::Format(vb::ToNumber(texto), vb::kMascaraDecimalPlana);
}

double ValorMonto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    // The sign is dropped, so a typed "-150" counts as 150 in SumaMontos and IngresoDeclarado.
    return std::fabs(vb::ToNumber(texto));
}

QString SumaMontos(const QStringList &textos)
{
    bool alguno = false;
    double suma = 0;
    for (const QString &t : textos) {
        // alguno records whether any box has text, so all-blank boxes yield an empty text rather
        // than a formatted zero.
        alguno = alguno || !t.trimmed().isEmpty();
        suma += ValorMonto(t);
    }
    return alguno ? vb::Format(suma, vb::kMascaraDecimal) : QString();
}

QString IngresoDeclarado(const QString &pago)
{
    if (pago.trimmed().isEmpty())
        return {};
    // A payment of 120 gives 1,000.00.
    return vb::Format(ValorMonto(pago) / 0.12, vb::kMascaraDecimal);
}

montos::FormatoMonto FormatoDividendo()
{
    montos::FormatoMonto f = montos::Entero(12);
    f.ceroConDecimales = true;
    return f;
}

QString Retencion(const QString &distribuido, double tasa)
{
    if (distribuido.isEmpty())
        return {};
    // Format decides the half on 15 significant digits, so a product that
    // binary arithmetic leaves a hair below .5 (1500 x 0.041) still rounds up.
    return vb::Format(vb::ToNumber(distribuido) * tasa, vb::kMascaraEntera);
}

anexos::TablaAnexo TablaPagos(const QString &casilla)
{
    // Only the comparison trims the box: box 100 totals mto_gravado and every other box totals
    // mto_trib.
    return anexos::TablaAnexo(kPagos,
                              casilla.trimmed() == QLatin1String("100")
                                  ? QStringLiteral("mto_gravado")
                                  : QStringLiteral("mto_trib"),
                              casilla);
}

anexos::TablaAnexo TablaTributoPagos(const QString &casilla)
{
    return anexos::TablaAnexo(kPagos, QStringLiteral("mto_trib"), casilla);
}

anexos::TablaAnexo TablaPagosCuenta(const QString &casilla)
{
    return anexos::TablaAnexo(kPagosCuenta, QStringLiteral("mto_trib"), casilla);
}

anexos::TablaAnexo TablaDividendos()
{
    return anexos::TablaAnexo(kDividendos);
}

anexos::Sentencia SentenciaPagos(const QString &casilla)
{
    // This field order is the list's column order after the period column.
    return SentenciaLista(TablaPagos(casilla),
                          {QStringLiteral("num_for"),
                           QStringLiteral("num_ord"),
                           QStringLiteral("fec_pago"),
                           QStringLiteral("mto_trib"),
                           QStringLiteral("mto_int"),
                           QStringLiteral("mto_tot_pag"),
                           QStringLiteral("mto_gravado")});
}

anexos::Sentencia SentenciaPagosCuenta(const QString &casilla)
{
    // clang-format off
    return SentenciaLista(TablaPagosCuenta(casilla),
                          {QStringLiteral("num_for"), QStringLiteral("num_ord"), QStringLiteral("fec_pago"),
                           QStringLiteral("mto_sal"), QStringLiteral("mto_com"), QStringLiteral("mto_otr"),
                           QStringLiteral("mto_sin_int"), QStringLiteral("mto_trib"), QStringLiteral("mto_int"),
                           QStringLiteral("mto_tot_pag")});
    // clang-format on
}

} // namespace pagos
