// The family utility component: checks, key filters, padding and its box.

#include "platform/Libreria.h"
#include "platform/messages.h"
#include "tests/support/NombreDeCaso.h"
#include "tests/support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const Libreria lib;

// ---- RUC -------------------------------------------------------------------

struct RucCase
{
    const char *ruc;
    bool valid;
};
void PrintTo(const RucCase &c, std::ostream *os)
{
    *os << '"' << c.ruc << "\" " << (c.valid ? "valid" : "invalid");
}

class LibreriaRuc : public ::testing::TestWithParam<RucCase>
{};

TEST_P(LibreriaRuc, Check)
{
    EXPECT_EQ(lib.EsRucValido(QString::fromUtf8(GetParam().ruc)), GetParam().valid)
        << GetParam().ruc;
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LibreriaRuc,
    ::testing::Values(RucCase{"20100066603", true},
                      RucCase{"10123456781", true},
                      RucCase{"15000000016", true},
                      RucCase{"16000000021", true},
                      RucCase{"17000000035", true},
                      RucCase{"20100000050", true},  // 11 - sum mod 11 = 10 gives 0
                      RucCase{"20100000131", true},  // 11 - sum mod 11 = 11 gives 1
                      RucCase{"20100066604", false}, // wrong check digit
                      RucCase{"20100000059", false},
                      RucCase{"20100000130", false},
                      RucCase{"11000000002", false},  // digit right, prefix unknown
                      RucCase{"2010006660", false},   // ten digits
                      RucCase{"201000666031", false}, // twelve digits
                      RucCase{"2010006660A", false},
                      RucCase{" 2010006660", false},
                      RucCase{"", false}),
    prueba::NombreDeCaso());

// ---- dates and periods -----------------------------------------------------

struct FechaCase
{
    const char *fecha, *desde, *hasta;
    bool valid;
};
void PrintTo(const FechaCase &c, std::ostream *os)
{
    *os << '"' << c.fecha << "\" in \"" << c.desde << "\"..\"" << c.hasta << "\" "
        << (c.valid ? "valid" : "invalid");
}

class LibreriaFecha : public ::testing::TestWithParam<FechaCase>
{};

TEST_P(LibreriaFecha, Check)
{
    const FechaCase &c = GetParam();
    EXPECT_EQ(lib.EsFechaValida(QString::fromUtf8(c.fecha),
                                QString::fromUtf8(c.desde),
                                QString::fromUtf8(c.hasta)),
              c.valid)
        << c.fecha << " " << c.desde << " " << c.hasta;
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LibreriaFecha,
    ::testing::Values(FechaCase{"15/06/1970", "01/01/1850", "01/01/2500", true},
                      FechaCase{"29/02/2004", "01/01/1850", "01/01/2500", true},
                      FechaCase{"29/02/2005", "01/01/1850", "01/01/2500", false},
                      FechaCase{"31/04/2005", "01/01/1850", "01/01/2500", false},
                      FechaCase{"00/01/2005", "01/01/1850", "01/01/2500", false},
                      FechaCase{"01/13/2005", "01/01/1850", "01/01/2500", false},
                      FechaCase{"01/01/2005", "01/01/2005", "31/12/2005", true}, // bounds included
                      FechaCase{"31/12/2005", "01/01/2005", "31/12/2005", true},
                      FechaCase{"31/12/2004", "01/01/2005", "31/12/2005", false},
                      FechaCase{"01/01/2006", "01/01/2005", "31/12/2005", false},
                      FechaCase{"__/__/____", "01/01/1850", "01/01/2500", false},
                      FechaCase{"1/1/2005", "01/01/1850", "01/01/2500", false},
                      FechaCase{"01/01/2005 ", "01/01/1850", "01/01/2500", false},
                      FechaCase{"", "01/01/1850", "01/01/2500", false},
                      FechaCase{"01/01/2005", "", "01/01/2500", false}),
    prueba::NombreDeCaso());

struct PeriodoCase
{
    const char *periodo;
    bool valid;
};
void PrintTo(const PeriodoCase &c, std::ostream *os)
{
    *os << '"' << c.periodo << "\" " << (c.valid ? "valid" : "invalid");
}

class LibreriaPeriodo : public ::testing::TestWithParam<PeriodoCase>
{};

TEST_P(LibreriaPeriodo, Check)
{
    const QString p = QString::fromUtf8(GetParam().periodo);
    EXPECT_EQ(lib.EsPeriodoValido(p, QStringLiteral("01/2005"), QDate(2005, 12, 31)), GetParam().valid)
        << GetParam().periodo;
    EXPECT_EQ(lib.EsPeriodoValido(p, QStringLiteral("01/2005"), QStringLiteral("31/12/2005")),
              GetParam().valid)
        << GetParam().periodo;
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         LibreriaPeriodo,
                         ::testing::Values(PeriodoCase{"01/2005", true},
                                           PeriodoCase{"06/2005", true},
                                           PeriodoCase{"12/2005", true},
                                           PeriodoCase{"12/2004", false},
                                           PeriodoCase{"01/2006", false},
                                           PeriodoCase{"13/2005", false},
                                           PeriodoCase{"00/2005", false},
                                           PeriodoCase{"__/2005", false},
                                           PeriodoCase{"1/2005", false},
                                           PeriodoCase{"", false}),
                         prueba::NombreDeCaso());

TEST(LibreriaPeriodoHasta, UpperBoundDateCutsWithinTheYear)
{
    EXPECT_TRUE(lib.EsPeriodoValido(QStringLiteral("06/2005"),
                                    QStringLiteral("01/2005"),
                                    QDate(2005, 6, 1)));
    EXPECT_FALSE(lib.EsPeriodoValido(QStringLiteral("07/2005"),
                                     QStringLiteral("01/2005"),
                                     QDate(2005, 6, 30)));
    EXPECT_FALSE(lib.EsPeriodoValido(QStringLiteral("06/2005"),
                                     QStringLiteral("1/2005"),
                                     QDate(2005, 12, 31)));
}

// ---- text checks -----------------------------------------------------------

enum class Check {
    Numerico,
    NumericoPunto,
    NumericoSigno,
    NumericoMiles,
    Alfanum,
    AlfanumSep,
    AlfanumEsp,
    Nombre,
    NombreDigitos
};

struct TextoCase
{
    Check check;
    const char *texto;
    bool valid;
};
void PrintTo(const TextoCase &c, std::ostream *os)
{
    // clang-format off
    const char *const checks[] = {"Numerico", "NumericoPunto", "NumericoSigno", "NumericoMiles", "Alfanum",
                                  "AlfanumSep", "AlfanumEsp", "Nombre", "NombreDigitos"};
    // clang-format on
    *os << checks[int(c.check)] << " \"" << c.texto << "\" " << (c.valid ? "valid" : "invalid");
}

class LibreriaTexto : public ::testing::TestWithParam<TextoCase>
{};

TEST_P(LibreriaTexto, Check)
{
    const TextoCase &c = GetParam();
    const QString t = QString::fromUtf8(c.texto);
    bool r = false;
    switch (c.check) {
    case Check::Numerico:
        r = lib.EsNumerico(t, false, false, false);
        break;
    case Check::NumericoPunto:
        r = lib.EsNumerico(t, true, false, false);
        break;
    case Check::NumericoSigno:
        r = lib.EsNumerico(t, false, true, false);
        break;
    case Check::NumericoMiles:
        r = lib.EsNumerico(t, false, false, true);
        break;
    case Check::Alfanum:
        r = lib.EsAlfanumerico(t, false, false);
        break;
    case Check::AlfanumSep:
        r = lib.EsAlfanumerico(t, true, false);
        break;
    case Check::AlfanumEsp:
        r = lib.EsAlfanumerico(t, false, true);
        break;
    case Check::Nombre:
        r = lib.EsNombreValido(t, false);
        break;
    case Check::NombreDigitos:
        r = lib.EsNombreValido(t, true);
        break;
    }
    EXPECT_EQ(r, c.valid) << int(c.check) << " '" << c.texto << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LibreriaTexto,
    ::testing::Values(TextoCase{Check::Numerico, "20100066603", true},
                      TextoCase{Check::Numerico, "2010006660A", false},
                      TextoCase{Check::Numerico, " 2010006660", false},
                      TextoCase{Check::Numerico, "12.5", false},
                      TextoCase{Check::Numerico, "-5", false},
                      TextoCase{Check::Numerico, "", false},
                      TextoCase{Check::NumericoPunto, "12.5", true},
                      TextoCase{Check::NumericoPunto, "12.", true},
                      TextoCase{Check::NumericoPunto, "1.2.3", false},
                      TextoCase{Check::NumericoPunto, ".", false},
                      TextoCase{Check::NumericoSigno, "-5", true},
                      TextoCase{Check::NumericoSigno, "5-", false},
                      TextoCase{Check::NumericoMiles, "1,234", true},
                      TextoCase{Check::NumericoMiles, "1,", false},
                      TextoCase{Check::Alfanum, "AB123456", true},
                      TextoCase{Check::Alfanum, "ab12", true},
                      TextoCase{Check::Alfanum, "AB 123", false},
                      TextoCase{Check::Alfanum, "AB-123", false},
                      TextoCase{Check::Alfanum, "PEÑA1", false},
                      TextoCase{Check::Alfanum, "", false},
                      TextoCase{Check::AlfanumSep, "25-A", true},
                      TextoCase{Check::AlfanumSep, "D.S. 123/2005", true},
                      TextoCase{Check::AlfanumSep, "N*1", false},
                      TextoCase{Check::AlfanumEsp, "PEÑA1", true},
                      TextoCase{Check::Nombre, "PEREZ-ALBELA D'ANGELO", true},
                      TextoCase{Check::Nombre, "ROJAS & ASOC. S.A.", true},
                      TextoCase{Check::Nombre, "MUÑOZ NÚÑEZ, JOSÉ", false}, // comma refused
                      TextoCase{Check::Nombre, "MUÑOZ NÚÑEZ JOSÉ GÜEMES", true},
                      TextoCase{Check::Nombre, "muñoz", true},
                      TextoCase{Check::Nombre, "INVERSIONES 2000", false},
                      TextoCase{Check::Nombre, "", true},
                      TextoCase{Check::Nombre, "A/B", false},
                      TextoCase{Check::NombreDigitos, "INVERSIONES 2000 S.A.", true},
                      TextoCase{Check::NombreDigitos, "INVERSIONES_2000", false}),
    prueba::NombreDeCaso());

// ---- key filters -----------------------------------------------------------

enum class Filtro {
    Numero,
    NumeroPunto,
    NumeroSignoMiles,
    Alfanum,
    AlfanumSep,
    AlfanumEsp,
    Nombre,
    NombreDigitos,
    Mayuscula
};

struct TeclaCase
{
    Filtro filtro;
    int tecla;
    int esperada;
};
void PrintTo(const TeclaCase &c, std::ostream *os)
{
    // clang-format off
    const char *const filtros[] = {"Numero", "NumeroPunto", "NumeroSignoMiles", "Alfanum", "AlfanumSep",
                                   "AlfanumEsp", "Nombre", "NombreDigitos", "Mayuscula"};
    // clang-format on
    *os << filtros[int(c.filtro)] << " key " << c.tecla << " gives " << c.esperada;
}

class LibreriaTecla : public ::testing::TestWithParam<TeclaCase>
{};

TEST_P(LibreriaTecla, Filter)
{
    const TeclaCase &c = GetParam();
    int r = -1;
    switch (c.filtro) {
    case Filtro::Numero:
        r = lib.FiltraTeclaNumero(c.tecla, false, false, false);
        break;
    case Filtro::NumeroPunto:
        r = lib.FiltraTeclaNumero(c.tecla, true, false, false);
        break;
    case Filtro::NumeroSignoMiles:
        r = lib.FiltraTeclaNumero(c.tecla, false, true, true);
        break;
    case Filtro::Alfanum:
        r = lib.FiltraTeclaAlfanum(c.tecla, false, false);
        break;
    case Filtro::AlfanumSep:
        r = lib.FiltraTeclaAlfanum(c.tecla, true, false);
        break;
    case Filtro::AlfanumEsp:
        r = lib.FiltraTeclaAlfanum(c.tecla, false, true);
        break;
    case Filtro::Nombre:
        r = lib.FiltraTeclaNombre(c.tecla, false);
        break;
    case Filtro::NombreDigitos:
        r = lib.FiltraTeclaNombre(c.tecla, true);
        break;
    case Filtro::Mayuscula: {
        int tecla = c.tecla;
        r = lib.TeclaMayuscula(tecla);
        EXPECT_EQ(tecla, c.esperada) << "the caller's variable changes too";
        break;
    }
    }
    EXPECT_EQ(r, c.esperada) << int(c.filtro) << " key " << c.tecla;
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         LibreriaTecla,
                         ::testing::Values(TeclaCase{Filtro::Numero, '0', '0'},
                                           TeclaCase{Filtro::Numero, '9', '9'},
                                           TeclaCase{Filtro::Numero, 8, 8},
                                           TeclaCase{Filtro::Numero, 13, 0},
                                           TeclaCase{Filtro::Numero, '.', 0},
                                           TeclaCase{Filtro::Numero, 'A', 0},
                                           TeclaCase{Filtro::Numero, '-', 0},
                                           TeclaCase{Filtro::Numero, ' ', 0},
                                           TeclaCase{Filtro::NumeroPunto, '.', '.'},
                                           TeclaCase{Filtro::NumeroPunto, ',', 0},
                                           TeclaCase{Filtro::NumeroSignoMiles, '-', '-'},
                                           TeclaCase{Filtro::NumeroSignoMiles, ',', ','},
                                           TeclaCase{Filtro::NumeroSignoMiles, '.', 0},
                                           TeclaCase{Filtro::Alfanum, 'A', 'A'},
                                           TeclaCase{Filtro::Alfanum, 'z', 'z'},
                                           TeclaCase{Filtro::Alfanum, '7', '7'},
                                           TeclaCase{Filtro::Alfanum, 8, 8},
                                           TeclaCase{Filtro::Alfanum, 13, 0},
                                           TeclaCase{Filtro::Alfanum, ' ', 0},
                                           TeclaCase{Filtro::Alfanum, 0xD1 /* Ñ */, 0},
                                           TeclaCase{Filtro::Alfanum, '*', 0},
                                           TeclaCase{Filtro::AlfanumSep, ' ', ' '},
                                           TeclaCase{Filtro::AlfanumSep, '-', '-'},
                                           TeclaCase{Filtro::AlfanumSep, '/', '/'},
                                           TeclaCase{Filtro::AlfanumSep, '*', 0},
                                           TeclaCase{Filtro::AlfanumEsp, 0xD1 /* Ñ */, 0xD1},
                                           TeclaCase{Filtro::Nombre, 'A', 'A'},
                                           TeclaCase{Filtro::Nombre, 0xD1 /* Ñ */, 0xD1},
                                           TeclaCase{Filtro::Nombre, 0xE9 /* é */, 0xE9},
                                           TeclaCase{Filtro::Nombre, 0xDC /* Ü */, 0xDC},
                                           TeclaCase{Filtro::Nombre, ' ', ' '},
                                           TeclaCase{Filtro::Nombre, '\'', '\''},
                                           TeclaCase{Filtro::Nombre, '.', '.'},
                                           TeclaCase{Filtro::Nombre, '-', '-'},
                                           TeclaCase{Filtro::Nombre, '&', '&'},
                                           TeclaCase{Filtro::Nombre, 8, 8},
                                           TeclaCase{Filtro::Nombre, 13, 0},
                                           TeclaCase{Filtro::Nombre, '5', 0},
                                           TeclaCase{Filtro::Nombre, ',', 0},
                                           TeclaCase{Filtro::Nombre, 0xC7 /* Ç */, 0},
                                           TeclaCase{Filtro::NombreDigitos, '5', '5'},
                                           TeclaCase{Filtro::Mayuscula, 'a', 'A'},
                                           TeclaCase{Filtro::Mayuscula, 'Z', 'Z'},
                                           TeclaCase{Filtro::Mayuscula, 0xF1 /* ñ */, 0xD1},
                                           TeclaCase{Filtro::Mayuscula, 0xE1 /* á */, 0xC1},
                                           TeclaCase{Filtro::Mayuscula, 13, 13},
                                           TeclaCase{Filtro::Mayuscula, 8, 8},
                                           TeclaCase{Filtro::Mayuscula, '.', '.'},
                                           TeclaCase{Filtro::Mayuscula, '5', '5'},
                                           TeclaCase{Filtro::Mayuscula,
                                                     0xFF /* ÿ: its capital is not single-byte */,
                                                     0xFF}),
                         prueba::NombreDeCaso());

// ---- padding and the check character ----------------------------------------

TEST(LibreriaRelleno, Padding)
{
    struct
    {
        QString got, want;
    } rows[] = {
        {lib.CompletaBlancos(QStringLiteral("06"), 2), QStringLiteral("06")},
        {lib.CompletaBlancos(QStringLiteral("6"), 2), QStringLiteral("6 ")},
        {lib.CompletaBlancos(QStringLiteral("ABC"), 2), QStringLiteral("AB")},
        {lib.CompletaBlancos(QString(), 3), QStringLiteral("   ")},
        {lib.CompletaBlancos(QStringLiteral("LIBRETA ELECTORAL"), 12),
         QStringLiteral("LIBRETA ELEC")},
        {lib.RellenaDerecha(QStringLiteral("AB"), 5, QStringLiteral(" ")), QStringLiteral("AB   ")},
        {lib.RellenaDerecha(QStringLiteral("AB"), 5, QStringLiteral("*-")), QStringLiteral("AB***")},
        {lib.RellenaDerecha(QStringLiteral("ABCDEF"), 5, QStringLiteral(" ")),
         QStringLiteral("ABCDEF")},
        {lib.RellenaIzquierda(QStringLiteral("1"), 2, QStringLiteral("0")), QStringLiteral("01")},
        {lib.RellenaIzquierda(QStringLiteral("12345"), 8, QStringLiteral("0")),
         QStringLiteral("00012345")},
        {lib.RellenaIzquierda(QString(), 4, QStringLiteral("0")), QStringLiteral("0000")},
        {lib.RellenaIzquierda(QStringLiteral("123"), 2, QStringLiteral("0")), QStringLiteral("123")},
        {lib.DigitoChequeo(QStringLiteral("12345678")), QStringLiteral("123456785")},
        {lib.DigitoChequeo(QStringLiteral("abc")), QStringLiteral("abc1")},
        {lib.DigitoChequeo(QString()), QString()},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].got, rows[i].want);
    }
}

TEST(LibreriaRelleno, CheckCharacterDependsOnEveryDigit)
{
    const QString base = QStringLiteral("76220100066603");
    const QChar c = lib.DigitoChequeo(base).back();
    for (int i = 0; i < base.size(); ++i) {
        QString otra = base;
        otra[i] = QChar('0' + (base.at(i).unicode() - '0' + 1) % 10);
        EXPECT_NE(lib.DigitoChequeo(otra).back(), c) << "digit " << i;
    }
}

// ---- files and the message box ----------------------------------------------

TEST(LibreriaArchivo, Exists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("00000001.PRN")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(lib.ExisteArchivo(f.fileName()));
    QString windowsStyle = f.fileName();
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_TRUE(lib.ExisteArchivo(windowsStyle));
    EXPECT_FALSE(lib.ExisteArchivo(dir.filePath(QStringLiteral("00000002.PRN"))));
    EXPECT_FALSE(lib.ExisteArchivo(dir.path())) << "a folder is not a file";
    EXPECT_FALSE(lib.ExisteArchivo(QString()));
}

TEST(LibreriaMensaje, KindsChooseTheIcon)
{
    RecordingPresenter rec;
    const int answer = lib.MuestraMensaje(QStringLiteral(
                                              "Ya se ingresó este tipo y número de documento"),
                                          QStringLiteral("Agente"),
                                          1,
                                          1,
                                          1);
    lib.MuestraMensaje(QStringLiteral("La información fue grabada satisfactoriamente. "),
                       QStringLiteral("Agente"),
                       4,
                       1,
                       1);
    lib.MuestraMensaje(QStringLiteral("x"), QStringLiteral("y"), 0, 1, 1);

    ASSERT_EQ(rec.boxes.size(), 3);
    EXPECT_EQ(answer, int(msg::Answer::Ok));
    EXPECT_EQ(rec.boxes[0].text, QStringLiteral("Ya se ingresó este tipo y número de documento"));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("Agente"));
    EXPECT_EQ(rec.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(rec.boxes[0].buttons, msg::Buttons::Ok);
    EXPECT_EQ(rec.boxes[1].icon, msg::Icon::Information);
    EXPECT_EQ(rec.boxes[1].text, QStringLiteral("La información fue grabada satisfactoriamente. "));
    EXPECT_EQ(rec.boxes[2].icon, msg::Icon::None);
}

} // namespace
