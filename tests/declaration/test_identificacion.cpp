// The identification checks apart from the form: every check in both modes,
// the telephone rules, the import marker, the existing-return look-ups and the
// reading of a taxpayer-list item.
#include "declaration/Identificacion.h"
#include "tests/declaration/validacion_fixture.h"

using namespace validacion;

namespace {

// Builds identification data that passes every check, as the empty result asserted further down
// confirms: option 1, a list item that starts with the declarant's RUC, a personal return, no
// personalised file and no rectification. Each case changes one field from here.
DatosIdentificacion Completos()
{
    DatosIdentificacion d;
    d.opcion = 1;
    // The RUC leads the text, as in a taxpayer-list item, and two blanks separate it from the
    // name.
    d.textoRuc = RucDeclarante() + QStringLiteral("  QUISPE MAMANI JUAN");
    d.optPor = 1;
    d.optSom = 0;
    d.OptRectifica = 0;
    return d;
}

// Keeps only the check number of each finding, in order, so a whole result can be compared with
// one list.
QList<int> Numeros(const QList<FallaIdent> &f)
{
    QList<int> out;
    for (const FallaIdent &x : f)
        out << x.chequeo;
    return out;
}

class Ident : public Entorno
{};

} // namespace

TEST_F(Ident, TelephoneRules)
{
    // Each row gives the check numbers expected when all findings are collected and when only the
    // message is wanted. From the rows: 6 or 7 digits pass. An 8-digit number passes only if it
    // starts with 9, else check 6. A number starting with 9 needs 7 or 8 digits, else check 7. A
    // non-empty number of 5 digits or fewer gives check 5. "91234" hits both 5 and 7, and message
    // mode keeps only the first.
    const struct
    {
        const char *telefono;
        QList<int> hallazgos; // findings mode
        QList<int> mensaje;   // message mode
    } casos[] = {
        {"", {}, {}},
        {"123456", {}, {}},
        {"1234567", {}, {}},
        {"12345678", {6}, {6}},
        {"9123456", {}, {}},
        {"91234567", {}, {}},
        {"912345", {7}, {7}},
        {"91234", {5, 7}, {5}},
        {"1", {5}, {5}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.telefono);
        DatosIdentificacion d = Completos();
        // Latin-1 is enough because every telephone in the table is ASCII digits.
        d.telefono = QString::fromLatin1(c.telefono);
        EXPECT_EQ(Numeros(ChequeosIdent(d, false)), c.hallazgos) << c.telefono;
        const QList<FallaIdent> m = ChequeosIdent(d, true);
        EXPECT_EQ(Numeros(m), c.mensaje) << c.telefono;
        // In message mode every phone finding puts the focus on the telephone box, whichever check
        // failed.
        for (const FallaIdent &f : m)
            EXPECT_EQ(f.foco, FocoIdent::TxtTelefono);
    }
    // One text per phone check: 6 for an 8-digit number that is not a mobile, 7 for a mobile of
    // the wrong length, 5 for a number too short.
    DatosIdentificacion d = Completos();
    d.telefono = QStringLiteral("12345678");
    EXPECT_EQ(ChequeosIdent(d, true).at(0).texto,
              QStringLiteral("Identificación-Datos Generales : El número de teléfono ingresado "
                             "debe ser de 7 dígitos, o un "
                             "celular de 8 ó 7 dígitos"));
    d.telefono = QStringLiteral("912345");
    EXPECT_EQ(ChequeosIdent(d, true).at(0).texto,
              QStringLiteral(
                  "Identificación-Datos Generales : El celular debe ser de 8 o 7 dígitos"));
    d.telefono = QStringLiteral("1");
    EXPECT_EQ(ChequeosIdent(d, true).at(0).texto,
              QStringLiteral("Ingrese correctamente el teléfono"));
}

TEST_F(Ident, EveryCheckInBothModes)
{
    DatosIdentificacion d;
    d.opcion = 1;
    // A blank list text with option 1 means no declarant is chosen. The other options keep their
    // defaults, which leave every question unanswered.
    d.textoRuc = QStringLiteral("           ");
    const QList<FallaIdent> todas = ChequeosIdent(d, false);
    // Findings mode returns all four failures, in check order.
    ASSERT_EQ(Numeros(todas), (QList<int>{1, 2, 3, 4}));
    const QStringList textos = {QStringLiteral("Debe seleccionar un declarante"),
                                QStringLiteral(
                                    "Indique si la declaración es personal o sociedad conyugal "),
                                QStringLiteral("Indique si va usar el archivo personalizado "),
                                QStringLiteral("Indique si es rectificatoria")};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(todas[i].texto, textos[i]);
        // Each of the four asks for the first tab to be shown.
        EXPECT_TRUE(todas[i].muestraTab0);
    }
    EXPECT_EQ(todas[0].foco, FocoIdent::CmbRuc);
    EXPECT_EQ(todas[1].foco, FocoIdent::SinCambio);

    // Message mode stops at the first failing check.
    const QList<FallaIdent> primera = ChequeosIdent(d, true);
    EXPECT_EQ(Numeros(primera), QList<int>{1});

    // An existing return has no declarant to choose.
    d.opcion = 2;
    // Only check 1 disappears; checks 2 to 4 still apply.
    EXPECT_EQ(Numeros(ChequeosIdent(d, false)), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(ChequeosIdent(Completos(), false).isEmpty());
}

TEST_F(Ident, ImportOfThePersonalisedFile)
{
    DatosIdentificacion d = Completos();
    // Choosing the personalised file makes check 8 demand an import marker, and the table has none
    // yet.
    d.optSom = 1;
    const QString largo = QStringLiteral(
        "Si indicó que utilizará la información proporcionada por ORVAL debe importar el "
        "archivo personalizado");
    QList<FallaIdent> f = ChequeosIdent(d, false);
    ASSERT_EQ(Numeros(f), QList<int>{8});
    EXPECT_EQ(f[0].texto, largo);
    // Unlike checks 1 to 4, this finding does not bring back the first tab.
    EXPECT_FALSE(f[0].muestraTab0);

    // After a mobile-number finding the import line is the short one.
    d.telefono = QStringLiteral("91234");
    f = ChequeosIdent(d, false);
    // Checks 5 and 7 come first, and the import finding keeps third place with its short text.
    ASSERT_EQ(Numeros(f), (QList<int>{5, 7, 8}));
    EXPECT_EQ(f[2].texto, QStringLiteral("Debe importar el archivo"));

    // With the marker of this return the check passes; another period does not count.
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("INSERT INTO TMP_F0762IMPORTA VALUES (6, ?, '2004', '0762')"),
                {gsRuc}));
    // Obliga matches the RUC and the period. A 2004 row does not count, while the 2005 row below
    // does, so the period in effect here is 2005.
    EXPECT_FALSE(Obliga(gsRuc));
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral("INSERT INTO TMP_F0762IMPORTA VALUES (6, ?, '2005', '0762')"),
                {gsRuc}));
    EXPECT_TRUE(Obliga(gsRuc));
    d.telefono.clear();
    // With the marker in place and the phone cleared, nothing is left to report.
    EXPECT_TRUE(ChequeosIdent(d, false).isEmpty());
}

// The look-ups bind their values: a quote in a RUC is only a character.
TEST_F(Ident, ExistingReturnLookUps)
{
    const QString ruc = RucDeclarante();
    // CAB holds no row for this RUC at the start.
    EXPECT_FALSE(ExisteDeclaracion(ruc));
    ASSERT_TRUE(
        db::run(gdbDatos,
                QStringLiteral(
                    "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, estado)"
                    " VALUES (6, ?, '2005', '0762', 0, 0)"),
                {ruc}));
    EXPECT_TRUE(ExisteDeclaracion(ruc));
    // The week look-up also matches SEMANA against giSemana, which is 0 here.
    EXPECT_TRUE(ExisteDeclaracionSemana(ruc));
    giSemana = 3;
    EXPECT_FALSE(ExisteDeclaracionSemana(ruc));
    giSemana = 0;
    // The period is matched as well, and gsPeriodo is put back afterwards so later tests see 2005.
    gsPeriodo = QStringLiteral("2004");
    EXPECT_FALSE(ExisteDeclaracion(ruc));
    gsPeriodo = QStringLiteral("2005");

    // err stays clear, so false means no matching row, not a failed query.
    db::Error err;
    EXPECT_FALSE(ExisteDeclaracion(QStringLiteral("x' OR '1'='1"), &err));
    EXPECT_FALSE(err.isError());
    EXPECT_FALSE(Obliga(QStringLiteral("x' OR '1'='1"), &err));
    EXPECT_FALSE(err.isError());
}

TEST(ItemRuc, NamesCutByTheirLengths)
{
    const QString relleno(100, QLatin1Char(' '));
    // An item holds the RUC padded to 13 characters, the name text, filler, and six closing
    // digits. Those digits give the lengths of the paternal surname, maternal surname and given
    // names: 06, 06 and 11 here.
    ItemRuc r = DescomponeItemRuc(QStringLiteral("10076543210  QUISPE MAMANI JUAN CARLOS") + relleno
                                  + QStringLiteral("060611"));
    EXPECT_EQ(r.ruc, QStringLiteral("10076543210"));
    EXPECT_EQ(r.paterno, QStringLiteral("QUISPE"));
    EXPECT_EQ(r.materno, QStringLiteral("MAMANI"));
    EXPECT_EQ(r.nombres, QStringLiteral("JUAN CARLOS"));
    // Nombre joins the parts as "paternal maternal, given names".
    EXPECT_EQ(r.Nombre(), QStringLiteral("QUISPE MAMANI, JUAN CARLOS"));

    // An empty maternal surname keeps its blank and its length 00.
    r = DescomponeItemRuc(QStringLiteral("10401234561  NÚÑEZ  ROSA") + relleno
                          + QStringLiteral("050004"));
    EXPECT_EQ(r.paterno, QStringLiteral("NÚÑEZ"));
    EXPECT_EQ(r.materno, QString());
    EXPECT_EQ(r.nombres, QStringLiteral("ROSA"));
    // With an empty maternal surname, the blank between the surnames still stands before the
    // comma.
    EXPECT_EQ(r.Nombre(), QStringLiteral("NÚÑEZ , ROSA"));

    // An 8-character number with 5 blanks.
    r = DescomponeItemRuc(QStringLiteral("12345678     PAZ LUZ ANA") + relleno
                          + QStringLiteral("030303"));
    // 8 digits plus 5 blanks still fill the 13-character field, so the names start at the same
    // column and the RUC comes back trimmed.
    EXPECT_EQ(r.ruc, QStringLiteral("12345678"));
    EXPECT_EQ(r.nombres, QStringLiteral("ANA"));
}

TEST(FechaNacimiento, BoundsOnLeaving)
{
    // An impossible date is cleared to the empty mask when the field is left.
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("31/02/1990")), QStringLiteral("__/__/____"));
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("15/06/1990")), QStringLiteral("15/06/1990"));
    // The range is inclusive at both ends, 01/01/1850 to 01/01/2500. One day outside either end
    // clears the field.
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("01/01/1850")), QStringLiteral("01/01/1850"));
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("31/12/1849")), QStringLiteral("__/__/____"));
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("01/01/2500")), QStringLiteral("01/01/2500"));
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("02/01/2500")), QStringLiteral("__/__/____"));
    EXPECT_EQ(FechaNacimientoAlSalir(QStringLiteral("__/__/____")), QStringLiteral("__/__/____"));
}
