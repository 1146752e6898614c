/*
 * Holds the four breakdown descriptions as function-local statics, built on first call and
 * returned by reference, so a dialog can keep the reference for its whole life. The line helpers
 * format, check and total whole amounts as the dialogs show them. The capital-gain helpers turn a
 * sale value and a cost into either a gain box or a loss box. Amount text is normalised with
 * vb::Format and kMascaraPlana before vb::Val reads it.
 */
#include "annexes/investments/Desgloses.h"

#include "platform/vbformat.h"

#include <QRegularExpression>

#include <cmath>

namespace desgloses {

// Box 200 is the only breakdown with a legal-norm line: the final 4 makes line index 4, box 539,
// that line. Runs of five or more blanks inside the texts become line breaks in the dialog's
// labels. escritura follows the screen order here.
const Desglose &Exoneradas()
{
    // clang-format off
    static const Desglose d{QStringLiteral("FrmExoneradas"),
                            QStringLiteral("Casilla 200 - Rentas exoneradas"),
                            200,
                            QStringLiteral("Detalle de Rentas Exoneradas"),
                            QStringLiteral("Monto"),
                            QStringLiteral("Total Rentas Exoneradas:"),
                            {
        {0, 535, "a) Las remuneraciones que perciban, por el ejercicio de su cargo en el país, los funcionarios y empleados considerados                  como tales dentro de la estructura organizacional de los gobiernos extranjeros, instituciones oficiales extranjeras y                    organismos internacionales"},
        {1, 536, "b) Las rentas a que se refiere el inciso g) del Artículo 24º de la presente Ley ( T.U.O. de la Ley del Impuesto a la Renta                  aprobado por D. S. N° 179-2004-EF )"},
        {2, 537, "c) Cualquier tipo de interés de tasa fija o variable, en moneda nacional o extranjera, así como los incrementos o reajustes de capital provenientes de valores mobiliarios, emitidos por personas jurídicas, constituidas o establecidas en el país, siempre que su colocación se efectúe mediante oferta pública, al amparo de la Ley del Mercado de Valores. Inc. I) del Art. 19) de la LIR"},
        {3, 538, "d) La ganancia de capital proveniente de:                                                                                                                                                                        - La enajenación de valores mobiliarios inscritos en el Registro Público del Mercado  de Valores a través de mecanismos centralizados de negociación a los que se refiere la Ley del Mercado de Valores; así como la que proviene de la enajenación de valores mobiliarios fuera de mecanismos centralizados de negociación siempre que el enajenante sea una persona natural, una sucesión indivisa o una sociedad conyugal que optó por tributar como tal.                                                                              - La enajenación de los títulos representativos y de los contratos sobre bienes o servicios efectuados en las Bolsas de Productos, a que se refieren los incisos b) y c) del Artículo 3º de la Ley Nº 26361;                                                                                        - La redención o rescate de valores mobiliarios emitidos directamente, mediante oferta pública, por personas jurídicas constituidas o establecidas en el país; así como de la redención o rescate de los certificados de participación y otros valores mobiliarios, emitidos por oferta pública, en nombre de los fondos mutuos de inversión en valores, fondos de inversión o patrimonios fideicometidos, constituidos o establecidas en el país; de conformidad con las normas de la materia."},
        {4, 539, "e) Otras rentas exoneradas"},
                            },
                            {535, 536, 537, 538, 539},
                            true,
                            1008,
                            9450,
                            6180,
                            4};
    // clang-format on
    return d;
}

const Desglose &Inafectas()
{
    // Box 201 has six lines; its last one uses box 540, while the others run from 530 to 534. It
    // gives no legal-norm line and no total-in-box flag, so those fields keep their defaults (-1,
    // false).
    static const Desglose
        d{QStringLiteral("FrmInafectas"),
          QStringLiteral("Casilla 201 - Rentas Inafectas"),
          201,
          QStringLiteral("Detalle de Rentas Inafectas"),
          QStringLiteral("Monto"),
          QStringLiteral("Total Rentas Inafectas:"),
          {
              {0, 530, "a) Las indemnizaciones previstas por las disposiciones laborales vigentes"},
              {1,
               531,
               "b) Las indemnizaciones que se reciban por causa de muerte o incapacidad producidas "
               "por acidentes o enfermedades"},
              {2,
               532,
               "c) Las compensaciones por tiempo de servicios, previstas por las disposiciones "
               "laborales vigentes"},
              {3,
               533,
               "d ) Las rentas vitalicias y las pensiones que tengan su origen en el trabajo "
               "personal, tales como jubilación, montepío e                        invalidez"},
              {4,
               534,
               "e) Enajenación de bien inmueble no calificada como ganancia de capital de 2° "
               "categoría"},
              {5, 540, "f) Otras rentas inafectas"},
          },
          {530, 531, 532, 533, 534, 540},
          true,
          1008,
          9405,
          4605};
    return d;
}

// escritura follows the array's index order, 555 first, not the screen order. The empty column
// text means no column heading is shown.
const Desglose &Perdidas()
{
    // The last line on screen (2004) is the first of the array.
    static const Desglose d{QStringLiteral("FrmPerdidas"),
                            QStringLiteral("Casilla 115 - Pérdidas de Ejercicios Anteriores"),
                            115,
                            QStringLiteral("Saldo de las pérdidas de ejercicios anteriores"),
                            QString(),
                            QStringLiteral("Total Pérdidas"),
                            {{1, 525, QStringLiteral("2001")},
                             {2, 526, QStringLiteral("2002")},
                             {3, 527, QStringLiteral("2003")},
                             {0, 555, QStringLiteral("2004")}},
                            {555, 525, 526, 527},
                            true,
                            1064,
                            3900,
                            3090};
    return d;
}

const Desglose &Ficta()
{
    // Box 102 has no heading and no column. recalcula is false, so Aceptar runs no calculation.
    // The trailing true makes the dialog write the total into box 102 itself, and -1 means no
    // legal-norm line.
    static const Desglose d{QStringLiteral("frmFicta"),
                            QStringLiteral("Detalle Casilla 102"),
                            102,
                            QString(),
                            QString(),
                            QStringLiteral("Total"),
                            {{0,
                              557,
                              QStringLiteral("Renta Bruta de predios o bienes muebles arrendados, "
                                             "subarrendados no declarados a ORVAL")},
                             {1,
                              558,
                              QStringLiteral("Renta ficta de predios o bienes muebles cedidos")}},
                            {557, 558},
                            false,
                            1066,
                            5415,
                            2505,
                            -1,
                            true};
    return d;
}

montos::FormatoMonto FormatoLinea(bool normas)
{
    // Both formats use the whole-number mask; only the sizes differ, 17 and 17 for the legal-norm
    // line against 10 and 13 for the others.
    return normas ? montos::Entero(17, vb::kMascaraEntera, 17)
                  : montos::Entero(10, vb::kMascaraEntera, 13);
}

bool LineaValida(const QString &texto)
{
    // The pattern takes one to three digits, then groups of three, each optionally after a comma,
    // with blanks around. "1,234,567" and "1234567" match; "12,34" and "-5" do not. Blank text is
    // accepted before the pattern is even tried.
    static const QRegularExpression entero(QStringLiteral("^\\s*\\d{1,3}(,?\\d{3})*\\s*$"));
    return texto.trimmed().isEmpty() || entero.match(texto).hasMatch();
}

QString TotalLineas(const QStringList &lineas)
{
    // vacias stays true only while every line is the empty string, so a line of blanks counts as
    // filled. Every line adds its value, so lines "1,000", "" and "250" give 1250 formatted with
    // the whole mask.
    bool vacias = true;
    double total = 0;
    for (const QString &l : lineas) {
        if (!l.isEmpty())
            vacias = false;
        total += vb::Val(vb::Format(l, vb::kMascaraPlana));
    }
    return vacias ? QString() : vb::Format(total, vb::kMascaraEntera);
}

montos::FormatoMonto FormatoGanancia(int indice)
{
    // The cost (index 1) gets the parentheses mask with 15 where the others get the whole mask
    // with 13. absoluto is set on both formats.
    montos::FormatoMonto f = indice == 1 ? montos::Entero(10, vb::kMascaraParentesis, 15)
                                         : montos::Entero(10, vb::kMascaraEntera, 13);
    // The cost is an amount shown unsigned, in parentheses once left.
    f.absoluto = true;
    return f;
}

double ValeGanancia(const QString &texto, int indice)
{
    // Blank text yields 0 at once, so one blank line counts as zero in TotalGanancia.
    if (texto.trimmed().isEmpty())
        return 0;
    const double v = vb::Val(vb::Format(texto, vb::kMascaraPlana));
    // Only the cost drops its sign, so a negative cost subtracts the same as its positive value. A
    // sale keeps its sign.
    return indice == 1 ? std::fabs(v) : v;
}

QString TotalGanancia(const QString &venta, const QString &costo)
{
    if (venta.trimmed().isEmpty() && costo.trimmed().isEmpty())
        return QString();
    // For example, sale 1,000 and cost 1,500 give -500 as number text; if only one line is blank,
    // it counts as 0.
    return vb::NumberText(ValeGanancia(venta, 0) - ValeGanancia(costo, 1));
}

Ganancia AceptaGanancia(const QString &venta, const QString &costo)
{
    Ganancia g;
    const bool sinVenta = venta.trimmed().isEmpty();
    const bool sinCosto = costo.trimmed().isEmpty();
    // Exactly one blank line is refused, naming the box that is missing. Two blank lines pass and
    // write empty 550, 551, 520 and 523, since the total is empty and 0 is not below 0.
    if (!sinCosto && sinVenta) {
        g.error = QStringLiteral("Debe ingresar la casilla 550");
        return g;
    }
    if (sinCosto && !sinVenta) {
        g.error = QStringLiteral("Debe ingresar la casilla 551");
        return g;
    }
    g.c550 = venta;
    g.c551 = costo;
    const QString total = TotalGanancia(venta, costo);
    // A cost above the sale writes 0 as the gain and the loss unsigned in the parentheses mask.
    // For example, sale 1,000 and cost 1,500 give total -500, c520 "0" and c523 from 500.
    // Otherwise the gain is the total and the loss is emptied, so equal amounts give a gain of 0.
    if (ValeGanancia(venta, 0) < ValeGanancia(costo, 1)) {
        g.c520 = QStringLiteral("0");
        g.c523 = vb::Format(std::fabs(vb::Val(total)), vb::kMascaraParentesis);
    } else {
        g.c520 = total;
        g.c523.clear();
    }
    return g;
}

} // namespace desgloses
