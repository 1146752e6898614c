#pragma once
// What the direct payment, payment on account and dividend windows compute
// without a widget: the payment forms each box accepts, the stored forms of a
// period and of an amount, the derived amounts, the dividend withholding, and
// the working tables with the statements their lists show.

#include "core/FormatoMonto.h"
#include "core/listadetalle/TablaAnexo.h"

#include <QStringList>

namespace pagos {

// The payment form numbers a box accepts (100, 529 or 127), in the order they
// are tried; empty for any other box.
const QStringList &FormulariosAceptados(const QString &casilla);
// The trimmed number is one of the box's forms.
bool FormularioAceptado(const QString &casilla, const QString &numero);
// The two forms of box 127 whose payments may apply credits (0948 and 0985,
// also written without the leading zero).
bool FormularioConCreditos(const QString &numero);

// The period box's text "mm/yyyy" as stored: yyyymm.
QString PeriodoGuardado(const QString &periodo);
// A stored period yyyymm (or the list's mmyyyy with `desdeLista`) as the
// period box shows it, "mm/yyyy".
QString PeriodoMostrado(const QString &periodo, bool desdeLista = false);

// An amount box's text as the table stores it (vb::kMascaraDecimalPlana); the empty
// text for a blank box.
QString MontoGuardado(const QString &texto);
// 0 for a blank box, else the absolute value of its number.
double ValorMonto(const QString &texto);
// A sum of amount boxes shown with separators and two decimals
// (vb::kMascaraDecimal); empty when every box is blank.
QString SumaMontos(const QStringList &textos);
// The declared taxable income of a first-category payment: the payment
// divided by 0.12, shown as SumaMontos shows; empty for a blank payment.
QString IngresoDeclarado(const QString &pago);
// The dividend's amount box: a whole amount of at most 12 digits, plain while
// focused (a zero as "0.00"), with separators once left.
montos::FormatoMonto FormatoDividendo();
// The dividend withholding: the distributed amount (separators allowed) at the
// rate, rounded to a whole amount with halves away from zero and shown with
// separators; empty for an empty amount.
QString Retencion(const QString &distribuido, double tasa);

// The working tables.  Direct payments total the declared income for box 100
// and the payment for box 529; TablaTributoPagos totals the payments of a box
// (box 133).  Payments on account total the tax paid of the whole table.
anexos::TablaAnexo TablaPagos(const QString &casilla);
anexos::TablaAnexo TablaTributoPagos(const QString &casilla);
anexos::TablaAnexo TablaPagosCuenta(const QString &casilla = {});
anexos::TablaAnexo TablaDividendos();

// The rows a list shows: the period as mmyyyy first, then the table's fields,
// and last the box and the stored period (hidden, they make the row's key).
anexos::Sentencia SentenciaPagos(const QString &casilla);
anexos::Sentencia SentenciaPagosCuenta(const QString &casilla);

} // namespace pagos
