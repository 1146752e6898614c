/*
 * Writes a saved return into the test database and reads or selects it afterwards.
 * GrabaDeclaracion inserts, in one transaction, a CAB header with its cNumero, four DET boxes, and
 * rows in each program table whose name starts with F. The key columns shared with the header get
 * the same fixed values in every row, and each annex's other key fields get values from capacidad
 * and valor, so that no two rows share a key. FilasDe counts the rows of that fixed period and
 * form, and ImprimeDeclaracion sets the program's globals to the same return.
 */
#include "tests/support/DeclaracionesDePrueba.h"

#include "core/Globales.h"
#include "core/TablasPrograma.h"
#include "core/Verificador.h"
#include "platform/database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace prueba {

namespace {

// How many distinct values a key field can take in the rows made here.
qint64 capacidad(const tablas::Campo &c)
{
    switch (c.tipo) {
    case tablas::TipoCampo::Byte:
        return 250;
    case tablas::TipoCampo::Long:
        return 1000000000;
    case tablas::TipoCampo::Date:
        return 3000;
    // 10 to the power of the size, capped at nine digits, minus one. With size 3 this gives 999:
    // valor writes n+1, so digits 0..998 become "1".."999", and each fits in three characters.
    case tablas::TipoCampo::Text: {
        qint64 n = 1;
        for (int i = 0; i < qMin(c.tamano, 9); ++i)
            n *= 10;
        return n - 1; // 0 is never used: every text is non-empty and non-zero
    }
    }
    // Reached only for a type not listed above; a capacity of 1 gives that field digit 0 in every
    // row.
    return 1;
}

// Turns a digit into a field value. Numbers are used as they are, and dates are counted in days
// from 2005-01-01 in ISO form (31 gives "2005-02-01"). Texts are n+1 cut to the field's size, so
// that digit 0 never gives "0".
QVariant valor(const tablas::Campo &c, qint64 n)
{
    switch (c.tipo) {
    case tablas::TipoCampo::Byte:
    case tablas::TipoCampo::Long:
        return n;
    case tablas::TipoCampo::Date:
        return QDate(2005, 1, 1).addDays(n).toString(Qt::ISODate);
    case tablas::TipoCampo::Text:
        return QString::number(n + 1).left(c.tamano);
    }
    return {};
}

// The columns that tie a row to the return, matched without regard to case. They are left out of
// the annex field list, so only an annex's own key fields are varied row by row.
bool esClaveDeclaracion(const QString &campo)
{
    static const QStringList nombres{QStringLiteral("tip_doc_d"),
                                     QStringLiteral("doc_id_d"),
                                     QStringLiteral("periodo"),
                                     QStringLiteral("formulario"),
                                     QStringLiteral("Correl"),
                                     QStringLiteral("cnumero")};
    return nombres.contains(campo, Qt::CaseInsensitive);
}

// Sets the error text when a pointer was given and returns false, so that each failing step can
// end with return falla(...).
bool falla(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
    return false;
}

} // namespace

// Tables whose names start with HF begin with H, so they are not taken here.
QStringList TablasAlmacen()
{
    QStringList out;
    for (const tablas::Tabla &t : tablas::TablasPrograma())
        if (t.nombre.startsWith(QLatin1Char('F')))
            out << t.nombre;
    return out;
}

QStringList TablasHistoria()
{
    QStringList out;
    for (const tablas::Tabla &t : tablas::TablasPrograma())
        if (t.nombre.startsWith(QLatin1String("HF")))
            out << t.nombre;
    return out;
}

bool GrabaDeclaracion(QSqlDatabase &database, const QString &ruc, const Opciones &o, QString *error)
{
    // Every insert below runs inside this transaction, and commit comes only at the end: a failing
    // step returns before it.
    db::Transaction tx(database);
    if (!tx.isActive())
        return falla(error, tx.error().text);
    db::Error e;
    const QList<QPair<QString, QVariant>> cab{
        {QStringLiteral("TIP_DOC_D"), 6},
        {QStringLiteral("DOC_ID_D"), ruc},
        {QStringLiteral("PERIODO"), QStringLiteral("2005")},
        {QStringLiteral("FORMULARIO"), QStringLiteral("0762")},
        {QStringLiteral("SEMANA"), o.semana},
        {QStringLiteral("fec_pro"), QStringLiteral("15/03/2006")},
        {QStringLiteral("bcolibrad"), QStringLiteral(" ")},
        {QStringLiteral("nrocheque"), QStringLiteral(" ")},
        {QStringLiteral("cheque"), QStringLiteral(" ")},
        {QStringLiteral("efectivo"), QStringLiteral("1200")},
        {QStringLiteral("RECTIFICA"), o.rectifica},
        {QStringLiteral("estado"), o.estado},
    };
    QVariantList v;
    for (const auto &p : cab)
        v << p.second;
    // The value for cNumero, the 13th placeholder, is worked out from the header pairs above.
    v << CalculaControl(cab, 0);
    if (!db::run(database,
                 QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                "SEMANA, fec_pro, bcolibrad,"
                                " nrocheque, cheque, efectivo, RECTIFICA, estado, cNumero)"
                                " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                 v,
                 &e))
        return falla(error, QStringLiteral("CAB: ") + e.text);
    const QList<QPair<QString, QString>> cajas{{QStringLiteral("100"), QStringLiteral("24000")},
                                               {QStringLiteral("102"), QStringLiteral("6000")},
                                               {QStringLiteral("180"), QStringLiteral("1200")},
                                               {QStringLiteral("801"), QStringLiteral("APELLIDO")}};
    // Box 180 gets idcasilla "05" and the other boxes get "01".
    for (const auto &c : cajas) {
        if (!db::run(database,
                     QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                    "SEMANA, CASILLA, I_VALOR,"
                                    " idcasilla, estado, cNumero) VALUES (6, ?, '2005', '0762', ?, "
                                    "?, ?, ?, 0, '000000')"),
                     {ruc,
                      o.semana,
                      c.first,
                      c.second,
                      c.first == QLatin1String("180") ? QStringLiteral("05") : QStringLiteral("01")},
                     &e))
            return falla(error, QStringLiteral("DET: ") + e.text);
    }

    for (const tablas::Tabla &t : tablas::TablasPrograma()) {
        if (!t.nombre.startsWith(QLatin1Char('F')))
            continue;
        QStringList nombres, marcas;
        QList<const tablas::Campo *> anexo;
        for (const tablas::Campo &c : t.campos) {
            nombres << QLatin1Char('[') + c.nombre + QLatin1Char(']');
            marcas << QStringLiteral("?");
            if (!esClaveDeclaracion(c.nombre))
                anexo << &c;
        }
        const QString sql = QStringLiteral("INSERT INTO ") + t.nombre + QStringLiteral(" (")
                            + nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                            + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        QSqlQuery q(database);
        if (!q.prepare(sql))
            return falla(error,
                         t.nombre + QStringLiteral(": ") + db::fromSqlError(q.lastError()).text);
        // A table with no fields of its own gets a single row, since every further row would
        // repeat the same key.
        const int filas = anexo.isEmpty() ? 1 : o.filasPorAnexo;
        for (int i = 0; i < filas; ++i) {
            // Row i spelt in mixed radix over the annex key fields, so that
            // every row has its own key; the other fields get 1.
            QHash<const tablas::Campo *, qint64> digito;
            qint64 resto = i;
            // The last key field is the lowest digit. With key fields A (Byte) and then B (Text of
            // size 1, capacity 9), row 20 gives B 20%9=2 (text "3"), then resto 2 gives A 2.
            for (int k = anexo.size() - 1; k >= 0; --k) {
                if (!anexo.at(k)->clave)
                    continue;
                const qint64 cap = capacidad(*anexo.at(k));
                digito.insert(anexo.at(k), resto % cap);
                resto /= cap;
            }
            for (const tablas::Campo &c : t.campos) {
                const QString n = c.nombre.toLower();
                // Names are lowercased before the comparison, and the fixed values match the CAB
                // header. Any field without an entry in digito, a non-key field included, gets
                // valor of 1.
                if (n == QLatin1String("tip_doc_d"))
                    q.addBindValue(6);
                else if (n == QLatin1String("doc_id_d"))
                    q.addBindValue(ruc);
                else if (n == QLatin1String("periodo"))
                    q.addBindValue(QStringLiteral("2005"));
                else if (n == QLatin1String("formulario"))
                    q.addBindValue(QStringLiteral("0762"));
                else if (n == QLatin1String("cnumero"))
                    q.addBindValue(QStringLiteral("000000"));
                else
                    q.addBindValue(valor(c, digito.value(&c, 1)));
            }
            if (!q.exec())
                return falla(error,
                             t.nombre + QStringLiteral(": ") + db::fromSqlError(q.lastError()).text);
        }
    }
    if (!tx.commit())
        return falla(error, tx.error().text);
    return true;
}

int FilasDe(const QSqlDatabase &database,
            const QString &tabla,
            const QString &ruc,
            const QString &correl)
{
    // Only period "2005" and form "0762" are counted, the values GrabaDeclaracion writes.
    QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla
                  + QStringLiteral(
                      " WHERE DOC_ID_D = ? AND PERIODO = '2005' AND FORMULARIO = '0762'");
    QVariantList v{ruc};
    // A null correl leaves out the sending condition. An empty string that is not null still adds
    // it.
    if (!correl.isNull()) {
        sql += QStringLiteral(" AND CORREL = ?");
        v << correl;
    }
    db::Error e;
    const QVariant n = db::scalar(database, sql, v, &e);
    // -1 on a query error, so that it cannot be taken for an empty table.
    return e.isError() ? -1 : n.toInt();
}

// Sets the globals only; nothing is read from the database.
void ImprimeDeclaracion(const QString &ruc)
{
    gsRuc = ruc;
    gsPeriodo = QStringLiteral("2005");
    gsFormulario = QStringLiteral("0762");
    gsNombre = QStringLiteral("PEREZ LUNA JUAN");
    giSemana = 0;
    gbEnviadas = false;
    gsCorrel.clear();
    gsNOrden.clear();
    gsControl.clear();
}

} // namespace prueba
