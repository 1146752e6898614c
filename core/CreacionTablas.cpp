/*
 * Builds the SQL text that creates a table from its description. Each field name is bracketed,
 * each field type is mapped to its declared type, and the columns are joined with a named
 * primary-key constraint.
 */
#include "core/CreacionTablas.h"

namespace tablas {

namespace {

QString entre(const QString &nombre)
{
    // Square brackets quote the name as an SQLite identifier, so a name with spaces or a reserved
    // word is still accepted.
    return QLatin1Char('[') + nombre + QLatin1Char(']');
}

} // namespace

QString TipoDeclarado(const Campo &campo)
{
    switch (campo.tipo) {
    case tablas::TipoCampo::Byte:
        return QStringLiteral("Byte");
    case tablas::TipoCampo::Long:
        return QStringLiteral("INTEGER");
    case tablas::TipoCampo::Date:
        return QStringLiteral("DATE");
    case tablas::TipoCampo::Text:
        // A text field with tamano 50 gives "Text(50)".
        return QStringLiteral("Text(%1)").arg(campo.tamano);
    }
    return {};
}

QString SentenciaCreacion(const Tabla &tabla)
{
    QStringList columnas;
    for (const Campo &c : tabla.campos) {
        QString col = entre(c.nombre) + QLatin1Char(' ') + TipoDeclarado(c);
        if (c.clave)
            col += QStringLiteral(" NOT NULL");
        if (c.tipo == tablas::TipoCampo::Text) {
            // Under NOCASE, SQLite compares ASCII letters without regard to case, which covers
            // equality and the primary key.
            col += QStringLiteral(" COLLATE NOCASE");
            if (!c.permiteVacio)
                col += QStringLiteral(" CHECK (") + entre(c.nombre) + QStringLiteral(" <> '')");
        }
        columnas << col;
    }
    QStringList clave;
    for (const QString &k : tabla.camposClave)
        clave << entre(k);
    // Key fields A and B with nombreClave PK give "CONSTRAINT [PK] PRIMARY KEY ([A], [B])".
    columnas << QStringLiteral("CONSTRAINT ") + entre(tabla.nombreClave)
                    + QStringLiteral(" PRIMARY KEY (") + clave.join(QStringLiteral(", "))
                    + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + entre(tabla.nombre) + QStringLiteral(" (")
           + columnas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace tablas
