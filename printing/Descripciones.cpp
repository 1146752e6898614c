#include "printing/Descripciones.h"

#include "core/Globales.h"
#include "platform/database.h"
#include "printing/ReportFile.h"

#include <QSqlQuery>

namespace report {

namespace {

// The first column of the first row, or an invalid value when there is none.
QVariant primero(const QSqlDatabase &database, const QString &sql, const QVariantList &valores)
{
    db::Error e;
    QSqlQuery q = db::query(database, sql, valores, &e);
    if (e.isError())
        throw Error{e.number, e.text};
    return q.next() ? q.value(0) : QVariant();
}

QString descripcionParam(const QSqlDatabase &database, const QString &numero, int desde, int largo,
                         const QString &codigo)
{
    const QVariant v = primero(database,
                               QStringLiteral("SELECT substr(FUNCION, %1, %2) AS descrip FROM PARAM"
                                              " WHERE NUMERO = ? AND trim(ARGUMENTO) = ?")
                                   .arg(desde)
                                   .arg(largo),
                               {numero, codigo});
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

QString DescBanco(const QSqlDatabase &database, const QString &codigo)
{
    return descripcionParam(database, QStringLiteral("004"), 38, 12, codigo);
}

QString DescProfesion(const QSqlDatabase &database, const QString &codigo)
{
    return descripcionParam(database, QStringLiteral("979"), 1, 36, codigo);
}

// The table's collation passes over trailing blanks; comparing the lengths
// too keeps them significant.
QString DescParam(const QSqlDatabase &database, const QString &numero, const QString &argumento)
{
    const QVariant v = primero(database,
                               QStringLiteral("SELECT substr(ifnull(FUNCION, ''), 1, 40) FROM PARAM"
                                              " WHERE NUMERO = ? AND ARGUMENTO = ? AND length(ARGUMENTO) = length(?)"),
                               {numero, argumento, argumento});
    return v.isNull() ? QString() : v.toString();
}

QString NombreAgente(const QSqlDatabase &database, const QString &casilla, int tipDocRet, const QString &numDocRet)
{
    QString sql = QStringLiteral(
        "SELECT ifnull(des_razon, '') || ifnull(des_ape_pat, '') || ' ' || ifnull(des_ape_mat, '') || ' '"
        " || ifnull(des_nombres, '') AS describe FROM %1"
        " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? AND casilla = ?"
        " AND tip_doc_ret = ? AND num_doc_ret = ?");
    QVariantList valores{gsRuc, gsPeriodo, gsFormulario, casilla, tipDocRet, numDocRet};
    if (gbEnviadas) {
        sql = sql.arg(QStringLiteral("HF0762RETCAB")) + QStringLiteral(" AND Correl = ?");
        valores << gsCorrel;
    } else {
        sql = sql.arg(QStringLiteral("F0762RETCAB"));
    }
    const QVariant v = primero(database, sql, valores);
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace report
