#pragma once
// The checks of one record of the personalised data file.  They decide
// silently, and normalise some fields of a record they accept: amounts lose
// their "," characters, the credits of a payment on account are dropped or
// completed.  Fields are numbered from 1 (campos[0] is field 1).

#include <QDate>
#include <QString>
#include <QStringList>

class Libreria;

namespace personalizado {

struct ContextoValidacion
{
    ContextoValidacion(const Libreria &lib, QString ruc, const QDate &dia = QDate::currentDate())
        : libreria(lib)
        , rucDeclarante(std::move(ruc))
        , hoy(dia)
        , hasta(dia.toString(QStringLiteral("dd/MM/yyyy")))
    {}
    const Libreria &libreria;
    QString rucDeclarante; // the declarant's RUC (gsRuc)
    QDate hoy;             // the last date a record may carry
    QString hasta;         // the same, dd/mm/yyyy
};

// True when every rule of the record kind holds for the fields; the fields may
// be rewritten as described above.  `casilla` is the box of the record's file.
bool ValImporta(int clase,
                const QString &casilla,
                QStringList &campos,
                const ContextoValidacion &ctx);

// The amount rule of one field (from 1): optional blank, optional zero, digits
// with one decimal point, at most 10 integer digits and 2 decimals.
bool NumValor(QStringList &campos,
              int campo,
              bool blancoPermitido,
              bool ceroPermitido,
              const Libreria &libreria);

// Digit limits of an amount text; decimales 0 means 2.  An empty text becomes
// "0.00" and passes.
bool Valida_Decimal_S(QString &monto, int enteros, int decimales);

// The payment forms a record of the box accepts; the credit forms of box 127.
bool FormularioPermitido(int clase, const QString &casilla, const QString &formulario);
bool EsFormularioCredito(const QString &formulario);

} // namespace personalizado
