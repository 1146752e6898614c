// The personalised data file without a database: its lines and fields, the
// checks of every record kind, and the values a checked record stores.
#include "annexes/payments/ArchivoPersonalizado.h"
#include "annexes/payments/RegistroImportado.h"
#include "annexes/payments/ValidaImportacion.h"
#include "platform/Libreria.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>

using namespace personalizado;

namespace {

// One library shared by the context, the RUC check digits and the archive names.
const Libreria kLib;
// Both RUCs carry a valid check digit so that only the field under test can make a record fail;
// they differ because a record naming the declarant is refused.
const QString kDeclarante = vuk::rucWithCheckDigit(QStringLiteral("1007654321"));
const QString kPagador = vuk::rucWithCheckDigit(QStringLiteral("2010012345"));

// The processing date is fixed at 2006-03-01, so the FechaFutura case (20060302) is exactly one
// day in the future.
ContextoValidacion Contexto()
{
    return {kLib, kDeclarante, QDate(2006, 3, 1)};
}

// Valid records of each kind, fields in file order; a case changes one field with Con. For a
// payment the fields are period, form, order number, date, tax and interest.
const QStringList kPago100{"200501", "8390", "00012345", "20050215", "12", ""};
const QStringList kPago529{"200506", "4819", "7788", "20050710", "45.00", ""};
const QStringList kMonto{"06", kPagador, "PAGADOR S.A.", "200503", "1500.00"};
const QStringList
    kFilaRecibo{"06", kPagador, "PAGADOR S.A.", "200503", "02", "1", "123", "20050210", "2000.00"};
// Fields 5 to 7 are credits and field 8 the payment; ArmaFila totals them as the tax and adds
// field 9.
const QStringList kCuenta{"200505", "4819", "55501", "20050612", "", "", "", "300.00", ""};

// Positions are 1-based to match the field numbers, and the list is taken by value, so the shared
// templates stay unchanged.
QStringList Con(QStringList campos, std::initializer_list<std::pair<int, QString>> cambios)
{
    for (const auto &c : cambios)
        campos[c.first - 1] = c.second;
    return campos;
}

// A row's values as variants: a number, a text, or null.
QVariantList Valores(const FilaImportada &f)
{
    // Numbers become int so they equal the int literals of the expected lists, and a null text
    // becomes "" so null and empty text compare alike, while a Nulo value stays an invalid
    // QVariant, distinct from "".
    QVariantList out;
    for (const ValorImportado &v : f.valores)
        switch (v.tipo) {
        case ValorImportado::Tipo::Nulo:
            out << QVariant();
            break;
        case ValorImportado::Tipo::Numero:
            out << int(v.numero);
            break;
        case ValorImportado::Tipo::Texto:
            out << (v.texto.isNull() ? QStringLiteral("") : v.texto);
            break;
        }
    return out;
}

} // namespace

// Traced: "a|b|\r\n" gives "a|b|", "c|\r" gives "c|", and "d|\ne|\r\n" stays one line with its LF.
// The line of blanks then counts as blank and ends the file, so "not read|" is dropped.
TEST(ArchivoPersonalizado, LinesEndAtCarriageReturnAndTheFirstBlankLine)
{
    // CR LF and a lone CR end a line; a lone LF does not; a blank line ends the file.
    const LineasArchivo l = Lineas("a|b|\r\nc|\rd|\ne|\r\n   \r\nnot read|\r\n");
    QStringList leidas;
    for (qsizetype i = 0; i < l.size(); ++i)
        leidas << l.at(i).toString();
    EXPECT_EQ(leidas, (QStringList{"a|b|", "c|", "d|\ne|"}));
    // Empty input yields no lines.
    EXPECT_TRUE(Lineas("").isEmpty());
    // The family's code page.
    EXPECT_EQ(Lineas("PE\xD1"
                     "A|\r\n")
                  .at(0)
                  .toString(),
              QStringLiteral("PEÑA|"));
}

// Every line must hold exactly the given count of '|' with only blanks after the last one; on
// failure the 1-based number of the first bad line is written to linea, and an empty list passes.
TEST(ArchivoPersonalizado, WellFormedFilesHoldTheirCountOfSeparatorsOnEveryLine)
{
    int linea = -1;
    EXPECT_TRUE(CuentaPye(QStringList{"1|2|3|", "a|b|c|   "},
                          3,
                          &linea)); // blanks after the last "|" are allowed
    EXPECT_TRUE(CuentaPye(QStringList{}, 5, &linea));
    EXPECT_FALSE(CuentaPye(QStringList{"1|2|3|", "1|2|3|", "1|2|"}, 3, &linea));
    // The third line has only two separators.
    EXPECT_EQ(linea, 3);
    EXPECT_FALSE(CuentaPye(QStringList{"1|2|3|", "1|2|3|4"}, 3, &linea)); // text after the last "|"
    EXPECT_EQ(linea, 2);
    // A lone LF inside a line makes it one line with too many separators.
    EXPECT_FALSE(CuentaPye(Lineas("a|b|\ne|f|\r\n"), 2, &linea));
    // Lineas keeps the lone LF, so "a|b|\ne|f|" is a single line with four separators where two
    // are expected.
    EXPECT_EQ(linea, 1);
}

// Fields are split at '|', trimmed and upper-cased; the blanks after the last separator form no
// field, so five fields come back, the fourth empty.
TEST(ArchivoPersonalizado, FieldsAreUpperCasedAndTrimmed)
{
    EXPECT_EQ(SeparaCampos(" 06 | 20100123451|  pagador s.a. ||x|  "),
              (QStringList{"06", "20100123451", "PAGADOR S.A.", "", "X"}));
    // A list kept from line to line holds only the new line's fields.
    QStringList campos;
    SeparaCampos(u"a|bb|ccc|dddd|peña|", campos);
    SeparaCampos(u" x ||yy|", campos);
    // The second call shrinks the list from five fields to three rather than overwriting only the
    // first three.
    EXPECT_EQ(campos, (QStringList{"X", "", "YY"}));
    SeparaCampos(u"1|2|3|4|peña s.a.|", campos);
    // Upper-casing also reaches ñ, giving Ñ.
    EXPECT_EQ(campos, (QStringList{"1", "2", "3", "4", "PEÑA S.A."}));
}

// The pinned name must not change.
TEST(ArchivoPersonalizado, ArchiveNameComesFromTheRucAndItsCheckCharacter)
{
    // Pinned: archives are named this way where they are produced.
    EXPECT_EQ(KeyNombreArchivo(QStringLiteral("10076543210"), kLib),
              QStringLiteral("676237768150937"));
    const QString nombre = KeyNombreArchivo(kDeclarante, kLib);
    // The name is 15 characters: characters two to four are "762" and the last eleven are the
    // declarant's RUC through SustituyeDigitos.
    ASSERT_EQ(nombre.size(), 15);
    EXPECT_EQ(nombre.mid(1, 3), QStringLiteral("762"));
    EXPECT_EQ(nombre.right(11), SustituyeDigitos(kDeclarante));
    // A 10-digit RUC yields a null name.
    EXPECT_EQ(KeyNombreArchivo(QStringLiteral("1234567890"), kLib), QString());
    // The extension is the number padded to three digits: 3 gives ".003", 11 gives ".011".
    EXPECT_EQ(NombreArchivo(nombre, 3), nombre + QStringLiteral(".003"));
    EXPECT_EQ(NombreArchivo(nombre, 11), nombre + QStringLiteral(".011"));
}

// One validation case: record kind, box, fields, and whether ValImporta accepts them.
struct CasoRegistro
{
    const char *nombre;
    int clase;
    const char *casilla;
    QStringList campos;
    bool pasa;
};
// gtest prints a parameter through this in failure messages; only the case name is written.
void PrintTo(const CasoRegistro &c, std::ostream *os)
{
    *os << c.nombre;
}

class ReglasRegistro : public ::testing::TestWithParam<CasoRegistro>
{};

TEST_P(ReglasRegistro, Decides)
{
    const CasoRegistro &c = GetParam();
    // The fields are copied because ValImporta takes them by non-const reference and may rewrite
    // them, as the payment-on-account test shows.
    QStringList campos = c.campos;
    EXPECT_EQ(ValImporta(c.clase, QString::fromLatin1(c.casilla), campos, Contexto()), c.pasa)
        << c.campos.join('|').toStdString();
}

// Each case's name becomes its test name, so names must be unique and alphanumeric. In these cases
// a period is six digits with a month of 01 to 12 (200412 is refused); an order number is at most
// eight unsigned digits and not zero; a date is eight digits, real, from 1900 and no later than
// the context date; an amount has at most ten integer digits and two decimals, with no commas,
// sign or exponent; a tax or receipt amount of zero fails, though a zero interest passes; one
// field too many fails.
INSTANTIATE_TEST_SUITE_P(
    Personalizado,
    ReglasRegistro,
    ::testing::Values(
        // Payments (files 01 and 07).
        CasoRegistro{"Pago", kPago, "100", kPago100, true},
        CasoRegistro{"PagoDirecto", kPago, "529", kPago529, true},
        CasoRegistro{"PeriodoMes13", kPago, "100", Con(kPago100, {{1, "200513"}}), false},
        CasoRegistro{"Periodo2004", kPago, "100", Con(kPago100, {{1, "200412"}}), false},
        CasoRegistro{"PeriodoCorto", kPago, "100", Con(kPago100, {{1, "20051"}}), false},
        CasoRegistro{"PeriodoConLetra", kPago, "100", Con(kPago100, {{1, "2005A1"}}), false},
        CasoRegistro{"FormularioDe127En100", kPago, "100", Con(kPago100, {{2, "0948"}}), false},
        CasoRegistro{"FormularioDe100En529", kPago, "529", Con(kPago529, {{2, "8390"}}), false},
        CasoRegistro{"FormularioDe529", kPago, "529", Con(kPago529, {{2, "6805"}}), true},
        CasoRegistro{"OrdenCero", kPago, "100", Con(kPago100, {{3, "00000000"}}), false},
        CasoRegistro{"OrdenNueveDigitos", kPago, "100", Con(kPago100, {{3, "123456789"}}), false},
        CasoRegistro{"OrdenConCeros", kPago, "100", Con(kPago100, {{3, "00000001"}}), true},
        CasoRegistro{"OrdenConSigno", kPago, "100", Con(kPago100, {{3, "+12"}}), false},
        CasoRegistro{"OrdenDecimal", kPago, "100", Con(kPago100, {{3, "1.5"}}), false},
        CasoRegistro{"FechaInexistente", kPago, "100", Con(kPago100, {{4, "20050230"}}), false},
        CasoRegistro{"FechaSieteDigitos", kPago, "100", Con(kPago100, {{4, "2005021"}}), false},
        CasoRegistro{"FechaNueveDigitos", kPago, "100", Con(kPago100, {{4, "200502150"}}), false},
        CasoRegistro{"FechaConSeparadores", kPago, "100", Con(kPago100, {{4, "2005-2-1"}}), false},
        CasoRegistro{"FechaAnterior1900", kPago, "100", Con(kPago100, {{4, "18991231"}}), false},
        CasoRegistro{"FechaFutura", kPago, "100", Con(kPago100, {{4, "20060302"}}), false},
        CasoRegistro{"TributoCero", kPago, "100", Con(kPago100, {{5, "0"}}), false},
        CasoRegistro{"TributoVacio", kPago, "100", Con(kPago100, {{5, ""}}), false},
        CasoRegistro{"InteresCero", kPago, "100", Con(kPago100, {{6, "0"}}), true},
        CasoRegistro{"DiezEnterosDosDecimales",
                     kPago,
                     "100",
                     Con(kPago100, {{5, "1234567890.12"}}),
                     true},
        CasoRegistro{"OnceEnteros", kPago, "100", Con(kPago100, {{5, "12345678901"}}), false},
        CasoRegistro{"TresDecimales", kPago, "100", Con(kPago100, {{5, "1.234"}}), false},
        CasoRegistro{"MontoConComas", kPago, "100", Con(kPago100, {{5, "1,000.00"}}), false},
        CasoRegistro{"MontoNegativo", kPago, "100", Con(kPago100, {{5, "-5"}}), false},
        CasoRegistro{"MontoConExponente", kPago, "100", Con(kPago100, {{5, "1E3"}}), false},
        CasoRegistro{"PagoConCampoDeMas", kPago, "100", kPago100 + QStringList{""}, false},
        // Amounts by payer and period.
        CasoRegistro{"Monto", kMontoPeriodo, "106", kMonto, true},
        CasoRegistro{"TipoSeis", kMontoPeriodo, "106", Con(kMonto, {{1, "6"}}), true},
        CasoRegistro{"TipoDni", kMontoPeriodo, "106", Con(kMonto, {{1, "01"}}), false},
        CasoRegistro{"TipoTresDigitos", kMontoPeriodo, "106", Con(kMonto, {{1, "006"}}), false},
        CasoRegistro{"RucMalDigito",
                     kMontoPeriodo,
                     "106",
                     Con(kMonto,
                         {{2,
                           kPagador.left(10)
                               + QString::number((kPagador.right(1).toInt() + 1) % 10)}}),
                     false},
        CasoRegistro{"RucDiezDigitos",
                     kMontoPeriodo,
                     "106",
                     Con(kMonto, {{2, kPagador.left(10)}}),
                     false},
        CasoRegistro{"RucDelDeclarante", kMontoPeriodo, "106", Con(kMonto, {{2, kDeclarante}}), false},
        CasoRegistro{"NombreVacio", kMontoPeriodo, "106", Con(kMonto, {{3, ""}}), false},
        CasoRegistro{"Nombre41", kMontoPeriodo, "106", Con(kMonto, {{3, QString(41, 'A')}}), false},
        CasoRegistro{"NombreConSimbolo", kMontoPeriodo, "106", Con(kMonto, {{3, "PAGADOR $"}}), false},
        CasoRegistro{"MontoCero", kMontoPeriodo, "106", Con(kMonto, {{5, "0.00"}}), false},
        // Fee receipts.
        CasoRegistro{"Recibo", kRecibo, "107", kFilaRecibo, true},
        CasoRegistro{"DocumentoTipoCeroNoRuc",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{1, "00"}, {2, "A1234567890"}}),
                     true},
        CasoRegistro{"RucTipoSeisNoRuc",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{2, "A1234567890"}}),
                     false},
        CasoRegistro{"DocumentoTipoCeroConGuion",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{1, "0"}, {2, "ABC-1234567"}}),
                     false},
        CasoRegistro{"DocumentoTipoCeroCorto",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{1, "0"}, {2, "1234567890"}}),
                     false},
        CasoRegistro{"ReciboDelDeclarante",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{2, kDeclarante}}),
                     false},
        CasoRegistro{"EmitidoDespuesDelPeriodo",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{8, "20050401"}}),
                     false},
        CasoRegistro{"EmitidoAntesDelPeriodo",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{8, "20050228"}}),
                     true},
        CasoRegistro{"ReciboPeriodoCorto", kRecibo, "107", Con(kFilaRecibo, {{4, "20053"}}), false},
        CasoRegistro{"TipoComprobante5", kRecibo, "107", Con(kFilaRecibo, {{5, "5"}}), false},
        CasoRegistro{"NotaDeCredito", kRecibo, "107", Con(kFilaRecibo, {{5, "07"}}), true},
        CasoRegistro{"TipoComprobanteNoNumero", kRecibo, "107", Con(kFilaRecibo, {{5, "X"}}), false},
        CasoRegistro{"TipoComprobanteConSigno", kRecibo, "107", Con(kFilaRecibo, {{5, "+2"}}), false},
        CasoRegistro{"SerieCincoDigitos", kRecibo, "107", Con(kFilaRecibo, {{6, "12345"}}), false},
        CasoRegistro{"SerieDecimal", kRecibo, "107", Con(kFilaRecibo, {{6, "1.5"}}), false},
        CasoRegistro{"SerieVacia", kRecibo, "107", Con(kFilaRecibo, {{6, ""}}), false},
        CasoRegistro{"NumeroNueveDigitos",
                     kRecibo,
                     "107",
                     Con(kFilaRecibo, {{7, "123456789"}}),
                     false},
        CasoRegistro{"NumeroConMiles", kRecibo, "107", Con(kFilaRecibo, {{7, "1,234"}}), false},
        CasoRegistro{"ReciboMontoCero", kRecibo, "107", Con(kFilaRecibo, {{9, "0"}}), false},
        // Payments on account.
        CasoRegistro{"PagoCuenta", kPagoCuenta, "127", kCuenta, true},
        CasoRegistro{"CreditoSinPago",
                     kPagoCuenta,
                     "127",
                     Con(kCuenta, {{2, "0948"}, {5, "50.00"}, {8, ""}}),
                     true},
        CasoRegistro{"OtroConCreditosPagoCero",
                     kPagoCuenta,
                     "127",
                     Con(kCuenta, {{5, "10"}, {8, "0"}}),
                     false},
        CasoRegistro{"FormularioDe100En127", kPagoCuenta, "127", Con(kCuenta, {{2, "8390"}}), false},
        CasoRegistro{"CreditoMalo",
                     kPagoCuenta,
                     "127",
                     Con(kCuenta, {{2, "0985"}, {6, "1.234"}}),
                     false}),
    [](const ::testing::TestParamInfo<CasoRegistro> &i) { return std::string(i.param.nombre); });

TEST(ReglasPagoCuenta, CreditFormsCompleteThePaymentOthersDropTheCredits)
{
    QStringList credito = Con(kCuenta, {{2, "0948"}, {5, "50.00"}, {8, ""}});
    ASSERT_TRUE(ValImporta(kPagoCuenta, "127", credito, Contexto()));
    EXPECT_EQ(credito.at(7), QStringLiteral("0"));
    EXPECT_EQ(credito.at(4), QStringLiteral("50.00"));

    // The same values on form 4819, which carries no credits: the payment passes, but fields 5 to
    // 7 are emptied.
    QStringList otro = Con(kCuenta, {{5, "10"}, {6, "20"}, {7, "30"}, {8, "100"}});
    ASSERT_TRUE(ValImporta(kPagoCuenta, "127", otro, Contexto()));
    EXPECT_EQ(otro.mid(4, 3), (QStringList{"", "", ""}));
}

TEST(FilaImportada, StoresTheValuesOfEachKind)
{
    // Archivos() is indexed from zero: entry 0 holds file 01, entry 6 file 07, entry 2 file 03,
    // entry 7 file 08 and entry 10 file 11.
    const QList<ArchivoDeDatos> &a = Archivos();
    // A rent payment: taxed rent is the tax divided by 0.12.
    FilaImportada f = ArmaFila(a.at(0), kPago100);
    // Traced: box "100" comes first, order "00012345" is stored as "12345", "20050215" as
    // "2005-02-15", tax "12" as "12.00", blank interest as "", and taxed rent 12 / 0.12 as
    // "100.00".
    EXPECT_EQ(Valores(f),
              (QVariantList{"100",
                            "200501",
                            "8390",
                            "12345",
                            "2005-02-15",
                            "12.00",
                            "",
                            "12.00",
                            "100.00",
                            "1"}));
    // importe and tributo are in cents: 100.00 becomes 10000 and 12.00 becomes 1200.
    EXPECT_EQ(f.importe, 10000);
    EXPECT_EQ(f.tributo, 1200);
    // A direct payment keeps no taxed rent; its total is the tax.
    f = ArmaFila(a.at(6), Con(kPago529, {{6, "1.5"}}));
    EXPECT_EQ(f.valores.at(8).tipo, ValorImportado::Tipo::Nulo);
    EXPECT_EQ(f.valores.at(7).texto, QStringLiteral("46.50"));
    EXPECT_EQ(f.importe, 4500);
    // A credit note is stored and totalled negative; series and number padded.
    f = ArmaFila(a.at(2), Con(kFilaRecibo, {{5, "07"}, {9, "250"}}));
    EXPECT_EQ(Valores(f),
              (QVariantList{
                  "107", 6, kPagador, "200503", 7, "0001", "00000123", "2005-02-10", "-250.00", "1"}));
    EXPECT_EQ(f.importe, -25000);
    EXPECT_TRUE(f.agente);
    EXPECT_EQ(f.nombreAgente, QStringLiteral("PAGADOR S.A."));
    // A payment on account: tax is the sum of the credits and the payment.
    f = ArmaFila(a.at(7), Con(kCuenta, {{2, "0948"}, {5, "50"}, {6, "25.5"}, {8, "0"}, {9, "3"}}));
    EXPECT_EQ(Valores(f).mid(5),
              (QVariantList{"50.00", "25.50", "", "0.00", "75.50", "3.00", "78.50", "1"}));
    EXPECT_EQ(f.importe, 7550);
    // Amounts of a kind-2 file.
    f = ArmaFila(a.at(10), kMonto);
    // The row stores box "131", whatever box the record was checked under.
    EXPECT_EQ(Valores(f), (QVariantList{"131", 6, kPagador, "200503", "1500.00", "1"}));
}

// Reusing one row tests that ArmaFila clears everything: an agent credit note is followed by a row
// with a null field and no agent, then payments of other kinds, so any leftover value, total or
// agent data would show.
TEST(FilaImportada, ARowReusedFromRecordToRecordHoldsOnlyTheLastRecord)
{
    const QList<ArchivoDeDatos> &a = Archivos();
    const std::pair<int, QStringList> registros[] = {
        {2, Con(kFilaRecibo, {{5, "07"}, {9, "250"}})}, // a credit note of an agent
        {6, Con(kPago529, {{6, "1.5"}})},               // no taxed rent, no agent
        {0, kPago100},
        {7, Con(kCuenta, {{2, "0948"}, {5, "50"}, {6, "25.5"}, {8, "0"}, {9, "3"}})},
        {10, kMonto},
        {0, Con(kPago100, {{5, "7"}})},
    };
    FilaImportada reusada;
    for (const auto &[archivo, campos] : registros) {
        // The trace shows the 1-based file number, not the list index.
        SCOPED_TRACE(archivo + 1);
        ArmaFila(a.at(archivo), campos, reusada);
        const FilaImportada nueva = ArmaFila(a.at(archivo), campos);
        EXPECT_EQ(Valores(reusada), Valores(nueva));
        EXPECT_EQ(reusada.importe, nueva.importe);
        EXPECT_EQ(reusada.tributo, nueva.tributo);
        EXPECT_EQ(reusada.agente, nueva.agente);
        EXPECT_EQ(reusada.numeroAgente, nueva.numeroAgente);
        EXPECT_EQ(reusada.nombreAgente, nueva.nombreAgente);
    }
}
