#pragma once
// The annex lists that the declaration form shows itself, apart from the
// widgets: the value lists that turn codes into names, and the deletion of the
// selected dividend, trust or co-owner row of its working table.  Every value
// taken from a list row is bound.

#include "platform/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The value items of a PARAM group: (numeric value of Argumento, the first 20
// characters of Funcion), ordered by that numeric value.
QList<QPair<int, QString>> ValoresDeGrupo(const QString &numero, db::Error *err = nullptr);

// A date as a list shows or stores it (a date, ISO text with or without a
// time, dd/mm/yyyy); an invalid date when it is none.
QDate FechaDeLista(const QVariant &valor);

// Deletes the first dividend row of TMP_F0772DIVID with that payer's RUC
// whose withholding date is the same day as `fecha`.  False, with err clear,
// when no row matches.
bool EliminaDividendo(const QString &ruc, const QVariant &fecha, db::Error *err = nullptr);

// Deletes the trust row of TMP_F0762FIDEI with these six key values (the four
// type columns as whole numbers).  False, with err clear, when no row matches.
struct ClaveFideicomiso {
    int tipDocFiduciario = 0;
    QString numDocFiduciario;
    int tipDocFideicomitente = 0;
    QString numDocFideicomitente;
    int tipPatrimonio = 0;
    int tipFideicomiso = 0;
};
bool EliminaFideicomiso(const ClaveFideicomiso &clave, db::Error *err = nullptr);

// The message of a failed deletion in one of these lists.
QString TextoErrorEliminacion(const db::Error &e);
