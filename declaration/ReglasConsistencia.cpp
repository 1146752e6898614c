/*
 * Runs the declaration's consistency rules, numbered 1 to 58, in a fixed order over the box values
 * of a Casillero and the form answers in DatosConsistencia. Evaluacion walks the rule groups, and
 * each failure goes through Falla. Falla marks the run as failed and hands a Hallazgo to the
 * caller's callback; a false return from the callback ends the run at once. RevisaReglas returns
 * whether every rule it reached passed, and HallazgosDeReglas collects all findings. Calcular122
 * and TopeMitadPar compute the limits used by rules 4, 5 and 9.
 */
#include "declaration/ReglasConsistencia.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "declaration/Casillero.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <cmath>

namespace sufijo {
// Each suffix names the section of the form that holds the box of a failed rule. It travels in the
// Hallazgo beside the message text.
const QString S1 = QStringLiteral("( dato ubicado en el rubro Identificación )");
const QString S2 = QStringLiteral(
    " ( casilla ubicada en el rubro Determinación de la Renta imponible - Renta Imponible ) ");
const QString S3 = QStringLiteral(" ( casilla ubicada en el rubro Determinación de la deuda ) ");
const QString S4 = QStringLiteral(" ( casilla Datos Contri./Rep. Legal/Cónyuge) ");
const QString S5 = QStringLiteral(" ( casilla ubicada en el rubro Información Complementaria  - "
                                  "Datos Contri./Rep. Legal/Cónyuge ...)");
const QString S6 = QStringLiteral(" ( casilla ubicada en el rubro Información Complementaria  - "
                                  "Datos Contri./Rep. Legal/Cónyuge)");
const QString S7 = QStringLiteral(" (Información complementaria - Otros ingresos) ");
const QString S8 = QStringLiteral(
    " ( casilla ubicada en el rubro Información Complementaria  - Alquileres Pagados/Condóminos)");
const QString S9 = QStringLiteral(" (casilla ubicada en el rubro Información Complementaria  - "
                                  "Detalle de alquileres pagados...)");
const QString S10 = QStringLiteral(
    " (casilla ubicada en el rubro Información Complementaria  - Detalle de alquileres pagados..)");
const QString S11 = QStringLiteral(" ( casilla ubicada en el rubro Información Complementaria  - "
                                   "Datos del Representante legal / Cónyuge...)");
const QString S12 = QStringLiteral(
    "( casillas ubicadas en el rubro Determinación de la Renta imponible )");
const QString S13 = QStringLiteral("( dato ubicado en el rubro Determinación de la deuda )");
} // namespace sufijo

namespace {

// A whole amount as digits, with a minus sign when negative.
QString Digitos(double valor)
{
    return vb::NumberText(valor);
}

// The document type of a list: the first two characters of its text.
QString Codigo(const QString &textoLista)
{
    // List text shorter than two characters gives a shorter code. Such a code never equals "06",
    // which is the type the RUC checks look for.
    return textoLista.left(2);
}

// A blank list text counts as no document type chosen.
bool ListaVacia(const QString &textoLista)
{
    return textoLista.trimmed().isEmpty();
}

QString FechaTexto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// One rental line: name, type list, number and amount boxes, and the texts
// that differ from line to line.
struct LineaAlquiler
{
    // Box numbers of the line: the name, the document-type list, the document number and the
    // annual amount.
    int nombre, lista, numero, monto;
    int reglaA;              // rules a, b, c, d are reglaA .. reglaA + 3
    bool tipoConSufijo;      // line 3 asks for its type without a suffix
    const char *rucInvalido; // outcome 3 of c
    const char *docCero;     // outcome 4 of c
};

// clang-format off

const LineaAlquiler kLineas[3] = {
    {819, 204, 208, 212, 37, true, "El número de RUC de la casilla 208  no es válido",
     "El número de documento de la casilla 208  no es válido"},
    {820, 205, 209, 213, 42, true, "El número de RUC de la casilla 209 no es válido",
     "El número de documento de la casilla 209 no es válido"},
    {821, 206, 211, 214, 47, false, "El número de RUC de la casilla 211  no es válido",
     "El número de documento de la casilla 211 no es válido"},
};
// clang-format on

class Evaluacion
{
public:
    // The evaluation holds only references. The boxes, the data and the callback must outlive it,
    // and RevisaReglas ensures this by using a temporary.
    Evaluacion(const Casillero &c,
               const DatosConsistencia &d,
               const std::function<bool(const Hallazgo &)> &f)
        : c(c)
        , d(d)
        , alFallar(f)
    {}

    bool Corre();

private:
    // Records a failed rule; false when the run must end.
    bool Falla(int regla, const QString &texto, const QString &suf = QString())
    {
        // The run is marked failed before the callback is asked, so a stop still returns false.
        ok = false;
        // With no callback, findings are dropped but the run goes on to the end.
        return alFallar ? alFallar(Hallazgo{regla, texto, suf}) : true;
    }
    bool Vacio(int n) const { return c.Vacio(n); }
    double Vale(int n) const { return c.Vale(n); }
    QString Texto(int n) const { return c.Texto(n); }
    QString Lista(int n) const { return d.TipoDoc(n); }

    bool Determinacion();          // 1 to 10
    bool Personas();               // 11 to 20
    bool PagadoresYArrendadores(); // 21 to 30
    bool Conyuge();                // 31 to 36
    bool Alquiler(const LineaAlquiler &l);
    bool Adicionales(); // 51 to 53
    bool Pago();        // 54 to 58

    const Casillero &c;
    const DatosConsistencia &d;
    const std::function<bool(const Hallazgo &)> &alFallar;
    bool ok = true;
};

bool Evaluacion::Corre()
{
    if (!Determinacion() || !Personas() || !PagadoresYArrendadores() || !Conyuge())
        return ok;
    if (!Alquiler(kLineas[0]))
        return ok;
    // 41: rentals paid, but no line started.
    if (d.optInmueble == 1) {
        bool ninguna = true;
        for (int n : {819, 820, 821, 208, 209, 211, 212, 213, 214})
            ninguna = ninguna && Vacio(n);
        for (int n : {204, 205, 206})
            ninguna = ninguna && ListaVacia(Lista(n));
        if (ninguna
            && !Falla(41,
                      QStringLiteral("Ingrese detalle de Alquileres de Bienes Inmuebles "),
                      sufijo::S10))
            return ok;
    }
    if (!Alquiler(kLineas[1]))
        return ok;
    // 46: no income at all.
    {
        bool todas = true;
        for (int n : {100, 102, 520, 106, 107, 108})
            todas = todas && Vacio(n);
        if (todas
            && !Falla(46,
                      QStringLiteral("Ingrese información por lo menos en una de estas casillas "
                                     "100, 102, 520,  106, 107 y 108"),
                      sufijo::S12))
            return ok;
    }
    if (!Alquiler(kLineas[2]) || !Adicionales())
        return ok;
    // Pago is the last group, so its stop signal needs no handling.
    Pago();
    return ok;
}

bool Evaluacion::Determinacion()
{
    // Rule 1 accepts only 1 or 2. Any other value, such as an unanswered question, fails.
    if (d.optInmueble != 1 && d.optInmueble != 2
        && !Falla(1,
                  QStringLiteral("Señale si ha pagado usted alquiler por algún bien mueble o "
                                 "inmueble durante el ejercicio")))
        return false;

    if ((!Vacio(107) || !Vacio(108)) && d.cboProfesion.trimmed().isEmpty()
        && !Falla(2, QStringLiteral("Ingrese la ocupación del declarante "), sufijo::S1))
        return false;

    if (!Vacio(522)) {
        // Rule 3 limit: when box 111 is positive, boxes 503 + 506 + 509; otherwise 512 takes the
        // place of 509. For example, 503 = 1000, 506 = 200, 509 = 300 and 111 = 5 give 1500, so a
        // 522 of 1600 fails.
        const double limite = Vale(111) > 0 ? Vale(503) + Vale(506) + Vale(509)
                                            : Vale(503) + Vale(506) + Vale(512);
        if (Vale(522) > limite
            && !Falla(3,
                      QStringLiteral("El valor ingresado en la casilla 522(ITF) no puede ser mayor "
                                     "a la Renta Neta Global de Fte. "
                                     "Peruana excluyendo la Rta. de 5ta. Categoría : ")
                          + Digitos(limite),
                      sufijo::S2))
            return false;
    }

    // 4 and 5: the cap of box 117, and only within it the limit of box 122.
    bool tope117Cumplido = false;
    if (!Vacio(528) && !Vacio(117)) {
        // 20% of box 528, passed through TopeMitadPar. For example, a 528 of 1000 gives 200, so a
        // 117 of 201 fails.
        const double limite = TopeMitadPar(Vale(528), 0.2);
        if (Vale(117) > limite) {
            if (!Falla(4,
                       QStringLiteral("El valor ingresado en la casilla 117 no puede ser mayor al "
                                      "20% del valor consignado en la casilla 528 : ")
                           + Digitos(limite),
                       sufijo::S2))
                return false;
        } else {
            // Rule 5 is checked only when rule 4 was checked and passed. A failed rule 4, or an
            // empty 117 or 528, skips it.
            tope117Cumplido = true;
        }
    }
    if (tope117Cumplido && !Vacio(515) && Vale(515) >= 0 && !Vacio(122) && !Vacio(116)) {
        // An empty limit from Calcular122 means there is nothing to compare, so rule 5 passes.
        const QString limite = Calcular122(c);
        if (!limite.isEmpty() && Vale(122) > vb::Val(limite)
            && !Falla(5,
                      QStringLiteral("El valor de la casilla 122 no puede ser mayor a S/.") + limite,
                      sufijo::S3))
            return false;
    }

    if (!Vacio(122) && Vacio(116)
        && !Falla(6,
                  QStringLiteral("Si ha ingresado crédito por fuente extranjera debe ingresar un "
                                 "valor en la casilla 116"),
                  sufijo::S2))
        return false;
    if (!Vacio(519) && Vacio(515)
        && !Falla(
            7,
            QStringLiteral(
                "Si ha ingresado gastos por donaciones debe ingresar un valor en la casilla 515"),
            sufijo::S2))
        return false;
    // Rule 8: a positive box 141 needs the indicator in box 140.
    if (!Vacio(141) && Vacio(140) && Vale(141) > 0
        && !Falla(8,
                  QStringLiteral(
                      "Seleccione Indicador de Utilización de Saldo a Favor casilla 140"),
                  sufijo::S3))
        return false;
    if (!Vacio(528) && !Vacio(519) && Vale(519) > 0) {
        // Rule 9 uses the same rounding as rule 4, with a factor of 10%. For example, a 528 of
        // 1000 allows at most 100 in box 519.
        const double limite = TopeMitadPar(Vale(528), 0.1);
        if (Vale(519) > limite
            && !Falla(9,
                      QStringLiteral("El valor ingresado en la casilla 519 no puede ser mayor al "
                                     "10% del valor consignado en la casilla 528 --> ")
                          + Digitos(limite),
                      sufijo::S2))
            return false;
    }
    if (Vacio(180) && !Falla(10, QStringLiteral("Ingrese el importe a pagar"), sufijo::S3))
        return false;
    return true;
}

bool Evaluacion::Personas()
{
    if (d.OptElabora != 1 && d.OptElabora != 2
        && !Falla(11, QStringLiteral("Indique datos del declarante"), sufijo::S4))
        return false;

    // Rules 12 to 16 apply only when OptElabora is 2. Rule 13 has three texts, checked in order:
    // an empty number, a number not valid for its type, and a type "06" number that libreria
    // rejects as a RUC. Only the first that applies is reported.
    if (d.OptElabora == 2) {
        const QString lista = Lista(301);
        const QString tipo = Codigo(lista);
        const QString numero = Texto(302);
        if (ListaVacia(lista)
            && !Falla(12, QStringLiteral("Ingrese el tipo de documento del Representante Legal")))
            return false;
        if (Vacio(302)) {
            if (!Falla(13,
                       QStringLiteral("Ingrese número de documento del Representante Legal"),
                       sufijo::S5))
                return false;
        } else if (!ValidaNumeroDoc(tipo, numero)) {
            if (!Falla(13,
                       QStringLiteral(
                           "El número de documento del Representante Legal no es válido")))
                return false;
        } else if (tipo == QLatin1String("06") && !libreria().EsRucValido(numero)) {
            if (!Falla(13, QStringLiteral("El número de RUC del Representante Legal no es válido")))
                return false;
        }
        // The trimmed number is compared with the declarant's RUC, and only for type "06".
        if (tipo == QLatin1String("06") && numero.trimmed() == d.ruc
            && !Falla(14,
                      QStringLiteral("El número de documento del representante legal no puede ser "
                                     "igual al del declarante")))
            return false;
        if (Vacio(811) && Vacio(812)
            && !Falla(15,
                      QStringLiteral(
                          "Ingrese Apellido Paterno o Apellido Materno del Representante Legal"),
                      sufijo::S6))
            return false;
        if (Vacio(813)
            && !Falla(16, QStringLiteral("Ingrese Nombres del Representante Legal"), sufijo::S6))
            return false;
    }

    // Rules 17 and 18 need an answer of 0 or 1. Rules 19 and 20 then ask for the box that a yes
    // answer requires.
    if (d.optExonera != 0 && d.optExonera != 1
        && !Falla(17, QStringLiteral("Indique si tiene rentas exoneradas"), sufijo::S7))
        return false;
    if (d.optInafecta != 0 && d.optInafecta != 1
        && !Falla(18, QStringLiteral("Indique si tiene rentas Inafectas"), sufijo::S7))
        return false;
    if (d.optExonera == 1 && Vacio(200)
        && !Falla(19, QStringLiteral("Debe ingresar la casilla 200"), sufijo::S7))
        return false;
    if (d.optInafecta == 1 && Vacio(201)
        && !Falla(20, QStringLiteral("Debe ingresar la casilla 201"), sufijo::S7))
        return false;
    return true;
}

bool Evaluacion::PagadoresYArrendadores()
{
    const double condominos = vb::Val(d.numSuministros);
    // First-category income means box 100 or box 102 is positive. Rules 21 and 22 depend on it.
    const bool primera = Vale(100) > 0 || Vale(102) > 0;
    if (primera && d.optCondomino != 0 && d.optCondomino != 1
        && !Falla(21,
                  QStringLiteral("Debe indicar si las rentas declaradas de primera categoría, "
                                 "incluyen la obtenida en condominio"),
                  sufijo::S8))
        return false;
    // Rule 22: a condominium "yes" needs a co-owner count above zero.
    if (primera && d.optCondomino == 1 && !(condominos > 0)
        && !Falla(22, QStringLiteral("Debe indicar los condóminos"), sufijo::S8))
        return false;
    // Rule 23 is the reverse case: co-owners are given while boxes 100 and 102 are both empty.
    if (Vacio(100) && Vacio(102) && condominos > 0
        && !Falla(23,
                  QStringLiteral("No debe indicar condóminos ya que no ha ingresado información de "
                                 "primera categoría"),
                  sufijo::S8))
        return false;

    if (!Vacio(215)) {
        if (Lista(224).trimmed().left(2) == QLatin1String("06") && Texto(215) == d.ruc
            && !Falla(
                24,
                QStringLiteral(
                    "El número de RUC de la casilla 215 no puede ser igual al del declarante"),
                sufijo::S9))
            return false;
        // Rule 25: the first of boxes 217, 218 and 219 that matches box 215 in both number and
        // type list is reported. The loop then stops, so at most one such finding is made.
        for (const auto &[numero, lista] :
             {std::pair{217, 225}, std::pair{218, 226}, std::pair{219, 227}}) {
            if (Texto(numero) == Texto(215) && Lista(lista) == Lista(224)) {
                if (!Falla(25,
                           QStringLiteral("Los números de documentos de la casilla 215 y la "
                                          "casilla %1 no pueden ser iguales")
                               .arg(numero),
                           sufijo::S10))
                    return false;
                break;
            }
        }
    }
    if (!Vacio(208)) {
        // Rule 26 does the same for box 208 against boxes 209 and 211 of the later rental lines.
        for (const auto &[numero, lista] : {std::pair{209, 205}, std::pair{211, 206}}) {
            if (Texto(numero) == Texto(208) && Lista(lista) == Lista(204)) {
                if (!Falla(26,
                           QStringLiteral("Los números de documento de la casilla 208 y la casilla "
                                          "%1 no pueden ser iguales")
                               .arg(numero),
                           sufijo::S10))
                    return false;
                break;
            }
        }
        if (Codigo(Lista(204)) == QLatin1String("06") && Texto(208) == d.ruc
            && !Falla(
                27,
                QStringLiteral(
                    "El número de RUC de la casilla 208 no puede ser igual al del declarante"),
                sufijo::S10))
            return false;
    }
    if (!Vacio(209)) {
        // Rule 28 needs no emptiness check on box 211: box 209 is filled here, so text equal to it
        // is filled too.
        if (Texto(211) == Texto(209) && Lista(206) == Lista(205)
            && !Falla(28,
                      QStringLiteral("Los números de documento de la casilla 209 y la casilla 211 "
                                     "no pueden ser iguales"),
                      sufijo::S10))
            return false;
        if (Codigo(Lista(205)) == QLatin1String("06") && Texto(209) == d.ruc
            && !Falla(
                29,
                QStringLiteral(
                    "El número de RUC de la casilla 209 no puede ser igual al del declarante"),
                sufijo::S10))
            return false;
    }
    if (!Vacio(211) && Codigo(Lista(206)) == QLatin1String("06") && Texto(211) == d.ruc
        && !Falla(30,
                  QStringLiteral(
                      "El número de RUC de la casilla 211 no puede ser igual al del declarante"),
                  sufijo::S10))
        return false;
    return true;
}

bool Evaluacion::Conyuge()
{
    const QString lista = Lista(235);
    // The spouse section counts as started when optPor is 2, the birth date differs from the empty
    // mask, or any spouse box or type is filled. If it is not started, rules 31 to 36 are skipped.
    const bool hayConyuge = d.optPor == 2 || d.MkeFecNac != QLatin1String("__/__/____")
                            || !ListaVacia(lista) || !Vacio(814) || !Vacio(815) || !Vacio(890)
                            || !Vacio(236);
    if (!hayConyuge)
        return true;
    const QString &s = sufijo::S11;
    if (Vacio(814) && Vacio(815)
        && !Falla(31,
                  QStringLiteral("Ingrese Apellido Paterno o el Apellido Materno del Cónyuge"),
                  s))
        return false;
    if (Vacio(890) && !Falla(32, QStringLiteral("Ingrese Nombres del cónyuge"), s))
        return false;
    if (ListaVacia(lista)
        && !Falla(33, QStringLiteral("Ingrese el tipo de documento del cónyuge"), s))
        return false;
    const QString tipo = Codigo(lista);
    const QString numero = Texto(236);
    // Rule 34 comes before rule 35. A number equal to the declarant's RUC is therefore reported
    // even before its own validity is checked.
    if (tipo == QLatin1String("06") && numero.trimmed() == d.ruc
        && !Falla(34,
                  QStringLiteral(
                      "El número de RUC del cónyuge no puede ser igual al del declarante"),
                  s))
        return false;
    // Rule 35 has three cases, like rule 13. Here the "not valid for its type" text names a RUC
    // when the type is "06".
    if (Vacio(236)) {
        if (!Falla(35, QStringLiteral("Ingrese número de documento del cónyuge"), s))
            return false;
    } else if (!ValidaNumeroDoc(tipo, numero)) {
        if (!Falla(35,
                   tipo == QLatin1String("06")
                       ? QStringLiteral("El número de RUC del cónyuge no es válido")
                       : QStringLiteral("El número de documento del cónyuge no es válido"),
                   s))
            return false;
    } else if (tipo == QLatin1String("06") && !libreria().EsRucValido(numero)) {
        if (!Falla(35, QStringLiteral("El número de RUC del Cónyuge no es válido"), s))
            return false;
    }
    // Rule 36: the date must pass libreria's check between 01/01/1850 and d.hoy.
    if (!libreria().EsFechaValida(d.MkeFecNac, QStringLiteral("01/01/1850"), FechaTexto(d.hoy))
        && !Falla(36, QStringLiteral("La fecha de nacimiento del Cónyuge no es valida"), s))
        return false;
    return true;
}

bool Evaluacion::Alquiler(const LineaAlquiler &l)
{
    const QString lista = Lista(l.lista);
    // A line counts as started when any of its four fields is filled. Untouched lines pass without
    // a check.
    const bool iniciada = !ListaVacia(lista) || !Vacio(l.numero) || !Vacio(l.monto)
                          || !Vacio(l.nombre);
    if (!iniciada)
        return true;
    const QString &s = sufijo::S10;
    const QString numeroCasilla = QString::number(l.numero);
    if (Vacio(l.nombre)
        && !Falla(l.reglaA,
                  QStringLiteral("Ingrese el nombre o razón social en detalle de alquileres"),
                  s))
        return false;
    if (ListaVacia(lista)
        && !Falla(l.reglaA + 1,
                  QStringLiteral("Ingrese el tipo de documento casilla %1").arg(l.lista),
                  l.tipoConSufijo ? s : QString()))
        return false;

    const QString tipo = Codigo(lista);
    const QString numero = Texto(l.numero);
    // Rule c reports the first of four cases: an empty number, a number invalid for its type, a
    // type "06" RUC that libreria rejects, or a numeric non-RUC number equal to zero. For example,
    // on kLineas[1], whose reglaA is 42, rule c is 44.
    QString falla;
    if (Vacio(l.numero))
        falla = QStringLiteral("Ingrese el número de documento casilla ") + numeroCasilla;
    else if (!ValidaNumeroDoc(tipo, numero))
        falla = QStringLiteral("El número de documento de la casilla %1 no es válido").arg(l.numero);
    else if (tipo == QLatin1String("06") && !libreria().EsRucValido(numero))
        falla = QString::fromUtf8(l.rucInvalido);
    else if (tipo != QLatin1String("06") && vb::IsNumeric(numero)
             && vb::ToNumber(numero.trimmed()) == 0)
        falla = QString::fromUtf8(l.docCero);
    if (!falla.isEmpty() && !Falla(l.reglaA + 2, falla, s))
        return false;

    // Rule d fails when the amount is empty, and again when it is zero.
    if (Vacio(l.monto)) {
        if (!Falla(l.reglaA + 3,
                   QStringLiteral("Ingrese el monto anual del alquiler casilla %1").arg(l.monto),
                   s))
            return false;
    } else if (Vale(l.monto) == 0) {
        if (!Falla(l.reglaA + 3,
                   QStringLiteral(
                       "El Monto anual del alquiler de la casilla %1 debe ser mayor a cero")
                       .arg(l.monto),
                   s))
            return false;
    }
    return true;
}

bool Evaluacion::Adicionales()
{
    // Rules 51 to 53: each "yes" answer (value 1) requires data in its section.
    if (d.OptGeneral == 1 && d.TxtTotal.trimmed().isEmpty()
        && !Falla(51,
                  QStringLiteral("Debe registrar información en el rubro de información general - "
                                 "(Información Adicional - "
                                 "Información general )")))
        return false;
    if (d.OptExtranjero == 1 && !d.hayExtranjero
        && !Falla(52,
                  QStringLiteral("Debe registrar información en el rubro de Inversión en el "
                                 "extranjero - (Información "
                                 "Adicional - Inversión - Extranjero )")))
        return false;
    if (d.OptFideicomiso == 1 && !d.hayFideicomisos
        && !Falla(53,
                  QStringLiteral("Debe registrar información en el rubro de inversión en "
                                 "Fideicomisos - (Información "
                                 "Adicional - Inversión - Fideicomiso)")))
        return false;
    return true;
}

bool Evaluacion::Pago()
{
    const QString &s = sufijo::S13;
    // Rule 54: the payment form must be "E" or "C". The callback's answer is returned directly,
    // since nothing follows.
    if (d.formapago != QLatin1String("E") && d.formapago != QLatin1String("C"))
        return Falla(54, QStringLiteral("Ingrese la Forma de pago"), s);
    // Only payment by cheque ("C") goes on to rules 55 to 58.
    if (d.formapago != QLatin1String("C"))
        return true;
    if (d.banco.trimmed() == QLatin1String("XX")
        && !Falla(55, QStringLiteral("Ingrese el banco"), s))
        return false;
    if (d.numcheque.trimmed().isEmpty()
        && !Falla(56, QStringLiteral("Ingrese el Número del cheque"), s))
        return false;
    const QString importe = d.importe.trimmed();
    // This check is on the text alone: an empty amount or exactly "0" fails, while "0.00" passes.
    if ((importe.isEmpty() || importe == QLatin1String("0"))
        && !Falla(57, QStringLiteral("No puede girar un cheque con monto cero"), s))
        return false;
    if (vb::IsNumeric(d.numcheque) && vb::ToNumber(d.numcheque) == 0
        && !Falla(58, QStringLiteral("El número de cheque no puede ser cero"), s))
        return false;
    return true;
}

} // namespace

bool RevisaReglas(const Casillero &casillas,
                  const DatosConsistencia &datos,
                  const std::function<bool(const Hallazgo &)> &alFallar)
{
    return Evaluacion(casillas, datos, alFallar).Corre();
}

QList<Hallazgo> HallazgosDeReglas(const Casillero &casillas, const DatosConsistencia &datos)
{
    QList<Hallazgo> out;
    // The callback always returns true, so no group stops early and every rule is evaluated and
    // reported.
    RevisaReglas(casillas, datos, [&out](const Hallazgo &h) {
        out << h;
        return true;
    });
    return out;
}

// The limit of box 122 is |120| × |116| divided by |511| + |115| + |113|, then rounded. The result
// is empty when all five boxes are empty, when the signed sum 511 + 115 + 113 is zero, or when the
// limit is zero. A non-zero signed sum means the sum of absolute values is non-zero too, so the
// division is never by zero. For example, 120 = 1000, 116 = 300, 511 = 600 and 113 = 115 = 0 give
// 500.
QString Calcular122(const Casillero &c)
{
    bool todas = true;
    for (int n : {116, 120, 113, 115, 511})
        todas = todas && c.Vacio(n);
    if (todas)
        return {};
    const double divisor = c.Vale(511) + c.Vale(115) + c.Vale(113);
    if (divisor == 0)
        return {};
    const double divisorAbs = std::fabs(c.Vale(511)) + std::fabs(c.Vale(115))
                              + std::fabs(c.Vale(113));
    const double limite = vb::RoundHalfAway(std::fabs(c.Vale(120)) * std::fabs(c.Vale(116))
                                            / divisorAbs);
    if (limite == 0)
        return {};
    return vb::NumberText(limite);
}

double TopeMitadPar(double monto, double factor)
{
    return vb::RoundHalfEven(monto * factor);
}

QString SaldoaPagar(const QString &Deuda, const QString &Pago, const QString &Mensaje)
{
    const QString exceso = QStringLiteral("El importe a pagar ") + Mensaje
                           + QStringLiteral(" tiene un exceso") + QLatin1Char('\n');
    QString respuesta;
    const bool deudaNumerica = vb::IsNumeric(Deuda);
    const bool pagoNumerico = vb::IsNumeric(Pago);
    const double deuda = deudaNumerica ? vb::ToNumber(Deuda) : 0;
    const double pago = pagoNumerico ? vb::ToNumber(Pago) : 0;
    // Both values must be numeric, and the pair of Pago "0" with a negative debt is skipped. A
    // debt below the payment gives the excess text, a payment below the debt gives the
    // payment-order text, and equal values give an empty answer. For example, 100 against 150 is
    // an excess.
    if (deudaNumerica && pagoNumerico && (Pago != QLatin1String("0") || deuda >= 0)) {
        if (deuda < pago)
            respuesta = exceso;
        else if (pago < deuda)
            respuesta = QStringLiteral("ORVAL generará una orden de pago ") + Mensaje
                        + QLatin1Char('\n');
    }
    // An empty debt with a positive numeric payment is always an excess, and this overrides the
    // first check.
    if (Deuda.isEmpty() && pagoNumerico && pago > 0)
        respuesta = exceso;
    return respuesta;
}

bool ConyugeMenorDe15(const QString &fechaNacimiento, const QDate &hoy)
{
    // Invalid or unparsable dates answer false.
    if (!libreria().EsFechaValida(fechaNacimiento, QStringLiteral("01/01/1850"), FechaTexto(hoy)))
        return false;
    const QDate nacimiento = QDate::fromString(fechaNacimiento, QStringLiteral("dd/MM/yyyy"));
    if (!nacimiento.isValid())
        return false;
    // Age is counted in 365-day years. Born 5474 days ago gives 14.997, so the answer is true;
    // 5475 days gives exactly 15, so the answer is false.
    return nacimiento.daysTo(hoy) / 365.0 < 15;
}
