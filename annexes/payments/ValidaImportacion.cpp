/*
 * Checks one record of the personalised import file against the rules of its record kind and
 * normalises some fields on the way. ValImporta switches on the kind and rejects a wrong field
 * count before reading any field. It then runs the field checks through the helpers here and
 * through the component library held in ContextoValidacion. Period and date texts are rebuilt into
 * the library's mm/yyyy and dd/mm/yyyy forms in one thread-local buffer, and amounts go through
 * NumValor and Valida_Decimal_S. Within ValImporta only the payment-on-account kind writes to the
 * fields, clearing or completing its credit amounts.
 */
#include "annexes/payments/ValidaImportacion.h"

#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/PagosDirectos.h"
#include "core/ModGen00.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <algorithm>

namespace personalizado {

namespace {

// Field n counted from 1. A number outside the record gives a static empty text, so the returned
// reference stays valid and reads as blank.
const QString &campo(const QStringList &c, int n)
{
    static const QString vacio;
    return n >= 1 && n <= c.size() ? c.at(n - 1) : vacio;
}

// An empty text fails, so a blank field never passes as digits.
bool soloDigitos(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar ch : texto)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// The pieces joined in one buffer kept from record to record (the component
// reads a text; a load checks hundreds of thousands of them).
const QString &une(std::initializer_list<QStringView> piezas)
{
    // The reference stays valid only until the next une on the same thread, so each caller uses it
    // within a single expression. resize(0) keeps the allocated capacity for the next record.
    static thread_local QString texto;
    texto.resize(0);
    for (const QStringView p : piezas)
        texto.append(p);
    return texto;
}

// A YYYYMM period from January 2005 to December 2005.
bool periodoValido(const QString &p, const ContextoValidacion &ctx)
{
    if (p.size() != 6 || !soloDigitos(p))
        return false;
    const QStringView v(p);
    // YYYYMM is turned round into mm/yyyy, e.g. "200507" gives "07/2005", the form the library's
    // period check reads.
    return ctx.libreria.EsPeriodoValido(une({v.right(2), u"/", v.left(4)}),
                                        QStringLiteral("01/2005"),
                                        QDate(2005, 12, 31));
}

// A YYYYMMDD date from 1 January 1900 to today.
bool fechaValida(const QString &f, const ContextoValidacion &ctx)
{
    if (f.size() != 8 || !soloDigitos(f))
        return false;
    const QStringView v(f);
    // YYYYMMDD becomes dd/mm/yyyy, e.g. "20050315" gives "15/03/2005". The upper bound is the
    // context's day rather than the clock, so every record checked with one context uses the same
    // today.
    return ctx.libreria.EsFechaValida(une({v.mid(6, 2), u"/", v.mid(4, 2), u"/", v.left(4)}),
                                      QStringLiteral("01/01/1900"),
                                      ctx.hasta);
}

bool numeroOrdenValido(const QString &o)
{
    // One to eight digits, not all zeros: "00000000" has eight digits but its value 0 fails.
    return o.size() >= 1 && o.size() <= 8 && soloDigitos(o) && o.toLongLong() != 0;
}

bool rucValido(const QString &r, const ContextoValidacion &ctx)
{
    return r.size() == 11 && ctx.libreria.EsRucValido(r);
}

bool nombreValido(const QString &n, const ContextoValidacion &ctx)
{
    const QString t = n.trimmed();
    // The name is judged trimmed, so surrounding blanks neither count toward the 40 characters nor
    // let a blank name pass.
    return !t.isEmpty() && t.size() <= 40 && ctx.libreria.EsNombreValido(t, true);
}

// Exact comparison with no trimming: " 06" matches neither "06" nor "6".
bool esUno(const QString &texto, std::initializer_list<const char *> lista)
{
    for (const char *s : lista)
        if (texto == QLatin1String(s))
            return true;
    return false;
}

} // namespace

bool EsFormularioCredito(const QString &formulario)
{
    return esUno(formulario.trimmed(), {"0948", "0985"});
}

// For a payment on account the record kind decides, not the box: its forms are always those of box
// 127.
bool FormularioPermitido(int clase, const QString &casilla, const QString &formulario)
{
    // The forms the payment windows accept.
    if (clase == kPagoCuenta)
        return pagos::FormularioAceptado(QStringLiteral("127"), formulario);
    // A direct payment of any box other than 100 is taken as one of box 529.
    return pagos::FormularioAceptado(casilla == QLatin1String("100") ? casilla
                                                                     : QStringLiteral("529"),
                                     formulario);
}

bool Valida_Decimal_S(QString &monto, int enteros, int decimales)
{
    if (decimales == 0)
        decimales = 2;
    // An empty amount is written back as "0.00" and accepted.
    if (monto.isEmpty()) {
        monto = QStringLiteral("0.00");
        return true;
    }
    // This is a length rule only: the characters before the point are the integer part and those
    // after it are the decimals. E.g. "1234.567" has p 4 and 3 decimals, which fails a limit of 2.
    // With no point, the whole text counts as integer digits.
    const qsizetype p = monto.indexOf(QLatin1Char('.'));
    if (p >= 0)
        return p <= enteros && monto.size() - p - 1 <= decimales;
    return monto.size() <= enteros;
}

bool NumValor(
    QStringList &campos, int n, bool blancoPermitido, bool ceroPermitido, const Libreria &libreria)
{
    // A field number outside the record fails rather than indexing past the list.
    if (n < 1 || n > campos.size())
        return false;
    QString &valor = campos[n - 1];
    if (valor.trimmed().isEmpty()) {
        if (!blancoPermitido)
            return false;
    } else {
        // Digits with at most one decimal point, nothing else.
        if (!libreria.EsNumerico(valor, true, false, false))
            return false;
        // Digits and a point: the value is 0 when no digit is another.
        if (!ceroPermitido && !std::any_of(valor.cbegin(), valor.cend(), [](QChar ch) {
                // E.g. "0.00" or "000" has no digit from 1 to 9, so it is rejected as zero.
                return ch >= QLatin1Char('1') && ch <= QLatin1Char('9');
            }))
            return false;
    }
    // The limits are checked on a formatted copy, so the field keeps its text here and
    // Valida_Decimal_S's "0.00" for a blank stays local.
    QString medida = FormateaMonto(valor);
    return Valida_Decimal_S(medida, 10, 2);
}

bool ValImporta(int clase, const QString &casilla, QStringList &c, const ContextoValidacion &ctx)
{
    // Checks are chained with &=, so every check of a record runs even after one fails. Only a
    // wrong field count, and for receipts a period of the wrong length, return early.
    bool ok = true;
    const Libreria &lib = ctx.libreria;
    switch (clase) {
    case kPago:
        if (c.size() != 6)
            return false;
        ok &= periodoValido(campo(c, 1), ctx);
        ok &= FormularioPermitido(kPago, casilla, campo(c, 2));
        ok &= numeroOrdenValido(campo(c, 3));
        ok &= fechaValida(campo(c, 4), ctx);
        ok &= NumValor(c, 5, false, false, lib);
        ok &= NumValor(c, 6, true, true, lib);
        return ok;
    case kMontoPeriodo:
        if (c.size() != 5)
            return false;
        ok &= esUno(campo(c, 1), {"06", "6"});
        ok &= rucValido(campo(c, 2), ctx);
        // The agent may not carry the declarant's own RUC; the field is compared trimmed.
        ok &= campo(c, 2).trimmed() != ctx.rucDeclarante;
        ok &= nombreValido(campo(c, 3), ctx);
        ok &= periodoValido(campo(c, 4), ctx);
        ok &= NumValor(c, 5, false, false, lib);
        return ok;
    case kRecibo: {
        if (c.size() != 9)
            return false;
        const QString &tipo = campo(c, 1);
        const QString &numero = campo(c, 2);
        ok &= esUno(tipo, {"0", "00", "6", "06"});
        if (esUno(tipo, {"6", "06"}))
            ok &= rucValido(numero, ctx);
        else if (esUno(tipo, {"0", "00"}))
            // Eleven characters a document number may hold.
            ok &= numero.size() == 11 && lib.EsAlfanumerico(numero, false, false);
        ok &= numero.trimmed() != ctx.rucDeclarante;
        ok &= nombreValido(campo(c, 3), ctx);
        const QString &periodo = campo(c, 4);
        // A period of the wrong length ends the check here, before its value is compared with the
        // emission date below.
        if (periodo.size() != 6)
            return false;
        ok &= periodoValido(periodo, ctx);
        // The receipt type: a receipt or a credit note, nothing else.
        ok &= soloDigitos(campo(c, 5)) && esUno(campo(c, 5), {"7", "07", "2", "02"});
        ok &= campo(c, 6).size() <= 4 && soloDigitos(campo(c, 6));
        ok &= campo(c, 7).size() <= 8 && soloDigitos(campo(c, 7));
        const QString &emision = campo(c, 8);
        if (fechaValida(emision, ctx))
            ok &= emision.left(6).toInt() <= periodo.toInt();
        else
            ok = false;
        ok &= NumValor(c, 9, false, false, lib);
        return ok;
    }
    case kPagoCuenta:
        if (c.size() != 9)
            return false;
        ok &= periodoValido(campo(c, 1), ctx);
        ok &= FormularioPermitido(kPagoCuenta, casilla, campo(c, 2));
        ok &= numeroOrdenValido(campo(c, 3));
        ok &= fechaValida(campo(c, 4), ctx);
        // A credit form keeps the credit amounts of fields 5 to 7 and 9, each optional. A blank
        // field 8 first becomes "0", so it passes the check below, which refuses a blank but
        // accepts zero.
        if (EsFormularioCredito(campo(c, 2))) {
            if (c[7].isEmpty())
                c[7] = QStringLiteral("0");
            ok &= NumValor(c, 5, true, true, lib);
            ok &= NumValor(c, 6, true, true, lib);
            ok &= NumValor(c, 7, true, true, lib);
            ok &= NumValor(c, 9, true, true, lib);
            ok &= NumValor(c, 8, false, true, lib);
        } else {
            // Any other form drops fields 5 to 7, and field 8 must then be a non-zero amount.
            c[4].clear();
            c[5].clear();
            c[6].clear();
            ok &= NumValor(c, 8, false, false, lib);
            ok &= NumValor(c, 9, true, true, lib);
        }
        return ok;
    default:
        // An unknown record kind never passes.
        return false;
    }
}

} // namespace personalizado
