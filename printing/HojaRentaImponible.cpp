// Form page 1: the taxable income, by category, and the breakdowns of boxes
// 102 and 520.  Every value is the stored amount of its box; every box's
// label is the one the declaration form shows too (core/LeyendasCasillas).
#include "printing/FormularioImpreso.h"

#include "core/LeyendasCasillas.h"

namespace report {

namespace {

using namespace formulario;

enum class Clase {
    Valor,                   // label, box number, value
    DosFilas,                // a two-line label: the row after it draws nothing
    DosFilasEtiquetaPrimero, // the same, with both label lines before the box number
    Categoria,               // framed title at x 3000, bold
    Subtitulo,               // framed sub-heading at x 250, bold
    SubtituloSinMarco,
};

struct Fila
{
    int fila;
    Clase clase;
    const char *titulo; // the text of a title row; a box row prints its box's label
    int casilla;
};

// Rows not listed (1, 3, 7, 17, 20) draw nothing of their own.
constexpr Fila kFilas[] = {
    {0, Clase::DosFilas, nullptr, 100},
    {2, Clase::DosFilas, nullptr, 102},
    {4, Clase::Valor, nullptr, 501},
    {5, Clase::Valor, nullptr, 502},
    {6, Clase::Valor, nullptr, 503},
    {8, Clase::Categoria, "SEGUNDA CATEGORIA", 0},
    {9, Clase::Valor, nullptr, 520},
    {10, Clase::Valor, nullptr, 106},
    {11, Clase::Valor, nullptr, 504},
    {12, Clase::Valor, nullptr, 505},
    {13, Clase::Valor, nullptr, 506},
    {14, Clase::Categoria, "CUARTA Y QUINTA CATEGORIA", 0},
    {15, Clase::Subtitulo, "CUARTA CATEGORIA ", 0},
    {16, Clase::DosFilas, nullptr, 107},
    {18, Clase::Valor, nullptr, 507},
    {19, Clase::DosFilasEtiquetaPrimero, nullptr, 508},
    {21, Clase::Valor, nullptr, 108},
    {22, Clase::Valor, nullptr, 509},
    {23, Clase::Subtitulo, "QUINTA CATEGORIA ", 0},
    {24, Clase::Valor, nullptr, 111},
    {25, Clase::Valor, nullptr, 510},
    {26, Clase::Valor, nullptr, 511},
    {27, Clase::Valor, nullptr, 512},
    {28, Clase::Categoria, "RENTA IMPONIBLE", 0},
    {29, Clase::Valor, nullptr, 113},
    {30, Clase::Valor, nullptr, 522},
    {31, Clase::Valor, nullptr, 519},
    {32, Clase::Valor, nullptr, 514},
    {33, Clase::Valor, nullptr, 114},
    {34, Clase::Valor, nullptr, 523},
    {35, Clase::Valor, nullptr, 513},
    {36, Clase::Valor, nullptr, 116},
    {37, Clase::Valor, nullptr, 115},
    {38, Clase::Valor, nullptr, 528},
    {39, Clase::Valor, nullptr, 117},
    {40, Clase::Valor, nullptr, 515},
    {41, Clase::SubtituloSinMarco, "ASISTENTE CASILLA 102", 0},
    {42, Clase::Valor, nullptr, 557},
    {43, Clase::Valor, nullptr, 558},
    {44, Clase::SubtituloSinMarco, "ASISTENTE CASILLA 520 ", 0},
    {45, Clase::Valor, nullptr, 550},
    {46, Clase::Valor, nullptr, 551},
};

const Piezas &Pagina()
{
    static const Piezas piezas = [] {
        Piezas p;
        // The grid first, in one pass from the top.
        for (const Fila &f : kFilas) {
            switch (f.clase) {
            case Clase::Valor:
                p << FilaValor(f.fila);
                break;
            case Clase::DosFilas:
            case Clase::DosFilasEtiquetaPrimero:
                p << FilaValor(f.fila, 2 * kAltoFila);
                break;
            case Clase::Categoria:
            case Clase::Subtitulo:
                p << FilaMarco(f.fila);
                break;
            case Clase::SubtituloSinMarco:
                break;
            }
        }
        // The title band above it.
        p << Texto(300, 2340, QStringLiteral("1.- DETERMINACIÓN DE LA RENTA IMPONIBLE "), true)
          << Cuadro(kMarcoIzq, 2280, kMarcoDer, 2550)
          << Texto(kXCategoria, 2640, QStringLiteral("PRIMERA CATEGORIA"), true)
          << Cuadro(kMarcoIzq, 2550, kMarcoDer, kTopeGrilla);
        // The texts, row by row.
        for (const Fila &f : kFilas) {
            const int y = Y(f.fila);
            const QStringList impresa = leyendas::Impresa(f.casilla);
            const QString etiqueta = f.titulo ? QString::fromUtf8(f.titulo) : impresa.value(0);
            switch (f.clase) {
            case Clase::Valor:
                p << Texto(kXEtiqueta, y, etiqueta) << Texto(kXNumero, y, NumeroCasilla(f.casilla))
                  << Valor(kXValor, y, f.casilla);
                break;
            case Clase::DosFilas:
                p << Texto(kXEtiqueta, y, etiqueta) << Texto(kXNumero, y, NumeroCasilla(f.casilla))
                  << Valor(kXValor, y, f.casilla)
                  << Texto(kXEtiqueta, y + kAltoFila, impresa.value(1));
                break;
            case Clase::DosFilasEtiquetaPrimero:
                p << Texto(kXEtiqueta, y, etiqueta)
                  << Texto(kXEtiqueta, y + kAltoFila, impresa.value(1))
                  << Texto(kXNumero, y, NumeroCasilla(f.casilla)) << Valor(kXValor, y, f.casilla);
                break;
            case Clase::Categoria:
                p << Texto(kXCategoria, y, etiqueta, true);
                break;
            case Clase::Subtitulo:
            case Clase::SubtituloSinMarco:
                p << Texto(kXEtiqueta, y, etiqueta, true);
                break;
            }
        }
        return p;
    }();
    return piezas;
}

} // namespace

void HojaRentaImponible(TrabajoReporte &t, const FilaReporte &)
{
    const int hoja = AbreHoja(t, true);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace report
