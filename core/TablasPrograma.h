#pragma once
// The program's own tables, described as data: the one description that the
// installer creates them from, that the working copies, the save's copy-backs
// and the deletion of a return read, and that every other piece needing a
// table's shape reads.  Every annex has a stored table (prefix F, with the
// declaration key and cnumero), a history table (prefix HF, adding Correl) and
// a working table (prefix TMP_, the annex fields alone, in the same order and
// with the same names, possibly wider, followed by description fields of its
// own); the import markers hold the declaration key alone.
//
// Table and field names that go into SQL come from here, never from input.

#include <QList>
#include <QString>
#include <QStringList>

namespace tablas {

enum class TipoCampo { Byte, Long, Date, Text };

struct Campo
{
    QString nombre;
    TipoCampo tipo = TipoCampo::Text;
    int tamano = 0;            // characters of a Text field
    bool clave = false;        // part of the primary key
    bool permiteVacio = false; // a Text field that accepts the empty text
};

struct Tabla
{
    QString nombre;          // as it is created (upper case)
    QList<Campo> campos;     // in table order
    QString nombreClave;     // name of the primary-key constraint
    QStringList camposClave; // key fields, in key order
};

// The 44 tables in the order in which they are created.
const QList<Tabla> &TablasPrograma();
// The working tables the installer does not create: the window that uses one
// creates it when it is missing, from this description.
const QList<Tabla> &TablasDeTrabajo();
// The table of that name (exact), among the program's tables and the working
// tables above, or nullptr.
const Tabla *BuscaTabla(const QString &nombre);
// The field of that name in the table (names compared without case), or nullptr.
const Campo *BuscaCampo(const Tabla &tabla, const QString &nombre);

// The five working tables of the sibling forms' annexes, dropped at every
// install, in the order in which they are dropped.
const QStringList &TemporalesHermanas();

// The fields of the declaration key every stored table begins with, in table
// order: tip_doc_d, doc_id_d, periodo, formulario.
const QStringList &CamposDeclaracion();
// The correlative of a sent return in the history tables.
inline const QString kCampoCorrel = QStringLiteral("Correl");
// The record control code of a stored or history row.
inline const QString kCampoControl = QStringLiteral("cnumero");

// One annex group of the declaration form: its stored, history and working
// tables, its annex fields (in table order; the same names in all three
// tables, and the first fields of the working table) and the record-control
// setting of its stored rows.
struct GrupoAnexo
{
    QString almacenada;
    QString historica;
    QString temporal;
    QStringList camposAnexo;
    int control = 0;
    // Number of annex fields (working fields copied back).
    int campos() const { return int(camposAnexo.size()); }
};

// The fourteen annex groups in the order the opening copies them in, the
// save copies them back and a deletion clears them.
const QList<GrupoAnexo> &GruposAnexos();
// The group one of whose three tables has that name (without case), or
// nullptr.
const GrupoAnexo *BuscaGrupo(const QString &tabla);

// The import marker: the key-only row that says the personalised-data import
// filled the annexes; stored and working tables (no history twin).
inline const QString kMarcaAlmacenada = QStringLiteral("F0762IMPORTA");
inline const QString kMarcaTemporal = QStringLiteral("TMP_F0762IMPORTA");

} // namespace tablas
