#pragma once
// The working table behind an annex list, described by the program's table
// description: its key fields, the amount field that is totalled, and whether
// its rows belong to one box (a casilla field).  Counting, totalling, the key
// test and the row writes of every annex window go through here.
//
// Table and field names come only from the description: a name the caller
// gives is looked up there (without case) and the described name is what
// reaches the SQL; an unknown name is refused.  Every value is bound.  Every
// failure comes back as the engine's error; nothing here shows a message.
// A change of several statements belongs in one db::Transaction of the caller.
// Amounts are summed as whole cents (Centimos.h), exact.  The statements run
// on the connection given, the program's (gdbDatos) when none is.

#include "core/TablasPrograma.h"
#include "platform/database.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace anexos {

// A row, or part of one: field name -> value.
using Fila = QVariantMap;

// The field of a row named `campo` without regard to case (a list's row
// carries its columns as the statement names them); end() when it has none.
Fila::const_iterator BuscaEnFila(const Fila &fila, const QString &campo);
// Its value; an invalid QVariant when the row has no such field.
QVariant ValorDeFila(const Fila &fila, const QString &campo);

// A statement and its bound values, in the order of its '?' marks.
struct Sentencia
{
    QString sql;
    QVariantList valores;
};

// A date as a list, a row or a date box holds it: a date, ISO text with or
// without a time, or dd/mm/yyyy (d/m/yyyy); an invalid date when it is none.
QDate FechaDeValor(const QVariant &valor);

// The error returned for a name that is not in the description (3265, item not
// found) or for a key that lacks a field (3061, too few parameters).
db::Error ErrorNombre(const QString &nombre);
db::Error ErrorClaveIncompleta(const QString &campo);

class TablaAnexo
{
public:
    TablaAnexo() = default;
    // The working table `nombre`; `campoTotal` the amount field its total
    // adds up ("" none); `casilla` the box whose rows it serves when the table
    // has a casilla field ("" every row); `base` the connection (the
    // program's when it is not valid).
    explicit TablaAnexo(const QString &nombre,
                        const QString &campoTotal = {},
                        const QString &casilla = {},
                        const QSqlDatabase &base = {});

    // The table's description; null when the name is not described.
    const tablas::Tabla *descripcion() const { return m_tabla; }
    QSqlDatabase base() const;
    QString nombre() const;
    QString campoTotal() const { return m_total; }
    QString casilla() const { return m_casilla; }
    // The rows carry the box (a casilla field) and one box was given.
    bool porCasilla() const { return !m_campoCasilla.isEmpty() && !m_casilla.trimmed().isEmpty(); }
    // The full key in key order, casilla included.
    QStringList camposClave() const;
    // The key without casilla: the fields a window's key boxes hold.
    QStringList camposClavePropios() const;
    // The described name of a field ("" when the table has none).
    QString campo(const QString &nombre) const;
    const tablas::Campo *campoDescrito(const QString &nombre) const;

    long Cuenta(const Fila &filtro = {}, db::Error *err = nullptr) const;
    // Sum of the total field in cents (each amount read as a number and taken
    // to whole cents); no value when no row holds one.
    std::optional<qint64> Suma(const Fila &filtro = {}, db::Error *err = nullptr) const;
    // The sum as a plain number (NumeroCentimos): "0" when there is none or it
    // is negative.
    QString SumaTexto(const Fila &filtro = {}, db::Error *err = nullptr) const;
    // A row with this full key exists.
    bool Existe(const Fila &clave, db::Error *err = nullptr) const;
    // Adds the row (casilla added for a per-box table).
    bool Inserta(const Fila &valores, db::Error *err = nullptr) const;
    // Writes the non-key values into the row with this full key; an error
    // (3021) when no such row exists.
    bool Actualiza(const Fila &clave, const Fila &valores, db::Error *err = nullptr) const;
    // Inserts or updates the row with this full key.
    bool Graba(const Fila &clave, const Fila &valores, db::Error *err = nullptr) const;
    // Deletes the one row with this full key; every key field must be given.
    bool Elimina(const Fila &clave, db::Error *err = nullptr) const;
    // The same for a whole row (a list's row): its key fields are picked out
    // by name, without case.
    bool EliminaFila(const Fila &fila, db::Error *err = nullptr) const;
    // Deletes every row of the box that matches the filter (the lines of one
    // agent); the number of rows deleted, -1 on failure.
    int EliminaDonde(const Fila &filtro, db::Error *err = nullptr) const;
    // The DELETE of the row with this full key (or, with claveCompleta
    // false, of every row of the box matching it), for a caller that runs it
    // through the shared statement executor; an empty statement (err set)
    // when a name is unknown or a key field is missing.
    Sentencia SentenciaElimina(const Fila &clave,
                               bool claveCompleta = true,
                               db::Error *err = nullptr) const;

    // SELECT of the extra expressions in front (built by the caller from
    // campo() names), the given fields (every described field when empty) and
    // the extra expressions behind, of the box's rows matching the filter.
    Sentencia Seleccion(const QStringList &campos = {},
                        const Fila &filtro = {},
                        const QStringList &expresiones = {},
                        const QStringList &delante = {}) const;

    // The condition "casilla = ? AND f1 = ? ..." of the box and the filter;
    // false (err set) when a name is unknown or a value cannot be a date.
    bool Condicion(const Fila &filtro,
                   QString &condicion,
                   QVariantList &valores,
                   db::Error *err,
                   const QStringList &exigidos = {}) const;
    // A value as its field stores it (whole numbers, ISO dates, text).
    QVariant ValorDeCampo(const tablas::Campo &c, const QVariant &v, bool *ok = nullptr) const;

private:
    // The described field of the name; null (err set) when there is none.
    const tablas::Campo *CampoNombrado(const QString &nombre, db::Error *err) const;
    // The value as the field stores it; false (err set) when it cannot be a
    // date the field needs.
    bool ValorGuardado(const tablas::Campo &c,
                       const QVariant &dato,
                       QVariant &valor,
                       db::Error *err) const;

    const tablas::Tabla *m_tabla = nullptr;
    QString m_total, m_totalPedido, m_casilla, m_campoCasilla;
    QSqlDatabase m_base;
};

} // namespace anexos
