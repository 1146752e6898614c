#pragma once
// The printed return form: the layout its four pages share and the pieces a
// page is laid out from.
//
// A page is data: a list of pieces (a rectangle, a fixed text, the value of a
// box under the amount mask, the stored text of a box, or a text worked out
// from the return), each with its position, written in the order of the list.
// A piece can carry a condition; it is left out when the condition does not
// hold.  The page writers open their page (head lines and page frame) and
// write their list; nothing else is in them.
//
// The grid: row i of a page has its top at 2820 + 270 i and its text line 60
// below that.  Labels stand at x 250, box numbers at 8825 in the box cell
// 8775-9175, values at 9275 inside the frame 150-11000.  Every text is size 8
// unless the page says otherwise.

#include "printing/ReporteDeclaracion.h"

#include <QList>
#include <QString>

namespace report {

namespace formulario {

inline constexpr int kTopeGrilla = 2820;
inline constexpr int kAltoFila = 270;
inline constexpr int kLineaTexto = 60;
inline constexpr int kMarcoIzq = 150;
inline constexpr int kMarcoDer = 11000;
inline constexpr int kCeldaIzq = 8775;
inline constexpr int kCeldaDer = 9175;
inline constexpr int kXEtiqueta = 250;
inline constexpr int kXCategoria = 3000;
inline constexpr int kXNumero = 8825;
inline constexpr int kXValor = 9275;
inline constexpr int kTamano = 8;

constexpr int Tope(int fila)
{
    return kTopeGrilla + kAltoFila * fila;
}
constexpr int Y(int fila)
{
    return Tope(fila) + kLineaTexto;
}

// The value text of a box: its stored text under the amount mask (a text that
// is not a number as it stands), right-justified to 15 characters, 16 when
// the stored value is negative so that its closing parenthesis stands one
// place further right.  An empty box gives 15 blanks.
QString TextoValor(const QString &valor);
QString TextoValorCasilla(const TrabajoReporte &trabajo, int casilla);
// A box number as the form prints it: three digits ("015").
QString NumeroCasilla(int casilla);

// One piece of a page.
struct Pieza
{
    enum class Tipo {
        Cuadro,    // rectangle (x, y)-(x2, y2)
        Texto,     // the fixed text
        Valor,     // TextoValor of the box
        Entrada,   // the box's stored text as it stands
        Calculado, // the text that `dato` works out
    };
    Tipo tipo = Tipo::Texto;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    QString texto;
    int casilla = 0;
    bool negrita = false;
    int tamano = kTamano;
    QString (*dato)(const TrabajoReporte &) = nullptr;
    bool (*cuando)(const TrabajoReporte &) = nullptr; // the piece is written only when this holds
};

using Piezas = QList<Pieza>;

// Builders of pieces.
Pieza Cuadro(int x1, int y1, int x2, int y2);
Pieza Texto(int x, int y, const QString &texto, bool negrita = false, int tamano = kTamano);
Pieza Valor(int x, int y, int casilla);
Pieza Entrada(int x, int y, int casilla);
Pieza Calculado(int x, int y, QString (*dato)(const TrabajoReporte &));
// The same piece, written only when `cuando` holds.
Pieza Si(bool (*cuando)(const TrabajoReporte &), Pieza pieza);

// The rectangles of the common rows of the grid.
Piezas FilaValor(int fila, int alto = kAltoFila); // frame and box cell
Piezas FilaMarco(int fila);                       // frame only

// Opens a form page: the head lines (the page count on the first page only),
// then the page frame.  Returns the page index.
int AbreHoja(TrabajoReporte &trabajo, bool conNumeroDeHojas);
// Writes the pieces on the page.
void EscribePiezas(TrabajoReporte &trabajo, int hoja, const Piezas &piezas);

} // namespace formulario

// The writers of the form pages in the report table: pages 1 to 3, and page 4
// (exempt and non-taxable income).
void HojaRentaImponible(TrabajoReporte &trabajo, const FilaReporte &fila);
void HojaDeuda(TrabajoReporte &trabajo, const FilaReporte &fila);
void HojaComplementaria(TrabajoReporte &trabajo, const FilaReporte &fila);
void HojaExoneradas(TrabajoReporte &trabajo, const FilaReporte &fila);

} // namespace report
