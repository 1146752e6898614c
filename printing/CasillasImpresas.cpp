/*
 * Holds the printed return's box values in two fixed arrays and loads them from the detail and
 * header tables of the current declaration. CargarCasillas clears the values, then reads every
 * detail row in rowid order into the boxes through GuardaCasilla, then reads the header's cheque
 * and rectification fields. A failure of either query returns its error with the values cleared.
 */
#include "printing/CasillasImpresas.h"

#include "core/Globales.h"
#include "platform/vbformat.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace report {

QString ValoresImpresos::Casilla(int numero) const
{
    // Element 0 of aCasilla is unused, so box n sits at index n: box 5 is aCasilla[5], box 850 is
    // aCasilla800[50].
    if (numero >= 1 && numero <= 700)
        return aCasilla[size_t(numero)];
    if (numero >= 800 && numero <= 999)
        return aCasilla800[size_t(numero - 800)];
    return {};
}

bool ValoresImpresos::GuardaCasilla(int numero, const QString &valor)
{
    if (numero == 721 || numero == 722)
        return false;
    if (numero >= 1 && numero <= 700) {
        aCasilla[size_t(numero)] = valor;
        return true;
    }
    if (numero >= 800 && numero <= 999) {
        aCasilla800[size_t(numero - 800)] = valor;
        return true;
    }
    return false;
}

db::Error CargarCasillas(const QSqlDatabase &database, ValoresImpresos *valores)
{
    *valores = {};

    const QString donde = QStringLiteral(
        " WHERE DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = ?");
    // The key binds the four placeholders of `donde` in order; for a sent return gsCorrel is
    // appended once, and both statements gain the Correl clause, so one list binds both queries.
    QVariantList clave{gsRuc, gsPeriodo, gsFormulario, giSemana};
    QString detalle = QStringLiteral("SELECT CASILLA, I_VALOR FROM ")
                      + (gbEnviadas ? QStringLiteral("HDET") : QStringLiteral("DET")) + donde;
    QString cabecera = QStringLiteral("SELECT * FROM ")
                       + (gbEnviadas ? QStringLiteral("HCAB") : QStringLiteral("CAB")) + donde
                       + QStringLiteral(" AND TIP_DOC_D = 6");
    if (gbEnviadas) {
        detalle += QStringLiteral(" AND Correl = ?");
        cabecera += QStringLiteral(" AND Correl = ?");
        clave << gsCorrel;
    }
    // A later row of the same box overwrites an earlier one in GuardaCasilla, so the row inserted
    // last wins.
    detalle += QStringLiteral(" ORDER BY rowid");

    db::Error e;
    QSqlQuery filas = db::query(database, detalle, clave, &e);
    if (e.isError())
        return e;
    while (filas.next()) {
        // A row whose number comes to 0 or falls in 701 to 799 is refused by GuardaCasilla and
        // left out.
        const int numero = int(vb::RoundHalfEven(vb::Val(filas.value(0).toString())));
        // A box outside the stores is skipped; a Null value prints empty.
        valores->GuardaCasilla(numero,
                               filas.value(1).isNull() ? QString() : filas.value(1).toString());
    }

    QSqlQuery cab = db::query(database, cabecera, clave, &e);
    // The boxes already loaded are cleared too, so the caller never gets a half-loaded return.
    if (e.isError()) {
        *valores = {};
        return e;
    }
    // Only the first header row is read; with none, the three fields stay empty and the boxes are
    // kept.
    if (cab.next()) {
        const QSqlRecord r = cab.record();
        // The statement selects every column, so fields are found by name; a Null column gives "".
        const auto campo = [&r](const char *nombre) {
            const QVariant v = r.value(QString::fromLatin1(nombre));
            return v.isNull() ? QString() : v.toString();
        };
        valores->gsBancoCheque = campo("bcolibrad");
        valores->gsNroCheque = campo("nrocheque");
        valores->gsRectifica = campo("rectifica");
    }
    return {};
}

} // namespace report
