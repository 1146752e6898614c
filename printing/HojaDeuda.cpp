// Form page 2: the debt (tax, credits, balance, amount to pay and how it is
// paid), the identification answers, and the losses of former years when the
// return has them (box 115).
#include "printing/FormularioImpreso.h"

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

QString marca(int casilla, const char *codigo)
{
    return Casilla(casilla) == QLatin1String(codigo) ? kMarca : QString();
}

QString siNo(const QString &valor)
{
    return valor == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}

// The cells of the rows, as the grid pass draws them.
Piezas tresCeldas(int fila, int alto, int xCentro)
{
    const int t = Tope(fila);
    return {Cuadro(1700, t, kCeldaIzq, t + alto), Cuadro(xCentro, t, xCentro + 400, t + alto),
            Cuadro(kCeldaDer, t, kMarcoDer, t + alto)};
}

Piezas filaEleccion(int fila)
{
    const int t = Tope(fila);
    return {Cuadro(kMarcoIzq, t, kMarcoDer, t + kAltoFila), Cuadro(6950 - 400, t, 6950, t + kAltoFila),
            Cuadro(kCeldaIzq, t, kCeldaDer, t + kAltoFila)};
}

// Label, box number and value text of a row.
Piezas valor(int fila, int x, const QString &etiqueta, int casilla)
{
    const int y = Y(fila);
    return {Texto(x, y, etiqueta), Texto(kXNumero, y, NumeroCasilla(casilla)), Valor(kXValor, y, casilla)};
}

bool con027() { return !Casilla(27).isEmpty(); }
bool con552() { return !Casilla(552).isEmpty(); }
bool conPerdidas() { return !Casilla(115).isEmpty(); }

const Piezas &Pagina()
{
    static const Piezas piezas = [] {
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        Piezas p;
        // The grid pass, rows 0 to 33.
        p << FilaValor(3);
        for (int f = 4; f <= 12; ++f)
            p << tresCeldas(f, kAltoFila, kCeldaIzq);
        p << tresCeldas(13, 3 * kAltoFila, 7050);
        p << tresCeldas(16, 3 * kAltoFila, kCeldaIzq);
        p << FilaValor(19, 2 * kAltoFila) << FilaValor(21) << FilaValor(22) << FilaValor(23);
        p << filaEleccion(24) << FilaValor(25) << filaEleccion(26) << FilaMarco(28);
        p << Cuadro(kMarcoIzq, Tope(29), kMarcoDer, Tope(30)) << Cuadro(6950 - 400, Tope(29), 6950, Tope(30));
        p << filaEleccion(30) << FilaValor(31) << filaEleccion(32) << FilaValor(33);

        // The two rows of the first credit block; their overlap forms the box cells of 122 and 124.
        p << Cuadro(1700, 2820, kCeldaDer, 3225) << Cuadro(kCeldaIzq, 2820, kMarcoDer, 3225)
          << Cuadro(1700, 3220, kCeldaDer, 3630) << Cuadro(kCeldaIzq, 3220, kMarcoDer, 3630);

        // Title band and the tax row under it.
        p << Texto(300, 2340, s("2.- DETERMINACIÓN DE LA DEUDA"), true) << Cuadro(kMarcoIzq, 2280, kMarcoDer, 2550);
        p << Texto(150, 2640, s(" Impuesto a la renta según escala")) << Cuadro(kMarcoIzq, 2550, kMarcoDer, 2820)
          << Cuadro(kCeldaIzq, 2550, kCeldaDer, 2820) << Texto(kXNumero, 2610, QStringLiteral("120"))
          << Valor(kXValor, 2610, 120);

        // The blocks of the left column.
        p << Cuadro(150, 2820, 1700, 3630) << Cuadro(150, 3900, 1700, 6330) << Cuadro(150, 6330, 1700, 7950)
          << Cuadro(1700, 6330, 3300, 7140);

        // The texts of rows 0 to 33.
        p << Texto(kXLeyenda, Y(0), s("CREDITO SIN"))
          << valor(0, kXBloque, s("Crédito por Impuesto a la Renta de fuente extranjera"), 122);
        p << Texto(kXLeyenda, Y(1), s(" DERECHO A"));
        p << Texto(kXLeyenda, Y(2), s(" DEVOLUCION"))
          << valor(2, kXBloque, s("Otros créditos sin derecho a devolución"), 124);
        p << valor(3, kXEtiqueta, s("        SUB TOTAL                        Cas. 120 - (Cas. 122 + 124)"), 516);
        p << valor(4, kXBloque, s("Saldo a favor del ejercicio anterior"), 125);
        p << valor(5, kXBloque, s("Pago directo del Impuesto a la Renta de primera categoría"), 133);
        p << valor(6, kXBloque, s("Pago directo del Impuesto a la Renta de segunda categoría"), 529);
        p << valor(7, kXBloque, s("Pago directo del Impuesto a la Renta de cuarta categoría"), 127)
          << Texto(kXLeyenda, Y(7), s("CREDITO CON"));
        p << valor(8, kXBloque, s("Otros pagos directos mensuales"), 128) << Texto(kXLeyenda, Y(8), s("DERECHO A"));
        p << valor(9, kXBloque, s("Impuesto retenido sobre rentas de segunda categoría"), 129)
          << Texto(kXLeyenda, Y(9), s("DEVOLUCION"));
        p << valor(10, kXBloque, s("Impuesto retenido sobre rentas de cuarta categoría"), 130);
        p << valor(11, kXBloque, s("Impuesto retenido sobre rentas de quinta categoría"), 131);
        p << valor(12, kXBloque, s("Otros créditos con derecho a devolución"), 132);
        p << Texto(kXBloque, Y(13), s("A FAVOR DEL")) << Texto(kXDevolucion, Y(13), s("1. Devolución"))
          << Texto(7100, Y(13), QStringLiteral("140")) << Entrada(7550, Y(13), 140)
          << Texto(kXNumero, Y(13), QStringLiteral("141")) << Valor(kXValor, Y(13), 141);
        p << Texto(kXBloque, Y(14), s("CONTRIBUYENTE")) << Texto(kXDevolucion, Y(14), s("2. Aplicación contra futuros"));
        p << Texto(kXLeyenda, Y(15), s("SALDO POR"))
          << Texto(kXDevolucion, Y(15), s("pagos a cuenta y/o regularización"));
        p << Texto(kXLeyenda, Y(16), s("REGULARIZAR")) << valor(16, kXBloque, s("A FAVOR DEL FISCO"), 142);
        p << valor(19, kXEtiqueta, s("Pagos contra el saldo a favor del fisco,realizados antes de la "), 144)
          << Texto(kXEtiqueta, Y(20), s("presentación de este formulario"));
        p << valor(21, kXEtiqueta, s("Interés moratorio"), 145);
        p << valor(22, kXEtiqueta, s("Saldo de la deuda tributaria               (Cas. 142 - Cas. 144) + Cas. 145"), 146);
        p << Texto(kXEtiqueta, Y(23), s("IMPORTE A PAGAR "), true) << Texto(kXNumero, Y(23), QStringLiteral("180"))
          << Valor(kXValor, Y(23), 180);
        p << Texto(kXEtiqueta, Y(24), s("FORMA DE PAGO")) << Texto(kXOpcion, Y(24), s("EFECTIVO"))
          << Texto(kXValor, Y(24), s("CHEQUE"))
          << Calculado(kXEleccion, Y(24), [](const TrabajoReporte &) { return marca(599, "E"); })
          << Calculado(kXNumero, Y(24), [](const TrabajoReporte &) { return marca(599, "C"); });
        p << Texto(kXEtiqueta, Y(25), s("Número de cheque")) << Texto(kXNumero, Y(25), QStringLiteral("012"))
          << Calculado(kXValor, Y(25), [](const TrabajoReporte &) { return gsNroCheque; });
        p << Texto(kXEtiqueta, Y(26), s("Banco ")) << Texto(kXEleccion, Y(26), QStringLiteral("015"))
          << Valor(kXOpcion, Y(26), 15)
          << Calculado(kXValor, Y(26),
                       [](const TrabajoReporte &t) { return AlineaDerecha(DescBanco(t.db, gsBancoCheque), 14); });
        p << Texto(kXEtiqueta, Y(28), s("3.- IDENTIFICACION"), true);
        p << Texto(kXEtiqueta, Y(29), s("Profesión u Oficio")) << Texto(kXEleccion, Y(29), QStringLiteral("025"))
          << Calculado(kXOpcion, Y(29),
                       [](const TrabajoReporte &t) { return AlineaDerecha(DescProfesion(t.db, Casilla(25)), 14); });
        p << Texto(kXEtiqueta, Y(30), s("Inmueble donde realiza sus actividades"))
          << Texto(kXOpcion, Y(30), s("ALQUILADO")) << Texto(kXValor, Y(30), s("PROPIO"))
          << Si(con027, Calculado(kXEleccion, Y(30), [](const TrabajoReporte &) { return marca(27, "1"); }))
          << Si(con027, Calculado(kXNumero, Y(30), [](const TrabajoReporte &) { return marca(27, "2"); }));
        p << Texto(kXEtiqueta, Y(31), s("¿Utilizará inform. proporcionada por ORVAL para su decla.?"))
          << Calculado(kXRespuesta, Y(31), [](const TrabajoReporte &) { return siNo(Casilla(554)); });
        p << Texto(kXEtiqueta, Y(32), s("La presente declaración es:")) << Texto(kXOpcion, Y(32), s("PERSONAL"))
          << Texto(kXValor, Y(32), s("SOC. CONYUGAL"))
          << Si(con552, Calculado(kXEleccion, Y(32), [](const TrabajoReporte &) { return marca(552, "1"); }))
          << Si(con552, Calculado(kXNumero, Y(32), [](const TrabajoReporte &) { return marca(552, "2"); }));
        p << Texto(kXEtiqueta, Y(33), s("La presente declaración rectifica o sustituye a otra"))
          << Calculado(kXRespuesta, Y(33), [](const TrabajoReporte &) { return siNo(gsRectifica); });

        // The losses of former years, only with box 115.
        Piezas perdidas;
        perdidas << FilaMarco(35) << FilaMarco(36);
        for (int f = 37; f <= 40; ++f)
            perdidas << FilaValor(f);
        perdidas << Texto(kXEtiqueta, Y(35), s("4.- PERDIDAS"), true)
                 << Texto(2700, Y(36), s("Saldo de las pérdidas de ejercicios anteriores"), true);
        const int casillas[] = {525, 526, 527, 555};
        for (int i = 0; i < 4; ++i)
            perdidas << valor(37 + i, kXEtiqueta, QString::number(2001 + i), casillas[i]);
        for (const Pieza &x : perdidas)
            p << Si(conPerdidas, x);
        return p;
    }();
    return piezas;
}

void HojaDeuda(TrabajoReporte &t, const FilaReporte &)
{
    const int hoja = AbreHoja(t, false);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace

void RegistraHojaDeuda()
{
    RegistraEscritor(Escritor::HojaDeuda, HojaDeuda);
}

} // namespace report
