/*
 * Copies annex rows between the stored or history tables and the working tables with SQL on
 * gdbDatos, and keeps the import marker in step. condicionClave and valoresClave build the key
 * condition and its bound values in matching order, and every statement here binds them the same
 * way. CopiaATemporal also fills derived columns of two working tables: joined business names in
 * the INSERT itself, then descriptions looked up through BuscaParam. PreparaTablasDeTrabajo runs
 * the emptying, the marker copy and the annex copies inside one transaction and records which step
 * failed for MensajeFalloApertura.
 */
#include "declaration/CopiasTemporales.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "declaration/SentenciasComunes.h"

#include <QHash>
#include <QSqlQuery>

namespace {

using sentencias::citado;
using sentencias::ejecuta;
using sentencias::esNombreTabla;
using sentencias::falla;

// The condition on the current return's key in a stored (or history) table.
QString condicionClave(bool porCorrel)
{
    // The placeholders are the RUC, period and form, then the correlative, in the order
    // valoresClave supplies them; tip_doc_d is fixed in the text.
    QString sql = QStringLiteral(
        " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    if (porCorrel)
        sql += QStringLiteral(" AND Correl = ?");
    return sql;
}

QVariantList valoresClave(bool porCorrel)
{
    // This order must match the placeholders of condicionClave, or the values bind to the wrong
    // columns.
    QVariantList v{gsRuc, gsPeriodo, gsFormulario};
    if (porCorrel)
        v << gsCorrel;
    return v;
}

// A description field of a working table, filled from a PARAM group by the
// value of a code field, on the rows that do not have it yet.
struct Descripcion
{
    // campo is the description column that gets filled, codigo the column whose value is looked
    // up, and grupo and ancho are passed to BuscaParam.
    const char *campo;
    const char *codigo;
    const char *grupo;
    int ancho;
};

// For each description, reads the distinct codes of the rows still lacking it, looks each code up
// once and writes the result to every such row with that code; it stops at the first error and
// reports it through err.
bool llenaDescripciones(const QString &tabla,
                        const QList<Descripcion> &descripciones,
                        db::Error *err)
{
    for (const Descripcion &d : descripciones) {
        const QString campo = QString::fromLatin1(d.campo);
        const QString codigo = QString::fromLatin1(d.codigo);
        db::Error e;
        // Only rows whose description is null are read, so rows already described are never looked
        // up or overwritten again.
        QSqlQuery valores = db::query(gdbDatos,
                                      QStringLiteral("SELECT DISTINCT ") + citado(codigo)
                                          + QStringLiteral(" FROM ") + tabla
                                          + QStringLiteral(" WHERE ") + citado(campo)
                                          + QStringLiteral(" IS NULL"),
                                      {},
                                      &e);
        if (e.isError()) {
            if (err)
                *err = e;
            return false;
        }
        QVariantList codigos;
        while (valores.next())
            codigos << valores.value(0);
        // All codes are collected and the query released before any UPDATE runs on the same table.
        valores = QSqlQuery();
        for (const QVariant &v : codigos) {
            // A null code is not looked up; its empty description is then skipped, so its rows
            // stay null.
            const QString descripcion
                = v.isNull()
                      ? QString()
                      : BuscaParam(QString::fromLatin1(d.grupo), v.toString(), d.ancho, 1, &e);
            if (e.isError()) {
                if (err)
                    *err = e;
                return false;
            }
            // The description fields refuse the empty text: a code without a
            // parameter row leaves its description null.
            if (descripcion.isEmpty())
                continue;
            // The update touches only rows still null with this code, so one lookup serves them
            // all.
            if (!ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + citado(campo)
                             + QStringLiteral(" = ? WHERE ") + citado(campo)
                             + QStringLiteral(" IS NULL AND ") + citado(codigo)
                             + QStringLiteral(" IS ?"),
                         {descripcion, v},
                         err))
                return false;
        }
    }
    return true;
}

// A trust party's business name for a person: first surname, second surname
// and given names, each trimmed, one blank between them; the business name
// kept when the first surname is null or blank.
QString nombreUnido(const QString &razon,
                    const QString &paterno,
                    const QString &materno,
                    const QString &nombres)
{
    // Each part is trimmed and a null turned into an empty text, since concatenating a null with
    // || would make the whole name null.
    const auto parte = [](const QString &c) {
        return QStringLiteral("trim(coalesce(") + c + QStringLiteral(", ''))");
    };
    // With surnames " A" and "B " and given names "C", the name reads "A B C"; a null or blank
    // first surname keeps the business name column as it is.
    return QStringLiteral("CASE WHEN ") + paterno + QStringLiteral(" IS NOT NULL AND trim(")
           + paterno + QStringLiteral(") <> '' THEN ") + parte(paterno)
           + QStringLiteral(" || ' ' || ") + parte(materno) + QStringLiteral(" || ' ' || ")
           + parte(nombres) + QStringLiteral(" ELSE ") + razon + QStringLiteral(" END");
}

} // namespace

const QStringList &TablasDeTrabajo()
{
    // Built once, on the first call: the working tables in the order GruposAnexos lists them, with
    // the working marker last.
    static const QStringList tablas = [] {
        QStringList t;
        for (const GrupoAnexo &g : GruposAnexos())
            t << g.temporal;
        t << kMarcaTemporal;
        return t;
    }();
    return tablas;
}

bool VaciaTablaDeTrabajo(const QString &tabla, db::Error *err)
{
    // Table names cannot be bound as parameters, so the name is checked with esNombreTabla before
    // it is placed in the SQL text.
    if (!esNombreTabla(tabla))
        return falla(err, db::ErrNoSuchTable, tabla);
    return ejecuta(QStringLiteral("DELETE FROM ") + tabla, {}, err);
}

bool CopiaATemporal(const GrupoAnexo &grupo, db::Error *err)
{
    // The same flag picks the source table and decides whether the correlative joins the key
    // condition, so the two always agree.
    const bool historica = gbRegistraOrden;
    const QString &origen = historica ? grupo.historica : grupo.almacenada;
    const QString &tablaTmp = grupo.temporal;
    if (!esNombreTabla(origen))
        return falla(err, db::ErrNoSuchTable, origen);
    if (!esNombreTabla(tablaTmp))
        return falla(err, db::ErrNoSuchTable, tablaTmp);
    if (grupo.camposAnexo.isEmpty())
        return falla(err, db::ErrTooFewParameters, origen + QStringLiteral(" -> ") + tablaTmp);

    // Each annex field goes to the working field of the same name.
    QHash<QString, QString> expresion;
    QStringList columnas;
    // Columns and expressions both follow camposAnexo, so position n of the SELECT list feeds
    // position n of the column list.
    for (const QString &campo : grupo.camposAnexo) {
        columnas << citado(campo);
        expresion.insert(campo, citado(campo));
    }
    const bool fideicomiso = tablaTmp == QLatin1String("TMP_F0772FIDEI");
    if (fideicomiso) {
        // The settlor's and the beneficiary's business names, joined from
        // their names when they are persons.
        const auto e = [&](const char *campo) { return citado(QString::fromLatin1(campo)); };
        // Only the two business-name columns get a computed expression; every other column is
        // copied as it stands.
        expresion[QStringLiteral("des_razon_fde")] = nombreUnido(e("des_razon_fde"),
                                                                 e("des_apepat_fde"),
                                                                 e("des_apemat_fde"),
                                                                 e("des_nombre_fde"));
        expresion[QStringLiteral("des_razon_ben")] = nombreUnido(e("des_razon_ben"),
                                                                 e("des_apepat_ben"),
                                                                 e("des_apemat_ben"),
                                                                 e("des_nombre_ben"));
    }
    QStringList expresiones;
    // A field without an entry in expresion would give an empty expression, but every annex field
    // got one in the loop above.
    for (const QString &campo : grupo.camposAnexo)
        expresiones << expresion.value(campo);
    const QString sql = QStringLiteral("INSERT INTO ") + tablaTmp + QStringLiteral(" (")
                        + columnas.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
                        + expresiones.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + origen
                        + condicionClave(historica);
    // INSERT ... SELECT copies zero rows when the return has none in the source table, which is
    // not an error.
    if (!ejecuta(sql, valoresClave(historica), err))
        return false;

    // The two tables with description columns return the result of llenaDescripciones, which runs
    // after the rows are in place.
    if (tablaTmp == QLatin1String("TMP_F0772EXTRA"))
        return llenaDescripciones(tablaTmp,
                                  {{"des_pais", "ind_pais", "976", 60},
                                   {"des_cargo", "ind_cargo", "913", 30},
                                   {"des_operacion", "ind_operacion", "919", 50}},
                                  err);
    if (fideicomiso)
        return llenaDescripciones(tablaTmp,
                                  {{"des_empre_fdu2", "tip_empre_fdu", "927", 40},
                                   {"des_doc_ben", "tip_doc_ben", "044", 30},
                                   {"des_patri_fdei", "tip_patri_fdei", "926", 65},
                                   {"des_doc_fde", "tip_doc_fde", "044", 30}},
                                  err);
    // The other tables reach here only on success, and err is cleared for them.
    if (err)
        *err = {};
    return true;
}

bool CargaTemporal(db::Error *err)
{
    if (err)
        *err = {};
    // In order-number mode no marker is copied, and success is reported.
    if (gbRegistraOrden)
        return true;
    // The key values are bound twice because the statement has six placeholders, three in the
    // SELECT list and three in the WHERE clause; LIMIT 1 copies at most one marker even if several
    // stored rows match.
    return ejecuta(QStringLiteral("INSERT INTO ") + kMarcaTemporal
                       + QStringLiteral(
                           " (tip_doc_d, doc_id_d, periodo, formulario) SELECT 6, ?, ?, ? FROM ")
                       + kMarcaAlmacenada + condicionClave(false) + QStringLiteral(" LIMIT 1"),
                   valoresClave(false) + valoresClave(false),
                   err);
}

bool Grabo_Importa(db::Error *err)
{
    if (err)
        *err = {};
    if (gbRegistraOrden)
        return true;
    // The stored marker of this return is deleted first, so the insert below leaves at most one.
    if (!ejecuta(QStringLiteral("Delete From f0762importa") + condicionClave(false),
                 valoresClave(false),
                 err))
        return false;
    // One marker per return, with the key of the return being saved, whatever
    // key the working rows hold.
    return ejecuta(QStringLiteral(
                       "INSERT INTO f0762importa (tip_doc_d, doc_id_d, periodo, formulario)"
                       " SELECT 6, ?, ?, ? WHERE EXISTS (SELECT 1 FROM tmp_f0762importa)"),
                   valoresClave(false),
                   err);
}

// Rows are read sorted, so the text depends only on which rows exist and not on their storage
// order; only the document type and number enter it.
QString HuellaCondominos()
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT tip_doc_con, num_RUC FROM TMP_F0762CONDOMI"
                                           " ORDER BY tip_doc_con, num_RUC"));
    QStringList filas;
    while (q.next())
        filas << q.value(0).toString() + QLatin1Char('\x1f') + q.value(1).toString();
    return filas.join(QLatin1Char('\x1e'));
}

ResultadoApertura PreparaTablasDeTrabajo(bool existente)
{
    ResultadoApertura r;
    // Every failure below returns before commit, so a partial copy is never committed.
    db::Transaction tx(gdbDatos);
    if (!tx.isActive()) {
        r.paso = QStringLiteral("abrir la base de datos para escribir");
        r.error = tx.error();
        return r;
    }
    // All working tables are emptied before anything is copied; for a new return (existente false)
    // only the marker copy follows.
    for (const QString &tabla : TablasDeTrabajo())
        if (!VaciaTablaDeTrabajo(tabla, &r.error)) {
            r.paso = QStringLiteral("vaciar la tabla de trabajo ") + tabla;
            return r;
        }
    if (!CargaTemporal(&r.error)) {
        r.paso = QStringLiteral("copiar la marca de importación");
        return r;
    }
    if (existente)
        for (const GrupoAnexo &g : GruposAnexos()) {
            if (!CopiaATemporal(g, &r.error)) {
                // The step names the source table chosen by the same flag CopiaATemporal uses.
                r.paso = QStringLiteral("copiar el anexo ")
                         + (gbRegistraOrden ? g.historica : g.almacenada);
                return r;
            }
        }
    if (!tx.commit()) {
        r.paso = QStringLiteral("confirmar la copia de los anexos");
        r.error = tx.error();
        return r;
    }
    r.ok = true;
    return r;
}

QString MensajeFalloApertura(const ResultadoApertura &r)
{
    // A failed step "x" with error number 3 reads as the step line, then "Error Número : 3", then
    // the error text on its own line.
    return QStringLiteral("No se pudo abrir la declaración: falló el paso \"") + r.paso
           + QStringLiteral("\".") + QLatin1Char('\n') + QStringLiteral("Error Número : ")
           + QString::number(r.error.number) + QLatin1Char('\n') + r.error.text;
}
