#pragma once
// Money as whole cents.  The sums of the working tables and the totals of an
// imported file are kept this way, exact, and written back as decimal text:
// the amounts the tables store have at most two decimals.

#include <QString>
#include <QStringView>

namespace anexos {

// The cents of an amount written with a point and at most two decimals, as the
// tables store it ("123.45", "-0.05", "12"); 0 for the empty text.  Further
// decimals are dropped.
qint64 Centimos(QStringView monto);
// Cents as a stored amount: "123.45", "-0.05", "0.00".
QString TextoCentimos(qint64 centimos);
// The same written into `destino`, reusing its memory (a load that writes one
// amount per record allocates nothing).
void EscribeCentimos(QString &destino, qint64 centimos);
// Cents as a plain number, without trailing zeros: "120.5", "999", "-0.05".
QString NumeroCentimos(qint64 centimos);
// The statement expression of a stored amount field's whole cents (NULL
// for a field without a value): the sums of the tables add these, so that a
// sum is exact whatever the engine's floating point makes of the amounts.
// `campo` is a field name of the table description, never outside text.
QString CentimosSql(const QString &campo);
// Appends the decimal digits of `n`, padded on the left with zeros to `ancho`.
void AgregaDigitos(QString &destino, quint64 n, int ancho = 1);

} // namespace anexos
