/*
 * Runs the declaration's calculation chain. Cambio looks up the changed box in the trigger table
 * that Fila builds and runs that box's routines in order. Each routine reads its inputs through V
 * and writes one derived box through Escribe or EscribeSi, and that write's change comes back into
 * Cambio. EntornoBasico serves the form's side over a bare Casillero. Every change raises two
 * saturating counters, which ReiniciaContadores resets; Guarda200 and Guarda201 read them to
 * decide whether boxes 200 and 201 are rebuilt from their lines. The UIT read from gsUIT caps
 * boxes 507 and 511 and sets the tax brackets for box 120.
 */
#include "declaration/Calculo0782.h"

#include "core/Globales.h"
#include "declaration/Entrada0782.h"
#include "platform/vbformat.h"

#include <cmath>
#include <limits>

// ---------------------------------------------------------------------------
// The chain's needs on a bare Casillero.

void EntornoBasico::Habcasilla(int casilla)
{
    m_casillas.FijaHabilitada(casilla, true);
    m_casillas.FijaFondo(casilla, colores::Blanco);
    m_casillas.FijaBloqueada(casilla, false);
}

void EntornoBasico::Descasilla(int casilla)
{
    // Emptying the text is itself a box write, so when the box held text, the boxes that depend on
    // it recompute through Cambio.
    m_casillas.FijaTexto(casilla, QString());
    m_casillas.FijaHabilitada(casilla, false);
    m_casillas.FijaFondo(casilla, fondoDeshabilitada);
    m_casillas.FijaBloqueada(casilla, true);
}

const QList<int> &CasillasAmazonia()
{
    static const QList<int> l = {817, 818, 229, 230, 231, 232};
    return l;
}

const QList<int> &CasillasCalculadas()
{
    static const QList<int> l = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512,
                                 113, 514, 513, 528, 515, 518, 120, 516, 141, 142, 146};
    return l;
}

void EntornoBasico::HabAmazonia()
{
    for (int c : CasillasAmazonia())
        Habcasilla(c);
}

void EntornoBasico::DesAmazonia()
{
    for (int c : CasillasAmazonia())
        Descasilla(c);
}

// ---------------------------------------------------------------------------

Calculo0782::Calculo0782(Casillero &casillas, EntornoCalculo &entorno, QObject *parent)
    : QObject(parent)
    , m_casillas(casillas)
    , m_entorno(entorno)
{
    // From now on every change of any box reaches Cambio; changes raised before construction are
    // not replayed.
    connect(&m_casillas, &Casillero::cambio, this, &Calculo0782::Cambio);
}

void Calculo0782::Sube(qint16 &contador)
{
    // Saturates: a count of 2 or more must never come back to 0 or 1 by
    // counting, however long the user types without leaving a box.
    if (contador < std::numeric_limits<qint16>::max())
        ++contador;
}

void Calculo0782::ReiniciaContadores()
{
    m_contador200 = 0;
    m_contador201 = 0;
}

// The trigger table: the routines each changed box runs, in order.
const QList<Calculo0782::Rutina> *Calculo0782::Fila(int casilla) const
{
    using C = Calculo0782;
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation thread-safe; later calls only look up.
    static const QHash<int, QList<Rutina>> tabla = [] {
        QHash<int, QList<Rutina>> t;
        const QList<Rutina> primera
            = {&C::CalcularA, &C::CalcularB, &C::CalcularC, &C::Calcular113, &C::Casilla114};
        const QList<Rutina> segunda = {&C::CalcularD, &C::CalcularE, &C::CalcularF, &C::Calcular113};
        const QList<Rutina> cuarta108
            = {&C::CalcularI, &C::CalcularJ, &C::CalcularK, &C::CalcularL, &C::Calcular113};
        const QList<Rutina> neta
            = {&C::Calcular514, &C::Calcular518, &C::Calcular513, &C::Calcular528, &C::Calcular515};
        const QList<Rutina> perdidas = {&C::Calcular513, &C::Calcular528, &C::Calcular515};
        const QList<Rutina> extranjera = {&C::Calcular528, &C::Calcular515, &C::Calcular518};
        const QList<Rutina> impuesto = {&C::CalcularP, &C::Calcular141142};
        const QList<Rutina> saldo = {&C::Calcular141142};
        const QList<Rutina> deuda = {&C::Calcular146};

        // Boxes 100 and 102 share one row, the 501 to 503 steps, then 113 and the enabling of 114.
        t.insert(100, primera);
        t.insert(102, primera);
        for (int c : {105, 106, 520})
            t.insert(c, segunda);
        t.insert(107,
                 {&C::CalcularG,
                  &C::CalcularH,
                  &C::CalcularI,
                  &C::CalcularJ,
                  &C::CalcularK,
                  &C::CalcularL,
                  &C::Calcular113});
        t.insert(108, cuarta108);
        t.insert(110, cuarta108);
        t.insert(111, {&C::CalcularJ, &C::CalcularK, &C::CalcularL, &C::Calcular113});
        for (int c : {113, 519, 522})
            t.insert(c, neta);
        t.insert(114, perdidas);
        t.insert(523, perdidas);
        t.insert(115, {&C::Calcular115, &C::Calcular513, &C::Calcular528, &C::Calcular515});
        t.insert(116, extranjera);
        t.insert(118, extranjera);
        t.insert(117, {&C::Calcular515, &C::Amazonia117});
        for (int c : {120, 122, 124})
            t.insert(c, impuesto);
        for (int c : {125, 127, 128, 129, 130, 131, 132, 133, 529})
            t.insert(c, saldo);
        t.insert(141, {&C::Regla141});
        t.insert(142, {&C::Calcular146, &C::Regla142});
        t.insert(144, deuda);
        t.insert(145, deuda);
        t.insert(180, {&C::CalcularImporteTotal});
        t.insert(200, {&C::Guarda200});
        t.insert(201, {&C::Guarda201});
        t.insert(203, {&C::Calcular518});
        t.insert(515, {&C::Calcular120});
        // QHash::insert replaces any row already stored for the same box, so these generated rows
        // win over a fixed row with the same number.
        for (int c : entrada::LineasDe201())
            t.insert(c, {&C::Calcular201});
        for (int c : entrada::LineasDe200())
            t.insert(c, {&C::Calcular200});
        for (int c : entrada::Patrimoniales())
            t.insert(c, {&C::Calcular_Patrimonial});
        return t;
    }();
    const auto it = tabla.constFind(casilla);
    // Null for a box without a row; the callers then run nothing.
    return it == tabla.cend() ? nullptr : &*it;
}

void Calculo0782::Cambio(int casilla)
{
    // The modified mark and both counters move on every change, loading or not.
    m_entorno.MarcaModificado();
    Sube(m_contador200);
    Sube(m_contador201);
    if (m_entorno.EstaCargando())
        return;
    // For example, box 501 has no row, so after CalcularA this row itself runs CalcularB and
    // CalcularC. Calcular113's write of 113 then runs the whole 113 row (514, 518, 513, 528, 515)
    // before Casilla114 starts.
    if (const QList<Rutina> *fila = Fila(casilla)) {
        for (Rutina r : *fila)
            (this->*r)();
    }
}

void Calculo0782::Recalcula(int casilla)
{
    // Unlike Guarda200 and Guarda201, this ignores the counters, so boxes 200 and 201 are always
    // rebuilt from their lines.
    if (casilla == 200 || casilla == 201) {
        if (casilla == 200)
            Calcular200();
        else
            Calcular201();
        Calcular518();
        return;
    }
    if (const QList<Rutina> *fila = Fila(casilla)) {
        for (Rutina r : *fila)
            (this->*r)();
    }
}

// ---------------------------------------------------------------------------
// Display form and the UIT.

QString Calculo0782::TextoForma(int casilla, const QString &texto)
{
    // Boxes 876 to 878 and 880 keep their text as it is. Any other non-numeric text becomes empty.
    if ((casilla >= 876 && casilla <= 878) || casilla == 880)
        return texto;
    if (!vb::IsNumeric(texto))
        return QString();
    if (casilla == 173)
        return vb::Format(texto, vb::kMascaraCuatroDecimales);
    const double v = vb::ToNumber(texto);
    // A negative amount is shown as its absolute value under the parenthesis mask; for example,
    // -1500 is formatted from 1500.
    if (v < 0)
        return vb::Format(std::fabs(v), vb::kMascaraParentesis);
    // The trimmed text, not the parsed number, goes to the integer mask.
    return vb::Format(texto.trimmed(), vb::kMascaraEntera);
}

void Calculo0782::Forma(int casilla)
{
    m_casillas.FijaTexto(casilla, TextoForma(casilla, m_casillas.Texto(casilla)));
}

double Calculo0782::Uit(bool *ok)
{
    bool bien = false;
    double u = 0;
    // A zero or negative UIT counts as missing, and the return value is 0 whenever ok is false.
    if (vb::IsNumeric(gsUIT)) {
        u = vb::ToNumber(gsUIT, &bien);
        bien = bien && u > 0;
    }
    if (ok)
        *ok = bien;
    return bien ? u : 0;
}

double Calculo0782::Impuesto(double v, double u)
{
    // Each bound belongs to the lower bracket; products left to right.
    if (v <= 27 * u)
        return v * 0.15;
    // With u = 4000 the bounds are 108000 and 216000. For v = 150000 the result is 108000 × 0.15 =
    // 16200, plus 42000 × 0.21 = 8820, which gives 25020.
    if (v <= 54 * u)
        return u * 27 * 0.15 + (v - u * 27) * 0.21;
    return u * 27 * 0.15 + u * 27 * 0.21 + (v - u * 54) * 0.30;
}

// ---------------------------------------------------------------------------
// The shape of a calculation.

bool Calculo0782::TodasVacias(std::initializer_list<int> casillas) const
{
    // An empty list counts as all blank.
    for (int c : casillas)
        if (!m_casillas.Vacio(c))
            return false;
    return true;
}

bool Calculo0782::TodasVacias(const QList<int> &casillas) const
{
    for (int c : casillas)
        if (!m_casillas.Vacio(c))
            return false;
    return true;
}

double Calculo0782::Suma(const QList<int> &casillas) const
{
    double s = 0;
    for (int c : casillas)
        s += V(c);
    return s;
}

void Calculo0782::Escribe(int destino, std::initializer_list<int> entradas, double valor, Piso piso)
{
    // Blank inputs give a blank destination, and no floor or display form is applied.
    if (TodasVacias(entradas)) {
        m_casillas.FijaTexto(destino, QString());
        return;
    }
    m_casillas.FijaTexto(destino, vb::NumberText(valor));
    // The floor checks the text just written rather than valor, and only under Piso::Cero.
    if (piso == Piso::Cero && vb::Val(m_casillas.Texto(destino)) < 0)
        m_casillas.FijaTexto(destino, QStringLiteral("0"));
    Forma(destino);
}

void Calculo0782::EscribeSi(int destino,
                            std::initializer_list<int> entradas,
                            bool calculable,
                            double valor)
{
    // When the value is not calculable and the inputs are all blank, Escribe blanks the box
    // anyway, so a missing UIT never yields a number.
    if (!calculable && !TodasVacias(entradas)) {
        // Without a UIT there is no cap and no scale to apply: the box stays
        // empty rather than showing an amount computed from nothing.
        m_casillas.FijaTexto(destino, QString());
        return;
    }
    Escribe(destino, entradas, valor);
}

// ---------------------------------------------------------------------------
// The derived boxes.

void Calculo0782::CalcularA()
{
    Escribe(501, {100, 102}, V(100) + V(102));
}
void Calculo0782::CalcularB()
{
    Escribe(502, {501}, -(V(501) * 0.2));
}
void Calculo0782::CalcularC()
{
    Escribe(503, {501, 502}, V(501) - V(502));
}
void Calculo0782::CalcularD()
{
    Escribe(504, {520, 105, 106}, V(520) + V(105) + V(106));
}
void Calculo0782::CalcularE()
{
    Escribe(505, {504}, -(V(504) * 0.1));
}
void Calculo0782::CalcularF()
{
    Escribe(506, {504, 505}, V(504) - V(505));
}

void Calculo0782::CalcularG()
{
    bool ok = false;
    const double u = Uit(&ok);
    const double t = V(107) * 0.2;
    // The deduction is 20% of box 107, capped at 24 UIT. With u = 4000 and 107 = 600000, 20% is
    // 120000, which exceeds 96000, so the box gets -96000.
    const double valor = (24 * u >= t) ? -(V(107) * 0.2) : -(24 * u);
    EscribeSi(507, {107}, ok, valor);
}

void Calculo0782::CalcularH()
{
    Escribe(508, {107, 507}, V(107) - V(507));
}
void Calculo0782::CalcularI()
{
    Escribe(509, {508, 108, 110}, V(508) + V(108) - V(110));
}
void Calculo0782::CalcularJ()
{
    Escribe(510, {509, 111}, V(509) + V(111));
}

void Calculo0782::CalcularK()
{
    bool ok = false;
    const double u = Uit(&ok);
    // The deduction is all of box 510, capped at 7 UIT. With u = 4000 the cap is 28000, so 510 =
    // 20000 gives -20000 and 510 = 50000 gives -28000.
    const double valor = (7 * u > V(510)) ? -V(510) : -(7 * u);
    EscribeSi(511, {510}, ok, valor);
}

void Calculo0782::CalcularL()
{
    Escribe(512, {510, 511}, V(510) - V(511));
}
void Calculo0782::Calcular113()
{
    Escribe(113, {503, 506, 512}, V(503) + V(506) + V(512));
}
void Calculo0782::Calcular514()
{
    Escribe(514, {113, 522, 519}, V(113) - (V(522) + V(519)));
}
void Calculo0782::Calcular513()
{
    Escribe(513, {514, 114, 523}, V(514) - V(114) - V(523));
}
void Calculo0782::Calcular528()
{
    // The floor applies here: for example, 513 = 10, 116 = 0 and 115 = 30 write "0", not -20.
    Escribe(528, {513, 116, 115}, V(513) + V(116) - V(115), Piso::Cero);
}
void Calculo0782::Calcular515()
{
    Escribe(515, {528, 117}, V(528) - V(117));
}

void Calculo0782::Calcular518()
{
    Escribe(518,
            {113, 116, 200, 201, 203, 118},
            V(113) + V(116) + V(200) + V(201) + V(203) + V(118));
}

void Calculo0782::Calcular120()
{
    bool ok = false;
    const double u = Uit(&ok);
    // The row of box 515 leads here, so the tax follows every change of the taxable amount.
    EscribeSi(120, {515}, ok, Impuesto(V(515), u));
}

void Calculo0782::CalcularP()
{
    Escribe(516, {120, 122, 124}, V(120) - V(122) - V(124), Piso::Cero);
}

void Calculo0782::Calcular141142()
{
    static const QList<int> entradas = {516, 125, 127, 128, 129, 130, 131, 132, 133, 529};
    // The first entry, 516, is the tax; every later entry is subtracted from it.
    if (TodasVacias(entradas)) {
        m_casillas.FijaTexto(141, QString());
        m_casillas.FijaTexto(142, QString());
        return;
    }
    double s = V(516);
    for (int c : entradas.mid(1))
        s -= V(c);
    // For example, 516 = 5000 and 125 = 2000 give 142 = 3000 and 141 = 0, and box 140 is disabled.
    // A credit puts the negative amount in 141 and enables 140. These writes run the rows of 141
    // and 142 (Regla141, Calcular146, Regla142).
    if (s >= 0) {
        m_casillas.FijaTexto(141, QStringLiteral("0"));
        m_casillas.FijaTexto(142, vb::NumberText(s));
        m_entorno.Descasilla(140);
    } else {
        m_casillas.FijaTexto(141, vb::NumberText(s));
        m_casillas.FijaTexto(142, QStringLiteral("0"));
        m_entorno.Habcasilla(140);
    }
    Forma(141);
    Forma(142);
}

void Calculo0782::Calcular146()
{
    // Box 145 enters the sum but not the blank test: with 142 and 144 both blank, the box is
    // emptied whatever 145 holds.
    Escribe(146, {142, 144}, V(142) - V(144) + V(145), Piso::Cero);
}

void Calculo0782::CalcularImporteTotal()
{
    if (m_casillas.Vacio(180)) {
        m_entorno.FijaImporte(QString());
        return;
    }
    // The plain amount is written to the payment control and read back, and that text is what gets
    // tested and formatted.
    m_entorno.FijaImporte(vb::NumberText(V(180)));
    const QString leido = m_entorno.Importe();
    if (!vb::IsNumeric(leido)) {
        m_entorno.FijaImporte(QString());
        return;
    }
    const double v = vb::ToNumber(leido);
    m_entorno.FijaImporte(v < 0 ? vb::Format(std::fabs(v), vb::kMascaraParentesis)
                                : vb::Format(leido.trimmed(), vb::kMascaraEntera));
}

// ---------------------------------------------------------------------------
// The totals of the breakdown lines.

void Calculo0782::Calcular115()
{
    if (TodasVacias(entrada::LineasDe115())) {
        m_casillas.FijaTexto(115, QString());
        return;
    }
    // Only boxes 525, 555, 526 and 527 enter the sum. Without an edited deduction the total stays
    // plain text, with no display form applied.
    const double s = V(525) + V(555) + V(526) + V(527);
    if (!m_entorno.HayDeduccionEditada())
        m_casillas.FijaTexto(115, vb::NumberText(s));
    else
        m_casillas.FijaTexto(115, s > 0 ? vb::Format(s, vb::kMascaraParentesis) : QString());
}

void Calculo0782::Calcular200()
{
    if (TodasVacias(entrada::LineasDe200())) {
        m_casillas.FijaTexto(200, QString());
        return;
    }
    m_casillas.FijaTexto(200, vb::NumberText(Suma(entrada::LineasDe200())));
    // Box 200 never shows less than zero; the floor reads back the written text.
    if (vb::Val(m_casillas.Texto(200)) < 0)
        m_casillas.FijaTexto(200, QStringLiteral("0"));
    Forma(200);
}

void Calculo0782::Calcular201()
{
    if (TodasVacias(entrada::LineasDe201())) {
        m_casillas.FijaTexto(201, QString());
        return;
    }
    m_casillas.FijaTexto(201, vb::NumberText(Suma(entrada::LineasDe201())));
    if (vb::Val(m_casillas.Texto(201)) < 0)
        m_casillas.FijaTexto(201, QStringLiteral("0"));
    Forma(201);
}

void Calculo0782::Calcular_Patrimonial()
{
    if (TodasVacias(entrada::Patrimoniales())) {
        m_entorno.FijaTotalPatrimonial(QString());
        return;
    }
    const double s = Suma(entrada::Patrimoniales());
    const QString plano = vb::NumberText(s);
    // Only a non-negative total gets the integer mask; a negative total stays plain text.
    m_entorno.FijaTotalPatrimonial(s >= 0 ? vb::Format(plano, vb::kMascaraEntera) : plano);
}

// ---------------------------------------------------------------------------
// The rows' enabling actions and the guards of boxes 200 and 201.

void Calculo0782::Casilla114()
{
    if (V(100) > 0 || V(102) > 0)
        m_entorno.Habcasilla(114);
    else
        m_entorno.Descasilla(114);
}

void Calculo0782::Amazonia117()
{
    if (V(117) > 0)
        m_entorno.HabAmazonia();
    else
        m_entorno.DesAmazonia();
}

void Calculo0782::Regla141()
{
    // This rule only ever disables box 145; only Regla142 enables it.
    if (V(141) > 0 || (V(141) == 0 && V(142) == 0))
        m_entorno.Descasilla(145);
}

void Calculo0782::Regla142()
{
    if (V(142) > 0)
        m_entorno.Habcasilla(145);
    else if (V(142) == 0 && V(141) == 0)
        m_entorno.Descasilla(145);
}

// Boxes 200 and 201 also feed the total income of the year (518), which
// follows every change of theirs, so that a total restored from the lines or
// blanked by a No answer never leaves box 518 stale.  It is recomputed before
// the counter goes back to 0, so its own writes do not count as later changes.
void Calculo0782::Guarda200()
{
    // Cambio raised the counter before this row ran, so a value of 1 means this change of box 200
    // is the first change of any box since the last reset, and only then is 200 rebuilt from its
    // lines. The rebuild's own write nests back here with the counter at 2 or more, so it only
    // recomputes 518.
    if (m_contador200 < 2) {
        Calcular200();
        Calcular518();
        m_contador200 = 0;
    } else {
        Calcular518();
    }
}

void Calculo0782::Guarda201()
{
    // Same rule as Guarda200, for box 201 and its lines.
    if (m_contador201 < 2) {
        Calcular201();
        Calcular518();
        m_contador201 = 0;
    } else {
        Calcular518();
    }
}
