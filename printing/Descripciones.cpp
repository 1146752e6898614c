#include "printing/Descripciones.h"

#include "core/Globales.h"
#include "platform/database.h"
#include "printing/ReportFile.h"

#include <QSqlQuery>

#include <charconv>
#include <cstring>

namespace report {

namespace {

// The first column of the first row, or an invalid value when there is none.
QVariant primero(const QSqlDatabase &database, const QString &sql, const QVariantList &valores)
{
    db::Error e;
    QSqlQuery q = db::query(database, sql, valores, &e);
    if (e.isError())
        throw e;
    return q.next() ? q.value(0) : QVariant();
}

QString descripcionParam(const QSqlDatabase &database,
                         const QString &numero,
                         int desde,
                         int largo,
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

QString DescDocumento(const QSqlDatabase &database, const QString &tipo, int forma)
{
    const QVariant v
        = primero(database,
                  forma == 1
                      ? QStringLiteral("SELECT substr(ifnull(FUNCION, ''), 1, 30) FROM PARAM"
                                       " WHERE NUMERO = '044' AND ARGUMENTO = ?")
                      : QStringLiteral("SELECT substr(ifnull(FUNCION, ''), 32, 11) FROM PARAM"
                                       " WHERE NUMERO = '044' AND ARGUMENTO = ?"),
                  {tipo.trimmed()});
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The table's collation passes over trailing blanks; comparing the lengths
// too keeps them significant.
QString DescParam(const QSqlDatabase &database, const QString &numero, const QString &argumento)
{
    const QVariant v
        = primero(database,
                  QStringLiteral(
                      "SELECT substr(ifnull(FUNCION, ''), 1, 40) FROM PARAM"
                      " WHERE NUMERO = ? AND ARGUMENTO = ? AND length(ARGUMENTO) = length(?)"),
                  {numero, argumento, argumento});
    return v.isNull() ? QString() : v.toString();
}

namespace {

// The statement of the agents' names of the current return (of its
// sending for a sent return), with the conditions added; every value bound.
struct ConsultaAgentes
{
    QString sql;
    QVariantList valores;
};

ConsultaAgentes consultaAgentes(const QString &columnas,
                                const QString &mas,
                                const QVariantList &masValores)
{
    ConsultaAgentes c;
    c.sql = QStringLiteral("SELECT des_razon, des_ape_pat, des_ape_mat, des_nombres%1 FROM %2"
                           " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
                           "formulario = ?")
                .arg(columnas,
                     gbEnviadas ? QStringLiteral("HF0762RETCAB") : QStringLiteral("F0762RETCAB"));
    c.valores = {gsRuc, gsPeriodo, gsFormulario};
    if (gbEnviadas) {
        c.sql += QStringLiteral(" AND Correl = ?");
        c.valores << gsCorrel;
    }
    c.sql += mas;
    c.valores += masValores;
    return c;
}

// The agent's name of a row of the statement: business name and first
// surname joined, then the second surname and the given names (a missing one
// as ""), trimmed.
QString nombreDe(const QVariantList &fila)
{
    QString otros[4];
    const QString &razon = db::textOf(fila.at(0), otros[0]);
    const QString &paterno = db::textOf(fila.at(1), otros[1]);
    const QString &materno = db::textOf(fila.at(2), otros[2]);
    const QString &nombres = db::textOf(fila.at(3), otros[3]);
    QString nombre(razon.size() + paterno.size() + materno.size() + nombres.size() + 2,
                   Qt::Uninitialized);
    QChar *p = nombre.data();
    const auto pon = [&p](const QString &parte) {
        memcpy(p, parte.constData(), size_t(parte.size()) * sizeof(QChar));
        p += parte.size();
    };
    pon(razon);
    pon(paterno);
    *p++ = QLatin1Char(' ');
    pon(materno);
    *p++ = QLatin1Char(' ');
    pon(nombres);
    return std::move(nombre).trimmed();
}

void lanzaSiFalla(const db::Error &e)
{
    if (e.isError())
        throw e;
}

} // namespace

QString NombreAgente(const QSqlDatabase &database,
                     const QString &casilla,
                     int tipDocRet,
                     const QString &numDocRet)
{
    const ConsultaAgentes c
        = consultaAgentes({},
                          QStringLiteral(
                              " AND casilla = ? AND tip_doc_ret = ? AND num_doc_ret = ?"),
                          {casilla, tipDocRet, numDocRet});
    db::Error e;
    QSqlQuery q = db::query(database, c.sql, c.valores, &e);
    lanzaSiFalla(e);
    if (!q.next())
        return QString();
    QVariantList fila;
    for (int i = 0; i < 4; ++i)
        fila << q.value(i);
    return nombreDe(fila);
}

QHash<QString, QHash<QString, QString>> AgentesDeDeclaracion(const QSqlDatabase &database)
{
    const ConsultaAgentes c = consultaAgentes(QStringLiteral(", casilla, tip_doc_ret, num_doc_ret"),
                                              {},
                                              {});
    QHash<QString, QHash<QString, QString>> agentes;
    // The agents of the box of the last row (rows of one box come together):
    // the box's table stays where it is until another box is added.
    QString ultimaCasilla;
    QHash<QString, QString> *deCasilla = nullptr;
    lanzaSiFalla(db::forEachRow(database, c.sql, c.valores, [&](const QVariantList &fila) {
        QString otro;
        const QString &casilla = db::textOf(fila.at(4), otro);
        if (!deCasilla || casilla != ultimaCasilla) {
            deCasilla = &agentes[ClaveCasilla(casilla)];
            // A copy of its own: the row's text is written over by the next row.
            ultimaCasilla = QString(casilla.constData(), casilla.size());
        }
        QString otroNumero;
        const QString clave = ClaveAgente(db::intOf(fila.at(5)), db::textOf(fila.at(6), otroNumero));
        // The first row of an agent names it (one look-up: a new entry
        // grows the table).
        const qsizetype antes = deCasilla->size();
        QString &nombre = (*deCasilla)[clave];
        if (deCasilla->size() != antes)
            nombre = nombreDe(fila);
    }));
    return agentes;
}

QString ClaveCasilla(const QString &casilla)
{
    qsizetype fin = casilla.size();
    while (fin > 0 && casilla.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return casilla.first(fin).toUpper();
}

QString ClaveAgente(int tipDocRet, const QString &numDocRet)
{
    QString clave;
    EscribeClaveAgente(clave, tipDocRet, numDocRet);
    return clave;
}

void EscribeClaveAgente(QString &clave, int tipDocRet, QStringView numDocRet)
{
    qsizetype fin = numDocRet.size();
    while (fin > 0 && numDocRet.at(fin - 1) == QLatin1Char(' '))
        --fin;
    const QStringView numero = numDocRet.first(fin);
    char cifras[16];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, tipDocRet);
    const qsizetype largo = r.ptr - cifras;
    // A number of ASCII characters (the common case) is put in capitals here.
    clave.resize(largo + 1 + fin);
    char16_t *p = reinterpret_cast<char16_t *>(clave.data());
    for (qsizetype i = 0; i < largo; ++i)
        *p++ = char16_t(cifras[i]);
    *p++ = u'|';
    for (const QChar c : numero) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            clave = QString::number(tipDocRet) + QLatin1Char('|') + numero.toString().toUpper();
            return;
        }
        *p++ = u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    }
}

QHash<QString, QString> DescripcionesParam(const QSqlDatabase &database, const QString &numero)
{
    QHash<QString, QString> filas;
    lanzaSiFalla(db::forEachRow(
        database,
        QStringLiteral(
            "SELECT ARGUMENTO, substr(ifnull(FUNCION, ''), 1, 40) FROM PARAM WHERE NUMERO = ?"),
        {numero},
        [&](const QVariantList &fila) {
            const QString clave = ClaveParam(fila.at(0).toString());
            if (!filas.contains(clave))
                filas.insert(clave, fila.at(1).toString());
        }));
    return filas;
}

QString ClaveParam(const QString &argumento)
{
    for (const QChar c : argumento)
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'))
            return argumento.toUpper();
    return argumento; // ASCII without small letters: already in capitals
}

} // namespace report
