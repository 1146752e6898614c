/*
 * Shared helpers for the routines that copy and save a return's rows, each one step over the
 * database layer, with errors reported through an optional db::Error.
 */
#include "declaration/SentenciasComunes.h"

#include "core/Globales.h"

#include <QRegularExpression>

namespace sentencias {

bool esNombreTabla(const QString &nombre)
{
    // Letters, digits and underscores only, not starting with a digit: TMP_F0762NORMAS passes,
    // while "1x" or "a b" fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

QString citado(const QString &campo)
{
    return QLatin1Char('"') + campo + QLatin1Char('"');
}

bool falla(db::Error *err, int numero, const QString &detalle)
{
    if (err) {
        err->number = numero;
        err->text = db::standardText(numero) + QStringLiteral(" (") + detalle + QLatin1Char(')');
    }
    return false;
}

bool ejecuta(const QString &sql, const QVariantList &binds, db::Error *err)
{
    db::Error e;
    const bool ok = db::run(gdbDatos, sql, binds, &e);
    if (err)
        *err = e;
    return ok;
}

} // namespace sentencias
