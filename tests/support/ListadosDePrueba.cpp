/*
 * Writes one test row of an annex table. It finds the table through the annex group (the stored
 * table, or the history table when a correl is given), fills each field from the caller's values
 * or from rules keyed on the field's name and type, and inserts the row with one parameterised
 * statement.
 */
#include "tests/support/ListadosDePrueba.h"

#include "core/TablasPrograma.h"
#include "platform/database.h"

#include <QDate>
#include <QStringList>

namespace prueba {

bool FilaListado(const QSqlDatabase &database,
                 const QString &ruc,
                 const QString &tabla,
                 const QString &casilla,
                 int i,
                 const QString &correl,
                 const QHash<QString, QVariant> &propios,
                 QString *error)
{
    const tablas::GrupoAnexo *g = tablas::BuscaGrupo(tabla);
    const tablas::Tabla *t = g ? tablas::BuscaTabla(correl.isEmpty() ? g->almacenada : g->historica)
                               : nullptr;
    // An unknown annex name, or a group whose table is not described, ends here with nothing
    // written.
    if (!t) {
        if (error)
            *error = QStringLiteral("No hay tabla ") + tabla;
        return false;
    }
    // Rows 0 to 5 take these codes in turn. From row 6 on the code is 8000 plus the row, so row 6
    // gets "8006".
    static const QStringList paises{"9589", "9249", "9105", "9149", "9169", "9245"};
    QStringList campos, marcas;
    QVariantList valores;
    for (const tablas::Campo &c : t->campos) {
        const QString n = c.nombre.toLower();
        QVariant v;
        // The order of the tests matters. A caller's value wins over every rule, and exact names
        // come before prefixes, so "tip_doc_d" takes 6 before the "tip_doc" prefix rule can give
        // it 1 (on every third row) or 6.
        if (propios.contains(n))
            v = propios.value(n);
        else if (n == QLatin1String("tip_doc_d"))
            v = 6;
        else if (n == QLatin1String("doc_id_d"))
            v = ruc;
        else if (n == QLatin1String("periodo"))
            v = QStringLiteral("2005");
        else if (n == QLatin1String("formulario"))
            v = QStringLiteral("0762");
        else if (n == QLatin1String("correl"))
            v = correl;
        else if (n == QLatin1String("cnumero"))
            v = QStringLiteral("000000");
        else if (n == QLatin1String("casilla"))
            v = casilla;
        else if (n.startsWith(QLatin1String("tip_doc")))
            v = i % 3 == 2 ? 1 : 6;
        else if (n == QLatin1String("per_tri"))
            v = QStringLiteral("2005%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        else if (n.startsWith(QLatin1String("mto_")))
            v = QString::number(1000 + i * 250.5 + n.size(), 'f', 2);
        else if (n == QLatin1String("cod_pais"))
            v = i < paises.size() ? paises.at(i) : QString::number(8000 + i);
        else if (n == QLatin1String("tip_nor"))
            v = i % 2 ? 4 : 1;
        else if (n == QLatin1String("tip_cp"))
            v = 2;
        else if (n == QLatin1String("tip_patrimonio") || n == QLatin1String("tip_fideicomiso"))
            v = i % 2 ? 7 : 1;
        else if (c.tipo == tablas::TipoCampo::Date)
            v = QDate(2005, 1, 1).addDays(i * 3 % 365).toString(Qt::ISODate);
        else if (c.tipo == tablas::TipoCampo::Text && n.startsWith(QLatin1String("num_")))
            v = QStringLiteral("2010%1").arg(i + 1, 7, 10, QLatin1Char('0')).left(c.tamano);
        else if (c.tipo == tablas::TipoCampo::Text)
            v = QStringLiteral("%1 %2").arg(n.toUpper()).arg(i + 1).left(c.tamano);
        else
            v = i + 1;
        // The three lists stay parallel, one entry per field in the table's order, so each "?"
        // meets its value.
        campos << c.nombre;
        marcas << QStringLiteral("?");
        valores << v;
    }
    db::Error e;
    // Only table and field names go into the statement's text; every value is bound.
    if (!db::run(database,
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(t->nombre, campos.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                 valores,
                 &e)) {
        // The message names the table before the database's own text.
        if (error)
            *error = t->nombre + QStringLiteral(": ") + e.text;
        return false;
    }
    return true;
}

} // namespace prueba
