/*
 * Reads the value items of PARAM groups, parses dates as list rows hold them, and deletes dividend
 * and trust rows of working tables in gdbDatos, binding every value. Each function reports the
 * engine's error through its optional err pointer.
 */
#include "declaration/AnexosFormulario.h"

#include "core/Globales.h"
#include "platform/vbformat.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>

QList<QPair<int, QString>> ValoresDeGrupo(const QString &numero, db::Error *err)
{
    QList<QPair<double, QPair<int, QString>>> filas;
    // On a query error the loop simply reads no rows, and the error is left in err.
    QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT funcion, argumento FROM param WHERE numero = ?"), {numero}, err);
    while (q.next()) {
        const double v = vb::Val(q.value(1).toString());
        // The sort key is the full double, while the item keeps only its int part and the first 20
        // characters of funcion. For arguments "10", "2" and "1.5" the order is 1.5, 2, 10, giving
        // items 1, 2, 10.
        filas.append({v, {int(v), q.value(0).toString().left(20)}});
    }
    // stable_sort keeps rows of equal value in the order read, and DelegadoValores::Fija then
    // keeps the first of any equal codes.
    std::stable_sort(filas.begin(), filas.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QPair<int, QString>> out;
    for (const auto &f : filas)
        out << f.second;
    return out;
}

QDate FechaDeLista(const QVariant &valor)
{
    // Typed dates and date-times are used as they are.
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString t = valor.toString().trimmed();
    // ISO text followed by a time still parses, because only its first ten characters are read.
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (d.isValid())
        return d;
    // Otherwise only the text before the first space is tried, with leading zeros and then without
    // them.
    const QString parte = t.section(QLatin1Char(' '), 0, 0);
    for (const char *formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        d = QDate::fromString(parte, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

bool EliminaDividendo(const QString &ruc, const QVariant &fecha, db::Error *err)
{
    // An invalid day matches no row, so nothing is deleted and the result is false with err clear.
    const QDate dia = FechaDeLista(fecha);
    db::Error e;
    QVariant almacenada;
    bool hallada = false;
    {
        QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT fec_retenida FROM TMP_F0772DIVID WHERE num_RUC = ?"),
                                {ruc}, &e);
        while (!e.isError() && q.next()) {
            // Stored dates are compared by day, since they may be typed dates, text in any
            // accepted form, or carry a time.
            if (dia.isValid() && FechaDeLista(q.value(0)) == dia) {
                // The stored value itself is kept and bound in the DELETE, so the row is matched
                // in its exact stored form.
                almacenada = q.value(0);
                hallada = true;
                break;
            }
        }
    }
    if (!e.isError() && hallada)
        db::run(gdbDatos, QStringLiteral("DELETE FROM TMP_F0772DIVID WHERE num_RUC = ? AND fec_retenida = ?"),
                {ruc, almacenada}, &e);
    if (err)
        *err = e;
    // True only when a row matched and both statements succeeded.
    return hallada && !e.isError();
}

bool EliminaFideicomiso(const ClaveFideicomiso &c, db::Error *err)
{
    db::Error e;
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("DELETE FROM TMP_F0762FIDEI WHERE tip_doc_fiduciario = ? AND num_doc_fiduciario = ?"
                                           " AND tip_doc_fideicomitente = ? AND num_doc_fideicomitente = ?"
                                           " AND tip_patrimonio = ? AND tip_fideicomiso = ?"),
                            {c.tipDocFiduciario, c.numDocFiduciario, c.tipDocFideicomitente, c.numDocFideicomitente,
                             c.tipPatrimonio, c.tipFideicomiso},
                            &e);
    if (err)
        *err = e;
    // Success needs at least one affected row; a key that matches nothing gives false with no
    // error.
    return !e.isError() && q.numRowsAffected() > 0;
}

QString TextoErrorEliminacion(const db::Error &e)
{
    // Joins the error's number and text and ends with a space.
    return QStringLiteral("Error : ") + QString::number(e.number) + QStringLiteral(" Descripción : ") + e.text
        + QLatin1Char(' ');
}
