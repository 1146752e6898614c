#pragma once
// The breakdowns of single boxes of the return: which boxes hold the lines of
// box 200 (exempt income), 201 (non-taxable income), 115 (losses of former
// years) and 102 (gross and notional rent), their captions and line texts,
// the running total of the lines, and the arithmetic of the net capital gain
// (boxes 550 and 551 into 520 or 523).  No widgets here: the dialogs under
// forms/ show and write what this describes.

#include "core/FormatoMonto.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace desgloses {

// One line of a breakdown: its index in the dialog's line array, the box that
// holds it, its text (or, for the losses, the year).
struct Linea
{
    int indice;
    int casilla;
    QString texto;
};

struct Desglose
{
    QString nombre;       // object name of the dialog
    QString titulo;       // its caption
    int casilla = 0;      // the box it breaks down
    QString encabezado;   // the heading above the lines
    QString columna;      // the column heading ("Monto"), empty for none
    QString tituloTotal;  // the caption of the total
    QList<Linea> lineas;  // in screen order
    QList<int> escritura; // the boxes written back, in order
    // Aceptar has the form run the calculations that follow the box (its
    // total from the lines and the boxes below it); a total written into the
    // box itself runs them by its change.
    bool recalcula = false;
    int ayuda = 0;
    int ancho = 0, alto = 0; // in twips
    // The line whose box is filled by the legal-norm annex (-1 none).
    int lineaNormas = -1;
    // The total goes into the broken-down box itself (box 102).
    bool totalEnCasilla = false;
};

const Desglose &Exoneradas(); // box 200
const Desglose &Inafectas();  // box 201
const Desglose &Perdidas();   // box 115
const Desglose &Ficta();      // box 102

// The amount box of a line: a whole amount of at most 10 digits (17 on the
// line the legal-norm annex fills), plain while focused, with thousands
// separators after.
montos::FormatoMonto FormatoLinea(bool normas = false);
// A line holds a whole amount as the dialogs show it (digits with thousands
// separators), or nothing.
bool LineaValida(const QString &texto);
// The total of the lines: empty when every line is empty, else the sum of
// their whole values with thousands separators.
QString TotalLineas(const QStringList &lineas);

// ---- Net capital gain (boxes 550 sale value, 551 cost, 520 gain, 523 loss)

// The amount box of a line: a whole amount shown without its sign while
// focused, with thousands separators after (the cost, line 1, unsigned in
// parentheses).
montos::FormatoMonto FormatoGanancia(int indice);
// The value of a line: 0 when blank, else its whole number (the cost,
// line 1, as an absolute value).
double ValeGanancia(const QString &texto, int indice);
// The total box: empty when both lines are blank, else sale minus cost as
// plain number text.
QString TotalGanancia(const QString &venta, const QString &costo);
// What Aceptar writes, or the message that refuses it.
struct Ganancia
{
    QString error; // "Debe ingresar la casilla 550" / "... 551", empty when accepted
    QString c550, c551, c520, c523;
};
Ganancia AceptaGanancia(const QString &venta, const QString &costo);

} // namespace desgloses
