#pragma once
// The total of one amount column of an annex listing, added exactly from
// what the rows print.  A row that prints its amount to the cent (the annex
// listings) adds the amount as it prints it, so the total is the sum of the
// printed rows whatever the table holds: an amount with three decimals adds
// what its row rounds it to, "1,234.50" adds 1,234.50.  A row that prints
// whole units (the dividends) adds its amount itself, and the total is
// rounded once: the whole amounts the program stores there add up to the
// sum of the printed rows either way.
//
// A value that its row cannot print as an amount (a text that is not a
// number, "1e300"), or one that cannot be added exactly (10^35 units or more,
// or more decimals than fit beside the sum), leaves the total without a sum:
// the first such row is named instead.

#include <QString>
#include <QVariant>

namespace report {

class SumaListado
{
public:
    // `mascara`: the mask under which the listing's rows print the amount.
    explicit SumaListado(const QString &mascara);

    // Adds the amount of the listing's row `fila` (counted from 1); a null,
    // empty or blank value (a row that prints blanks) adds nothing.
    void Agrega(const QVariant &valor, qint64 fila);

    // 0 while every row was added; else the first row that could not be.
    qint64 FilaSinSumar() const { return m_filaSinSumar; }
    bool Negativa() const { return m_valor < 0; }
    // The sum as a plain number, without trailing zeros: "1234.5", "-12",
    // "0".
    QString Numero() const;

    __extension__ using Entero = __int128;

private:
    bool Suma(QStringView numero);

    QString m_mascara;
    QString m_impreso;  // the row's printed amount, its memory kept from row to row
    Entero m_valor = 0; // the sum, in units of its last decimal place
    int m_decimales = 0;
    qint64 m_filaSinSumar = 0;
};

} // namespace report
