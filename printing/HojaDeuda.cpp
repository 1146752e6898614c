// Form page 2: the debt (tax, credits, balance, amount to pay and how it is
// paid), the identification answers, and the losses of former years when the
// return has them (box 115).
#include "printing/FormularioImpreso.h"

#include "core/LeyendasCasillas.h"

#include "printing/CasillasImpresas.h"
#include "printing/Descripciones.h"

namespace report {

namespace {

using namespace formulario;

constexpr int kXEleccion = 6600;   // first mark, box numbers in the choice cell
constexpr int kXOpcion = 7050;     // first choice text
constexpr int kXRespuesta = 10000; // "SI" / "NO"
constexpr int kXBloque = 1800;     // labels inside the credit and balance blocks
constexpr int kXLeyenda = 300;     // captions of the left column
constexpr int kXDevolucion = 3530; // the two refund choices

const QString kMarca = QStringLiteral(" X");

// The match is exact. For example, box 599 holding "E" marks EFECTIVO at kXEleccion and "C" marks
// CHEQUE at kXNumero; an empty or other value marks neither.
QString marca(const TrabajoReporte &t, int casilla, const char *codigo)
{
    return t.Casilla(casilla) == QLatin1String(codigo) ? kMarca : QString();
}

// Takes the value itself rather than a box, so it serves both box 554 and gsRectifica. Anything
// but "1", including empty, gives "NO".
QString siNo(const QString &valor)
{
    return valor == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}

// The cells of the rows, as the grid pass draws them.
Piezas tresCeldas(int fila, int alto, int xCentro)
{
    // Three outlines: from 1700 to the value cell's left edge, a 400-wide cell starting at
    // xCentro, and from kCeldaDer to the right margin. With xCentro = kCeldaIzq the middle cell is
    // the box-number cell.
    const int t = Tope(fila);
    return {Cuadro(1700, t, kCeldaIzq, t + alto),
            Cuadro(xCentro, t, xCentro + 400, t + alto),
            Cuadro(kCeldaDer, t, kMarcoDer, t + alto)};
}

// Used for rows 24, 26, 30 and 32, whose first mark or box number sits at kXEleccion inside the
// cell from 6550 to 6950.
Piezas filaEleccion(int fila)
{
    const int t = Tope(fila);
    return {Cuadro(kMarcoIzq, t, kMarcoDer, t + kAltoFila),
            Cuadro(6950 - 400, t, 6950, t + kAltoFila),
            Cuadro(kCeldaIzq, t, kCeldaDer, t + kAltoFila)};
}

// Label, box number and value text of a row.
Piezas valor(int fila, int x, const QString &etiqueta, int casilla)
{
    // The x parameter lets rows inside the credit and balance blocks indent their labels to
    // kXBloque, while plain rows use kXEtiqueta.
    const int y = Y(fila);
    return {Texto(x, y, etiqueta),
            Texto(kXNumero, y, NumeroCasilla(casilla)),
            Valor(kXValor, y, casilla)};
}

// These guards go to Si. Pieces wrapped with them belong only to returns where the box holds a
// non-empty value.
bool con027(const TrabajoReporte &t)
{
    return !t.Casilla(27).isEmpty();
}
bool con552(const TrabajoReporte &t)
{
    return !t.Casilla(552).isEmpty();
}
bool conPerdidas(const TrabajoReporte &t)
{
    return !t.Casilla(115).isEmpty();
}

const Piezas &Pagina()
{
    // Built once, on the first call, through a function-local static. The values of a return reach
    // the pieces only through the Calculado lambdas and the box numbers.
    static const Piezas piezas = [] {
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        // The labels of the boxes and the captions of the left column, as
        // the declaration form shows them too.
        const auto L = [](int casilla, int linea = 0) {
            // An absent legend line comes back as an empty string and prints nothing.
            return leyendas::Impresa(casilla).value(linea);
        };
        const auto B = [](leyendas::Bloque b, int linea) {
            return leyendas::ImpresaBloque(b).value(linea);
        };
        using leyendas::Bloque;
        Piezas p;
        // The grid pass, rows 0 to 33.
        p << FilaValor(3);
        for (int f = 4; f <= 12; ++f)
            p << tresCeldas(f, kAltoFila, kCeldaIzq);
        // Row 13 is three rows tall to hold the three-line labels of boxes 140 and 141. Its middle
        // cell moves to 7050 to frame the "140" text and its entry.
        p << tresCeldas(13, 3 * kAltoFila, 7050);
        // Row 16 is also three rows tall, covering rows 16 to 18 for box 142.
        p << tresCeldas(16, 3 * kAltoFila, kCeldaIzq);
        // Row 19 is two rows tall because the label of box 144 continues on row 20.
        p << FilaValor(19, 2 * kAltoFila) << FilaValor(21) << FilaValor(22) << FilaValor(23);
        p << filaEleccion(24) << FilaValor(25) << filaEleccion(26) << FilaMarco(28);
        // Row 29 has a frame and a choice cell but no value cell. Its profession description is
        // written at kXOpcion.
        p << Cuadro(kMarcoIzq, Tope(29), kMarcoDer, Tope(30))
          << Cuadro(6950 - 400, Tope(29), 6950, Tope(30));
        p << filaEleccion(30) << FilaValor(31) << filaEleccion(32) << FilaValor(33);

        // The two rows of the first credit block; their overlap forms the box cells of 122 and 124.
        p << Cuadro(1700, 2820, kCeldaDer, 3225) << Cuadro(kCeldaIzq, 2820, kMarcoDer, 3225)
          << Cuadro(1700, 3220, kCeldaDer, 3630) << Cuadro(kCeldaIzq, 3220, kMarcoDer, 3630);

        // Title band and the tax row under it.
        p << Texto(300, 2340, s("2.- DETERMINACIÓN DE LA DEUDA"), true)
          << Cuadro(kMarcoIzq, 2280, kMarcoDer, 2550);
        // The tax row of box 120 uses absolute y values (2610, 2640) instead of Y(), because it
        // sits above the row grid.
        p << Texto(150, 2640, L(120)) << Cuadro(kMarcoIzq, 2550, kMarcoDer, 2820)
          << Cuadro(kCeldaIzq, 2550, kCeldaDer, 2820)
          << Texto(kXNumero, 2610, QStringLiteral("120")) << Valor(kXValor, 2610, 120);

        // The blocks of the left column.
        p << Cuadro(150, 2820, 1700, 3630) << Cuadro(150, 3900, 1700, 6330)
          << Cuadro(150, 6330, 1700, 7950) << Cuadro(1700, 6330, 3300, 7140);

        // The texts of rows 0 to 33.
        p << Texto(kXLeyenda, Y(0), B(Bloque::CreditoSinDevolucion, 0))
          << valor(0, kXBloque, L(122), 122);
        p << Texto(kXLeyenda, Y(1), B(Bloque::CreditoSinDevolucion, 1));
        p << Texto(kXLeyenda, Y(2), B(Bloque::CreditoSinDevolucion, 2))
          << valor(2, kXBloque, L(124), 124);
        p << valor(3, kXEtiqueta, L(516), 516);
        p << valor(4, kXBloque, L(125), 125);
        p << valor(5, kXBloque, L(133), 133);
        p << valor(6, kXBloque, L(529), 529);
        p << valor(7, kXBloque, L(127), 127)
          << Texto(kXLeyenda, Y(7), B(Bloque::CreditoConDevolucion, 0));
        p << valor(8, kXBloque, L(128), 128)
          << Texto(kXLeyenda, Y(8), B(Bloque::CreditoConDevolucion, 1));
        p << valor(9, kXBloque, L(129), 129)
          << Texto(kXLeyenda, Y(9), B(Bloque::CreditoConDevolucion, 2));
        p << valor(10, kXBloque, L(130), 130);
        p << valor(11, kXBloque, L(131), 131);
        p << valor(12, kXBloque, L(132), 132);
        p << Texto(kXBloque, Y(13), L(141, 0)) << Texto(kXDevolucion, Y(13), L(140, 0))
          << Texto(7100, Y(13), QStringLiteral("140")) << Entrada(7550, Y(13), 140)
          << Texto(kXNumero, Y(13), QStringLiteral("141")) << Valor(kXValor, Y(13), 141);
        p << Texto(kXBloque, Y(14), L(141, 1)) << Texto(kXDevolucion, Y(14), L(140, 1));
        p << Texto(kXLeyenda, Y(15), B(Bloque::SaldoPorRegularizar, 0))
          << Texto(kXDevolucion, Y(15), L(140, 2));
        p << Texto(kXLeyenda, Y(16), B(Bloque::SaldoPorRegularizar, 1))
          << valor(16, kXBloque, L(142), 142);
        p << valor(19, kXEtiqueta, L(144, 0), 144) << Texto(kXEtiqueta, Y(20), L(144, 1));
        p << valor(21, kXEtiqueta, L(145), 145);
        p << valor(22, kXEtiqueta, L(146), 146);
        p << Texto(kXEtiqueta, Y(23), L(180), true) << Texto(kXNumero, Y(23), QStringLiteral("180"))
          << Valor(kXValor, Y(23), 180);
        p << Texto(kXEtiqueta, Y(24), s("FORMA DE PAGO")) << Texto(kXOpcion, Y(24), s("EFECTIVO"))
          << Texto(kXValor, Y(24), s("CHEQUE"))
          << Calculado(kXEleccion, Y(24), [](const TrabajoReporte &t) { return marca(t, 599, "E"); })
          << Calculado(kXNumero, Y(24), [](const TrabajoReporte &t) { return marca(t, 599, "C"); });
        // The cheque number and the bank come from t.valores rather than from boxes. "012" and
        // "015" are fixed texts.
        p << Texto(kXEtiqueta, Y(25), s("Número de cheque"))
          << Texto(kXNumero, Y(25), QStringLiteral("012"))
          << Calculado(kXValor, Y(25), [](const TrabajoReporte &t) {
                 return t.valores.gsNroCheque;
             });
        // Row 26 shows the stored value of box 15 at kXOpcion and the bank's description, aligned
        // through AlineaDerecha with width 14, in the value column.
        p << Texto(kXEtiqueta, Y(26), s("Banco "))
          << Texto(kXEleccion, Y(26), QStringLiteral("015")) << Valor(kXOpcion, Y(26), 15)
          << Calculado(kXValor, Y(26), [](const TrabajoReporte &t) {
                 return AlineaDerecha(DescBanco(t.db, t.valores.gsBancoCheque), 14);
             });
        p << Texto(kXEtiqueta, Y(28), s("3.- IDENTIFICACION"), true);
        // Box 25 holds a code; DescProfesion turns it into the text printed at kXOpcion.
        p << Texto(kXEtiqueta, Y(29), L(25)) << Texto(kXEleccion, Y(29), QStringLiteral("025"))
          << Calculado(kXOpcion, Y(29), [](const TrabajoReporte &t) {
                 return AlineaDerecha(DescProfesion(t.db, t.Casilla(25)), 14);
             });
        // With box 27 empty, neither mark is drawn, while the labels ALQUILADO and PROPIO still
        // are.
        p << Texto(kXEtiqueta, Y(30), s("Inmueble donde realiza sus actividades"))
          << Texto(kXOpcion, Y(30), s("ALQUILADO")) << Texto(kXValor, Y(30), s("PROPIO"))
          << Si(con027,
                Calculado(kXEleccion,
                          Y(30),
                          [](const TrabajoReporte &t) { return marca(t, 27, "1"); }))
          << Si(con027, Calculado(kXNumero, Y(30), [](const TrabajoReporte &t) {
                    return marca(t, 27, "2");
                }));
        p << Texto(kXEtiqueta,
                   Y(31),
                   s("¿Utilizará inform. proporcionada por ORVAL para su decla.?"))
          << Calculado(kXRespuesta, Y(31), [](const TrabajoReporte &t) {
                 return siNo(t.Casilla(554));
             });
        p << Texto(kXEtiqueta, Y(32), s("La presente declaración es:"))
          << Texto(kXOpcion, Y(32), s("PERSONAL")) << Texto(kXValor, Y(32), s("SOC. CONYUGAL"))
          << Si(con552,
                Calculado(kXEleccion,
                          Y(32),
                          [](const TrabajoReporte &t) { return marca(t, 552, "1"); }))
          << Si(con552, Calculado(kXNumero, Y(32), [](const TrabajoReporte &t) {
                    return marca(t, 552, "2");
                }));
        p << Texto(kXEtiqueta, Y(33), s("La presente declaración rectifica o sustituye a otra"))
          << Calculado(kXRespuesta, Y(33), [](const TrabajoReporte &t) {
                 return siNo(t.valores.gsRectifica);
             });

        // The losses of former years, only with box 115.
        Piezas perdidas;
        // The losses section uses rows 35 to 40: two frames for its titles and four value rows.
        perdidas << FilaMarco(35) << FilaMarco(36);
        for (int f = 37; f <= 40; ++f)
            perdidas << FilaValor(f);
        perdidas << Texto(kXEtiqueta, Y(35), s("4.- PERDIDAS"), true)
                 << Texto(2700, Y(36), s("Saldo de las pérdidas de ejercicios anteriores"), true);
        // The i-th box is labelled with the year 2001 + i: 525 gets "2001", 526 "2002", 527 "2003"
        // and 555 "2004".
        const int casillas[] = {525, 526, 527, 555};
        for (int i = 0; i < 4; ++i)
            perdidas << valor(37 + i, kXEtiqueta, QString::number(2001 + i), casillas[i]);
        // Each losses piece is wrapped on its own in the same guard, so the section's frames,
        // titles and values all depend on box 115 together.
        for (const Pieza &x : perdidas)
            p << Si(conPerdidas, x);
        return p;
    }();
    return piezas;
}

} // namespace

// The FilaReporte parameter is not used; every call writes the same pieces on a newly opened
// sheet.
void HojaDeuda(TrabajoReporte &t, const FilaReporte &)
{
    const int hoja = AbreHoja(t, false);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace report
