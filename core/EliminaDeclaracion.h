#pragma once
// Deleting a whole return: its header and box rows and its rows in every annex
// table, as one transaction.  Either every row of the return goes, or (on any
// failure) nothing does and the caller learns which table failed.

#include "platform/database.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The return to delete, as the list row gives it.
struct DeclaracionAEliminar
{
    QString ruc;          // DOC_ID_D as the row holds it
    QString periodo;      // PERIODO
    QString formulario;   // FORMULARIO of the row
    int semana = 0;       // SEMANA of the header and box rows
    bool enviada = false; // a sent return: history tables, one CORREL
    QString correl;       // CORREL of the sent return
};

struct ResultadoEliminacion
{
    bool ok = false;
    QString tabla; // the table whose statement failed ("" when the
                   // transaction itself could not start or end)
    db::Error error;
    int filas = 0; // rows deleted, all tables together
};

// The tables a deletion clears, in the order their statements run: the box
// rows and the header (DET, CAB; HDET, HCAB for a sent return), then the
// annex tables of this form in their usual order (TablasAnexoConocidas; the
// history twins, prefix H, for a sent return, which have no import marker),
// those of them that exist in the database and carry the declaration key (and
// CORREL for a history table).  No other table is touched.
QStringList TablasDeDeclaracion(const QSqlDatabase &database, bool enviada);

// The annex tables of this form, stored names, in the order a deletion runs
// them: the annex groups of the table description, then the import marker
// (which has no history twin).
const QStringList &TablasAnexoConocidas();

// The DELETE statement of one table for the return, with its bound values.
QString SentenciaEliminacion(const QString &tabla,
                             const DeclaracionAEliminar &d,
                             QVariantList *valores);

// Deletes every row of the return in every table of TablasDeDeclaracion, in
// one write transaction.  The first failing statement rolls everything back.
ResultadoEliminacion EliminaDeclaracion(const QSqlDatabase &database, const DeclaracionAEliminar &d);

// The message that tells the user a deletion failed: which table, and that
// nothing was deleted.
QString TextoFalloEliminacion(const ResultadoEliminacion &r);
