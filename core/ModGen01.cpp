/*
 * Holds a check that a day/month/year text does not lie after a given day, and the code-ordered
 * variant of the PARAM code lists.
 */
#include "core/ModGen01.h"

#include "core/ModFuncionesGenerales.h"

namespace {

// Stops at the first non-digit, so blank text gives 0.
int numero(const QString &s)
{
    // The numeric value of the leading digits.
    int v = 0;
    for (QChar c : s.trimmed()) {
        if (!c.isDigit())
            break;
        v = v * 10 + c.digitValue();
    }
    return v;
}

} // namespace

// Compares year, then month, then day, so a date equal to hoy counts as not future.
bool NoEsFechaFutura(const QString &fecha, const QDate &hoy)
{
    const int dia = numero(fecha.mid(0, 2));
    const int mes = numero(fecha.mid(3, 2));
    const int anio = numero(fecha.right(4));
    if (anio > hoy.year())
        return false;
    if (anio != hoy.year())
        return true;
    if (mes > hoy.month())
        return false;
    if (mes != hoy.month())
        return true;
    return dia <= hoy.day();
}

QList<ItemCombo> ItemsComboParamCod(const QString &numero,
                                    const QString &patron,
                                    int longitud,
                                    int desde,
                                    const FiltroFuncion &filtro,
                                    db::Error *err)
{
    // Code lists made this way show a 12-wide code, are sorted by code and apply the caller's
    // filter.
    return ItemsParam(numero, patron, longitud, desde, 12, true, filtro, err);
}
