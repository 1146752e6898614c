/*
 * Finds the tables that hold a return's rows, builds one DELETE per table keyed on the return, and
 * runs all of them in one transaction. TablasDeDeclaracion reads sqlite_master and each table's
 * columns, so an annex table is used only if it exists and carries the key. EliminaDeclaracion
 * sums the deleted rows and reports the table whose statement failed. TextoFalloEliminacion turns
 * that result into the user's message.
 */
#include "core/EliminaDeclaracion.h"

#include "core/TablasPrograma.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// Only these four tables get the SEMANA condition. The match ignores case.
bool esCabeceraODetalle(const QString &tabla)
{
    static const QStringList nombres{QStringLiteral("CAB"),
                                     QStringLiteral("DET"),
                                     QStringLiteral("HCAB"),
                                     QStringLiteral("HDET")};
    return nombres.contains(tabla, Qt::CaseInsensitive);
}

QString citado(const QString &tabla)
{
    QString t = tabla;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Doubling an embedded quote keeps the name a single identifier: a"b becomes "a""b".
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Upper-cased column names of a table.
QSet<QString> columnas(const QSqlDatabase &database, const QString &tabla)
{
    QSet<QString> out;
    // The name is a bound value. A table that does not exist yields no rows, hence an empty set.
    QSqlQuery q = db::query(database,
                            QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                            {tabla});
    while (q.next())
        out.insert(q.value(0).toString().toUpper());
    return out;
}

} // namespace

const QStringList &TablasAnexoConocidas()
{
    static const QStringList tablas = [] {
        QStringList t;
        for (const tablas::GrupoAnexo &g : tablas::GruposAnexos())
            t << g.almacenada;
        t << tablas::kMarcaAlmacenada;
        return t;
    }();
    return tablas;
}

QStringList TablasDeDeclaracion(const QSqlDatabase &database, bool enviada)
{
    QStringList out;
    // The detail table comes before its header. These two are listed without checking that they
    // exist.
    out << (enviada ? QStringLiteral("HDET") : QStringLiteral("DET"))
        << (enviada ? QStringLiteral("HCAB") : QStringLiteral("CAB"));

    // The match ignores case. Names starting "HF" do not match "F", so the live and history
    // annexes stay apart.
    const QString prefijo = enviada ? QStringLiteral("HF") : QStringLiteral("F");
    QStringList existentes;
    QSqlQuery q
        = db::query(database,
                    QStringLiteral(
                        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (q.next()) {
        const QString nombre = q.value(0).toString();
        if (nombre.startsWith(prefijo, Qt::CaseInsensitive))
            existentes << nombre;
    }
    // Drops the finished listing before columnas runs its own queries on the same connection.
    q = QSqlQuery();

    QStringList requeridas = tablas::CamposDeclaracion();
    if (enviada)
        requeridas << tablas::kCampoCorrel;
    // columnas returns upper-cased names, so upper-casing these makes the check ignore case.
    for (QString &c : requeridas)
        c = c.toUpper();
    auto llevaClave = [&](const QString &tabla) {
        const QSet<QString> cols = columnas(database, tabla);
        for (const QString &c : requeridas)
            if (!cols.contains(c))
                return false;
        return true;
    };

    // The annex tables of this form, in their order; the import marker has
    // no history twin.  A table the database lacks holds no row to delete.
    for (const QString &t : TablasAnexoConocidas()) {
        const tablas::GrupoAnexo *grupo = tablas::BuscaGrupo(t);
        // BuscaGrupo gives no group for the import marker, so a sent return skips it. grupo is
        // dereferenced only when enviada is true and grupo is not null.
        if (enviada && !grupo)
            continue;
        const QString nombre = enviada ? grupo->historica : t;
        // The table is added under the name the database stores, not the name in the description.
        for (const QString &e : existentes)
            if (e.compare(nombre, Qt::CaseInsensitive) == 0 && llevaClave(e))
                out << e;
    }
    return out;
}

QString SentenciaEliminacion(const QString &tabla,
                             const DeclaracionAEliminar &d,
                             QVariantList *valores)
{
    QString sql = QStringLiteral("DELETE FROM ") + citado(tabla)
                  + QStringLiteral(
                      " WHERE DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND TIP_DOC_D = 6");
    // Values follow the placeholders in order. For HCAB of a sent return the bound values are ruc,
    // periodo, formulario, semana and correl.
    QVariantList v{d.ruc, d.periodo, d.formulario};
    if (esCabeceraODetalle(tabla)) {
        sql += QStringLiteral(" AND SEMANA = ?");
        v << d.semana;
    }
    if (d.enviada) {
        sql += QStringLiteral(" AND CORREL = ?");
        v << d.correl;
    }
    if (valores)
        *valores = v;
    return sql;
}

ResultadoEliminacion EliminaDeclaracion(const QSqlDatabase &database, const DeclaracionAEliminar &d)
{
    ResultadoEliminacion r;
    // The tables are listed before the transaction begins. If begin fails, tabla stays empty and
    // the message speaks of the declaration as a whole.
    const QStringList tablas = TablasDeDeclaracion(database, d.enviada);
    db::Transaction tx(database);
    if (!tx.isActive()) {
        r.error = tx.error();
        return r;
    }
    for (const QString &tabla : tablas) {
        QVariantList valores;
        const QString sql = SentenciaEliminacion(tabla, d, &valores);
        QSqlQuery q = db::query(database, sql, valores, &r.error);
        if (r.error.isError()) {
            r.tabla = tabla;
            return r; // the transaction rolls back
        }
        // Adds the rows this one statement deleted.
        r.filas += q.numRowsAffected();
    }
    if (!tx.commit()) {
        r.error = tx.error();
        // A failed commit deletes nothing, so the count is reset to zero.
        r.filas = 0;
        return r;
    }
    r.ok = true;
    return r;
}

QString TextoFalloEliminacion(const ResultadoEliminacion &r)
{
    QString texto
        = r.tabla.isEmpty()
              ? QStringLiteral("No se pudo eliminar la declaración.")
              : QStringLiteral(
                    "No se pudo eliminar la declaración: falló la eliminación en la tabla ")
                    + r.tabla + QLatin1Char('.');
    // Added in every case, since each failure path ends without a commit.
    texto += QStringLiteral(" No se eliminó ningún registro.");
    if (!r.error.text.isEmpty())
        texto += QLatin1Char('\n') + r.error.text;
    return texto;
}
