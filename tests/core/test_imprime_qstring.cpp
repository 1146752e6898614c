// A failed comparison shows Qt's texts as their text: a C string or a UTF-16
// string compared with a Qt text as text, not as its address; a view, a
// Latin-1 string, bytes and a character as what they hold, not as the bytes
// of the object.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <vector>

namespace {

// The message of the one failure the comparison reports.
std::string Fallo(const std::function<void()> &comparacion)
{
    ::testing::TestPartResultArray fallos;
    {
        ::testing::ScopedFakeTestPartResultReporter
            intercepta(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                       &fallos);
        comparacion();
    }
    return fallos.size() == 1 ? fallos.GetTestPartResult(0).message() : "(no single failure)";
}

TEST(ImprimeQString, AFailedComparisonShowsEachSideAsItsText)
{
    const QString caja = QStringLiteral("Año 12");
    const QString otra = QStringLiteral("Año 123");
    const char *texto = "Año 123";
    const char16_t *texto16 = u"Año 123";
    const char *bytes = "123";
    const char *igual = "Año 12";
    const std::string cajaEs = "Which is: \"Año 12\"";
    const std::string otraEs = "Which is: \"Año 123\"";
    const struct
    {
        const char *nombre;
        std::function<void()> comparacion;
        std::vector<std::string> muestra;
    } casos[] = {
        {"a QString and a C string", [&] { EXPECT_EQ(caja, texto); }, {cajaEs, otraEs}},
        {"a C string and a QString", [&] { EXPECT_EQ(texto, caja); }, {cajaEs, otraEs}},
        {"a QString and a UTF-16 string", [&] { EXPECT_EQ(caja, texto16); }, {cajaEs, otraEs}},
        {"a view and a UTF-16 string",
         [&] { EXPECT_EQ(QStringView(caja), texto16); },
         {cajaEs, otraEs}},
        {"a QString and a view", [&] { EXPECT_EQ(caja, QStringView(otra)); }, {cajaEs, otraEs}},
        {"a QString and a Latin-1 string",
         [&] { EXPECT_EQ(QStringLiteral("12"), QLatin1String(bytes)); },
         {"Which is: \"12\"", "Which is: \"123\""}},
        {"bytes and a C string",
         [&] { EXPECT_EQ(QByteArray("12"), bytes); },
         {"Which is: \"12\"", "Which is: \"123\""}},
        {"two characters",
         [&] { EXPECT_EQ(caja.at(1), otra.at(0)); },
         {"Which is: 'ñ' (U+00F1)", "Which is: 'A' (U+0041)"}},
        {"a QString unequal to a C string",
         [&] { EXPECT_NE(caja, igual); },
         {"actual: \"Año 12\" vs \"Año 12\""}},
    };
    for (const auto &c : casos) {
        const std::string fallo = Fallo(c.comparacion);
        for (const std::string &m : c.muestra)
            EXPECT_NE(fallo.find(m), std::string::npos) << c.nombre << ":\n" << fallo;
    }
}

} // namespace
