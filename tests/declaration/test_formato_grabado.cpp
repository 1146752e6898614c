// The stored form of a return's boxes: I_VALOR of every kind of box, the box
// rows a save writes from the form, the CAB payment fields and where each
// saved box goes back when the return is opened.
#include "declaration/CargaCasillas.h"
#include "declaration/Casillero.h"
#include "declaration/Entrada0782.h"
#include "declaration/FormatoGrabado.h"

#include <gtest/gtest.h>

// Each row pairs a box with its typed text and the I_VALOR that ValorAlmacenado must give. Amounts
// lose their thousands separators and round halves away from zero, so "1,234.5" becomes 1234.5 and
// then 1235. Box 110 keeps the sign that its parentheses give, so "(1,234)" is stored as -1234.
// Document-type codes and numeric names lose their leading zeros. Document numbers, the profession
// code, the telephone and box 835 keep their zeros, while 836 and 814 drop theirs.
TEST(FormatoGrabado, StoredValueOfEveryKindOfBox)
{
    const struct
    {
        int box;
        const char *typed;
        const char *stored;
    } cases[] = {
        {100, "1,234", "1234"},
        {110, "(1,234)", "-1234"}, // a deduction in parentheses
        {100, "-50", "-50"},
        {100, "0", "0"},
        {100, "1,234.5", "1235"}, // halves away from zero
        {100, "1,234.49", "1234"},
        {204, "06", "6"},        // document-type code
        {400, "06", "6"},        // co-owner's document type
        {801, "PEREZ", "PEREZ"}, // a name is not a number: unchanged
        {801, "0012", "12"},     // ... but a numeric name is
        {599, "C", "C"},
        {25, "01", "01"},              // profession code kept as typed
        {208, "00123456", "00123456"}, // landlord's document keeps its zeros
        {401, "00123456", "00123456"}, // so does a co-owner's document
        {499, "00999", "00999"},
        {28, "0123456", "0123456"}, // the telephone too
        {234, "15/03/1970", "15/03/1970"},
        {721, "1.0", "1.0"},
        {871, "1", "1"},
        {817, "  ACME SAC   ", "  ACME SAC   "},
        {835, "00017", "00017"},
        {836, "00017", "17"},
        {814, "00017", "17"},
    };
    // The box and the typed text go into the failure message, so a failing row can be found among
    // the cases.
    for (const auto &c : cases)
        EXPECT_EQ(ValorAlmacenado(c.box, QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << c.box << " " << c.typed;
}

// CasillaSinValor counts null, empty, blank, all-underscore and an untouched date mask as no
// value. It does not count "0" or a partly filled date.
TEST(FormatoGrabado, ValuesThatAreNeverWritten)
{
    EXPECT_TRUE(CasillaSinValor(QString()));
    EXPECT_TRUE(CasillaSinValor(""));
    EXPECT_TRUE(CasillaSinValor("   "));
    EXPECT_TRUE(CasillaSinValor("________"));
    EXPECT_TRUE(CasillaSinValor(" __/__/____ "));
    EXPECT_FALSE(CasillaSinValor("0"));
    EXPECT_FALSE(CasillaSinValor("__/__/1970"));
    // IdCasilla gives 180 its own id and 181 the common "01". TextoCasilla pads to three digits,
    // so 2 becomes "002".
    EXPECT_EQ(IdCasilla(180), "05");
    EXPECT_EQ(IdCasilla(181), "01");
    EXPECT_EQ(TextoCasilla(25), "025");
    EXPECT_EQ(TextoCasilla(2), "002");
    EXPECT_EQ(TextoCasilla(598), "598");
}

// With "C", bank, cheque and comma-free amount fill the first three fields and the fourth stays
// empty. With "E", the first three become single blanks and the amount moves to the fourth. An
// unknown form of payment gives four single blanks.
TEST(FormatoGrabado, PaymentFieldsOfTheHeader)
{
    using P = PagoCabecera;
    EXPECT_EQ(PagoDeCabecera("C", "0011", "12345678", "1,500"), (P{"0011", "12345678", "1500", ""}));
    EXPECT_EQ(PagoDeCabecera("E", "0011", "12345678", "1,500"), (P{" ", " ", " ", "1500"}));
    EXPECT_EQ(PagoDeCabecera("XX", "0011", "1", "1,500"), (P{" ", " ", " ", " "}));
}

namespace {

// A plain insert would overwrite a box that appears twice and hide the duplicate, so each insert
// first checks that the box is new.
QMap<int, QString> porCasilla(const QList<CasillaGrabada> &lista)
{
    QMap<int, QString> m;
    for (const CasillaGrabada &c : lista) {
        EXPECT_FALSE(m.contains(c.casilla)) << "box written twice: " << c.casilla;
        m.insert(c.casilla, c.valor);
    }
    return m;
}

} // namespace

// The form's fields are turned into box rows. Texts keep their typed form apart from trimming,
// since the stored form is applied later by ValorAlmacenado.
TEST(FormatoGrabado, BoxRowsOfTheForm)
{
    CapturaFormulario f;
    f.txtValor[100] = " 1,500 ";
    f.txtValor[110] = "(300)";
    f.txtValor[811] = " KEEP BLANKS ";
    // Long names are split into 15-character pieces. These 36 characters go 1–15 to 817 and 16–30
    // to 827, and the last six are dropped.
    f.txtValor[817] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"; // 36 characters
    // "BETA COMPANY AND SONS" has 21 characters: "BETA COMPANY AN" stays in 818 and "D SONS" goes
    // to 891.
    f.txtValor[818] = "BETA COMPANY AND SONS";                // continues in 891
    // Five characters fit in 820, so its continuation box 892 gets no value.
    f.txtValor[820] = "SHORT";                                // no continuation
    f.ruc = "20100000001";
    f.periodo = "2005";
    f.telefono = "0123456";
    // Only the code before the description is kept, so box 204 gets "06". The blank combo for 205
    // gives no value.
    f.cmbtipdoc[204] = "06  -  REGISTRO UNICO";
    f.cmbtipdoc[205] = "   ";
    f.cboProfesion = "07    ABOGADO";
    // An untouched date mask leaves box 234 without value.
    f.MkeFecNac = "__/__/____";
    f.formapago = "C";
    f.banco = "0011";
    f.numcheque = "987";
    f.importe = "1,500";
    f.totalFideicomiso = "2,000.00";
    f.rectifica = 0;
    f.optInmueble = 2;
    // Two options are set to -1, and the checks below expect boxes 552 and 561 to be missing.
    f.optPor = -1;
    f.som = 1;
    f.OptElabora = 2;
    f.optCondomino = 0;
    f.optInafecta = -1;
    f.optExonera = 1;

    // The boxes of entrada::ListaCasillas must open the list in that order, and the list must hold
    // 115 boxes.
    const QList<CasillaGrabada> lista = CasillasDelFormulario(f);
    // The list boxes come first, in their order.
    ASSERT_GE(lista.size(), entrada::ListaCasillas().size());
    for (int i = 0; i < entrada::ListaCasillas().size(); ++i)
        EXPECT_EQ(lista.at(i).casilla, entrada::ListaCasillas().at(i));
    EXPECT_EQ(entrada::ListaCasillas().size(), 115);

    const QMap<int, QString> m = porCasilla(lista);
    EXPECT_EQ(m.value(100), "1,500"); // trimmed
    EXPECT_EQ(m.value(110), "(300)");
    EXPECT_EQ(m.value(811), " KEEP BLANKS ");
    EXPECT_EQ(m.value(817), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(m.value(827), "PQRSTUVWXYZ0123"); // characters 16 to 30; the rest is lost
    EXPECT_EQ(m.value(818), "BETA COMPANY AN");
    EXPECT_EQ(m.value(891), "D SONS");
    EXPECT_EQ(m.value(820), "SHORT");
    EXPECT_TRUE(CasillaSinValor(m.value(892)));
    // The continuation of 818 is 891, so nothing may be written to 828.
    EXPECT_FALSE(m.contains(828)); // 818 continues in 891, not 828
    // The bank "0011" becomes "11" in box 15. The cheque goes to 12 and the form of payment to
    // 599.
    EXPECT_EQ(m.value(15), "11");
    EXPECT_EQ(m.value(12), "987");
    EXPECT_EQ(m.value(599), "C");
    EXPECT_EQ(m.value(2), "20100000001");
    EXPECT_EQ(m.value(7), "2005");
    EXPECT_EQ(m.value(721), "1.0");
    EXPECT_EQ(m.value(28), "0123456");
    EXPECT_EQ(m.value(204), "06");
    EXPECT_TRUE(CasillaSinValor(m.value(205)));
    EXPECT_EQ(m.value(25), "07");
    EXPECT_TRUE(CasillaSinValor(m.value(234)));
    // The amount goes to 598 as typed, with its comma, and the trust total goes to 553 the same
    // way.
    EXPECT_EQ(m.value(598), "1,500");
    EXPECT_EQ(m.value(871), "0");
    EXPECT_EQ(m.value(5), "0");
    EXPECT_EQ(m.value(27), "2");
    EXPECT_FALSE(m.contains(552)); // unanswered
    EXPECT_EQ(m.value(553), "2,000.00");
    EXPECT_EQ(m.value(554), "1");
    EXPECT_EQ(m.value(556), "2");
    EXPECT_EQ(m.value(559), "0");
    EXPECT_FALSE(m.contains(561));
    EXPECT_EQ(m.value(560), "1");

    // Cash: no bank or cheque boxes.
    f.formapago = "E";
    const QMap<int, QString> efectivo = porCasilla(CasillasDelFormulario(f));
    EXPECT_FALSE(efectivo.contains(15));
    EXPECT_FALSE(efectivo.contains(12));
    EXPECT_EQ(efectivo.value(599), "E");
}

// Each co-owner gives two boxes from 400 upward, type first and document second. The 100 rows
// expected mean kMaximoCondominos co-owners fill 400 to 499, and for i = 49 the last document is
// "00000049" in box 499. ValorAlmacenado keeps that document's zeros.
TEST(FormatoGrabado, CoOwnerPairs)
{
    QList<CondominoGrabado> c;
    for (int i = 0; i < kMaximoCondominos; ++i)
        c.append({"1", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))});
    const QList<CasillaGrabada> pares = CasillasDeCondominos(c);
    ASSERT_EQ(pares.size(), 100);
    EXPECT_EQ(pares.first(), (CasillaGrabada{400, "1"}));
    EXPECT_EQ(pares.at(1), (CasillaGrabada{401, "00000000"}));
    EXPECT_EQ(pares.last(), (CasillaGrabada{499, "00000049"}));
    EXPECT_EQ(ValorAlmacenado(pares.last().casilla, pares.last().valor), "00000049");
}

namespace {

// Records what the load hands to the form.
class Receptor : public ReceptorCarga
{
public:
    // Each callback appends one line, so log records both which calls the load made and their
    // order.
    void Ruc(const QString &t) override { log << "ruc " + t; }
    void Profesion(const QString &c) override { log << "profesion " + c; }
    void Telefono(const QString &t) override { log << "telefono " + t; }
    void TipoDocumento(int casilla, const QString &c) override
    {
        log << QStringLiteral("tipodoc %1 ").arg(casilla) + c;
    }
    void FechaNacimiento(const QString &f) override { log << "fecha " + f; }
    void FormaPago(const QString &f) override { log << "formapago " + f; }
    void Opcion(const QString &casilla, const QString &v) override
    {
        log << "opcion " + casilla + " " + v;
    }
    void Forma(int casilla) override { log << QStringLiteral("forma %1").arg(casilla); }
    void CalculaCuartaCategoria() override { log << "cuarta"; }
    QStringList log;
};

} // namespace

// Only the defined boxes exist in the Casillero. Each row either sets a box text or becomes a call
// on the receptor.
TEST(CargaCasillas, EveryRowGoesToItsPlace)
{
    Casillero c;
    for (int b : {100, 107, 110, 801, 817, 818, 820, 827, 891, 892, 400, 401, 553, 598, 208})
        c.Define(b);
    // Box 818 gets no row, so the load keeps the first 15 characters of its old text and appends
    // 891's "XYZ".
    c.FijaTexto(818, "OLD TEXT LONGER THAN FIFTEEN");
    Receptor r;
    const QList<QPair<QString, QVariant>> filas{
        {"002", "20100000001"}, {"005", "1"},          {"025", "7"},
        {"027", "2"},           {"028", "0123456"},    {"100", "1500"},
        {"107", "-20"},         {"110", QVariant()},   {"204", "1"},
        {"208", "00123"},       {"234", "05/01/1970"}, {"400", "1"},
        {"401", "0099"},        {"553", "2000"},       {"598", "1500"},
        {"599", "E"},           {"801", "PEREZ"},      {"817", "ABCDEFGHIJKLMNO"},
        {"827", "PQR"},         {"891", "XYZ"},        {"892", "TAIL"},
    };
    // Expected calls: 025 "7" gives profession "07" and 204 "1" gives "01". Boxes 100 and 107 each
    // get one Forma, and one CalculaCuartaCategoria follows them. Row 005 makes no call.
    CargaCasillas(filas, c, r);
    EXPECT_EQ(c.Texto(100), "1500"); // the form's Forma shows it as 1,500
    EXPECT_EQ(c.Texto(107), "-20");
    EXPECT_EQ(c.Texto(110), ""); // a row without a value changes nothing
    EXPECT_EQ(c.Texto(208), "00123");
    EXPECT_EQ(c.Texto(801), "PEREZ");
    // A continuation is appended to its box: "ABCDEFGHIJKLMNO" and "PQR" join in 817. Box 892's
    // "TAIL" lands in the empty 820.
    EXPECT_EQ(c.Texto(817), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(c.Texto(818), "OLD TEXT LONGERXYZ");
    EXPECT_EQ(c.Texto(820), "TAIL");
    // The rows for 400, 401, 553 and 598 leave their defined boxes empty.
    EXPECT_EQ(c.Texto(400), "");
    EXPECT_EQ(c.Texto(401), "");
    EXPECT_EQ(c.Texto(553), "");
    EXPECT_EQ(c.Texto(598), "");
    // clang-format off
    EXPECT_EQ(r.log, (QStringList{"ruc 20100000001", "profesion 07", "opcion 027 2", "telefono 0123456",
                                  "forma 100", "forma 107", "cuarta", "tipodoc 204 01", "fecha 05/01/1970",
                                  "formapago E"}));
    // clang-format on
}

// A valid d/m/yyyy date comes back with two-digit day and month. An impossible date or the empty
// mask gives an empty string.
TEST(CargaCasillas, BirthDateIsReadAsADate)
{
    EXPECT_EQ(FechaCargada("05/01/1970"), "05/01/1970");
    EXPECT_EQ(FechaCargada("5/1/1970"), "05/01/1970");
    EXPECT_EQ(FechaCargada("31/02/1970"), "");
    EXPECT_EQ(FechaCargada("__/__/____"), "");
}
