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

#include "platform/database.h"

#include <QList>
#include <QString>
#include <QStringList>

// One annex group: its stored, history and working tables, the positions of
// its annex fields in the stored and history tables (first to last, from 0),
// and the record-control setting of its stored rows.
struct GrupoAnexo {
    QString almacenada;
    QString historica;
    QString temporal;
    int inicioAlmacenada;
    int finAlmacenada;
    int inicioHistorica;
    int finHistorica;
    int control;
    // Number of annex fields (working fields copied back).
    int campos() const { return finAlmacenada - inicioAlmacenada + 1; }
};

// The fourteen annex groups in the order the opening copies them in and the
// save copies them back.
const QList<GrupoAnexo> &GruposAnexos();

// The fifteen working tables in the order the opening empties them (the
// fourteen annexes, then the working import marker).
const QStringList &TablasDeTrabajo();
inline const QString kMarcaAlmacenada = QStringLiteral("F0762IMPORTA");
inline const QString kMarcaTemporal = QStringLiteral("TMP_F0762IMPORTA");

// Empties one working table.  A table that cannot be emptied is a failure.
bool VaciaTablaDeTrabajo(const QString &tabla, db::Error *err = nullptr);

// Copies the current return's rows of one annex group into its working table:
// from tablaH (by gsCorrel too) when gbRegistraOrden is set, from tabla
// otherwise; working field k := source field iCampoInicial + k.  Fills the
// description fields of TMP_F0772EXTRA and TMP_F0772FIDEI and the joined
// business names of TMP_F0772FIDEI.  Nothing happens when the return has no
// rows there.
bool CopiaATemporal(const QString &tabla, const QString &tablaH, const QString &tablaTmp, int iCampoInicial,
                    int iCampoFinal, db::Error *err = nullptr);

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
struct ResultadoApertura {
    bool ok = false;
    QString paso;
    db::Error error;
};
ResultadoApertura PreparaTablasDeTrabajo(bool existente);
// The message that tells the user why the return cannot be opened.
QString MensajeFalloApertura(const ResultadoApertura &r);
