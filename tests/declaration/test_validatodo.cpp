// The consistency check: every rule's finding line, the findings file byte for
// byte, the interactive and silent runs, the notices and the caps.
#include "declaration/ArchivoHallazgos.h"
#include "declaration/Casillero.h"
#include "declaration/ReglasConsistencia.h"
#include "declaration/ValidaTodo.h"
#include "platform/paths.h"
#include "tests/declaration/validacion_fixture.h"
#include "tests/support/DiscoLleno.h"

#include <functional>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace validacion;

namespace {

// Suffixes as the findings must end, written out here on purpose.
const QString S1 = QStringLiteral("( dato ubicado en el rubro Identificación )");
// Leading and trailing blanks differ from suffix to suffix; S1, S12 and S13 have none in front.
// Every blank counts, because the findings file is compared byte for byte.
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

// Returned by Titulo. The clean-return test expects it as the title of the final message box.
const char *const kTitulo = "0762 VUK Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0";

// A form holding a return that passes every rule; each case spoils it.
class FormaPrueba : public FormularioValidable
{
public:
    // Defining every box from 100 to 999 lets any case write to any box. 107 = 12,000 supplies
    // income so rule 46 stays quiet, and 180 = 0 answers the amount to pay for rule 10.
    FormaPrueba()
    {
        for (int n = 100; n <= 999; ++n)
            c.Define(n);
        c.FijaTexto(107, QStringLiteral("12,000"));
        c.FijaTexto(180, QStringLiteral("0"));
        // The value 2 answers the rentals question without requiring rental lines. -1 triggers
        // rule 1, and 1 triggers rule 41 when no line is given.
        d.optInmueble = 2;
        // With 1 the representative rules stay off, as RulesThatMustNotFire shows; Representante
        // sets 2 to turn them on.
        d.OptElabora = 1;
        d.optPor = 1;
        d.optExonera = 0;
        d.optInafecta = 0;
        d.cboProfesion = QStringLiteral("01     ABOGADO");
        // Payment "E" leaves the cheque fields unchecked, so the bank "XX" raises nothing here;
        // Cheque switches the payment to "C".
        d.formapago = QStringLiteral("E");
        d.banco = QStringLiteral("XX");
        d.ruc = RucDeclarante();
    }

    const Casillero &Casillas() const override { return c; }
    // The rules receive these options, lists and payment data by value, apart from the boxes in c.
    DatosConsistencia DatosParaReglas() const override { return d; }
    QString Titulo() const override { return QString::fromUtf8(kTitulo); }
    // Counts its calls, writes each line of lineasIdent to the findings file, and reports success
    // only when there were none. A test can thus see whether identification lines were written and
    // where they stand.
    bool ValIdentHallazgos(ArchivoHallazgos &archivo) override
    {
        ++identificaciones;
        for (const QString &l : lineasIdent)
            archivo.Escribe(l);
        return lineasIdent.isEmpty();
    }
    // Counts its calls and reads the findings file at the moment of the call. It records
    // "<closed?>" when the file cannot be opened, so listaVio holds what the list would have read.
    void MuestraInconsistencias() override
    {
        ++listas;
        // gsRutaArchivo holds the path in system form; localPath turns it into one QFile can open.
        QFile f(localPath(gsRutaArchivo));
        listaVio = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<closed?>");
    }

    void Pon(int casilla, const QString &texto) { c.FijaTexto(casilla, texto); }

    Casillero c;
    DatosConsistencia d;
    // The lines ValIdentHallazgos writes. The list is empty by default, so a return passes
    // identification.
    QStringList lineasIdent;
    // How many identification checks ran. 0 shows that a run skipped them or stopped before them.
    int identificaciones = 0;
    // How many times the inconsistency list was shown.
    int listas = 0;
    QByteArray listaVio;
};

using Prepara = std::function<void(FormaPrueba &)>;

// One catalogue entry. nombre becomes the test name, prepara spoils the clean return, and esperado
// lists the finding lines in file order.
struct Caso
{
    const char *nombre;
    Prepara prepara;
    QStringList esperado;
};

// A complete rental line: name, type, number, amount.
void Linea(FormaPrueba &f,
           int nombre,
           int lista,
           int numero,
           int monto,
           const QString &tipo,
           const QString &doc)
{
    // cmbtipdoc is indexed by the box number of the type list. Each rental line therefore pairs
    // name, list, number and amount boxes: 819/204/208/212, 820/205/209/213 and 821/206/211/214.
    f.Pon(nombre, QStringLiteral("PEREZ"));
    f.d.cmbtipdoc[lista] = tipo;
    f.Pon(numero, doc);
    // 1,200 is positive, so rule 40 stays quiet on a complete line.
    f.Pon(monto, QStringLiteral("1,200"));
}

// The legal representative of a return, complete.
void Representante(FormaPrueba &f)
{
    // The value 2 brings the representative rules into play, and the values below satisfy all of
    // them.
    f.d.OptElabora = 2;
    f.d.cmbtipdoc[301] = ItemDni();
    f.Pon(302, QStringLiteral("12345678"));
    f.Pon(811, QStringLiteral("PEREZ"));
    f.Pon(813, QStringLiteral("LUIS"));
}

// The spouse of a conjugal return, complete.
void Conyuge(FormaPrueba &f)
{
    // The value 2 marks a conjugal return and switches on the spouse rules. The birth date lies
    // well over 15 years back, so the spouse notice stays quiet.
    f.d.optPor = 2;
    f.d.MkeFecNac = QStringLiteral("15/06/1970");
    f.d.cmbtipdoc[235] = ItemDni();
    f.Pon(236, QStringLiteral("87654321"));
    f.Pon(814, QStringLiteral("DIAZ"));
    f.Pon(890, QStringLiteral("ANA"));
}

// Pago por cheque con todos sus datos.
void Cheque(FormaPrueba &f)
{
    // "C" makes bank, cheque number and amount required, and each gets a value that passes.
    f.d.formapago = QStringLiteral("C");
    f.d.banco = QStringLiteral("02");
    f.d.numcheque = QStringLiteral("123456");
    f.d.importe = QStringLiteral("100");
}

// The list is built anew on every call, and the suite indexes it by position in three places. The
// entries must therefore come out in the same order each time.
QList<Caso> Casos()
{
    // Captured by the cases that put the declarant's own RUC into another box.
    const QString ruc = RucDeclarante();
    // clang-format off
    return {
        {"R01_rentals_question", [](FormaPrueba &f) { f.d.optInmueble = -1; },
         {"Señale si ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio"}},
        {"R02_occupation", [](FormaPrueba &f) { f.d.cboProfesion = QStringLiteral("   "); },
         {"Ingrese la ocupación del declarante " + S1}},
        {"R03_itf_cap_without_fifth",
         [](FormaPrueba &f) {
             // Without box 111 the ITF cap is 503 plus 512, 500 + 300 = 800. 509 = 5,000 does not
             // enter the cap, and 522 = 900 exceeds it.
             f.Pon(522, "900"); f.Pon(503, "500"); f.Pon(506, "0"); f.Pon(512, "300"); f.Pon(509, "5000");
         },
         {"El valor ingresado en la casilla 522(ITF) no puede ser mayor a la Renta Neta Global de Fte. Peruana excluyendo "
          "la Rta. de 5ta. Categoría : 800" + S2}},
        {"R03_itf_cap_with_fifth_uses_509",
         [](FormaPrueba &f) {
             // With box 111 filled, 509 takes the place of 512: 500 + 300 = 800 again, and 512 =
             // 5,000 is left out.
             f.Pon(522, "900"); f.Pon(111, "100"); f.Pon(503, "500"); f.Pon(509, "300"); f.Pon(512, "5000");
         },
         {"El valor ingresado en la casilla 522(ITF) no puede ser mayor a la Renta Neta Global de Fte. Peruana excluyendo "
          "la Rta. de 5ta. Categoría : 800" + S2}},
        {"R04_amazon_cap", [](FormaPrueba &f) { f.Pon(528, "100"); f.Pon(117, "(21)"); },
         {"El valor ingresado en la casilla 117 no puede ser mayor al 20% del valor consignado en la casilla 528 : 20" + S2}},
        {"R05_foreign_credit_limit",
         [](FormaPrueba &f) {
             // 117 sits exactly at 20% of 528, so rule 4 stays quiet and rule 5 is reached. 116 =
             // 1,000 keeps rule 6 quiet.
             f.Pon(528, "1,000"); f.Pon(117, "(200)"); f.Pon(515, "800"); f.Pon(116, "1,000");
             // As in the Calcular122 table, the limit is 300 × 1,000 ÷ 1,000 = 300, and 122 = 301
             // goes past it.
             f.Pon(122, "(301)"); f.Pon(120, "300"); f.Pon(113, "1,000");
         },
         {"El valor de la casilla 122 no puede ser mayor a S/.300" + S3}},
        {"R06_credit_without_116", [](FormaPrueba &f) { f.Pon(122, "(10)"); },
         {"Si ha ingresado crédito por fuente extranjera debe ingresar un valor en la casilla 116" + S2}},
        {"R07_donations_without_515", [](FormaPrueba &f) { f.Pon(519, "(10)"); },
         {"Si ha ingresado gastos por donaciones debe ingresar un valor en la casilla 515" + S2}},
        {"R08_balance_indicator", [](FormaPrueba &f) { f.Pon(141, "(50)"); },
         {"Seleccione Indicador de Utilización de Saldo a Favor casilla 140" + S3}},
        {"R09_donation_cap_half_to_even", [](FormaPrueba &f) { f.Pon(528, "25"); f.Pon(515, "25"); f.Pon(519, "(3)"); },
         {"El valor ingresado en la casilla 519 no puede ser mayor al 10% del valor consignado en la casilla 528 --> 2" + S2}},
        {"R10_amount_to_pay", [](FormaPrueba &f) { f.Pon(180, " "); }, {"Ingrese el importe a pagar" + S3}},
        {"R11_who_files", [](FormaPrueba &f) { f.d.OptElabora = -1; }, {"Indique datos del declarante" + S4}},
        {"R12_representative_type",
         [](FormaPrueba &f) { Representante(f); f.d.cmbtipdoc[301] = QStringLiteral("   "); },
         // Without a type the number cannot be valid either.
         {"Ingrese el tipo de documento del Representante Legal",
          "El número de documento del Representante Legal no es válido"}},
        {"R13_representative_number_blank", [](FormaPrueba &f) { Representante(f); f.Pon(302, ""); },
         {"Ingrese número de documento del Representante Legal" + S5}},
        {"R13_representative_number_invalid", [](FormaPrueba &f) { Representante(f); f.Pon(302, "1234"); },
         {"El número de documento del Representante Legal no es válido"}},
        {"R13_representative_ruc_check_digit",
         [](FormaPrueba &f) { Representante(f); f.d.cmbtipdoc[301] = ItemRucLista(); f.Pon(302, RucInvalido()); },
         {"El número de RUC del Representante Legal no es válido"}},
        {"R14_representative_is_declarant",
         [ruc](FormaPrueba &f) { Representante(f); f.d.cmbtipdoc[301] = ItemRucLista(); f.Pon(302, ruc); },
         {"El número de documento del representante legal no puede ser igual al del declarante"}},
        {"R15_representative_surnames", [](FormaPrueba &f) { Representante(f); f.Pon(811, ""); },
         {"Ingrese Apellido Paterno o Apellido Materno del Representante Legal" + S6}},
        {"R16_representative_names", [](FormaPrueba &f) { Representante(f); f.Pon(813, " "); },
         {"Ingrese Nombres del Representante Legal" + S6}},
        {"R17_exempt_question", [](FormaPrueba &f) { f.d.optExonera = -1; }, {"Indique si tiene rentas exoneradas" + S7}},
        {"R18_non_taxable_question", [](FormaPrueba &f) { f.d.optInafecta = -1; },
         {"Indique si tiene rentas Inafectas" + S7}},
        {"R19_box_200", [](FormaPrueba &f) { f.d.optExonera = 1; }, {"Debe ingresar la casilla 200" + S7}},
        {"R20_box_201", [](FormaPrueba &f) { f.d.optInafecta = 1; }, {"Debe ingresar la casilla 201" + S7}},
        {"R21_condominium_question", [](FormaPrueba &f) { f.Pon(100, "1,000"); },
         {"Debe indicar si las rentas declaradas de primera categoría, incluyen la obtenida en condominio" + S8}},
        {"R22_co_owners_missing", [](FormaPrueba &f) { f.Pon(102, "1,000"); f.d.optCondomino = 1; },
         {"Debe indicar los condóminos" + S8}},
        {"R23_co_owners_without_first_category", [](FormaPrueba &f) { f.d.numSuministros = QStringLiteral("2"); },
         {"No debe indicar condóminos ya que no ha ingresado información de primera categoría" + S8}},
        {"R24_payer_is_declarant", [ruc](FormaPrueba &f) { f.d.cmbtipdoc[224] = ItemRucLista(); f.Pon(215, ruc); },
         {"El número de RUC de la casilla 215 no puede ser igual al del declarante" + S9}},
        {"R25_first_equal_payer_only",
         [](FormaPrueba &f) {
             // All three payer numbers are equal, yet only the 215/217 pair is reported.
             for (auto [n, l] : {std::pair{215, 224}, std::pair{217, 225}, std::pair{218, 226}}) {
                 f.d.cmbtipdoc[l] = ItemDni();
                 f.Pon(n, "12345678");
             }
         },
         {"Los números de documentos de la casilla 215 y la casilla 217 no pueden ser iguales" + S10}},
        {"R26_landlords_208_209",
         [](FormaPrueba &f) {
             // Two complete lines with the same document type and number.
             Linea(f, 819, 204, 208, 212, ItemDni(), "12345678");
             Linea(f, 820, 205, 209, 213, ItemDni(), "12345678");
         },
         {"Los números de documento de la casilla 208 y la casilla 209 no pueden ser iguales" + S10}},
        {"R27_landlord_208_is_declarant", [ruc](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemRucLista(), ruc); },
         {"El número de RUC de la casilla 208 no puede ser igual al del declarante" + S10}},
        {"R28_landlords_209_211",
         [](FormaPrueba &f) {
             // The same clash as the previous case, moved to the second and third lines, gives the
             // 209/211 finding instead.
             Linea(f, 820, 205, 209, 213, ItemDni(), "12345678");
             Linea(f, 821, 206, 211, 214, ItemDni(), "12345678");
         },
         {"Los números de documento de la casilla 209 y la casilla 211 no pueden ser iguales" + S10}},
        {"R29_landlord_209_is_declarant", [ruc](FormaPrueba &f) { Linea(f, 820, 205, 209, 213, ItemRucLista(), ruc); },
         {"El número de RUC de la casilla 209 no puede ser igual al del declarante" + S10}},
        {"R30_landlord_211_is_declarant", [ruc](FormaPrueba &f) { Linea(f, 821, 206, 211, 214, ItemRucLista(), ruc); },
         {"El número de RUC de la casilla 211 no puede ser igual al del declarante" + S10}},
        {"R31_spouse_surnames", [](FormaPrueba &f) { Conyuge(f); f.Pon(814, ""); },
         {"Ingrese Apellido Paterno o el Apellido Materno del Cónyuge" + S11}},
        {"R32_spouse_names", [](FormaPrueba &f) { Conyuge(f); f.Pon(890, ""); }, {"Ingrese Nombres del cónyuge" + S11}},
        {"R33_spouse_type", [](FormaPrueba &f) { Conyuge(f); f.d.cmbtipdoc[235] = QString(); },
         {"Ingrese el tipo de documento del cónyuge" + S11, "El número de documento del cónyuge no es válido" + S11}},
        {"R34_spouse_is_declarant", [ruc](FormaPrueba &f) { Conyuge(f); f.d.cmbtipdoc[235] = ItemRucLista(); f.Pon(236, ruc); },
         {"El número de RUC del cónyuge no puede ser igual al del declarante" + S11}},
        {"R35_spouse_number_blank", [](FormaPrueba &f) { Conyuge(f); f.Pon(236, ""); },
         {"Ingrese número de documento del cónyuge" + S11}},
        {"R35_spouse_ruc_wrong_length",
         [](FormaPrueba &f) { Conyuge(f); f.d.cmbtipdoc[235] = ItemRucLista(); f.Pon(236, "1012345"); },
         {"El número de RUC del cónyuge no es válido" + S11}},
        {"R35_spouse_document_invalid", [](FormaPrueba &f) { Conyuge(f); f.Pon(236, "1234567"); },
         {"El número de documento del cónyuge no es válido" + S11}},
        {"R35_spouse_ruc_check_digit",
         [](FormaPrueba &f) { Conyuge(f); f.d.cmbtipdoc[235] = ItemRucLista(); f.Pon(236, RucInvalido()); },
         {"El número de RUC del Cónyuge no es válido" + S11}},
        {"R36_spouse_birth_date", [](FormaPrueba &f) { Conyuge(f); f.d.MkeFecNac = QStringLiteral("31/02/1990"); },
         {"La fecha de nacimiento del Cónyuge no es valida" + S11}},
        {"R37_rental_name", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), "12345678"); f.Pon(819, ""); },
         {"Ingrese el nombre o razón social en detalle de alquileres" + S10}},
        {"R38_rental_type", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, QString(), "12345678"); },
         {"Ingrese el tipo de documento casilla 204" + S10, "El número de documento de la casilla 208 no es válido" + S10}},
        {"R39_rental_number_blank", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), ""); },
         {"Ingrese el número de documento casilla 208" + S10}},
        {"R39_rental_number_invalid", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), "1234"); },
         {"El número de documento de la casilla 208 no es válido" + S10}},
        {"R39_rental_ruc_check_digit", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemRucLista(), RucInvalido()); },
         {"El número de RUC de la casilla 208  no es válido" + S10}},
        {"R39_rental_number_zero", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), "00000000"); },
         {"El número de documento de la casilla 208  no es válido" + S10}},
        {"R40_rental_amount_blank", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), "12345678"); f.Pon(212, ""); },
         {"Ingrese el monto anual del alquiler casilla 212" + S10}},
        {"R40_rental_amount_zero", [](FormaPrueba &f) { Linea(f, 819, 204, 208, 212, ItemDni(), "12345678"); f.Pon(212, "0"); },
         {"El Monto anual del alquiler de la casilla 212 debe ser mayor a cero" + S10}},
        {"R40_only_amount_typed", [](FormaPrueba &f) { f.Pon(212, "500"); },
         {"Ingrese el nombre o razón social en detalle de alquileres" + S10, "Ingrese el tipo de documento casilla 204" + S10,
          "Ingrese el número de documento casilla 208" + S10}},
        {"R41_rentals_without_lines", [](FormaPrueba &f) { f.d.optInmueble = 1; },
         {"Ingrese detalle de Alquileres de Bienes Inmuebles " + S10}},
        {"R44_rental_ruc_209_one_blank", [](FormaPrueba &f) { Linea(f, 820, 205, 209, 213, ItemRucLista(), RucInvalido()); },
         {"El número de RUC de la casilla 209 no es válido" + S10}},
        {"R45_rental_amount_213", [](FormaPrueba &f) { Linea(f, 820, 205, 209, 213, ItemDni(), "12345678"); f.Pon(213, "0"); },
         {"El Monto anual del alquiler de la casilla 213 debe ser mayor a cero" + S10}},
        {"R46_no_income", [](FormaPrueba &f) { f.Pon(107, ""); },
         {"Ingrese información por lo menos en una de estas casillas 100, 102, 520,  106, 107 y 108" + S12}},
        {"R48_rental_type_206_without_suffix", [](FormaPrueba &f) { Linea(f, 821, 206, 211, 214, QString(), "12345678"); },
         {"Ingrese el tipo de documento casilla 206", "El número de documento de la casilla 211 no es válido" + S10}},
        {"R49_rental_number_zero_211", [](FormaPrueba &f) { Linea(f, 821, 206, 211, 214, ItemDni(), "00000000"); },
         {"El número de documento de la casilla 211 no es válido" + S10}},
        {"R49_rental_ruc_211_two_blanks", [](FormaPrueba &f) { Linea(f, 821, 206, 211, 214, ItemRucLista(), RucInvalido()); },
         {"El número de RUC de la casilla 211  no es válido" + S10}},
        {"R51_general_information", [](FormaPrueba &f) { f.d.OptGeneral = 1; },
         {"Debe registrar información en el rubro de información general - (Información Adicional - Información general )"}},
        {"R52_investments_abroad", [](FormaPrueba &f) { f.d.OptExtranjero = 1; },
         {"Debe registrar información en el rubro de Inversión en el extranjero - (Información Adicional - Inversión - "
          "Extranjero )"}},
        {"R53_trusts", [](FormaPrueba &f) { f.d.OptFideicomiso = 1; },
         {"Debe registrar información en el rubro de inversión en Fideicomisos - (Información Adicional - Inversión - "
          "Fideicomiso)"}},
        {"R54_payment_method", [](FormaPrueba &f) { f.d.formapago = QStringLiteral("XX"); f.d.numcheque = "0"; },
         {"Ingrese la Forma de pago" + S13}},
        {"R55_bank", [](FormaPrueba &f) { Cheque(f); f.d.banco = QStringLiteral("XX"); }, {"Ingrese el banco" + S13}},
        {"R56_cheque_number", [](FormaPrueba &f) { Cheque(f); f.d.numcheque = QStringLiteral("  "); },
         {"Ingrese el Número del cheque" + S13}},
        {"R57_cheque_amount", [](FormaPrueba &f) { Cheque(f); f.d.importe = QStringLiteral("0"); },
         {"No puede girar un cheque con monto cero" + S13}},
        {"R58_cheque_number_zero", [](FormaPrueba &f) { Cheque(f); f.d.numcheque = QStringLiteral("000"); },
         {"El número de cheque no puede ser cero" + S13}},
    };
    // clang-format on
}

class Reglas : public Entorno, public ::testing::WithParamInterface<int>
{};

} // namespace

// Each case spoils a clean return in one place; the interactive check writes
// exactly the expected lines, and the list of inconsistencies is shown.
TEST_P(Reglas, FindingsFileHoldsTheRuleLine)
{
    // Casos is rebuilt, and the entry at the index INSTANTIATE_TEST_SUITE_P passed is taken.
    const Caso caso = Casos().at(GetParam());
    FormaPrueba f;
    caso.prepara(f);
    // Mode "0" is the interactive run: findings go to Mens.txt, the list is shown, and the run
    // answers false.
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    // Bytes turns the expected lines into the file's form: Windows-1252 text with CRLF endings, as
    // the byte-for-byte test further down spells out. On failure the file is printed as text.
    EXPECT_EQ(Mens(), Bytes(caso.esperado)) << Texto(Mens()).toStdString();
    EXPECT_EQ(f.listas, 1);
    // The list must be shown only after the file is closed and complete. Otherwise listaVio would
    // be "<closed?>" or shorter.
    EXPECT_EQ(f.listaVio, Mens()) << "the list must read the closed, complete file";

    // The silent check fails on the same return, writing nothing.
    QFile::remove(env.env().sysDir + QStringLiteral("Mens.txt"));
    // With Mens.txt removed and the boxes cleared, the run below shows whether silent mode creates
    // a file.
    env.messages.clear();
    // Mode "2" is the silent run. It fails on the same data, creates no file and does not show the
    // list again, so listas stays at 1.
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("2")));
    EXPECT_FALSE(QFile::exists(env.env().sysDir + QStringLiteral("Mens.txt")));
    EXPECT_EQ(f.listas, 1);
}

// One test per entry. The name lambda uses nombre, so each nombre must be a valid and distinct
// test name.
INSTANTIATE_TEST_SUITE_P(Catalogo,
                         Reglas,
                         ::testing::Range(0, int(Casos().size())),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return std::string(Casos().at(i.param).nombre);
                         });

TEST_F(Entorno, CleanReturnLeavesAnEmptyFileAndSaysSo)
{
    FormaPrueba f;
    // Every optional part is filled in validly: representative, spouse, cheque, and two rental
    // lines, one by DNI and one by passport. optInmueble 1 then requires those lines.
    Representante(f);
    Conyuge(f);
    Cheque(f);
    Linea(f, 819, 204, 208, 212, ItemDni(), "12345678");
    Linea(f, 820, 205, 209, 213, ItemPasaporte(), "AB12345");
    f.d.optInmueble = 1;
    // An older file of the same name is replaced.
    {
        // A file left from an earlier run must not survive; a clean check leaves Mens.txt empty.
        QFile old(env.env().sysDir + QStringLiteral("Mens.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old finding\r\n");
    }
    // A clean run answers true and shows no list. It gives one exclamation box with the form's
    // title and points gsRutaArchivo at the file in system form.
    EXPECT_TRUE(EjecutaValidaTodo(f, QStringLiteral("0")));
    EXPECT_EQ(Mens(), QByteArray());
    EXPECT_EQ(f.listas, 0);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().text,
              QStringLiteral("La información de la declaración no presenta inconsistencias."));
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Exclamation);
    EXPECT_EQ(env.messages.last().title, QString::fromUtf8(kTitulo));
    EXPECT_EQ(gsRutaArchivo, env.env().sysPath + QStringLiteral("Mens.txt"));

    env.messages.clear();
    // The silent run on the same data also passes, but shows no box.
    EXPECT_TRUE(EjecutaValidaTodo(f, QStringLiteral("2")));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Entorno, FindingsStandInOrderAfterTheIdentificationLines)
{
    // Identification lines come first, then rule findings in rule-number order. The comments at
    // the right give the rules each change triggers.
    FormaPrueba f;
    f.lineasIdent = {QStringLiteral("Indique si es rectificatoria"),
                     QStringLiteral("Ingrese correctamente el teléfono")};
    f.d.optInmueble = -1;                // 1
    f.Pon(180, "");                      // 10
    f.d.OptElabora = -1;                 // 11
    f.d.optExonera = 1;                  // 19
    f.Pon(212, "500");                   // 37, 38, 39
    // A cheque payment with a bad bank and no number or amount. Rules 55, 56 and 57 all report,
    // because the interactive run collects every finding.
    f.d.formapago = QStringLiteral("C"); // 55 to 57
    f.d.banco = QStringLiteral("XX");
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    // Byte for byte, accents in Windows-1252.
    // clang-format off
    const QByteArray esperado = QByteArray("Indique si es rectificatoria\r\n"
                                           "Ingrese correctamente el tel\xe9" "fono\r\n"
                                           "Se\xf1" "ale si ha pagado usted alquiler por alg\xfan bien mueble o inmueble durante el ejercicio\r\n")
        + Bytes({"Ingrese el importe a pagar" + S3, "Indique datos del declarante" + S4, "Debe ingresar la casilla 200" + S7,
                 "Ingrese el nombre o razón social en detalle de alquileres" + S10,
                 "Ingrese el tipo de documento casilla 204" + S10, "Ingrese el número de documento casilla 208" + S10,
                 "Ingrese el banco" + S13, "Ingrese el Número del cheque" + S13,
                 "No puede girar un cheque con monto cero" + S13});
    // clang-format on
    EXPECT_EQ(Mens(), esperado) << Texto(Mens()).toStdString();
}

TEST_F(Entorno, IdentificationFindingsAloneStillFailTheCheck)
{
    FormaPrueba f;
    f.lineasIdent = {QStringLiteral("Indique si va usar el archivo personalizado ")};
    // One identification line alone fails the check. The list is shown and no box appears.
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    EXPECT_EQ(Mens(), Bytes(f.lineasIdent));
    EXPECT_EQ(f.listas, 1);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

// The silent check runs no identification check, stops at the first failed
// rule and leaves an older findings file as it was.
TEST_F(Entorno, SilentCheckStopsAtTheFirstFailureAndWritesNothing)
{
    FormaPrueba f;
    f.lineasIdent = {QStringLiteral("never written")};
    f.d.optInmueble = -1;
    f.Pon(180, "");
    // An empty payment method adds one more failure that the silent run never reaches.
    f.d.formapago = QString();
    {
        QFile old(env.env().sysDir + QStringLiteral("Mens.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older\r\n");
    }
    // Set here so the test can show that the silent run leaves gsRutaArchivo alone.
    gsRutaArchivo = QStringLiteral("kept");
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("2")));
    EXPECT_EQ(Mens(), QByteArray("older\r\n"));
    EXPECT_EQ(f.identificaciones, 0);
    EXPECT_EQ(f.listas, 0);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_EQ(gsRutaArchivo, QStringLiteral("kept"));

    QList<int> vistas;
    // RevisaReglas hands each finding to the callback and stops when the callback returns false.
    // Rule 1 is the first failure here although rule 10 follows, and the overall answer is false.
    EXPECT_FALSE(RevisaReglas(f.c, f.d, [&](const Hallazgo &h) {
        vistas << h.regla;
        return false;
    }));
    EXPECT_EQ(vistas, QList<int>{1});
}

// A findings file that cannot be created must not pass for a consistent
// return: the user is told and the check answers False.
TEST_F(Entorno, FindingsFileThatCannotBeCreatedIsReported)
{
    FormaPrueba f;
    // The path lies inside a folder that does not exist, so the findings file cannot be created.
    gsSysPath = systemPath(env.env().root + QStringLiteral("/missing/folder/"));
    // Creation fails before any identification check or list, so both counters stay at 0. One
    // critical box names the full path.
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.last().icon, msg::Icon::Critical);
    EXPECT_TRUE(env.messages.last().text.startsWith(
        QStringLiteral("No se pudo crear el archivo de inconsistencias ")))
        << env.messages.last().text.toStdString();
    EXPECT_TRUE(env.messages.last().text.contains(gsSysPath + QStringLiteral("Mens.txt")));
    EXPECT_EQ(f.listas, 0);
    EXPECT_EQ(f.identificaciones, 0);
}

TEST(ArchivoHallazgos, WriteFailureIsReportedAtCloseAndTheEarlierFileStays)
{
    // /dev/full opens but fails every write with a no-space error. Without it the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    QTemporaryDir dir;
    const QString mens = dir.path() + QStringLiteral("/Mens.txt");
    // These earlier contents must survive the failed write.
    ASSERT_TRUE(escribe(mens, "hallazgo anterior\r\n"));
    {
        DispositivoLleno lleno;
        ArchivoHallazgos a;
        // Creating the file succeeds; the failure only shows once the data reaches the device.
        ASSERT_TRUE(a.Crea(systemPath(mens)));
        for (int i = 0; i < 2000; ++i)
            a.Escribe(QStringLiteral("Ingrese el importe a pagar"));
        // Cierra reports the failure, and Error carries the no-space text.
        EXPECT_FALSE(a.Cierra());
        EXPECT_TRUE(a.Error().contains(QStringLiteral("no queda espacio")))
            << a.Error().toStdString();
    }
    // Mens.txt still holds the earlier finding, so the new bytes must not replace it unless Cierra
    // succeeds.
    EXPECT_EQ(lee(mens), QByteArray("hallazgo anterior\r\n"));
}

// The findings file is replaced by name: a link planted at Mens.txt is
// replaced itself and its target keeps its bytes; a character Windows-1252
// cannot hold comes out as the one replacement of every family text file.
TEST_F(Entorno, FindingsFileReplacesALinkAtItsName)
{
    const QString mens = env.env().sysDir + QStringLiteral("Mens.txt");
    const QString victima = env.env().root + QStringLiteral("/victima.txt");
    ASSERT_TRUE(escribe(victima, "no tocar\r\n"));
    QFile::remove(mens);
    // Mens.txt becomes a symbolic link to a file outside the system folder.
    ASSERT_TRUE(QFile::link(victima, mens));
    FormaPrueba f;
    // The snowman and the emoji are not in Windows-1252 and each becomes one '?', even though the
    // emoji takes two UTF-16 units. The euro sign and ñ have single-byte forms, 0x80 and 0xF1.
    f.lineasIdent = {QStringLiteral("Nombre \u2603 \U0001F600 € ñ")};
    EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    // The link's target keeps its bytes, and Mens.txt becomes a plain file.
    EXPECT_EQ(lee(victima), QByteArray("no tocar\r\n"));
    EXPECT_FALSE(QFileInfo(mens).isSymLink());
    EXPECT_EQ(Mens(), QByteArray("Nombre ? ? \x80 \xF1\r\n"));
    // The list read these same bytes, so it was shown only after the replacement was complete.
    EXPECT_EQ(f.listaVio, Mens());
}

// A findings file that cannot be written whole (a full disk) leaves the
// earlier file as it was and says so.
TEST_F(Entorno, FindingsFileOnAFullDiskKeepsTheEarlierFile)
{
    const QString mens = env.env().sysDir + QStringLiteral("Mens.txt");
    ASSERT_TRUE(escribe(mens, "hallazgo anterior\r\n"));
    FormaPrueba f;
    f.lineasIdent = {QStringLiteral("Ingrese el nombre")};
    {
        // With the device full the run fails and the earlier file stays. One box gives the path
        // and the reason, and the list is not shown.
        DispositivoLleno lleno;
        EXPECT_FALSE(EjecutaValidaTodo(f, QStringLiteral("0")));
    }
    EXPECT_EQ(lee(mens), QByteArray("hallazgo anterior\r\n"));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(
        env.messages.last().text,
        QStringLiteral("No se pudo escribir el archivo de inconsistencias ") + gsSysPath
            + QStringLiteral(
                "Mens.txt (no queda espacio en el disco).\nLa declaración no ha sido validada."));
    EXPECT_EQ(f.listas, 0);
}

TEST_F(Entorno, NoticesComeFirstInBothModes)
{
    // Both the interactive and the silent run must give the two notices before anything else.
    for (const char *modo : {"0", "2"}) {
        SCOPED_TRACE(modo);
        FormaPrueba f;
        // A debt of 100 above a payment of 40 gives the payment-order notice, as in the
        // SaldoaPagar table below.
        f.Pon(146, "100");
        f.Pon(180, "40");
        // A birth date ten years back makes the spouse younger than 15, which raises the second
        // notice.
        f.d.MkeFecNac = QDate::currentDate().addYears(-10).toString(QStringLiteral("dd/MM/yyyy"));
        f.d.optPor = 1;
        // The spouse test holds through the date: complete the spouse.
        f.Pon(814, "DIAZ");
        f.Pon(890, "ANA");
        f.d.cmbtipdoc[235] = ItemDni();
        f.Pon(236, "87654321");
        env.messages.clear();
        EjecutaValidaTodo(f, QString::fromLatin1(modo));
        // At least two boxes are expected, since others may follow the notices.
        ASSERT_GE(env.messages.boxes.size(), 2) << modo;
        EXPECT_EQ(env.messages.boxes[0].text,
                  QStringLiteral("ORVAL generará una orden de pago por impuesto a la renta \n"));
        EXPECT_EQ(env.messages.boxes[0].icon, msg::Icon::Information);
        EXPECT_EQ(env.messages.boxes[1].text,
                  QStringLiteral("Verifique la fecha de nacimiento de su cónyuge"));
        EXPECT_EQ(env.messages.boxes[1].icon, msg::Icon::Information);
    }
}

TEST(SaldoaPagar, NoticeTexts)
{
    // m goes into both notices, and its trailing blank gives the double space in "renta  tiene".
    const QString m = QStringLiteral("por impuesto a la renta ");
    const QString exceso = QStringLiteral(
        "El importe a pagar por impuesto a la renta  tiene un exceso\n");
    const QString orden = QStringLiteral(
        "ORVAL generará una orden de pago por impuesto a la renta \n");
    const struct
    {
        const char *deuda, *pago;
        QString esperado;
    } casos[] = {
        {"", "100", exceso}, // no debt, something to pay
        {"", "0", ""},
        {"", "abc", ""},
        {"100", "40", orden},
        {"40", "100", exceso},
        {"1,000", "1,000", ""}, // equal values
        {"(50)", "0", ""},      // a negative debt and nothing to pay
        {"(50)", "10", exceso},
        {"100", "", ""}, // the payment is not numeric
        {"abc", "100", ""},
    };
    // A payment above the debt gives the excess notice, a debt above the payment gives the order
    // notice, and equal values give nothing. A blank debt counts as zero, while a non-numeric debt
    // or payment gives no notice. A negative debt of 50 with a payment of 10 gives the excess
    // notice.
    for (const auto &c : casos)
        EXPECT_EQ(SaldoaPagar(QString::fromLatin1(c.deuda), QString::fromLatin1(c.pago), m), c.esperado)
            << c.deuda << " / " << c.pago;
}

TEST(ConyugeMenorDe15, AgeBounds)
{
    // A fixed "today" keeps the bounds exact. Born 15/03/1996 means 10 years old and under 15;
    // born 1986 means 20. The empty mask and a date after today give false.
    const QDate hoy(2006, 3, 15);
    EXPECT_TRUE(ConyugeMenorDe15(QStringLiteral("15/03/1996"), hoy));
    EXPECT_FALSE(ConyugeMenorDe15(QStringLiteral("15/03/1986"), hoy));
    EXPECT_FALSE(ConyugeMenorDe15(QStringLiteral("__/__/____"), hoy));
    EXPECT_FALSE(
        ConyugeMenorDe15(QStringLiteral("16/03/2006"), hoy)); // after today: not a valid date
}

TEST(Calcular122, LimitOfTheForeignCredit)
{
    const struct
    {
        // Traced from the rows, the limit is 120 × 116 ÷ (113 + |115| + |511|), with 113 taken
        // with its sign. The last row gives 300 × 1,000 ÷ (500 + 250 + 250) = 300, and 5 × 1 ÷ 2 =
        // 2.5 rounds to 3. A zero divisor, or a result that rounds to 0, gives an empty text.
        const char *c120, *c116, *c113, *c115, *c511;
        const char *esperado;
    } casos[] = {
        {"", "", "", "", "", ""},                   // all blank
        {"300", "1,000", "0", "", "", ""},          // divisor 0
        {"300", "1,000", "(100)", "(100)", "", ""}, // 115 absolute + negative 113 = 0
        {"5", "1", "2", "", "", "3"},               // 2.5: halves away from zero
        {"300", "1,000", "1,000", "", "", "300"},
        {"1", "1", "1,000", "", "", ""}, // rounds to 0
        {"300", "1,000", "500", "(250)", "(250)", "300"},
    };
    for (const auto &c : casos) {
        // Only the five boxes the limit reads are defined.
        Casillero k;
        for (int n : {120, 116, 113, 115, 511})
            k.Define(n);
        k.FijaTexto(120, QString::fromLatin1(c.c120));
        k.FijaTexto(116, QString::fromLatin1(c.c116));
        k.FijaTexto(113, QString::fromLatin1(c.c113));
        k.FijaTexto(115, QString::fromLatin1(c.c115));
        k.FijaTexto(511, QString::fromLatin1(c.c511));
        EXPECT_EQ(Calcular122(k), QString::fromLatin1(c.esperado))
            << c.c120 << " " << c.c116 << " " << c.c113;
    }
}

TEST_F(Entorno, CapsAtTheirBounds)
{
    // Collects the rule numbers from HallazgosDeReglas, which gathers every finding instead of
    // stopping at the first.
    auto reglas = [](FormaPrueba &f) {
        QList<int> out;
        for (const Hallazgo &h : HallazgosDeReglas(f.c, f.d))
            out << h.regla;
        return out;
    };
    {
        FormaPrueba f; // 10% of 25 is 2.5: the cap is 2
        // Values in parentheses are negative entries, and the cap is compared with their size.
        // This cap rounds halves to even: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. Calcular122
        // instead rounds 2.5 up to 3.
        f.Pon(528, "25");
        f.Pon(515, "25");
        f.Pon(519, "(2)");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // 10% of 35 is 3.5: the cap is 4
        f.Pon(528, "35");
        f.Pon(515, "35");
        f.Pon(519, "(4)");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // 10% of 5 is 0.5: the cap is 0
        f.Pon(528, "5");
        f.Pon(515, "5");
        f.Pon(519, "(1)");
        const QList<Hallazgo> h = HallazgosDeReglas(f.c, f.d);
        ASSERT_EQ(h.size(), 1);
        EXPECT_TRUE(h[0].texto.endsWith(QStringLiteral("--> 0")));
    }
    {
        FormaPrueba f; // 117 exactly at 20%
        f.Pon(528, "100");
        f.Pon(117, "(20)");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // 117 above its cap: the limit of 122 is not tested
        f.Pon(528, "1,000");
        f.Pon(117, "(201)");
        f.Pon(515, "800");
        f.Pon(116, "1,000");
        f.Pon(122, "(900)");
        f.Pon(120, "300");
        f.Pon(113, "1,000");
        // Rule 4 alone is reported, although 122 = 900 is three times its limit of 300.
        EXPECT_EQ(reglas(f), QList<int>{4});
    }
    {
        FormaPrueba f; // 122 at its limit passes; the limit's divisor 0 passes too
        f.Pon(528, "1,000");
        f.Pon(117, "(200)");
        f.Pon(515, "800");
        f.Pon(116, "1,000");
        f.Pon(122, "(300)");
        f.Pon(120, "300");
        f.Pon(113, "1,000");
        EXPECT_TRUE(reglas(f).isEmpty());
        // With 113 = 0 the divisor is 0, so Calcular122 gives an empty text and no limit applies
        // to 122.
        f.Pon(113, "0");
        f.Pon(122, "(900)");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // ITF equal to its limit passes
        // 503 + 512 = 500 + 300 = 800, equal to the ITF, so the cap is inclusive.
        f.Pon(522, "800");
        f.Pon(503, "500");
        f.Pon(512, "300");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
}

TEST_F(Entorno, RulesThatMustNotFire)
{
    auto reglas = [](FormaPrueba &f) {
        QList<int> out;
        for (const Hallazgo &h : HallazgosDeReglas(f.c, f.d))
            out << h.regla;
        return out;
    };
    {
        FormaPrueba f; // Contribuyente: the representative's boxes are not checked
        // "bad" in 302 and a blank type would fail rules 12 and 13 if OptElabora were 2.
        f.Pon(302, "bad");
        f.d.cmbtipdoc[301] = QStringLiteral("  ");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // Personal with the spouse's fields untouched: no spouse rule
        EXPECT_TRUE(reglas(f).isEmpty());
        f.d.optPor = 2; // Soc. Conyugal with every spouse field empty: five findings
        // Rule 34 does not fire, because no number is given to compare with the declarant's.
        EXPECT_EQ(reglas(f), (QList<int>{31, 32, 33, 35, 36}));
    }
    {
        FormaPrueba f; // payers 217 and 218 equal to each other only
        for (auto [n, l] : {std::pair{215, 224}, std::pair{217, 225}, std::pair{218, 226}})
            f.d.cmbtipdoc[l] = ItemDni();
        // Only 215 is compared with the other two payers, so 217 equal to 218 raises nothing.
        f.Pon(215, "11111111");
        f.Pon(217, "22222222");
        f.Pon(218, "22222222");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // the same number with different document types
        Linea(f, 819, 204, 208, 212, ItemDni(), "12345678");
        // Equal numbers under DNI and passport raise nothing, because the comparison takes the
        // document type into account.
        Linea(f, 820, 205, 209, 213, ItemPasaporte(), "12345678");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // three equal landlords: 208/209 and 209/211
        Linea(f, 819, 204, 208, 212, ItemDni(), "12345678");
        Linea(f, 820, 205, 209, 213, ItemDni(), "12345678");
        Linea(f, 821, 206, 211, 214, ItemDni(), "12345678");
        // The first and third lines are not compared, so three equal numbers give two findings.
        EXPECT_EQ(reglas(f), (QList<int>{26, 28}));
    }
    {
        FormaPrueba f; // box 100 holding 0 with co-owners listed
        // A 0 in box 100 with three co-owners listed raises neither the condominium question (21)
        // nor the co-owner rule (23).
        f.Pon(100, "0");
        f.d.numSuministros = QStringLiteral("3");
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // a negative rental amount passes d; cash ignores the cheque fields
        Linea(f, 819, 204, 208, 212, ItemDni(), "12345678");
        f.Pon(212, "(100)");
        f.d.numcheque = QStringLiteral("0");
        f.d.importe = QString();
        EXPECT_TRUE(reglas(f).isEmpty());
    }
    {
        FormaPrueba f; // no payment method: only 54
        f.d.formapago = QStringLiteral("XX");
        f.d.numcheque = QStringLiteral("0");
        EXPECT_EQ(reglas(f), QList<int>{54});
    }
}
