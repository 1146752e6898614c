/*
 * Builds the pieces a form page is laid out from and writes them. Each builder fills a Pieza, the
 * later ones starting from an earlier builder and changing its type. EscribePiezas walks a page's
 * list in order, skips a piece whose condition fails, draws rectangles and turns every other kind
 * into a text written at its position. AbreHoja comes first: it writes the head lines and frame
 * and returns the page index that EscribePiezas needs.
 */
#include "printing/FormularioImpreso.h"

#include "platform/vbformat.h"
#include "printing/CasillasImpresas.h"

namespace report {

namespace formulario {

QString TextoValor(const QString &valor)
{
    // The width goes by the stored value, not by the masked text: "-1234" is aligned to 16
    // characters, "1234" to 15.
    const int ancho = vb::Val(valor) < 0 ? 16 : 15;
    return AlineaDerecha(vb::Format(valor, vb::kMascaraEnteraConSigno), ancho);
}

QString TextoValorCasilla(const TrabajoReporte &t, int casilla)
{
    return TextoValor(t.Casilla(casilla));
}

QString NumeroCasilla(int casilla)
{
    // The width is a minimum: 15 gives "015", 7 gives "007", and a four-digit number keeps all its
    // digits.
    return QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0'));
}

Pieza Cuadro(int x1, int y1, int x2, int y2)
{
    Pieza p;
    p.tipo = Pieza::Tipo::Cuadro;
    p.x = x1;
    p.y = y1;
    p.x2 = x2;
    p.y2 = y2;
    return p;
}

Pieza Texto(int x, int y, const QString &texto, bool negrita, int tamano)
{
    Pieza p;
    p.tipo = Pieza::Tipo::Texto;
    p.x = x;
    p.y = y;
    p.texto = texto;
    p.negrita = negrita;
    p.tamano = tamano;
    return p;
}

Pieza Valor(int x, int y, int casilla)
{
    // Starts from a text piece so position, size 8 and plain weight are set; the text stays empty
    // because it is taken from the box when written.
    Pieza p = Texto(x, y, {});
    p.tipo = Pieza::Tipo::Valor;
    p.casilla = casilla;
    return p;
}

Pieza Entrada(int x, int y, int casilla)
{
    Pieza p = Valor(x, y, casilla);
    p.tipo = Pieza::Tipo::Entrada;
    return p;
}

Pieza Calculado(int x, int y, QString (*dato)(const TrabajoReporte &))
{
    Pieza p = Texto(x, y, {});
    p.tipo = Pieza::Tipo::Calculado;
    p.dato = dato;
    return p;
}

Pieza Si(bool (*cuando)(const TrabajoReporte &), Pieza pieza)
{
    // The piece comes by value, so the caller's copy is untouched; a condition it already had is
    // replaced.
    pieza.cuando = cuando;
    return pieza;
}

Piezas FilaValor(int fila, int alto)
{
    // Row 2 has its top at 2820 + 540 = 3360; both rectangles run from there to 3360 + alto.
    const int t = Tope(fila);
    return {Cuadro(kMarcoIzq, t, kMarcoDer, t + alto), Cuadro(kCeldaIzq, t, kCeldaDer, t + alto)};
}

Piezas FilaMarco(int fila)
{
    const int t = Tope(fila);
    return {Cuadro(kMarcoIzq, t, kMarcoDer, t + kAltoFila)};
}

int AbreHoja(TrabajoReporte &t, bool conNumeroDeHojas)
{
    t.w.ImprimeLinea(HeadLine::font());
    if (conNumeroDeHojas)
        t.w.ImprimeLinea(HeadLine::nHojas(3));
    t.w.ImprimeLinea(HeadLine::orientacion());
    t.w.ImprimeLinea(HeadLine::colorFormulario());
    return t.CabeceraHoja(0, QString());
}

void EscribePiezas(TrabajoReporte &t, int hoja, const Piezas &piezas)
{
    for (const Pieza &p : piezas) {
        // A piece without a condition is always written.
        if (p.cuando && !p.cuando(t))
            continue;
        QString texto;
        switch (p.tipo) {
        case Pieza::Tipo::Cuadro:
            t.w.ImprimeCuadro(p.x, p.y, p.x2, p.y2, hoja);
            // A rectangle has no text, so it goes straight to the next piece without reaching
            // ImprimePos.
            continue;
        case Pieza::Tipo::Texto:
            texto = p.texto;
            break;
        case Pieza::Tipo::Valor:
            texto = TextoValorCasilla(t, p.casilla);
            break;
        case Pieza::Tipo::Entrada:
            texto = t.Casilla(p.casilla);
            break;
        case Pieza::Tipo::Calculado:
            // A computed piece without a function writes an empty text at its position.
            texto = p.dato ? p.dato(t) : QString();
            break;
        }
        t.w.ImprimePos(p.x, p.y, texto, p.negrita, p.tamano, hoja);
    }
}

} // namespace formulario

} // namespace report
