// Form page 4: boxes 200 (exempt income) and 201 (non-taxable income) broken
// down into their legal categories, each with its legal text and its amount,
// and each part closed by its total.
#include "printing/FormularioImpreso.h"

namespace report {

namespace {

using namespace formulario;

// One x for every line of this page: titles, legal text and totals.
constexpr int kX = 300;

// The frame of each category, top and bottom.
// clang-format off
constexpr int kMarcos[][2] = {
    {2820, 3900},   {3900, 4440},   {4440, 6060},   {6060, 10650},  {10650, 11190}, {12000, 12540},
    {12540, 13080}, {13080, 13620}, {13620, 14160}, {14160, 14700}, {14700, 15240},
};
// clang-format on

enum class Linea { Titulo, Texto, Total };

// One printed line of the page. Lines are placed by absolute y rather than by row index, and
// continuation lines of a category step 270 apart.
struct Renglon
{
    int y;
    // Titulo prints bold at size 10, Total prints bold at kTamano, and Texto prints plain at
    // kTamano.
    Linea clase;
    // UTF-8 text, turned into a QString with fromUtf8 when the page is built.
    const char *texto;
    // The amount goes on the line's own y, so each category's amount sits beside its first line.
    // For example, box 536 sits beside "b)" at 3960.
    int casilla; // the amount written beside the line; 0 for none
};

// clang-format off

constexpr Renglon kRenglones[] = {
    {2540, Linea::Titulo, "CASILLA 200 - RENTAS EXONERADAS ", 0},
    {2880, Linea::Texto, "a) Las remuneraciones que perciban, por el ejercicio de su cargo en el país, los", 535},
    {3150, Linea::Texto, "   funcionarios  y  empleados  considerados  como  tales dentro de la estructura ", 0},
    {3420, Linea::Texto, "   organizacional   de   los   gobiernos  extranjeros,  instituciones  oficiales", 0},
    {3690, Linea::Texto, "   extranjeras y organismos internacionales", 0},
    {3960, Linea::Texto, "b) Las  rentas a que se refiere el inciso g) del Artículo 24º de la presente Ley", 536},
    {4230, Linea::Texto, "   ( T.U.O. de la Ley del Impuesto a la Renta aprobado por D. S. N° 054-99-EF )", 0},
    {4500, Linea::Texto, "c) Cualquier  tipo  de  interés  de  tasa  fija o variable, en moneda nacional o ", 537},
    {4770, Linea::Texto, "   extranjera, así como los incrementos o reajustes de capital provenientes de", 0},
    {5040, Linea::Texto, "   de valores mobiliarios, emitidos por personas jurídicas, constituidas o ", 0},
    {5310, Linea::Texto, "   establecidas en el país, siempre que su colocación se efectúe mediante oferta", 0},
    {5580, Linea::Texto, "   pública, al amparo de la Ley del Mercado de Valores. Inc. I) del Art. 19) de ", 0},
    {5850, Linea::Texto, "   la LIR", 0},
    {6120, Linea::Texto, "d) La ganancia de capital proveniente de: ", 538},
    {6390, Linea::Texto, "    - La  venta  de  valores  mobiliarios  inscritos  en el Registro Público del", 0},
    {6660, Linea::Texto, "      Mercado  de  Valores a través de mecanismos centralizados de negociación a", 0},
    {6930, Linea::Texto, "      los que se refiere la Ley del Mercado de Valores; así como la que proviene ", 0},
    {7200, Linea::Texto, "      de la  enajenación de valores mobiliarios fuera de mecanismos centralizados", 0},
    {7470, Linea::Texto, "      de negociación siempre que el enajenante sea una persona natural, una ", 0},
    {7740, Linea::Texto, "      sucesión indivisa o una sociedad conyugal que optó por tributar como tal.", 0},
    {8010, Linea::Texto, "    - La enajenación de los títulos representativos y de los contratos sobre", 0},
    {8280, Linea::Texto, "      bienes o servicios efectuados en las Bolsas de Productos, a que se refieren ", 0},
    {8550, Linea::Texto, "      los incisos b) y c) del Artículo 3º de la Ley Nº 26361", 0},
    {8820, Linea::Texto, "    - La redención o rescate de valores mobiliarios emitidos directamente,", 0},
    {9090, Linea::Texto, "      mediante oferta pública, por personas jurídicas constituidas o establecidas", 0},
    {9360, Linea::Texto, "      en el país; así como de la redención o rescate de los certificados de", 0},
    {9630, Linea::Texto, "      participación y otros valores mobiliarios, emitidos por oferta pública,", 0},
    {9900, Linea::Texto, "      en nombre de los fondos mutuos de inversión en valores,fondos de inversión,", 0},
    {10170, Linea::Texto, "      o patrimonios fideicometidos, constituidos o establecidas en el país; de", 0},
    {10440, Linea::Texto, "      conformidad con las normas de la materia.", 0},
    {10710, Linea::Texto, "e) Otras rentas exoneradas", 539},
    {11250, Linea::Total, "Total rentas exoneradas", 200},
    {11720, Linea::Titulo, "CASILLA 201 - RENTAS INAFECTAS", 0},
    {12060, Linea::Texto, "a) Las indemnizaciones previstas por las disposiciones laborales vigentes.", 530},
    {12600, Linea::Texto, "b) Las  indemnizaciones  que se reciban por causa de muerte o incapacidad", 531},
    {12870, Linea::Texto, "   producidas por acidentes o enfermedades.", 0},
    {13140, Linea::Texto, "c) Las  compensaciones  por  tiempo  de  servicios ,  previstas  por  las", 532},
    {13410, Linea::Texto, "   disposiciones laborales vigentes.", 0},
    {13680, Linea::Texto, "d) Las  rentas  vitalicias  y  las  pensiones  que tengan su origen en el", 533},
    {13950, Linea::Texto, "   trabajo personal, tales como jubilación, montepío e invalidez.", 0},
    {14220, Linea::Texto, "e) El resultado de la venta no habitual de un bien inmueble.", 534},
    {14760, Linea::Texto, "f) Otras rentas inafectas.", 540},
    {15300, Linea::Total, "Total rentas inafectas", 201},
};
// clang-format on

const Piezas &Pagina()
{
    // Built once, on the first call, through a function-local static. Only the Valor pieces depend
    // on the return being printed.
    static const Piezas piezas = [] {
        Piezas p;
        // Each pair gets a full-width outline plus the value column from kCeldaIzq to the margin.
        // For example, {3900, 4440} frames category b), whose lines at 3960 and 4230 fall inside
        // it. No frame covers the titles at 2540 and 11720 or the totals at 11250 and 15300.
        for (const auto &m : kMarcos)
            p << Cuadro(kMarcoIzq, m[0], kMarcoDer, m[1])
              << Cuadro(kCeldaIzq, m[0], kMarcoDer, m[1]);
        for (const Renglon &r : kRenglones) {
            p << Texto(kX,
                       r.y,
                       QString::fromUtf8(r.texto),
                       r.clase != Linea::Texto,
                       r.clase == Linea::Titulo ? 10 : kTamano);
            // A box of 0 marks a continuation or title line, which gets no amount.
            if (r.casilla)
                p << Valor(kXValor, r.y, r.casilla);
        }
        return p;
    }();
    return piezas;
}

} // namespace

// The FilaReporte parameter is not used; the page is the same fixed list for every call.
void HojaExoneradas(TrabajoReporte &t, const FilaReporte &)
{
    const int hoja = AbreHoja(t, false);
    EscribePiezas(t, hoja, Pagina());
}

} // namespace report
