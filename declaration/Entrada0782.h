#pragma once
// The boxes of the declaration form and how each kind of box is entered: which
// boxes exist, the order in which a return's boxes are saved and locked, the
// focus groups with their length limits, the boxes fed by an annex window and
// the document-type list that governs each document-number box.  No widgets
// here: the form asks these questions of a box number.

#include "core/FormatoMonto.h"

#include <QList>

namespace entrada {

// Every box that the form shows as an element of TxtValor, ascending.
const QList<int> &CasillasDelFormulario();

// The 115 boxes that the save writes and the lock of a sent return walks, in
// their fixed order.
const QList<int> &ListaCasillas();

// Focus groups of the boxes.
enum class Grupo {
    Plano,      // plain amounts: 100, 102, 105-108, 111, 116, 145, 520
    Parentesis, // deductions and credits shown in parentheses
    Indicador,  // 140, one character "1" or "2"
    Pagar,      // 180, the amount to pay
    Ruc,        // 229, 230
    Documento,  // document numbers governed by a document-type list
    Nombre,     // 811-825 (890-892 key like names but focus like other boxes)
    Otra,       // every other box (the last group)
};
Grupo GrupoDeFoco(int casilla);

// Boxes that keep their length limit when they get the focus.
bool MantieneLongitud(int casilla);

// How the boxes of a group show an amount (an amount format read as a
// numeric text, of whole amounts with any number of digits): plain while they
// have the focus, under their mask after it, each with its typing limits.
// The groups that hold no amount have limits only.  A box that is disabled
// has a format of its own.
const montos::FormatoMonto &FormatoDe(Grupo grupo);
const montos::FormatoMonto &FormatoDeshabilitada();

// Boxes fed by an annex list or a breakdown dialog: typing there opens the
// window instead (the first set), and Delete is swallowed there.
bool EsAsistente(int casilla);
// Boxes 200 and 201, fed by their breakdown dialogs; Delete is not swallowed.
bool EsAsistenteDeLineas(int casilla);

// Name boxes by their key filter: 811-825 and 890-892.
bool EsNombre(int casilla);

// The boxes that hold an amount or a code rather than a text (every box but
// the names, the texts 801-835, the RUCs and the document numbers): entering
// one selects its whole text, so that what is typed replaces it.
bool SeleccionaAlEntrar(int casilla);

// The document-type list (cmbtipdoc index) of a document-number box, 0 when the
// box is none; and the number box of a list.
int ListaDeDocumento(int casilla);
int DocumentoDeLista(int lista);

// The boxes whose value is the sum of lines typed in a breakdown dialog.
const QList<int> &LineasDe200();   // 535-539
const QList<int> &LineasDe201();   // 530-534, 540
const QList<int> &LineasDe115();   // 555, 525, 526, 527
const QList<int> &Patrimoniales(); // 840-852 (853 is not part of the total)

} // namespace entrada
