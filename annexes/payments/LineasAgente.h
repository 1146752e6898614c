#pragma once
// The lines of a withholding agent, apart from their windows: the fee
// receipts of box 107 (TMP_F0762RETDET) and the period amounts of the other
// boxes (TMP_F0762DETRTA).  Periods, amounts as stored and shown, the bank
// movement of box 522, the agent as the line windows show it, and the texts of
// the period-amount window by box.

#include "core/FormatoMonto.h"
#include "core/ModGen00.h"
#include "core/listadetalle/AperturaAnexo.h"

#include <QString>

namespace lineasagente {

// The agent a line belongs to, as the agent editor hands it to the line
// window: its document type code, its number ("0" for type 99), the type as
// its list shows it and its names.
struct Agente
{
    int tipo = -1;
    QString numero;
    QString tipoTexto;
    QString razon, apePat, apeMat, nombres;

    // The type as two digits ("06", "99").
    QString codigo() const;
    bool consolidado() const { return tipo == 99; }
    // A RUC agent by its razón social; a person as "paterno materno,  nombres".
    QString nombre() const;
};
Agente AgenteDe(const anexos::Fila &contexto);
// A line's key with the agent it belongs to (its type, and its number:
// num_doc_ret of a receipt, num_RUC of a period amount) where the key lacks
// them: a new line belongs to the agent of the editor that opened its window,
// a changed one keeps the key it was opened with.
anexos::Fila ClaveConAgente(anexos::Fila clave,
                            const anexos::TablaAnexo &tabla,
                            const Agente &agente);

// The period box ("mm/2005") as stored ("2005mm"), and back from a stored
// period (yyyymm) or a listed one (mmyyyy, the agent editor's column).
QString PeriodoGrabado(const QString &caja);
QString PeriodoEnCaja(const anexos::Fila &linea);

// A date typed dd/mm/yyyy that is a real date; invalid otherwise.
QDate FechaDeCaja(const QString &texto);
// The issue date lies in a month after the period (yyyymm): compared as dates.
bool FechaPosteriorAlPeriodo(const QString &fecha, const QString &periodo);

// The receipt types offered (PARAM group "233", position 68 of Funcion "1"):
// the code in two characters, five blanks and the description (40
// characters), in the order the table gives them.
QList<ItemCombo> TiposComprobante(db::Error *err = nullptr);

// The amount box of a receipt: 12 integer digits (11 for a credit note) and
// two decimals, plain as typed while focused (Enter makes no digits check:
// the window's checks judge the amount), with separators once left.
montos::FormatoMonto FormatoImporte(bool notaCredito);
// A receipt's amount as stored: a credit note (type 7) negative.
QString ImporteGrabado(const QString &texto, int tipoComprobante);
// The key filter of a receipt's amount box: the key to type, 0 to drop it.
// `texto` is what the box holds around the key (a selection the key replaces
// taken out) and `cursor` where the key goes (-1: at the end).  Past 12
// integer digits (11 for a credit note) any key but Backspace becomes the
// decimal point; a key that would leave more than two decimals is dropped.
int TeclaImporte(const QString &texto, int tecla, bool notaCredito, qsizetype cursor = -1);
// The amount fits its box: as plain digits with two decimals
// (vb::kMascaraDecimalPlana) no longer than the box's typing limit
// (FormatoImporte: 15 characters, 14 for a credit note).
bool ImporteCabe(const QString &texto, bool notaCredito);

// The bank movement a tax on financial transactions stands for (the amount
// divided by 0.0008), as shown; empty for an empty amount.
QString MovimientoBancario(const QString &monto);

// The texts of the period-amount window for a box.
struct TextosPeriodo
{
    QString ventana;
    QString etiquetaNumero; // empty: the design text stays
    QString etiquetaNombre; // empty: the design text stays
    QString etiquetaMonto;  // also the amount's name in its message
    QString marcoDetalle;   // caption of the whole frame; empty: design
    QString marcoAgente;    // caption of the agent's frame; empty: design
    bool muestraTipo = true;
    int ayuda = 0;
};
TextosPeriodo TextosDePeriodo(const QString &casilla, const Agente &agente);

} // namespace lineasagente
