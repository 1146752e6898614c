// Form page 1: the taxable income, by category, and the breakdowns of boxes
// 102 and 520.  Every value is the stored amount of its box.
#include "printing/FormularioImpreso.h"

namespace report {

namespace {

using namespace formulario;

enum class Clase {
    Valor,     // label, box number, value
    DosFilas,  // a two-line label: the row after it draws nothing
    DosFilasEtiquetaPrimero, // the same, with both label lines before the box number
    Categoria, // framed title at x 3000, bold
    Subtitulo, // framed sub-heading at x 250, bold
    SubtituloSinMarco,
};

struct Fila {
    int fila;
    Clase clase;
    const char *etiqueta;
    const char *segunda; // second line of a two-line label
    int casilla;
};

// Rows not listed (1, 3, 7, 17, 20) draw nothing of their own.
constexpr Fila kFilas[] = {
    {0, Clase::DosFilas, "Información de rentas por predios o bienes muebles arrendados o subarrendados ",
     "declarados a ORVAL ", 100},
    {2, Clase::DosFilas, "Información adicional de predios o bienes muebles arrendados, subarrendados  ",
     "o cedidos (gratuitamente a precio no determinado) no declarados a ORVAL ", 102},
    {4, Clase::Valor, "Total renta bruta                                       Cas. 100 + Cas. 102", nullptr, 501},
    {5, Clase::Valor, "Deducción                        (20% del monto calculado en la casilla 501)", nullptr, 502},
    {6, Clase::Valor, "TOTAL RENTA DE PRIMERA CATEGORIA                        Cas. 501 - Cas. 502", nullptr, 503},
    {8, Clase::Categoria, "SEGUNDA CATEGORIA", nullptr, 0},
    {9, Clase::Valor, "Ganancias de capital neta", nullptr, 520},
    {10, Clase::Valor, "Otras rentas de segunda categoría", nullptr, 106},
    {11, Clase::Valor, "Total renta bruta                            Cas. 520  + Cas. 106", nullptr, 504},
    {12, Clase::Valor, "Deducción                        (10% del monto calculado en la casilla 504)", nullptr, 505},
    {13, Clase::Valor, "TOTAL RENTA DE SEGUNDA CATEGORIA                        Cas. 504 - Cas. 505", nullptr, 506},
    {14, Clase::Categoria, "CUARTA Y QUINTA CATEGORIA", nullptr, 0},
    {15, Clase::Subtitulo, "CUARTA CATEGORIA ", nullptr, 0},
    {16, Clase::DosFilas, "Renta bruta obtenida por el ejercicio individual ", "(Profesión, arte, ciencia u oficio)", 107},
    {18, Clase::Valor, "Deducción  (20% del monto consignado en la casilla 107- Máximo S/. 79,200)", nullptr, 507},
    {19, Clase::DosFilasEtiquetaPrimero, "Renta neta obtenida por ejercic. individual ",
     "(Profesión,arte,ciencia u oficio) Cas.107 - Cas.507", 508},
    {21, Clase::Valor, "Otras rentas de cuarta categoría", nullptr, 108},
    {22, Clase::Valor, "TOTAL RENTAS DE CUARTA CATEGORIA          (Cas. 508 + Cas. 108) - Cas. 110", nullptr, 509},
    {23, Clase::Subtitulo, "QUINTA CATEGORIA ", nullptr, 0},
    {24, Clase::Valor, "TOTAL RENTAS DE QUINTA CATEGORIA                ", nullptr, 111},
    {25, Clase::Valor, "TOTAL RENTAS DE CUARTA Y QUINTA CATEGORIA              Cas. 509 + Cas. 111", nullptr, 510},
    {26, Clase::Valor, "Deducción de 7 UIT           (Hasta el límite calculado en la casilla 510)", nullptr, 511},
    {27, Clase::Valor, "TOTAL RENTA NETA DE CUARTA Y QUINTA CATEGORIA          Cas. 510 - Cas. 511", nullptr, 512},
    {28, Clase::Categoria, "RENTA IMPONIBLE", nullptr, 0},
    {29, Clase::Valor, "Renta neta global (Renta neta de fuente peruana) (Cas. 503 + Cas. 506 + Cas. 512)", nullptr, 113},
    {30, Clase::Valor, "ITF (Hasta renta neta global de fuente peruana sin 5ta Categoría)", nullptr, 522},
    {31, Clase::Valor, "Donaciones - Hasta el 10% de la casilla 528 ", nullptr, 519},
    {32, Clase::Valor, "SUBTOTAL                                   Cas. 113 - ( Cas. 522 + Cas 519 ) ", nullptr, 514},
    {33, Clase::Valor, "Pérdidas extraordinarias de primera categoría", nullptr, 114},
    {34, Clase::Valor, "Pérdidas de Capital Segunda Categoría - Enajenación Inmuebles", nullptr, 523},
    {35, Clase::Valor, "Subtotal (Cas. 514 - Cas. 114 - Cas. 523)", nullptr, 513},
    {36, Clase::Valor, "Renta neta de fuente extranjera", nullptr, 116},
    {37, Clase::Valor, "Pérdidas de ejercicios anteriores", nullptr, 115},
    {38, Clase::Valor, "Subtotal (Cas. 513 + Cas. 116  - Cas. 115) ", nullptr, 528},
    {39, Clase::Valor, "Inversión en la Amazonía ( Hasta el 20% de casilla 528 )", nullptr, 117},
    {40, Clase::Valor, "TOTAL RENTA IMPONIBLE                                  Cas. 528 - Cas. 117", nullptr, 515},
    {41, Clase::SubtituloSinMarco, "ASISTENTE CASILLA 102", nullptr, 0},
    {42, Clase::Valor, "Renta bruta de predios o bienes muebles arrendados,subarrendados no decl. a ORVAL ", nullptr,
     557},
    {43, Clase::Valor, "Renta ficta de predios o bienes muebles cedidos", nullptr, 558},
    {44, Clase::SubtituloSinMarco, "ASISTENTE CASILLA 520 ", nullptr, 0},
    {45, Clase::Valor, "Valor enajenación inmueble(s).", nullptr, 550},
    {46, Clase::Valor, "Costo computable  inmueble(s).", nullptr, 551},
};

const Piezas &Pagina()
{
    static const Piezas piezas = [] {
        Piezas p;
        // The grid first, in one pass from the top.
        for (const Fila &f : kFilas) {
            switch (f.clase) {
            case Clase::Valor: p << FilaValor(f.fila); break;
            case Clase::DosFilas:
            case Clase::DosFilasEtiquetaPrimero: p << FilaValor(f.fila, 2 * kAltoFila); break;
            case Clase::Categoria:
            case Clase::Subtitulo: p << FilaMarco(f.fila); break;
            case Clase::SubtituloSinMarco: break;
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
            const QString etiqueta = QString::fromUtf8(f.etiqueta);
            switch (f.clase) {
            case Clase::Valor:
                p << Texto(kXEtiqueta, y, etiqueta) << Texto(kXNumero, y, NumeroCasilla(f.casilla))
                  << Valor(kXValor, y, f.casilla);
                break;
            case Clase::DosFilas:
                p << Texto(kXEtiqueta, y, etiqueta) << Texto(kXNumero, y, NumeroCasilla(f.casilla))
                  << Valor(kXValor, y, f.casilla) << Texto(kXEtiqueta, y + kAltoFila, QString::fromUtf8(f.segunda));
                break;
            case Clase::DosFilasEtiquetaPrimero:
                p << Texto(kXEtiqueta, y, etiqueta) << Texto(kXEtiqueta, y + kAltoFila, QString::fromUtf8(f.segunda))
                  << Texto(kXNumero, y, NumeroCasilla(f.casilla)) << Valor(kXValor, y, f.casilla);
                break;
            case Clase::Categoria: p << Texto(kXCategoria, y, etiqueta, true); break;
            case Clase::Subtitulo:
            case Clase::SubtituloSinMarco: p << Texto(kXEtiqueta, y, etiqueta, true); break;
            }
        }
        return p;
    }();
    return piezas;
}

void HojaRentaImponible(TrabajoReporte &t, const FilaReporte &)
{
    const int hoja = AbreHoja(t, true);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace

void RegistraHojaRentaImponible()
{
    RegistraEscritor(Escritor::HojaRentaImponible, HojaRentaImponible);
}

} // namespace report
