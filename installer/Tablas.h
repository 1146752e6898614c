#pragma once
// The program's own tables, described as data: one list drives their creation,
// the existence checks and the tests.  Every annex has a stored table (prefix
// F, with the declaration key and cnumero), a history table (prefix HF, adding
// Correl) and a working table (prefix TMP_, the annex fields alone); the import
// markers hold the declaration key alone.

#include <QList>
#include <QString>
#include <QStringList>

namespace installer {

enum class TipoCampo { Byte, Long, Date, Text };

struct Campo {
    QString nombre;
    TipoCampo tipo = TipoCampo::Text;
    int tamano = 0;           // characters of a Text field
    bool clave = false;       // part of the primary key
    bool permiteVacio = false; // a Text field that accepts the empty text
};

struct Tabla {
    QString nombre;           // as it is created (upper case)
    QList<Campo> campos;      // in table order
    QString nombreClave;      // name of the primary-key constraint
    QStringList camposClave;  // key fields, in key order
};

// The 44 tables in the order in which they are created.
const QList<Tabla> &TablasPrograma();
// The table of that name (exact), or nullptr.
const Tabla *BuscaTabla(const QString &nombre);

// The five working tables of the sibling forms' annexes, dropped at every
// install, in the order in which they are dropped.
const QStringList &TemporalesHermanas();

// The column type as it is declared: "Byte", "INTEGER", "DATE", "Text(n)".
QString TipoDeclarado(const Campo &campo);
// CREATE TABLE statement of a table: the primary key as a named constraint,
// key fields NOT NULL, text fields compared without case, and a text field
// that does not accept the empty text refusing it.
QString SentenciaCreacion(const Tabla &tabla);

} // namespace installer
