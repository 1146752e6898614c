/*
 * Creates the property-payment working table on demand from its catalogued description, and builds
 * the table object and list statement that the windows use. CreaTabla is what makes
 * TMP_F0762PREDIO exist before Tabla and SentenciaLista query it.
 */
#include "annexes/payments/Predios.h"

#include "core/CreacionTablas.h"
#include "core/Globales.h"

namespace predios {

bool CreaTabla(db::Error *err)
{
    // An existing table is left as it is, so repeated calls do nothing. A name missing from the
    // catalogue returns false without touching err.
    if (db::tableExists(gdbDatos, kTabla))
        return true;
    const tablas::Tabla *t = tablas::BuscaTabla(kTabla);
    return t != nullptr && db::run(gdbDatos, tablas::SentenciaCreacion(*t), {}, err);
}

anexos::TablaAnexo Tabla()
{
    return anexos::TablaAnexo(kTabla, QStringLiteral("mto_trib"));
}

anexos::Sentencia SentenciaLista()
{
    const anexos::TablaAnexo tabla = Tabla();
    // Builds the same mmyyyy column from per_tri as the payment lists, so "200503" lists as
    // "032005".
    const QString periodo = QStringLiteral("substr(%1, 5, 2) || substr(%1, 1, 4) AS periodo")
                                .arg(tabla.campo(QStringLiteral("per_tri")));
    // clang-format off
    return tabla.Seleccion({QStringLiteral("tip_doc"), QStringLiteral("num_doc"), QStringLiteral("num_for"),
                            QStringLiteral("num_ord"), QStringLiteral("fec_pago"), QStringLiteral("mto_sin_int"),
                            QStringLiteral("mto_int"), QStringLiteral("mto_tot_pag"), QStringLiteral("mto_trib"),
                            QStringLiteral("per_tri")},
                           {}, {}, {periodo});
    // clang-format on
}

} // namespace predios
