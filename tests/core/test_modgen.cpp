// The shared procedures every form calls: messages, amount checks, counts and
// totals of the working tables, statement execution.
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

// Each listed number gets a fixed text in an information box titled "Mensaje". Any other nonzero
// number gets the composed technical text, and an empty error shows no box at all.
TEST(ModGen, ErrorBaseDatosTextsAndTheEditFlag)
{
    RecordingPresenter messages;
    const struct
    {
        int number;
        const char *text;
    } cases[] = {
        {3020, "Registro ha sido eliminado por otro usuario"},
        {3022, "Registro ya existe lo ingresaron en ese momento"},
        {3167, "Registro ha sido modificado o eliminado por otro usuario"},
        {3186, "No puede grabarlo. Actualmente bloqueado"},
        {3197, "La data ha cambiado"},
        {3260, "Registro bloqueado. Intente luego"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // The detail "detalle" is passed but never appears in the expected text, so for these six
        // numbers the fixed text replaces the detail.
        ErrorBaseDatos({c.number, "detalle"});
        EXPECT_EQ(messages.last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.last().title, QStringLiteral("Mensaje"));
        EXPECT_EQ(messages.last().icon, msg::Icon::Information);
    }
    // Any other number: the composed technical text.
    ErrorBaseDatos({94, "Uso no válido de Null"});
    // Technical text, traced for 94: "Error tecnico:" plus two spaces and the number, then the
    // detail on its own line, then the retry line.
    EXPECT_EQ(messages.last().text,
              QStringLiteral(
                  "Error tecnico:  94\nUso no válido de Null\nIntente nuevamente por favor."));
    // Number 0: nothing at all.
    const qsizetype shown = messages.boxes.size();
    ErrorBaseDatos({});
    EXPECT_EQ(messages.boxes.size(), shown);
}

// A number the database layer has no text of its own for still says what it
// is: the technical message never has an empty middle line.
TEST(ModGen, ErrorBaseDatosNeverShowsAnEmptyDescription)
{
    RecordingPresenter messages;
    // An empty detail is passed for every number, so the middle line must come from somewhere
    // other than the caller.
    for (int numero :
         {94, 3010, 3024, 3028, 3029, 3051, 3061, 3075, 3078, 3146, 3314, 3315, 3343, 99999}) {
        SCOPED_TRACE(numero);
        ErrorBaseDatos({numero, {}});
        const QStringList lineas = messages.last().text.split(QLatin1Char('\n'));
        // The text must split into exactly three lines. A detail holding a newline, or an empty
        // one dropped, would change the count.
        ASSERT_EQ(lineas.size(), 3);
        EXPECT_EQ(lineas.at(0), QStringLiteral("Error tecnico:  %1").arg(numero));
        EXPECT_FALSE(lineas.at(1).trimmed().isEmpty());
        EXPECT_EQ(lineas.at(2), QStringLiteral("Intente nuevamente por favor."));
    }
}

// ValidaDigitos changes its text only when it is empty, turning it into "0.00". It sets a decimals
// count of 0 to 2. On refusal it shows one critical box titled "Validación".
TEST(ModGen, ValidaDigitos)
{
    RecordingPresenter messages;
    const struct
    {
        const char *text;
        int enteros, decimales;
        bool ok;
        // after is the text as ValidaDigitos leaves it.
        const char *after;   // the text afterwards
        const char *message; // the message shown, if any
    } cases[] = {
        {"", 10, 2, true, "0.00", nullptr},
        {"12345678901", 10, 2, false, "12345678901", "Registre como máximo 10 enteros y 2 decimales"},
        {"123.456", 10, 0, false, "123.456", "Registre como máximo 10 enteros y 2 decimales"},
        {"1.2.3", 10, 2, false, "1.2.3", "Registre como máximo 10 enteros y 2 decimales"},
        {"1234567890.12", 10, 2, true, "1234567890.12", nullptr},
        {"12345678901.1",
         10,
         2,
         false,
         "12345678901.1",
         "Registre como máximo 10 enteros y 2 decimales"},
        {"-123456789", 10, 2, true, "-123456789", nullptr}, // the sign counts as a digit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        QString text = QString::fromUtf8(c.text);
        int dec = c.decimales;
        EXPECT_EQ(ValidaDigitos(text, c.enteros, dec), c.ok) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.text;
        // dec is passed by reference. A 0 comes back as 2, which is why the "123.456" case's
        // message speaks of 2 decimals. Any other value comes back unchanged.
        EXPECT_EQ(dec, c.decimales == 0 ? 2 : c.decimales);
        if (c.message) {
            ASSERT_EQ(messages.boxes.size(), 1) << c.text;
            EXPECT_EQ(messages.last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages.last().title, QStringLiteral("Validación"));
            EXPECT_EQ(messages.last().icon, msg::Icon::Critical);
        } else {
            EXPECT_TRUE(messages.boxes.isEmpty()) << c.text;
        }
    }
}

// FormateaMonto returns the text without commas, or "0.00" for "", blanks or ".". It rewrites its
// argument only when it removed commas: "1,234.50" leaves v as "1234.50", but "  0 " leaves v as
// it was.
TEST(ModGen, CommasAndAmountTexts)
{
    const struct
    {
        const char *in, *formatted, *variable;
    } cases[] = {
        {"1,234.50", "1234.50", "1234.50"},
        {"", "0.00", ""},
        {"  0 ", "0.00", "  0 "},
        {".", "0.00", "."},
        {"0.0", "0.0", "0.0"},
        {"1,234,567", "1234567", "1234567"},
    };
    for (const auto &c : cases) {
        QString v = QString::fromUtf8(c.in);
        EXPECT_EQ(FormateaMonto(v), QString::fromUtf8(c.formatted)) << c.in;
        EXPECT_EQ(v, QString::fromUtf8(c.variable)) << c.in;
    }
    QString ab = QStringLiteral("a,b");
    // QuitaComas rewrites its argument as well as returning the new text.
    EXPECT_EQ(QuitaComas(ab), QStringLiteral("Ab"));
    EXPECT_EQ(ab, QStringLiteral("Ab"));
    QString twice = QStringLiteral("a,b,c");
    EXPECT_EQ(QuitaComas(twice), QStringLiteral("ABc"));
}

// With today fixed, a dd/MM/yyyy date passes when it is today or earlier. A day, a month or a year
// later fails.
TEST(ModGen, NoEsFechaFutura)
{
    const QDate hoy(2026, 12, 14);
    const struct
    {
        const char *date;
        bool ok;
    } cases[] = {
        {"14/12/2026", true},
        {"15/12/2026", false},
        {"14/12/2027", false},
        {"31/12/2025", true},
        {"01/01/2027", false},
        {"30/11/2026", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoEsFechaFutura(QString::fromUtf8(c.date), hoy), c.ok) << c.date;
    // Without an explicit day, the current date is used, and today's own date counts as not
    // future.
    EXPECT_TRUE(NoEsFechaFutura(QDate::currentDate().toString("dd/MM/yyyy")));
}

// EjecutaSQL returns true and shows nothing on success. It takes bound values as a list. On
// failure it returns false, fills err, and shows one critical box whose text opens with the
// number.
TEST(ModGen, EjecutaSQLReportsAndTellsTheCaller)
{
    TestEnvironment t;
    ASSERT_TRUE(t.connect());
    // Rows that cannot be added are passed over; the others go in.
    EXPECT_TRUE(EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) SELECT Usuario, 'Z' FROM CONT"));
    // The CONT-based insert leaves CLAVES with two rows, showing that rows which could not be
    // added did not stop the statement.
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT count(*) FROM CLAVES").toInt(), 2);
    EXPECT_TRUE(EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) VALUES (?, ?)", {"NUEVO", "1"}));
    EXPECT_EQ(db::scalar(gdbDatos, "SELECT Tipo FROM CLAVES WHERE Usuario = 'NUEVO'").toString(),
              QStringLiteral("1"));
    EXPECT_TRUE(t.messages.boxes.isEmpty());

    db::Error err;
    EXPECT_FALSE(EjecutaSQL("DELETE FROM NO_EXISTE", {}, &err));
    EXPECT_EQ(err.number, db::ErrNoSuchTable);
    ASSERT_EQ(t.messages.boxes.size(), 1);
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    EXPECT_TRUE(t.messages.last().text.startsWith("Error Número : 3078\n"));
    EXPECT_EQ(t.messages.last().icon, msg::Icon::Critical);
}

// LeeDescError reads a description by code from the connected database. Code 77 has none and gives
// an empty text rather than an error.
TEST(ModGen, LeeDescError)
{
    TestEnvironment t;
    ASSERT_TRUE(t.connect());
    EXPECT_EQ(LeeDescError(1), QStringLiteral("El número de documento no es válido"));
    // The rows the trust and rental-property windows show.
    for (int codigo : {8, 9, 10})
        EXPECT_FALSE(LeeDescError(codigo).isEmpty()) << codigo;
    EXPECT_EQ(LeeDescError(77), QString());
}
