// Form page 3: who prepared the return, the legal representative and the
// spouse, the other income of the year and the three landlords of the rent
// table.
#include "printing/FormularioImpreso.h"

#include "core/LeyendasCasillas.h"

#include "printing/CasillasImpresas.h"
#include "printing/Descripciones.h"

namespace report {

namespace {

using namespace formulario;

// The x where the bold headings of the representative and spouse sections and the Entrada values
// of rows 1 to 3 and 7 to 9 are written.
constexpr int kXNombre = 3000;
// The x of the "SI"/"NO" answers of rows 17, 18 and 25.
constexpr int kXRespuesta = 10000;
// The x of the bold titles of the other-income section and the rent table.
constexpr int kXTitulo = 3500;
// The left edge of the choice cell, 400 to the left of its right edge at 6950. The rent rows, the
// declarant band and the caption block of the rent table all share this edge.
constexpr int kEleccionIzq = 6950 - 400;

// Written only in the choice cell whose code matches; the other cell gets an empty string.
const QString kMarca = QStringLiteral(" X");

// The match is exact. For example, box 556 holding "2" writes " X" beside "Rep. Legal" and nothing
// beside "Contribuyente". An empty box or any other value marks neither cell.
QString marca(const TrabajoReporte &t, int casilla, const char *codigo)
{
    return t.Casilla(casilla) == QLatin1String(codigo) ? kMarca : QString();
}

// Only the exact value "1" gives "SI". Anything else, including an empty box, prints "NO".
QString respuesta(const TrabajoReporte &t, int casilla)
{
    return t.Casilla(casilla) == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}

// The code, a hyphen and the short name of its document type ("1-DNI").
QString documento(const TrabajoReporte &t, int casilla)
{
    // The box value is read twice: once printed as the code, once passed to DescDocumento as its
    // key. An empty box still prints the hyphen.
    return t.Casilla(casilla) + QLatin1Char('-') + DescDocumento(t.db, t.Casilla(casilla), 2);
}

// The landlords' names: characters 1 to 15 in the name box, 16 to 30 in its
// continuation.  The second landlord's continuation is box 892, or 830 when
// 892 is empty.
QString arrendador(const TrabajoReporte &t, int k)
{
    // Any k other than 1 or 2 gives the third landlord, not only 3.
    switch (k) {
    case 1:
        return t.Casilla(819) + t.Casilla(829);
    case 2:
        // The test is emptiness only, so box 892 is taken over 830 whenever it holds any text at
        // all.
        return t.Casilla(820) + (t.Casilla(892).isEmpty() ? t.Casilla(830) : t.Casilla(892));
    default:
        return t.Casilla(821) + t.Casilla(831);
    }
}

// Four outlines over one rent row: the full-width frame, the document-type cell, the choice cell
// and the value cell. Their shared edges form the inner columns. The row runs from Tope(fila) down
// one kAltoFila.
Piezas filaAlquiler(int fila)
{
    const int t = Tope(fila);
    const int b = t + kAltoFila;
    return {Cuadro(kMarcoIzq, t, kMarcoDer, b),
            Cuadro(5550, t, 5950, b),
            Cuadro(kEleccionIzq, t, 6950, b),
            Cuadro(kCeldaIzq, t, kCeldaDer, b)};
}

// A label, the box number and the stored amount of the box, all on the row's y.
Piezas valor(int fila, const QString &etiqueta, int casilla)
{
    const int y = Y(fila);
    return {Texto(kXEtiqueta, y, etiqueta),
            Texto(kXNumero, y, NumeroCasilla(casilla)),
            Valor(kXValor, y, casilla)};
}

// A label and the Entrada of the box at the given x, with no box number printed.
Piezas entrada(int fila, const QString &etiqueta, int casilla, int x)
{
    const int y = Y(fila);
    return {Texto(kXEtiqueta, y, etiqueta), Entrada(x, y, casilla)};
}

// The list is built once, on the first call, through a function-local static; every later call
// returns the same list. No values of a return are read here. The Calculado lambdas receive the
// TrabajoReporte instead.
const Piezas &Pagina()
{
    static const Piezas piezas = [] {
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        // The labels of the boxes, as the declaration form shows them too.
        const auto L = [](int casilla, int linea = 0) {
            // QStringList::value gives an empty string when the legend has no such line, so a
            // missing line prints nothing.
            return leyendas::Impresa(casilla).value(linea);
        };
        Piezas p;
        // The grid pass, rows 0 to 37.
        for (int f : {0, 1, 2, 3})
            p << FilaMarco(f);
        // Rows 4 and 5 carry boxes 301 and 302, so they get value rows rather than plain frames.
        p << FilaValor(4) << FilaValor(5);
        for (int f : {6, 7, 8, 9})
            p << FilaMarco(f);
        // Rows 13 to 15 get no cells. Row 16 frames the "OTROS INGRESOS" title.
        p << FilaValor(10) << FilaValor(11) << FilaValor(12) << FilaMarco(16);
        for (int f : {17, 18, 19, 20})
            p << FilaValor(f);
        // Row 21 is two rows tall because the label of box 203 has a second line, which is printed
        // on row 22.
        p << FilaValor(21, 2 * kAltoFila);
        for (int f : {23, 24, 25})
            p << FilaValor(f);
        // Rows 29 and 30 frame the two titles of the rent table.
        p << FilaMarco(29) << FilaMarco(30);
        // The caption block above the rent rows has an outer frame up to the choice cell, the
        // choice cell drawn twice (to 12000 and to 12270) and the value column. Together with the
        // next box, which is the "Tipo Doc." cell, these outlines make the caption's columns.
        p << Cuadro(kMarcoIzq, 11190, kEleccionIzq, 12270)
          << Cuadro(kEleccionIzq, 11190, kCeldaIzq, 12000)
          << Cuadro(kEleccionIzq, 11190, kCeldaIzq, 12270)
          << Cuadro(kCeldaIzq, 11190, kMarcoDer, 12270);
        p << Cuadro(5550, 12000, kEleccionIzq, 12270);
        // Rows 35 to 37 are the three landlords, matching the k loop below.
        p << filaAlquiler(35) << filaAlquiler(36) << filaAlquiler(37);

        // Title band and the declarant band.
        p << Texto(300, 2340, s("4.- INFORMACIÓN COMPLEMENTARIA"), true)
          << Cuadro(kMarcoIzq, 2280, kMarcoDer, 2550) << Cuadro(kMarcoIzq, 2550, kMarcoDer, 2820)
          << Cuadro(kEleccionIzq, 2550, 6950, 2820) << Cuadro(kCeldaIzq, 2550, kCeldaDer, 2820);
        // Box 556 decides the mark: "1" puts it at 6600 beside "Contribuyente", "2" puts it at
        // kXNumero beside "Rep. Legal".
        p << Texto(kXEtiqueta, 2640, s("DATOS DEL DECLARANTE"))
          << Texto(7050, 2640, s("Contribuyente")) << Texto(kXValor, 2640, s("Rep. Legal "))
          << Calculado(6600, 2640, [](const TrabajoReporte &t) { return marca(t, 556, "1"); })
          << Calculado(kXNumero, 2640, [](const TrabajoReporte &t) { return marca(t, 556, "2"); });

        // The legal representative and the spouse.
        p << Texto(kXNombre, Y(0), s("DATOS DEL CONTRIBUYENTE / REPRESENTANTE LEGAL"), true);
        // Boxes 811 to 813 fill rows 1 to 3 under the heading on row 0.
        p << entrada(1, L(811), 811, kXNombre) << entrada(2, L(812), 812, kXNombre)
          << entrada(3, L(813), 813, kXNombre);
        // Box 301 prints as code and description through documento; box 302 prints as stored.
        p << Texto(kXEtiqueta, Y(4), L(301)) << Texto(kXNumero, Y(4), QStringLiteral("301"))
          << Calculado(kXValor, Y(4), [](const TrabajoReporte &t) { return documento(t, 301); });
        p << Texto(kXEtiqueta, Y(5), L(302)) << Texto(kXNumero, Y(5), QStringLiteral("302"))
          << Entrada(kXValor, Y(5), 302);
        p << Texto(kXNombre, Y(6), s("DATOS DEL CONYUGE"), true);
        // The spouse rows repeat the layout of rows 1 to 5 on rows 7 to 11, with box 890 on row 9
        // and an extra row 12 for box 234.
        p << entrada(7, L(814), 814, kXNombre) << entrada(8, L(815), 815, kXNombre)
          << entrada(9, L(890), 890, kXNombre);
        p << Texto(kXEtiqueta, Y(10), L(235)) << Texto(kXNumero, Y(10), QStringLiteral("235"))
          << Calculado(kXValor, Y(10), [](const TrabajoReporte &t) { return documento(t, 235); });
        p << Texto(kXEtiqueta, Y(11), L(236)) << Texto(kXNumero, Y(11), QStringLiteral("236"))
          << Entrada(kXValor, Y(11), 236);
        p << Texto(kXEtiqueta, Y(12), L(234)) << Texto(kXNumero, Y(12), QStringLiteral("234"))
          << Entrada(kXValor, Y(12), 234);

        // Other income.
        p << Texto(kXTitulo, Y(16), s("OTROS INGRESOS"), true);
        p << Texto(kXEtiqueta, Y(17), s("¿Tiene rentas exoneradas? "))
          << Calculado(kXRespuesta, Y(17), [](const TrabajoReporte &t) {
                 return respuesta(t, 560);
             });
        p << Texto(kXEtiqueta, Y(18), s("¿Tiene rentas inafectas?"))
          << Calculado(kXRespuesta, Y(18), [](const TrabajoReporte &t) {
                 return respuesta(t, 561);
             });
        p << valor(19, L(200), 200);
        p << valor(20, L(201), 201);
        p << valor(21, L(203, 0), 203) << Texto(kXEtiqueta, Y(22), L(203, 1));
        p << valor(23, L(118), 118);
        p << valor(24, L(518), 518);
        p << Texto(
            kXEtiqueta,
            Y(25),
            s("¿La rentas declaradas de primera categoría, incluyen la obtenida en condominio? "))
          << Calculado(kXRespuesta, Y(25), [](const TrabajoReporte &t) {
                 return respuesta(t, 559);
             });

        // The rent table.
        p << Texto(kXTitulo, Y(29), s("INFORMACION COMPLEMENTARIA"), true);
        p << Texto(kXEtiqueta,
                   Y(30),
                   s("A.Detalle de gastos por alq.de bienes muebles e inmuebles corres.al año 2005 "
                     "pagados o no en "
                     "dicho año"),
                   true);
        // These captions use absolute y values from 11250 to 12060, all within the caption block
        // that spans 11190 to 12270.
        p << Texto(250, 11520, s("Apellidos y nombres, denominación o razón social de la"))
          << Texto(250, 11790, s("persona que le alquila o sub-alquila el bien mueble "))
          << Texto(250, 12060, s("o inmueble")) << Texto(5580, 12060, s("Tipo Doc."))
          << Texto(6600, 11250, s(" Doc. identidad de"))
          << Texto(6600, 11520, s(" la persona que le"))
          << Texto(6600, 11790, s(" alquila el bien"))
          << Texto(6600, 12060, s(" Número de documento"))
          << Texto(8825, 11250, s("  Monto anual del"))
          << Texto(8825, 11520, s("  alquiler (S/.)"));
        using Dato = QString (*)(const TrabajoReporte &);
        // Lambdas without captures convert to plain function pointers, so the three landlords can
        // be indexed by k in the loop.
        const Dato nombres[] = {[](const TrabajoReporte &t) { return arrendador(t, 1); },
                                [](const TrabajoReporte &t) { return arrendador(t, 2); },
                                [](const TrabajoReporte &t) { return arrendador(t, 3); }};
        // Index k of these arrays and of nombres belongs to one landlord. For k = 1 that is
        // landlord 2: name from arrendador(t, 2), type box 205, number box 209 and amount box 213,
        // on row 36.
        const int tipos[] = {204, 205, 206}, numeros[] = {208, 209, 211},
                  montos[] = {212, 213, 214};
        for (int k = 0; k < 3; ++k) {
            const int y = Y(35 + k);
            p << Calculado(kXEtiqueta, y, nombres[k]) << Texto(5600, y, NumeroCasilla(tipos[k]))
              << Entrada(6100, y, tipos[k]) << Texto(6600, y, NumeroCasilla(numeros[k]))
              << Entrada(7050, y, numeros[k]) << Texto(kXNumero, y, NumeroCasilla(montos[k]))
              << Valor(kXValor, y, montos[k]);
        }
        return p;
    }();
    return piezas;
}

} // namespace

// The FilaReporte parameter is not used; this page prints the same pieces for every call.
void HojaComplementaria(TrabajoReporte &t, const FilaReporte &)
{
    // Opened with false, the same as the debt and exempt-income pages. The taxable-income page
    // opens with true.
    const int hoja = AbreHoja(t, false);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace report
