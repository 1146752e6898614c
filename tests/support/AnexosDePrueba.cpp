/*
 * Generates repeatable rows for the working tables from the program's table descriptions, and
 * turns query results and whole databases into sorted text lines that can be compared for
 * equality. ValorGenerado picks each value from the field's type and name, and LlenaTemporal binds
 * those values into one prepared INSERT. FilasDeConsulta joins each row's fields with "|", Filas
 * sorts those lines, and Instantanea joins Filas for every table under a "== name" header. LeeFila
 * and PrimeraFila read a single row into a Fila keyed by field name.
 */
#include "tests/support/AnexosDePrueba.h"
#include "core/Globales.h"
#include <gtest/gtest.h>

#include "core/TablasPrograma.h"
#include "platform/database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace anexos {

QVariant ValorGenerado(const QString &tabla, int campo, int fila)
{
    // The name is looked up upper-cased, so callers may pass any case; an unknown table or an
    // out-of-range position gives an invalid QVariant.
    const tablas::Tabla *t = tablas::BuscaTabla(tabla.toUpper());
    if (!t || campo < 0 || campo >= t->campos.size())
        return {};
    const tablas::Campo &c = t->campos.at(campo);
    switch (c.tipo) {
    case tablas::TipoCampo::Byte:
        // Bytes cycle through 1..250 (row 300 gives 51); Long is the row plus one, so it differs
        // on every row.
        return fila % 250 + 1;
    case tablas::TipoCampo::Long:
        return fila + 1;
    case tablas::TipoCampo::Date:
        // Dates wrap every 365 rows: row 400 gives day 35, which is 2005-02-05.
        return QDate(2005, 1, 1).addDays(fila % 365).toString(Qt::ISODate);
    case tablas::TipoCampo::Text:
        break;
    }
    const QString nombre = c.nombre.toLower();
    if (nombre.startsWith(QLatin1String("mto_")))
        return QString::number((fila + 1) * 10 + campo) + QStringLiteral(".50");
    // This field alternates "0" and "1" with row parity.
    if (nombre == QLatin1String("ind_importa"))
        return QString::number(fila % 2);
    // The row number at the end, so that the wide key fields keep rows apart;
    // a letter per field in front.
    const QString texto = QChar(QLatin1Char('A' + campo % 26)) + QString::number(fila);
    // Cutting from the left keeps the row number when the field is narrow: field 2, row 123, size
    // 3 gives "C123" cut to "123".
    return texto.right(c.tamano);
}

bool LlenaTemporal(QSqlDatabase &database,
                   const QString &tabla,
                   int filas,
                   int desde,
                   bool enTransaccion,
                   QString *error)
{
    const tablas::Tabla *t = tablas::BuscaTabla(tabla.toUpper());
    if (!t) {
        if (error)
            *error = QStringLiteral("no such table ") + tabla;
        return false;
    }
    QStringList columnas, marcas;
    for (const tablas::Campo &c : t->campos) {
        columnas << QLatin1Char('"') + c.nombre + QLatin1Char('"');
        marcas << QStringLiteral("?");
    }
    // Without an open transaction, the inserts run in one owned here; an early return destroys it
    // without committing.
    std::unique_ptr<db::Transaction> tx;
    if (!enTransaccion)
        tx = std::make_unique<db::Transaction>(database);
    QSqlQuery q(database);
    if (!q.prepare(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (")
                   + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                   + marcas.join(QLatin1Char(',')) + QLatin1Char(')'))) {
        if (error)
            *error = db::fromSqlError(q.lastError()).text;
        return false;
    }
    for (int fila = desde; fila < desde + filas; ++fila) {
        for (int i = 0; i < t->campos.size(); ++i)
            q.bindValue(i, ValorGenerado(tabla, i, fila));
        if (!q.exec()) {
            if (error)
                *error = tabla + QStringLiteral(": ") + db::fromSqlError(q.lastError()).text;
            return false;
        }
    }
    // When the caller's transaction is used, success does not wait for a commit; otherwise it is
    // the commit's result.
    return !tx || tx->commit();
}

namespace {

QStringList FilasDeConsulta(const QSqlDatabase &database,
                            const QString &sql,
                            const QVariantList &valores,
                            const QString &nulo)
{
    QSqlQuery q = db::query(database, sql, valores);
    QStringList out;
    while (q.next()) {
        QStringList campos;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            campos << (r.isNull(i) ? nulo : r.value(i).toString());
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

QStringList FilasDeConsulta(const QSqlDatabase &database, const QString &sql, const QString &nulo)
{
    return FilasDeConsulta(database, sql, {}, nulo);
}

QStringList Filas(const QSqlDatabase &database,
                  const QString &tabla,
                  const QString &condicion,
                  const QVariantList &valores)
{
    QString sql = QStringLiteral("SELECT * FROM ") + tabla;
    if (!condicion.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicion;
    QStringList out = FilasDeConsulta(database, sql, valores, QStringLiteral("<null>"));
    // Sorting makes the lines independent of the order in which the database returns rows.
    out.sort();
    return out;
}

QStringList Instantanea(const QSqlDatabase &database)
{
    // Tables come from sqlite_master in name order, so two snapshots list them alike.
    QSqlQuery q
        = db::query(database,
                    QStringLiteral(
                        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    QStringList tablas;
    while (q.next())
        tablas << q.value(0).toString();
    QStringList out;
    for (const QString &t : tablas) {
        // The header keeps adjacent tables' rows apart and shows which table differs.
        out << QStringLiteral("== ") + t;
        out += Filas(database, t);
    }
    return out;
}

bool TablaValida(const QString &nombre, const QString &campoTotal)
{
    const TablaAnexo t(nombre, campoTotal);
    // Fails when TablaAnexo reports an empty total field for a non-empty request, or the reverse.
    return t.descripcion() != nullptr && t.campoTotal().isEmpty() == campoTotal.isEmpty();
}

Fila LeeFila(const TablaAnexo &tabla, const Fila &clave, db::Error *err)
{
    Fila fila;
    QString condicion;
    QVariantList valores;
    // If the key gives no condition over the key fields, the query is skipped and the empty row is
    // returned.
    if (!tabla.Condicion(clave, condicion, valores, err, tabla.camposClave()))
        return fila;
    const Sentencia s = tabla.Seleccion({}, clave);
    QSqlQuery q = db::query(tabla.base(), s.sql, s.valores, err);
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            fila.insert(r.fieldName(i), r.value(i));
    }
    return fila;
}

Fila PrimeraFila(const Sentencia &s)
{
    QSqlQuery q = db::query(gdbDatos, s.sql, s.valores);
    Fila f;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            f.insert(q.record().fieldName(i), q.value(i));
    // An empty result records a non-fatal test failure that carries the SQL, and the empty row is
    // still returned.
    EXPECT_FALSE(f.isEmpty()) << s.sql.toStdString();
    return f;
}

} // namespace anexos
