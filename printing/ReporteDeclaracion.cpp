/*
 * Builds the ordered table of what the tax declaration report can print and runs the report job
 * over it. TablaReporte lists form pages and annex listings, each with the selection entry that
 * turns it on and the function that writes it. ReporteDeclaracion walks that table in order and
 * calls the writer of each requested row. Each writer starts its pages with CabeceraHoja, which
 * advances the job's page counter giHoja and draws the shared header. At the end, the writer's
 * giPagina is left holding the page count.
 */
#include "printing/ReporteDeclaracion.h"

#include "core/Globales.h"
#include "platform/vbformat.h"
#include "printing/FormularioImpreso.h"
#include "printing/ListadosAnexos.h"

namespace report {

namespace {

// Builds an annex-listing row written by ListaAnexo. `entrada` is the index into the selection's
// anexos flags. A listing without a total gets an empty TotalListado.
FilaReporte lista(int entrada,
                  const char *tabla,
                  const char *titulo,
                  const char *casilla,
                  TotalListado total = {})
{
    return {entrada,
            ListaAnexo,
            QString::fromUtf8(tabla),
            QString::fromUtf8(titulo),
            QString::fromUtf8(casilla),
            std::move(total)};
}

// A listing's total: its label at x, one amount field at xImporte, with two
// decimals.
TotalListado total(int x, const char *etiqueta, const char *campo, int xImporte)
{
    // Only one amount field is possible here. A total with several fields, like the dividends
    // total, must be built directly.
    return {x,
            QString::fromUtf8(etiqueta),
            vb::kMascaraDecimal,
            {{QString::fromUtf8(campo), xImporte}}};
}

// Builds a row whose whole page is drawn by `escritor`, leaving the table, title, box and total
// empty.
FilaReporte hoja(int entrada, void (*escritor)(TrabajoReporte &, const FilaReporte &))
{
    return {entrada, escritor, {}, {}, {}, {}};
}

} // namespace

// The list is a function-local static, so it is built on the first call and shared by every later
// call. Its order is the printing order. Rows with the same `entrada` (for example the five rows
// with 4) are all printed when that one annex flag is set.
const QList<FilaReporte> &TablaReporte()
{
    constexpr int F = FilaReporte::kFormulario;
    // The labels the totals share.
    constexpr const char *kAtribuido = "Total Monto atribuido :";
    constexpr const char *kCredito = "Total crédito :";
    // clang-format off
    static const QList<FilaReporte> filas{
        hoja(F, HojaRentaImponible),
        hoja(F, HojaDeuda),
        hoja(F, HojaComplementaria),
        lista(0, "F0762PAGOS",   "Primera Categoría-Casilla 100",                "100", total(6000, "Total :", "mto_gravado", 9000)),
        lista(1, "F0762DETRTA",  "Segunda Categoría - Casilla 106",              "106", total(5500, kAtribuido, "mto_retenido", 8200)),
        lista(2, "F0762RETDET",  "Cuarta Categoría - Casilla 107",               "107", total(6000, "Ingreso atribuido :", "mto_imp_cp", 9500)),
        lista(2, "F0762DETRTA",  "Cuarta Categoría - Casilla 108",               "108", total(5500, kAtribuido, "mto_retenido", 8200)),
        lista(2, "F0762DETRTA",  "Quinta Categoría - Casilla 111",               "111", total(5500, "Total Remuneración :", "mto_retenido", 8200)),
        lista(3, "F0762DETRTA",  "Renta Imponible - Casilla 522",                "522", total(4000, "Tot. Mto. retenido al 31/12/2005:", "mto_retenido", 7400)),
        lista(3, "F0762RETCAB",  "Renta Imponible - Casilla 117",                "117"),
        lista(4, "F0762FEXT",    "Determinación de la deuda- Casilla 122",       "122", total(5550, "Total Impuestos :", "mto_retenido", 8000)),
        lista(4, "F0762NORMAS",  "Determinación de la deuda - Casilla 124",      "124", total(5000, kCredito, "mto_retenido", 7000)),
        lista(4, "F0762PAGOS",   "Determinación de la deuda - Casilla 529",      "529", total(6000, "Total :", "mto_trib", 9000)),
        lista(4, "F0762PAGCTA",  "Determinación de la deuda - Casilla 127",      "127", total(5550, "Totales :", "mto_trib", 7400)),
        lista(4, "F0762DETRTA",  "Determinación de la deuda - Casilla 129",      "129", total(5500, kAtribuido, "mto_retenido", 8200)),
        lista(4, "F0762DETRTA",  "Determinación de la deuda - Casilla 130",      "130", total(5500, kAtribuido, "mto_retenido", 8200)),
        lista(4, "F0762DETRTA",  "Determinación de la deuda - Casilla 131",      "131", total(5500, kAtribuido, "mto_retenido", 8200)),
        lista(4, "F0762NORMAS",  "Determinación de la deuda - Casilla 132",      "132", total(5000, kCredito, "mto_retenido", 7000)),
        hoja(5, HojaExoneradas),
        lista(5, "F0762NORMAS",  "Otras rentas exoneradas - Casilla 539",        "539", total(5000, kCredito, "mto_retenido", 7000)),
        lista(6, "F0762CONDOMI", "Información complementaria - Condóminos",      ""),
        lista(7, "F0762FIDEI",   "Información complementaria - Fideicomisos",    ""),
        // clang-format on
        {8,
         ListaDividendos,
         QStringLiteral("F0772DIVIDEND"),
         QStringLiteral("DIVIDENDOS PERCIBIDO"),
         {},
         {5550,
          QStringLiteral("Totales :"),
          vb::kMascaraEntera,
          {{QStringLiteral("mto_distribuido"), 7550}, {QStringLiteral("mto_retenido"), 9770}}}},
    };
    return filas;
}

TrabajoReporte::TrabajoReporte(ReportWriter &writer,
                               const SeleccionImpresion &sel,
                               const QSqlDatabase &database,
                               const ValoresImpresos &valoresImpresos)
    : w(writer)
    , seleccion(sel)
    , db(database)
    , valores(valoresImpresos)
{}

// The page number p counts from 0. If giHoja is -1 on entry, the first call leaves it at 0, writes
// no page break and prints "Pag. 1". Each later call writes pNuevaHoja and the orientation head
// line, then prints "Pag. p+1". Incrementa throws Error{6} instead of passing 32767. Every x is
// shifted by xo, while y is not. Callers use the returned p as the page of their own drawing.
int TrabajoReporte::CabeceraHoja(int xo, const QString &tabla)
{
    Q_UNUSED(tabla); // every page of the system is portrait, whatever the table
    const bool primera = giHoja == -1;
    Incrementa(giHoja, 1);
    const int p = giHoja;
    if (!primera) {
        w.ImprimeNuevaHoja();
        // The writer keeps this head line only while its giPagina is 1 or less.
        w.ImprimeLinea(HeadLine::orientacion());
    }
    const auto texto = [&](int x, int y, const QString &t, bool negrita, int tamano) {
        w.ImprimePos(xo + x, y, t, negrita, tamano, p);
    };
    const auto cuadro = [&](int x1, int y1, int x2, int y2) {
        w.ImprimeCuadro(xo + x1, y1, xo + x2, y2, p);
    };

    texto(300, 350, QStringLiteral("ORVAL"), true, 16);
    texto(300, 750, QStringLiteral("DECLARACION"), false, 8);
    texto(550, 1100, QStringLiteral("PAGO"), false, 8);
    texto(550, 1330, QStringLiteral("762"), true, 12);
    cuadro(150, 300, 1700, 1640);
    cuadro(8500, 300, 11000, 650);
    texto(3050, 400, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA"), true, 9);
    texto(9000, 400, QStringLiteral("Pag. ") + QString::number(p + 1), false, 8);
    texto(4100, 670, QStringLiteral("PERSONAS NATURALES"), true, 9);
    texto(3750, 900, QStringLiteral("Ejercicio Gravable 2005"), false, 8);
    cuadro(1700, 300, 8500, 1100);
    texto(1750, 1170, QStringLiteral("RUC"), false, 8);
    texto(3850, 1170, gsRuc, true, 8);
    cuadro(8500, 1100, 11000, 1370);
    texto(9030, 1170, QStringLiteral("TELEFONO"), false, 8);
    texto(9030, 1440, Casilla(28), false, 8);
    cuadro(1700, 1100, 3800, 1370);
    cuadro(1700, 1370, 3800, 1640);
    texto(1750, 1450, QStringLiteral("Apellidos y nombres"), false, 8);
    texto(3850, 1450, gsNombre, true, 8);
    cuadro(3800, 1370, 8500, 1640);
    texto(9000, 670, QStringLiteral("Copia para el"), false, 8);
    texto(9000, 900, QStringLiteral("Contribuyente"), false, 8);
    cuadro(8500, 300, 11000, 1100);
    cuadro(8500, 1100, 11000, 1640);

    // The control and order number boxes are drawn only when the order number is not blank after
    // trimming.
    if (!gsNOrden.trimmed().isEmpty()) {
        cuadro(150, 1640, 2650, 1910);
        texto(300, 1720, QStringLiteral("NRO. CONTROL: "), false, 8);
        texto(1800, 1720, AlineaDerecha(gsControl, 8), true, 8);
        cuadro(8500, 1640, 11000, 1910);
        texto(8700, 1720, QStringLiteral("NRO. ORDEN: "), false, 8);
        texto(10000, 1720, AlineaDerecha(gsNOrden, 8), true, 8);
    }
    return p;
}

// Rows marked kFormulario follow the single formulario flag. Every other row is looked up by its
// `entrada` in the anexos flags.
void ReporteDeclaracion(TrabajoReporte &t, const QList<FilaReporte> &filas)
{
    // Resets the line and page counters of ImprimeLinea, so head lines written through the writer
    // are accepted during the run.
    t.w.giLinea = 0;
    t.w.giPagina = 1;
    for (const FilaReporte &fila : filas) {
        const bool pedida = fila.entrada == FilaReporte::kFormulario
                                ? t.seleccion.formulario
                                : t.seleccion.anexos.at(size_t(fila.entrada));
        if (pedida)
            fila.escritor(t, fila);
    }
    // Turns the last 0-based page index into a page count. For example, a run whose last header
    // was page 4 leaves giPagina at 5.
    t.w.giPagina = qint16(t.giHoja + 1);
}

// Pads on the left to `ancho` characters. For example, "123" with width 8 becomes five blanks and
// "123". Text as long as `ancho` or longer comes back whole, not cut.
QString AlineaDerecha(const QString &texto, int ancho)
{
    if (texto.size() >= ancho)
        return texto;
    // The padding is capped at 80 blanks, so a wider width yields a shorter result.
    return QString(qMin(80, int(ancho - texto.size())), QLatin1Char(' ')) + texto;
}

} // namespace report
