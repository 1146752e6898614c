/*
 * Records a typed order number in the HCAB row of the current sent return, after two checks on the
 * input. RegistraNumeroOrden refuses a number under 8 characters, then a verifier that
 * ValidaVerificador rejects for gsControl. Only then does it open a transaction on gdbDatos, read
 * the whole row by the key built from the globals, and update NORDEN and cNumero together.
 * TextoResultadoOrden turns each EstadoOrden into its message.
 */
#include "declaration/NumeroOrden.h"

#include "core/Globales.h"
#include "core/Verificador.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The key clause is shared by the SELECT and the UPDATE. Its five placeholders take the values of
// valoresClave in this order, so the two must change together.
const QString kClave = QStringLiteral(
    " WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ?"
    " AND CORREL = ? AND SEMANA = ?");

QVariantList valoresClave()
{
    return {gsRuc, gsPeriodo, gsFormulario, gsCorrel, giSemana};
}

} // namespace

ResultadoOrden RegistraNumeroOrden(const QString &orden, const QString &verificador)
{
    ResultadoOrden r;
    if (orden.size() < 8) {
        r.estado = EstadoOrden::NumeroCorto;
        return r;
    }
    if (!ValidaVerificador(gsControl, orden, verificador)) {
        r.estado = EstadoOrden::VerificadorIncorrecto;
        return r;
    }
    db::Transaction tx(gdbDatos);
    if (!tx.isActive()) {
        r.error = tx.error();
        return r;
    }
    QSqlRecord fila;
    {
        // The full row is read so that the control code can be computed over every column, not
        // only the changed one.
        QSqlQuery q = db::query(gdbDatos,
                                QStringLiteral("SELECT * FROM HCAB") + kClave,
                                valoresClave(),
                                &r.error);
        if (r.error.isError())
            return r;
        if (!q.next()) {
            r.estado = EstadoOrden::SinDeclaracion;
            return r;
        }
        fila = q.record();
    }
    // The copy gets the new number before CalculaControl, so cNumero matches the row exactly as it
    // will be stored.
    fila.setValue(QStringLiteral("NORDEN"), orden);
    const QString control = CalculaControl(fila, kControlCabeceraEnviada);
    // The SET values come first and the key values after, matching the placeholder order of the
    // statement.
    QVariantList valores{orden, control};
    valores += valoresClave();
    QSqlQuery u = db::query(gdbDatos,
                            QStringLiteral("UPDATE HCAB SET NORDEN = ?, cNumero = ?") + kClave,
                            valores,
                            &r.error);
    if (r.error.isError())
        return r;
    // When no row changed, the result is SinDeclaracion and the transaction is left uncommitted.
    if (u.numRowsAffected() < 1) {
        r.estado = EstadoOrden::SinDeclaracion;
        return r;
    }
    // The update query is released before the commit, so no statement is still open on the
    // connection while it commits.
    u = QSqlQuery();
    if (!tx.commit()) {
        r.error = tx.error();
        return r;
    }
    r.estado = EstadoOrden::Grabado;
    return r;
}

QString TextoResultadoOrden(const ResultadoOrden &r)
{
    switch (r.estado) {
    case EstadoOrden::Grabado:
        return QStringLiteral(
            "El número de orden y el dígito verificador fueron grabados satisfactoriamente.");
    case EstadoOrden::NumeroCorto:
        return QStringLiteral("     El número de orden no es válido");
    case EstadoOrden::VerificadorIncorrecto:
        return QStringLiteral("     El dígito Verificador es incorrecto");
    case EstadoOrden::SinDeclaracion:
        return QStringLiteral("No se encontró la declaración enviada (RUC %1, correlativo %2). "
                              "El número de orden no fue grabado.")
            .arg(gsRuc, gsCorrel.trimmed());
    case EstadoOrden::ErrorBase:
        return QStringLiteral("No se pudo grabar el número de orden.\n") + r.error.text;
    }
    return {};
}
