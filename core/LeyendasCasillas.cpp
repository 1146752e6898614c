/*
 * Holds the box labels in two constant tables, the printed form's labels and the screen's own
 * captions, and finds a box by a linear scan. Impresa returns a printed entry's non-null lines
 * untouched. Leyenda tries the printed lines first, each with its blanks collapsed and the lines
 * joined by newlines. Otherwise it falls back to the own captions joined on one line, and for 141
 * and 142 it puts the SaldoPorRegularizar block caption first. CasillasImpresas lists the printed
 * table's box numbers in table order.
 */
#include "core/LeyendasCasillas.h"

#include <iterator>

namespace leyendas {

namespace {

// One box's label of up to three lines; aggregate initialisation leaves the unset entries null,
// and Lineas skips those.
struct Etiqueta
{
    int casilla;
    const char *lineas[3]; // the printed lines, unused ones null
};

// The printed labels, page by page in the printed order.  Every blank
// counts: the pages write these texts as they stand.
constexpr Etiqueta kImpresas[] = {
    // Page 1: the taxable income.
    {100,
     {"Información de rentas por predios o bienes muebles arrendados o subarrendados ",
      "declarados a ORVAL "}},
    {102,
     {"Información adicional de predios o bienes muebles arrendados, subarrendados  ",
      "o cedidos (gratuitamente a precio no determinado) no declarados a ORVAL "}},
    {501, {"Total renta bruta                                       Cas. 100 + Cas. 102"}},
    {502, {"Deducción                        (20% del monto calculado en la casilla 501)"}},
    {503, {"TOTAL RENTA DE PRIMERA CATEGORIA                        Cas. 501 - Cas. 502"}},
    {520, {"Ganancias de capital neta"}},
    {106, {"Otras rentas de segunda categoría"}},
    {504, {"Total renta bruta                            Cas. 520  + Cas. 106"}},
    {505, {"Deducción                        (10% del monto calculado en la casilla 504)"}},
    {506, {"TOTAL RENTA DE SEGUNDA CATEGORIA                        Cas. 504 - Cas. 505"}},
    {107,
     {"Renta bruta obtenida por el ejercicio individual ", "(Profesión, arte, ciencia u oficio)"}},
    {507, {"Deducción  (20% del monto consignado en la casilla 107- Máximo S/. 79,200)"}},
    {508,
     {"Renta neta obtenida por ejercic. individual ",
      "(Profesión,arte,ciencia u oficio) Cas.107 - Cas.507"}},
    {108, {"Otras rentas de cuarta categoría"}},
    {509, {"TOTAL RENTAS DE CUARTA CATEGORIA          (Cas. 508 + Cas. 108) - Cas. 110"}},
    {111, {"TOTAL RENTAS DE QUINTA CATEGORIA                "}},
    {510, {"TOTAL RENTAS DE CUARTA Y QUINTA CATEGORIA              Cas. 509 + Cas. 111"}},
    {511, {"Deducción de 7 UIT           (Hasta el límite calculado en la casilla 510)"}},
    {512, {"TOTAL RENTA NETA DE CUARTA Y QUINTA CATEGORIA          Cas. 510 - Cas. 511"}},
    {113, {"Renta neta global (Renta neta de fuente peruana) (Cas. 503 + Cas. 506 + Cas. 512)"}},
    {522, {"ITF (Hasta renta neta global de fuente peruana sin 5ta Categoría)"}},
    {519, {"Donaciones - Hasta el 10% de la casilla 528 "}},
    {514, {"SUBTOTAL                                   Cas. 113 - ( Cas. 522 + Cas 519 ) "}},
    {114, {"Pérdidas extraordinarias de primera categoría"}},
    {523, {"Pérdidas de Capital Segunda Categoría - Enajenación Inmuebles"}},
    {513, {"Subtotal (Cas. 514 - Cas. 114 - Cas. 523)"}},
    {116, {"Renta neta de fuente extranjera"}},
    {115, {"Pérdidas de ejercicios anteriores"}},
    {528, {"Subtotal (Cas. 513 + Cas. 116  - Cas. 115) "}},
    {117, {"Inversión en la Amazonía ( Hasta el 20% de casilla 528 )"}},
    {515, {"TOTAL RENTA IMPONIBLE                                  Cas. 528 - Cas. 117"}},
    {557, {"Renta bruta de predios o bienes muebles arrendados,subarrendados no decl. a ORVAL "}},
    {558, {"Renta ficta de predios o bienes muebles cedidos"}},
    {550, {"Valor enajenación inmueble(s)."}},
    {551, {"Costo computable  inmueble(s)."}},
    // Page 2: the debt and the identification answers.
    {120, {" Impuesto a la renta según escala"}},
    {122, {"Crédito por Impuesto a la Renta de fuente extranjera"}},
    {124, {"Otros créditos sin derecho a devolución"}},
    {516, {"        SUB TOTAL                        Cas. 120 - (Cas. 122 + 124)"}},
    {125, {"Saldo a favor del ejercicio anterior"}},
    {133, {"Pago directo del Impuesto a la Renta de primera categoría"}},
    {529, {"Pago directo del Impuesto a la Renta de segunda categoría"}},
    {127, {"Pago directo del Impuesto a la Renta de cuarta categoría"}},
    {128, {"Otros pagos directos mensuales"}},
    {129, {"Impuesto retenido sobre rentas de segunda categoría"}},
    {130, {"Impuesto retenido sobre rentas de cuarta categoría"}},
    {131, {"Impuesto retenido sobre rentas de quinta categoría"}},
    {132, {"Otros créditos con derecho a devolución"}},
    {140, {"1. Devolución", "2. Aplicación contra futuros", "pagos a cuenta y/o regularización"}},
    {141, {"A FAVOR DEL", "CONTRIBUYENTE"}},
    {142, {"A FAVOR DEL FISCO"}},
    {144,
     {"Pagos contra el saldo a favor del fisco,realizados antes de la ",
      "presentación de este formulario"}},
    {145, {"Interés moratorio"}},
    {146, {"Saldo de la deuda tributaria               (Cas. 142 - Cas. 144) + Cas. 145"}},
    {180, {"IMPORTE A PAGAR "}},
    {25, {"Profesión u Oficio"}},
    // Page 3: the complementary information.
    {811, {"APELLIDO PATERNO "}},
    {812, {"APELLIDO MATERNO"}},
    {813, {"NOMBRES"}},
    {301, {"TIPO DOCUMENTO"}},
    {302, {"NUMERO DE DOCUMENTO"}},
    {814, {"APELLIDO PATERNO"}},
    {815, {"APELLIDO MATERNO"}},
    {890, {"NOMBRES"}},
    {235, {"TIPO DOCUMENTO"}},
    {236, {"NUMERO DE DOCUMENTO"}},
    {234, {"FECHA DE NACIMIENTO "}},
    {200, {"Total rentas exoneradas del Impuesto a la Renta percibidas en el ejercicio"}},
    {201, {"Total rentas inafectas del Impuesto a la Renta percibidas en el ejercicio"}},
    {203,
     {"Result. por actividades generadoras de rentas de 3ra. categoría (Util. ",
      "neta antes de impuestos) "}},
    {118, {"Total Dividendos percibidos"}},
    {518, {"TOTAL ING. DEL EJERCICIO 2005  Cas.113+Cas.116+Cas 118+Cas.200+Cas.201+Cas.203"}},
};

// Captions of the boxes that the printed form does not label.
constexpr Etiqueta kPropias[] = {
    {105, {"Intereses y otras rentas"}},
    {110, {"Pérdidas de cuarta categoría"}},
    {801, {"Apellido paterno"}},
    {802, {"Apellido materno"}},
    {803, {"Nombres"}},
};

// Each non-null line is decoded as UTF-8, since the literals hold accented characters; a null
// between two lines would be skipped rather than end the list.
QStringList Lineas(const Etiqueta &e)
{
    QStringList l;
    for (const char *linea : e.lineas)
        if (linea)
            l << QString::fromUtf8(linea);
    return l;
}

// Linear search over the half-open range [desde, hasta): the first entry with the box number wins,
// and nullptr means the box is absent.
const Etiqueta *Busca(const Etiqueta *desde, const Etiqueta *hasta, int casilla)
{
    for (const Etiqueta *e = desde; e != hasta; ++e)
        if (e->casilla == casilla)
            return e;
    return nullptr;
}

// The screen line of printed lines: their words, one blank apart.
QString Junta(const QStringList &lineas)
{
    // simplified() also trims trailing blanks and collapses the column runs, so {"A FAVOR DEL",
    // "CONTRIBUYENTE"} becomes "A FAVOR DEL CONTRIBUYENTE".
    return lineas.join(QLatin1Char(' ')).simplified();
}

} // namespace

QStringList Impresa(int casilla)
{
    // Gives an empty list for a box missing from the printed table, even when kPropias captions
    // it.
    const Etiqueta *e = Busca(std::begin(kImpresas), std::end(kImpresas), casilla);
    return e ? Lineas(*e) : QStringList();
}

QStringList ImpresaBloque(Bloque bloque)
{
    switch (bloque) {
    case Bloque::CreditoSinDevolucion:
        // The leading blanks on this block's second and third lines are part of the printed text
        // and are kept; the with-refund block has none.
        return {QStringLiteral("CREDITO SIN"),
                QStringLiteral(" DERECHO A"),
                QStringLiteral(" DEVOLUCION")};
    case Bloque::CreditoConDevolucion:
        return {QStringLiteral("CREDITO CON"),
                QStringLiteral("DERECHO A"),
                QStringLiteral("DEVOLUCION")};
    case Bloque::SaldoPorRegularizar:
        return {QStringLiteral("SALDO POR"), QStringLiteral("REGULARIZAR")};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString Leyenda(int casilla)
{
    // These two are joined on one line, unlike other printed labels: for 141, "SALDO POR",
    // "REGULARIZAR", "A FAVOR DEL" and "CONTRIBUYENTE" become "SALDO POR REGULARIZAR A FAVOR DEL
    // CONTRIBUYENTE".
    if (casilla == 141 || casilla == 142)
        return Junta(ImpresaBloque(Bloque::SaldoPorRegularizar) + Impresa(casilla));
    const QStringList impresa = Impresa(casilla);
    // Each printed line keeps its own screen line, with its column blanks closed up; for example,
    // box 501's long gap before "Cas. 100" shrinks to one blank.
    if (!impresa.isEmpty()) {
        QStringList lineas;
        for (const QString &l : impresa)
            lineas << l.simplified();
        return lineas.join(QLatin1Char('\n'));
    }
    // Only a box with no printed label reaches the own captions, and their lines are joined on one
    // line; a box in neither table gives an empty string.
    const Etiqueta *e = Busca(std::begin(kPropias), std::end(kPropias), casilla);
    return e ? Junta(Lineas(*e)) : QString();
}

QList<int> CasillasImpresas()
{
    // The table order is the printed page order; nothing is sorted.
    QList<int> l;
    for (const Etiqueta &e : kImpresas)
        l << e.casilla;
    return l;
}

} // namespace leyendas
