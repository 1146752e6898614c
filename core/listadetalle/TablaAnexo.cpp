/*
 * Turns annex rows, given as name-to-value maps, into SQL with bound values against a working
 * table found in the program's table description. The builders resolve each given name to its
 * described field, convert each value the way the field stores it, and pass through Condicion.
 * Condicion puts the box test first and then one test per filter field, keeping the bound values
 * in the order of the '?' marks. Counts, sums and writes then run on base(). Graba combines Existe
 * with Actualiza or Inserta, and Elimina and EliminaFila reuse SentenciaElimina.
 */
#include "core/listadetalle/TablaAnexo.h"

#include "core/Globales.h"
#include "core/listadetalle/Centimos.h"
#include "platform/vbformat.h"

#include <QDateTime>
#include <QSqlQuery>

namespace anexos {

// Tries a typed date or date-time first, then ISO on the first ten characters, so an ISO text
// followed by a time still reads; only after that, the text up to the first blank as
// day/month/year.
QDate FechaDeValor(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString t = valor.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (d.isValid())
        return d;
    const QString parte = t.section(QLatin1Char(' '), 0, 0);
    // The two-digit form is tried before the single-digit one, which also reads days and months
    // written without a leading zero.
    for (const char *formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        d = QDate::fromString(parte, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// A linear scan, since the map's own lookup is case sensitive; with two keys that differ only in
// case, the first in the map's order is returned.
Fila::const_iterator BuscaEnFila(const Fila &fila, const QString &campo)
{
    for (auto it = fila.cbegin(); it != fila.cend(); ++it)
        if (it.key().compare(campo, Qt::CaseInsensitive) == 0)
            return it;
    return fila.cend();
}

QVariant ValorDeFila(const Fila &fila, const QString &campo)
{
    const auto it = BuscaEnFila(fila, campo);
    return it == fila.cend() ? QVariant() : it.value();
}

db::Error ErrorNombre(const QString &nombre)
{
    return {3265, QStringLiteral("Elemento no encontrado en esta colección (%1).").arg(nombre)};
}

db::Error ErrorClaveIncompleta(const QString &campo)
{
    return {db::ErrTooFewParameters,
            QStringLiteral("Pocos parámetros. Se esperaba: %1.").arg(campo)};
}

namespace {

// Errors are written only where the caller passed somewhere to hold them.
void fija(db::Error *err, const db::Error &e)
{
    if (err)
        *err = e;
}

bool esCasilla(const QString &n)
{
    return n.compare(QLatin1String("casilla"), Qt::CaseInsensitive) == 0;
}

} // namespace

TablaAnexo::TablaAnexo(const QString &nombre,
                       const QString &campoTotal,
                       const QString &casilla,
                       const QSqlDatabase &base)
    : m_totalPedido(campoTotal)
    , m_casilla(casilla)
    , m_base(base)
{
    // The search does not stop at a match, so when both lists describe the name, the working
    // table, scanned last, is the one kept.
    for (const QList<tablas::Tabla> *lista : {&tablas::TablasPrograma(), &tablas::TablasDeTrabajo()})
        for (const tablas::Tabla &t : *lista)
            if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                m_tabla = &t;
    // campo() reads m_tabla, so these must follow the search. m_total is empty when the table or
    // the total field is not described, and m_totalPedido keeps the requested name for the error
    // Suma reports.
    m_total = campo(campoTotal);
    m_campoCasilla = campo(QStringLiteral("casilla"));
}

QString TablaAnexo::nombre() const
{
    return m_tabla ? m_tabla->nombre : QString();
}

QSqlDatabase TablaAnexo::base() const
{
    // A default-constructed or otherwise invalid connection falls back to the program's.
    return m_base.isValid() ? m_base : gdbDatos;
}

const tablas::Campo *TablaAnexo::campoDescrito(const QString &nombre) const
{
    // An unknown table or an empty name gives no field, which callers treat as an unknown name.
    if (!m_tabla || nombre.isEmpty())
        return nullptr;
    return tablas::BuscaCampo(*m_tabla, nombre);
}

QString TablaAnexo::campo(const QString &nombre) const
{
    const tablas::Campo *c = campoDescrito(nombre);
    return c ? c->nombre : QString();
}

QStringList TablaAnexo::camposClave() const
{
    return m_tabla ? m_tabla->camposClave : QStringList();
}

QStringList TablaAnexo::camposClavePropios() const
{
    // Casilla is dropped whatever case the description writes it in.
    QStringList k;
    for (const QString &c : camposClave())
        if (!esCasilla(c))
            k << c;
    return k;
}

QVariant TablaAnexo::ValorDeCampo(const tablas::Campo &c, const QVariant &v, bool *ok) const
{
    if (ok)
        *ok = true;
    // A null or absent value is stored as NULL and still counts as converted, so Condicion writes
    // it as IS NULL and the writes bind NULL.
    if (v.isNull() || !v.isValid())
        return QVariant();
    switch (c.tipo) {
    case tablas::TipoCampo::Byte:
    case tablas::TipoCampo::Long:
        // Text goes through vb::Val; any other type is taken directly as a whole number.
        if (v.typeId() == QMetaType::QString)
            return qlonglong(vb::Val(v.toString()));
        return v.toLongLong();
    case tablas::TipoCampo::Date: {
        const QDate d = FechaDeValor(v);
        // Only a value FechaDeValor cannot read fails; a readable one is stored as ISO yyyy-MM-dd
        // text, whatever time it carried.
        if (!d.isValid()) {
            if (ok)
                *ok = false;
            return QVariant();
        }
        return d.toString(Qt::ISODate);
    }
    case tablas::TipoCampo::Text:
        break;
    }
    // Text fields, and any type not handled above, store the value's text.
    return v.toString();
}

const tablas::Campo *TablaAnexo::CampoNombrado(const QString &nombre, db::Error *err) const
{
    const tablas::Campo *c = campoDescrito(nombre);
    if (!c)
        fija(err, ErrorNombre(nombre));
    return c;
}

bool TablaAnexo::ValorGuardado(const tablas::Campo &c,
                               const QVariant &dato,
                               QVariant &valor,
                               db::Error *err) const
{
    bool ok = true;
    valor = ValorDeCampo(c, dato, &ok);
    // The general error quotes the value as given, not as converted.
    if (!ok)
        fija(err,
             {db::ErrGeneral, QStringLiteral("La fecha no es válida: %1").arg(dato.toString())});
    return ok;
}

bool TablaAnexo::Condicion(const Fila &filtro,
                           QString &condicion,
                           QVariantList &valores,
                           db::Error *err,
                           const QStringList &exigidos) const
{
    QStringList partes;
    valores.clear();
    // The box test comes first so its value is the first one bound, matching the first '?'.
    if (porCasilla()) {
        partes << m_campoCasilla + QStringLiteral(" = ?");
        valores << m_casilla;
    }
    // A required key field must appear in the filter by name, whatever its value; casilla is
    // excused when the box given at construction supplies it.
    for (const QString &k : exigidos) {
        if (!(esCasilla(k) && porCasilla()) && BuscaEnFila(filtro, k) == filtro.cend()) {
            fija(err, ErrorClaveIncompleta(k));
            return false;
        }
    }
    // Fields follow the map's key order, and each '?' added here is followed by its value. With
    // box B1 and filter {codigo: 5, fecha: null} the condition is " WHERE casilla = ? AND codigo =
    // ? AND fecha IS NULL" with values B1, 5.
    for (auto it = filtro.cbegin(); it != filtro.cend(); ++it) {
        const tablas::Campo *c = CampoNombrado(it.key(), err);
        if (!c)
            return false;
        // On a per-box table the box given at construction takes precedence over any casilla in
        // the filter.
        if (esCasilla(c->nombre) && porCasilla())
            continue;
        QVariant v;
        if (!ValorGuardado(*c, it.value(), v, err))
            return false;
        // A null is tested with IS NULL and binds nothing, since '= NULL' matches no row.
        if (v.isNull()) {
            partes << c->nombre + QStringLiteral(" IS NULL");
            continue;
        }
        // Dates are compared by their day, whatever time part is stored.
        if (c->tipo == tablas::TipoCampo::Date)
            partes << QStringLiteral("date(") + c->nombre + QStringLiteral(") = ?");
        else
            partes << c->nombre + QStringLiteral(" = ?");
        valores << v;
    }
    // With no box and an empty filter the condition is empty, and the statement covers the whole
    // table.
    condicion = partes.isEmpty() ? QString()
                                 : QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return true;
}

long TablaAnexo::Cuenta(const Fila &filtro, db::Error *err) const
{
    // The error is cleared first so that one left by an earlier call is not read as this call's.
    fija(err, {});
    if (!m_tabla) {
        fija(err, ErrorNombre(QStringLiteral("tabla")));
        return 0;
    }
    QString w;
    QVariantList v;
    if (!Condicion(filtro, w, v, err))
        return 0;
    const QVariant n
        = db::scalar(base(), QStringLiteral("SELECT count(*) FROM ") + m_tabla->nombre + w, v, err);
    // A failed query gives an invalid value, which counts as 0.
    return n.isValid() ? long(n.toLongLong()) : 0;
}

std::optional<qint64> TablaAnexo::Suma(const Fila &filtro, db::Error *err) const
{
    fija(err, {});
    // m_total is empty both when no total field was asked for and when the one asked for is not
    // described.
    if (!m_tabla || m_total.isEmpty()) {
        fija(err, ErrorNombre(m_totalPedido));
        return std::nullopt;
    }
    QString w;
    QVariantList v;
    if (!Condicion(filtro, w, v, err))
        return std::nullopt;
    // Each amount becomes whole cents before it is added: the sum is exact.
    const QVariant s = db::scalar(base(),
                                  QStringLiteral("SELECT sum(") + CentimosSql(m_total)
                                      + QStringLiteral(") FROM ") + m_tabla->nombre + w,
                                  v,
                                  err);
    // SQL sum over no rows, or over rows whose amounts are all NULL, gives NULL, so there is no
    // value.
    if (!s.isValid() || s.isNull())
        return std::nullopt;
    return s.toLongLong();
}

QString TablaAnexo::SumaTexto(const Fila &filtro, db::Error *err) const
{
    const std::optional<qint64> s = Suma(filtro, err);
    return s && *s >= 0 ? NumeroCentimos(*s) : QStringLiteral("0");
}

bool TablaAnexo::Existe(const Fila &clave, db::Error *err) const
{
    fija(err, {});
    if (!m_tabla)
        return false;
    QString w;
    QVariantList v;
    // Every key field must be given; a missing one fails with 3061 before any query runs.
    if (!Condicion(clave, w, v, err, camposClave()))
        return false;
    const QVariant n
        = db::scalar(base(), QStringLiteral("SELECT count(*) FROM ") + m_tabla->nombre + w, v, err);
    return n.isValid() && n.toLongLong() > 0;
}

bool TablaAnexo::Inserta(const Fila &valores, db::Error *err) const
{
    fija(err, {});
    if (!m_tabla) {
        fija(err, ErrorNombre(QStringLiteral("tabla")));
        return false;
    }
    QStringList campos, marcas;
    QVariantList v;
    // Casilla leads the column list on a per-box table; any casilla among the values is skipped
    // below so the column is not named twice.
    if (porCasilla()) {
        campos << m_campoCasilla;
        marcas << QStringLiteral("?");
        v << m_casilla;
    }
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const tablas::Campo *c = CampoNombrado(it.key(), err);
        if (!c)
            return false;
        if (esCasilla(c->nombre) && porCasilla())
            continue;
        QVariant valor;
        if (!ValorGuardado(*c, it.value(), valor, err))
            return false;
        // Columns and marks are added together, so each value lines up with its column.
        campos << c->nombre;
        marcas << QStringLiteral("?");
        v << valor;
    }
    return db::run(base(),
                   QStringLiteral("INSERT INTO ") + m_tabla->nombre + QStringLiteral(" (")
                       + campos.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                       + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   v,
                   err);
}

bool TablaAnexo::Actualiza(const Fila &clave, const Fila &valores, db::Error *err) const
{
    fija(err, {});
    if (!m_tabla) {
        fija(err, ErrorNombre(QStringLiteral("tabla")));
        return false;
    }
    QStringList sets;
    QVariantList v;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const tablas::Campo *c = CampoNombrado(it.key(), err);
        if (!c)
            return false;
        // Key fields are never written, so an update cannot move the row to another key.
        if (c->clave)
            continue;
        QVariant valor;
        if (!ValorGuardado(*c, it.value(), valor, err))
            return false;
        sets << c->nombre + QStringLiteral(" = ?");
        v << valor;
    }
    QString w;
    QVariantList vw;
    // The SET values are bound before the WHERE values, in the order their marks appear in the
    // statement.
    if (!Condicion(clave, w, vw, err, camposClave()))
        return false;
    // With nothing to write, the result is whether the row exists.
    if (sets.isEmpty())
        return Existe(clave, err);
    QSqlQuery q = db::query(base(),
                            QStringLiteral("UPDATE ") + m_tabla->nombre + QStringLiteral(" SET ")
                                + sets.join(QStringLiteral(", ")) + w,
                            v + vw,
                            err);
    if (err && err->isError())
        return false;
    // A statement that ran but touched no row means the key matched nothing, so the result is
    // 3021.
    if (q.numRowsAffected() < 1) {
        fija(err, {3021, QStringLiteral("No hay un registro activo.")});
        return false;
    }
    return true;
}

bool TablaAnexo::Graba(const Fila &clave, const Fila &valores, db::Error *err) const
{
    // A local error lets a failed existence test stop the write even when the caller passed no
    // error.
    db::Error e;
    const bool existe = Existe(clave, &e);
    if (e.isError()) {
        fija(err, e);
        return false;
    }
    if (existe)
        return Actualiza(clave, valores, err);
    // The key is merged into the values, replacing entries of the same name, because a new row
    // needs its key columns.
    Fila todo = valores;
    for (auto it = clave.cbegin(); it != clave.cend(); ++it)
        todo.insert(it.key(), it.value());
    return Inserta(todo, err);
}

Sentencia TablaAnexo::SentenciaElimina(const Fila &clave, bool claveCompleta, db::Error *err) const
{
    fija(err, {});
    if (!m_tabla) {
        fija(err, ErrorNombre(QStringLiteral("tabla")));
        return {};
    }
    Sentencia s;
    QString w;
    // With claveCompleta false no field is required, so a partial or empty key deletes every
    // matching row of the box, or of the table when it is not per box.
    if (!Condicion(clave, w, s.valores, err, claveCompleta ? camposClave() : QStringList()))
        return {};
    s.sql = QStringLiteral("DELETE FROM ") + m_tabla->nombre + w;
    return s;
}

bool TablaAnexo::EliminaFila(const Fila &fila, db::Error *err) const
{
    Fila clave;
    // Key fields are picked out under the key's own names; one the row lacks is left out, and
    // Elimina then fails with 3061.
    for (const QString &k : camposClave())
        if (const auto it = BuscaEnFila(fila, k); it != fila.cend())
            clave.insert(k, it.value());
    return Elimina(clave, err);
}

bool TablaAnexo::Elimina(const Fila &clave, db::Error *err) const
{
    const Sentencia s = SentenciaElimina(clave, true, err);
    // An empty statement means SentenciaElimina failed and err already holds the reason.
    if (s.sql.isEmpty())
        return false;
    return db::run(base(), s.sql, s.valores, err);
}

int TablaAnexo::EliminaDonde(const Fila &filtro, db::Error *err) const
{
    fija(err, {});
    if (!m_tabla)
        return -1;
    QString w;
    QVariantList v;
    if (!Condicion(filtro, w, v, err))
        return -1;
    // A local error is needed to tell failure from success when the caller passed none; the count
    // is the engine's rows-affected figure.
    db::Error e;
    QSqlQuery q = db::query(base(), QStringLiteral("DELETE FROM ") + m_tabla->nombre + w, v, &e);
    fija(err, e);
    return e.isError() ? -1 : q.numRowsAffected();
}

Sentencia TablaAnexo::Seleccion(const QStringList &campos,
                                const Fila &filtro,
                                const QStringList &expresiones,
                                const QStringList &delante) const
{
    Sentencia s;
    if (!m_tabla)
        return s;
    // The order is delante, then the fields, then expresiones: delante {x}, campos {codigo} and
    // expresiones {y} give SELECT x, codigo, y.
    QStringList lista = delante;
    if (campos.isEmpty()) {
        for (const tablas::Campo &c : m_tabla->campos)
            lista << c.nombre;
    } else {
        for (const QString &n : campos) {
            const QString c = campo(n);
            // An unknown field makes the whole statement empty.
            if (c.isEmpty())
                return {};
            lista << c;
        }
    }
    lista += expresiones;
    QString w;
    // No error is reported here; an unknown name or an unreadable date in the filter shows only as
    // an empty statement.
    if (!Condicion(filtro, w, s.valores, nullptr))
        return {};
    s.sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + m_tabla->nombre + w;
    return s;
}

} // namespace anexos
