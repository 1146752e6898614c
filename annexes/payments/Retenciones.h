#pragma once
// The withholding annexes of boxes 106, 107, 108, 111, 129, 130, 131 and 522,
// apart from the windows: one agent row per box, document type and number in
// TMP_F0762RETCAB, and the agent's lines (the receipts of box 107 in
// TMP_F0762RETDET, the period amounts of the other boxes in TMP_F0762DETRTA).
// An agent of document type 99 (consolidated, no document) has the number "0".

#include "core/ModGen00.h"
#include "core/listadetalle/TablaAnexo.h"

#include <QList>

namespace retenciones {

// The boxes served, in order.
const QList<int> &Casillas();

// The agent table of a box.
anexos::TablaAnexo TablaAgentes(const QString &casilla);
// The lines table of a box (receipts for 107, period amounts otherwise).
anexos::TablaAnexo TablaLineas(const QString &casilla);
// The field of the lines table that holds the agent's number.
QString CampoNumeroLinea(const QString &casilla);

// The agent's number as every statement uses it: "0" for type 99.
QString NumeroAgente(int tipo, const QString &numero);

// The key of an agent and the filter of its lines.
anexos::Fila ClaveAgente(int tipo, const QString &numero);
anexos::Fila FiltroLineas(const QString &casilla, int tipo, const QString &numero);

// The list statement: num_doc_ret, describe, mto_total, des_razon,
// des_ape_pat, des_ape_mat, des_nombres, tip_doc_ret, movimiento (the total
// divided by 0.0008, for box 522 only), casilla.
anexos::Sentencia SentenciaAgentes(const QString &casilla);
// The agent's lines: for 107 tip_cp, num_serie_cp, num_cp, fec_emision_cp,
// mto_imp_cp, periodo (mmyyyy), then the key fields; for the other boxes
// mto_retenido, periodo, montoitf (the amount divided by 0.0008), then the
// key fields.
anexos::Sentencia SentenciaLineas(const QString &casilla, int tipo, const QString &numero);

long CuentaLineas(const QString &casilla, int tipo, const QString &numero, db::Error *err = nullptr);
// The sum of the agent's lines in cents; no value when it has none.
std::optional<qint64> SumaLineas(const QString &casilla,
                                 int tipo,
                                 const QString &numero,
                                 db::Error *err = nullptr);

// The agent as the editor saves it.
struct Agente
{
    QString casilla;
    int tipo = 0;
    QString numero;
    QString razon;                   // types 06 and 00
    QString apePat, apeMat, nombres; // the other types
    bool operator==(const Agente &) const = default;
};
// Inserts or updates the agent row with mto_total the sum of its lines
// (vb::kMascaraDecimalPlana) and ind_importa "0", in one transaction.
bool GrabaAgente(const Agente &agente, db::Error *err = nullptr);
// Deletes the agent row of the box and every line of it, in one transaction:
// both or neither.
bool EliminaAgente(const QString &casilla,
                   int tipo,
                   const QString &numero,
                   db::Error *err = nullptr);
// Deletes one line by its full key, as the lines statement gives its row.
bool EliminaLinea(const QString &casilla, const anexos::Fila &linea, db::Error *err = nullptr);

// The document types offered for a box: boxes 108 and 111 use the usage flag
// of column 96, the others column 95; box 107 also lists type 00.  Items are
// ordered by their list order.
QList<ItemCombo> TiposDocumento(const QString &casilla, db::Error *err = nullptr);

} // namespace retenciones
