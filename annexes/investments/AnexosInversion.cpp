/*
 * Describes the working tables, captions and list data of three investment annexes without
 * touching widgets. The table functions return a fresh TablaAnexo on each call, naming a TMP_F0762
 * table, an amount column and, where given, a box code. The Amazon-region statement is built from
 * its own table description. The other functions are plain checks and lookups; only the country
 * list queries the database, through gdbDatos.
 */
#include "annexes/investments/AnexosInversion.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <QSqlQuery>

namespace inversiones {

anexos::TablaAnexo TablaNormas(const QString &casilla)
{
    return anexos::TablaAnexo(QStringLiteral("TMP_F0762NORMAS"),
                              QStringLiteral("mto_retenido"),
                              casilla);
}

// Boxes 132 and 539 get their own texts. Any other code, box 124 or an unknown one, falls through
// to box 124's texts.
TextosNorma TextosDeNorma(const QString &casilla)
{
    if (casilla == QLatin1String("132"))
        return {QStringLiteral("Casilla 132 - Otros Créditos con derecho a devolución "),
                QStringLiteral("Otros Créditos con derecho a devolución "),
                QStringLiteral(
                    "Detalle de la Casilla 132 - Otros Créditos con derecho a devolución"),
                1043,
                1043};
    if (casilla == QLatin1String("539"))
        return {QStringLiteral("Casilla - Otras rentas exoneradas "),
                QStringLiteral("Otras rentas exoneradas "),
                QStringLiteral("Detalle de la Casilla de Otras Rentas Exoneradas"),
                1008,
                1008};
    return {QStringLiteral("Casilla 124 - Otros Créditos sin derecho a devolución"),
            QStringLiteral("Otros Créditos sin derecho a devolución"),
            QStringLiteral("Detalle de la Casilla 124 - Otros Créditos sin derecho a devolución"),
            1043,
            1043};
}

QString ChequeoAnnoNorma(const QString &anno, const QString &periodo)
{
    const QString a = anno.trimmed();
    // Fewer than four characters after trimming counts as missing, so "99" asks for the year
    // instead of calling it invalid.
    if (a.size() < 4)
        return QStringLiteral("Debe ingresar el año de la norma");
    // The year must lie from 1900 up to the period's value. For example, with period "2004",
    // "1999" passes, while "2005" and "1899" are refused.
    const double v = vb::Val(a);
    if (v > vb::Val(periodo) || v < 1900)
        return QStringLiteral("El año de la norma no es válido");
    return QString();
}

anexos::TablaAnexo TablaCreditoExterior()
{
    return anexos::TablaAnexo(QStringLiteral("TMP_F0762FEXT"),
                              QStringLiteral("mto_retenido"),
                              QStringLiteral("122"));
}

QList<ItemCombo> PaisesExtranjeros(db::Error *err)
{
    QList<ItemCombo> items;
    // The group number is bound as a parameter. The description is cut to 60 characters in the
    // SQL, and the rows come ordered by that cut column.
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral(
                                "SELECT Argumento, substr(Funcion, 1, 60) AS Func FROM PARAM"
                                " WHERE Numero = ? ORDER BY 2"),
                            {QStringLiteral("976")},
                            err);
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        // Skipping the home country here is what keeps it out of every combo filled from this
        // list.
        if (codigo == QLatin1String(kPaisPropio))
            continue;
        QString nombre = q.value(1).toString();
        // A name whose first 15 characters are blank is treated as no name, so the item is just
        // the code and the five blanks.
        if (nombre.left(15).trimmed().isEmpty())
            nombre.clear();
        // The code whole (four characters), so that the item's first four
        // are the code.
        items << ItemCombo{codigo.leftJustified(2) + QString(5, QLatin1Char(' ')) + nombre, codigo};
    }
    return items;
}

anexos::TablaAnexo TablaAmazonia()
{
    return anexos::TablaAnexo(QStringLiteral("TMP_F0762RETCAB"),
                              QStringLiteral("mto_total"),
                              QStringLiteral("117"));
}

anexos::Sentencia SentenciaAmazonia()
{
    const anexos::TablaAnexo t = TablaAmazonia();
    // tip_doc_ret is selected and also given with 6 as its condition. casilla is selected last, so
    // each row carries its box within the table.
    anexos::Sentencia s = t.Seleccion({QStringLiteral("num_doc_ret"),
                                       QStringLiteral("des_razon"),
                                       QStringLiteral("mto_total"),
                                       QStringLiteral("des_ape_pat"),
                                       QStringLiteral("des_ape_mat"),
                                       QStringLiteral("des_nombres"),
                                       QStringLiteral("tip_doc_ret"),
                                       QStringLiteral("casilla")},
                                      {{QStringLiteral("tip_doc_ret"), 6}});
    return s;
}

} // namespace inversiones
