#pragma once
// The working copies of a return's annexes: while the declaration form holds a
// return open, its annex rows live in the working tables (prefix TMP_, no key
// fields), which the opening empties and fills from the stored tables (or, for
// a sent return opened for its order number, from the history tables of its
// correlative), and which the save copies back.  Also the import marker, the
// key-only row that says the personalised-data import filled the annexes.
//
// Every routine here reports a failure through its result and err and shows no
// message: the opening and the save decide what the user is told.

#include "core/TablasPrograma.h"
#include "platform/database.h"

#include <QList>
#include <QString>
#include <QStringList>

// The annex groups (stored, history and working table, annex fields,
// record-control setting) come from the one table description.
using tablas::GrupoAnexo;
using tablas::GruposAnexos;
using tablas::kMarcaAlmacenada;
using tablas::kMarcaTemporal;

// The fifteen working tables in the order the opening empties them (the
// fourteen annexes, then the working import marker).
const QStringList &TablasDeTrabajo();

// Empties one working table.  A table that cannot be emptied is a failure.
bool VaciaTablaDeTrabajo(const QString &tabla, db::Error *err = nullptr);

// Copies the current return's rows of one annex group into its working table,
// field by field of the same name: from its history table (by gsCorrel too)
// when gbRegistraOrden is set, from its stored table otherwise.  Fills the
// description fields of TMP_F0772EXTRA and TMP_F0772FIDEI and the joined
// business names of TMP_F0772FIDEI.  Nothing happens when the return has no
// rows there.
bool CopiaATemporal(const GrupoAnexo &grupo, db::Error *err = nullptr);

// Copies the current return's stored import marker into the working marker
// table (nothing in order-number mode).
bool CargaTemporal(db::Error *err = nullptr);

// Replaces the current return's stored import marker: deleted, then written
// once (with the current key) when the working marker table holds any row.
// Nothing in order-number mode.
bool Grabo_Importa(db::Error *err = nullptr);

// The co-owners of the working table as one text: two texts differ exactly
// when a co-owner was added, deleted or changed in between.
QString HuellaCondominos();

// What the opening of a return does to the working tables, as one
// transaction: the fifteen emptied, the import marker copied and, for an
// existing return, the fourteen annex groups copied in.  On failure nothing
// has changed, and `paso` names the step that failed.
struct ResultadoApertura
{
    bool ok = false;
    QString paso;
    db::Error error;
};
ResultadoApertura PreparaTablasDeTrabajo(bool existente);
// The message that tells the user why the return cannot be opened.
QString MensajeFalloApertura(const ResultadoApertura &r);
