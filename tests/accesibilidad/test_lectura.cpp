// What a screen reader reads of a box through the accessibility interface:
// the word at, before and after a place (-2 stands for the cursor), in a
// line and in a page; every piece a line is asked for, anywhere; a line's
// pieces after its text changes; and the formats of a line's and a help
// page's runs.
#include "core/forms/CajaMascara.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "tests/support/LimiteDeTiempo.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTextBrowser>

#include <functional>

namespace {

QAccessibleTextInterface *Lectura(QWidget *caja)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    EXPECT_TRUE(i && i->textInterface());
    return i ? i->textInterface() : nullptr;
}

enum Lado { En, Antes, Despues };

const char *Nombre(Lado lado)
{
    return lado == En ? "at" : lado == Antes ? "before" : "after";
}

// A reader's question, as the interface is asked it.
struct Respuesta
{
    QString texto;
    int inicio = -5, fin = -5;
    bool operator==(const Respuesta &) const = default;
};

void PrintTo(const Respuesta &r, std::ostream *os)
{
    *os << '"' << r.texto.toStdString() << "\" [" << r.inicio << ", " << r.fin << ')';
}

Respuesta Pregunta(QAccessibleTextInterface *t,
                   Lado lado,
                   int offset,
                   QAccessible::TextBoundaryType tipo)
{
    Respuesta r;
    r.texto = lado == En      ? t->textAtOffset(offset, tipo, &r.inicio, &r.fin)
              : lado == Antes ? t->textBeforeOffset(offset, tipo, &r.inicio, &r.fin)
                              : t->textAfterOffset(offset, tipo, &r.inicio, &r.fin);
    return r;
}

// The kinds of piece a reader names, and one it does not.
const struct Tipo
{
    const char *nombre;
    QAccessible::TextBoundaryType tipo;
} kTipos[] = {
    {"character", QAccessible::CharBoundary},
    {"word", QAccessible::WordBoundary},
    {"sentence", QAccessible::SentenceBoundary},
    {"line", QAccessible::LineBoundary},
    {"paragraph", QAccessible::ParagraphBoundary},
    {"whole text", QAccessible::NoBoundary},
    {"a kind no reader names", QAccessible::TextBoundaryType(99)},
};

// A line reads the blank between two words as a piece of its own, as the
// toolkit's own line does; a page reads from word to word.  The page took
// -2 for its first place, and read the word a place ends as the word after
// it (the last word came after itself).
TEST(LecturaAsistida, TheWordAtBeforeAndAfterAPlace)
{
    campos::CajaFiltrada nombre(campos::FiltroNombre(true), true);
    nombre.setText(QStringLiteral("JUAN PEREZ LOPEZ"));
    nombre.setCursorPosition(7);
    QPlainTextEdit pagina(QStringLiteral("JUAN PEREZ LOPEZ"));
    QTextCursor cursor = pagina.textCursor();
    cursor.setPosition(7);
    pagina.setTextCursor(cursor);

    struct Pieza
    {
        const char *texto;
        int inicio, fin; // not looked at where nothing is read
    };
    const struct
    {
        const char *nombre;
        Lado lado;
        int offset;
        Pieza linea, pagina;
    } casos[] = {
        {"at the cursor", En, -2, {"PEREZ", 5, 10}, {"PEREZ", 5, 10}},
        {"at a place", En, 12, {"LOPEZ", 11, 16}, {"LOPEZ", 11, 16}},
        {"before the cursor", Antes, -2, {" ", 4, 5}, {"JUAN", 0, 4}},
        {"before the first", Antes, 0, {"", 0, 0}, {"", 0, 0}},
        {"after the cursor", Despues, -2, {" ", 10, 11}, {"LOPEZ", 11, 16}},
        {"after a word's end", Despues, 4, {"PEREZ", 5, 10}, {"PEREZ", 5, 10}},
        {"after the last", Despues, 13, {"", 0, 0}, {"", 0, 0}},
    };
    for (QWidget *caja : std::initializer_list<QWidget *>{&nombre, &pagina}) {
        QAccessibleTextInterface *t = Lectura(caja);
        ASSERT_TRUE(t);
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(caja->metaObject()->className()) + ", " + c.nombre);
            const Pieza &esperada = caja == &nombre ? c.linea : c.pagina;
            int inicio = -5, fin = -5;
            const auto limite = QAccessible::WordBoundary;
            const QString palabra = c.lado == En ? t->textAtOffset(c.offset, limite, &inicio, &fin)
                                    : c.lado == Antes
                                        ? t->textBeforeOffset(c.offset, limite, &inicio, &fin)
                                        : t->textAfterOffset(c.offset, limite, &inicio, &fin);
            EXPECT_EQ(palabra, QString::fromLatin1(esperada.texto));
            if (palabra.isEmpty()) {
                EXPECT_EQ(inicio, fin);
                continue;
            }
            EXPECT_EQ(inicio, esperada.inicio);
            EXPECT_EQ(fin, esperada.fin);
        }
    }
}

// A screen reader asks a line for the piece of every kind at, before and
// after every place it may name.  The toolkit's own answers never came back
// for the word or the sentence at a text's end, nor for the word at the
// start of a text that starts with no word: Orca's word at the telephone's
// end froze the form, and the open return was lost.  And the line read its
// one format as a run of nothing, [offset, offset), so a reader that builds
// the text from its runs read every box without its last character.  Each
// question answers at once with a piece of the text (or -1, -1 for none),
// and the runs read the whole text.  One row a text.
struct TextoDeLinea
{
    const char *nombre;
    const char *texto;
    bool fecha; // a masked date box
};

void PrintTo(const TextoDeLinea &t, std::ostream *os)
{
    *os << '"' << t.texto << '"' << (t.fecha ? " in a date box" : "");
}

class LineaLeida : public ::testing::TestWithParam<TextoDeLinea>
{};

INSTANTIATE_TEST_SUITE_P(Textos,
                         LineaLeida,
                         ::testing::Values(TextoDeLinea{"Telephone", "5551234", false},
                                           TextoDeLinea{"TwoWords", "HOLA MUNDO", false},
                                           TextoDeLinea{"EmptyDate", "", true},
                                           TextoDeLinea{"ParenthesisedAmount", "(1,500)", false},
                                           TextoDeLinea{"Signs", "//", false},
                                           TextoDeLinea{"ABlank", " ", false},
                                           TextoDeLinea{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<TextoDeLinea> &i) {
                             return std::string(i.param.nombre);
                         });

TEST_P(LineaLeida, EveryQuestionAnswersAtOnceWithAPieceOfItsText)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a line's answer");
    const TextoDeLinea &c = GetParam();
    campos::CajaMascara fecha(vb::kMascaraEntradaFecha);
    campos::CajaFiltrada linea;
    QLineEdit *caja = c.fecha ? static_cast<QLineEdit *>(&fecha) : &linea;
    caja->setText(QString::fromLatin1(c.texto));
    QAccessibleTextInterface *t = Lectura(caja);
    ASSERT_TRUE(t);
    const int n = t->characterCount();
    const QString todo = t->text(0, n);
    ASSERT_EQ(todo.size(), n);
    // -2 with the cursor at the start, inside and at the end; then the
    // places themselves, -1 and past the end.
    QList<std::pair<int, int>> preguntas; // offset, cursor
    for (const int cursor : {0, n / 2, n})
        preguntas.append({-2, cursor});
    for (const int lugar : {-1, 0, 1, n - 1, n, n + 1})
        preguntas.append({lugar, n / 2});
    for (const auto &[offset, donde] : preguntas) {
        // (A mask's cursor does not stand on a separator.)
        caja->setCursorPosition(donde);
        const int cursor = t->cursorPosition();
        ASSERT_EQ(cursor, caja->cursorPosition());
        const int lugar = offset == -2 ? cursor : offset == -1 ? n : offset;
        SCOPED_TRACE("offset " + std::to_string(offset) + ", cursor " + std::to_string(cursor));
        for (const Tipo &k : kTipos) {
            for (const Lado lado : {En, Antes, Despues}) {
                SCOPED_TRACE(std::string(k.nombre) + " " + Nombre(lado));
                int inicio = -5, fin = -5;
                const QString pieza = lado == En ? t->textAtOffset(offset, k.tipo, &inicio, &fin)
                                      : lado == Antes
                                          ? t->textBeforeOffset(offset, k.tipo, &inicio, &fin)
                                          : t->textAfterOffset(offset, k.tipo, &inicio, &fin);
                if (inicio == -1 && fin == -1) {
                    EXPECT_TRUE(pieza.isEmpty());
                    continue;
                }
                ASSERT_GE(inicio, 0);
                ASSERT_LT(inicio, fin);
                ASSERT_LE(fin, n);
                EXPECT_EQ(pieza, todo.mid(inicio, fin - inicio));
                // The piece at a place holds it (at the end, it ends
                // there); the piece before ends where the place stands or
                // before; the one after starts after it.
                if (lado == En)
                    EXPECT_TRUE((inicio <= lugar && lugar < fin) || (lugar == n && fin == n));
                else if (lado == Antes)
                    EXPECT_LE(fin, lugar);
                else
                    EXPECT_GT(inicio, lugar);
            }
        }
        // One run, the whole text, holds every place inside it; the end
        // stands for the last character.
        int inicio = -5, fin = -5;
        EXPECT_TRUE(t->attributes(offset, &inicio, &fin).isEmpty());
        if (lugar >= 0 && lugar <= n) {
            EXPECT_EQ(inicio, 0);
            EXPECT_EQ(fin, n);
        } else {
            EXPECT_EQ(inicio, -1);
            EXPECT_EQ(fin, -1);
        }
    }
    // A reader that reads the text run by run reads all of it.
    QString leido;
    for (int p = 0; p < n;) {
        int inicio = -1, fin = -1;
        t->attributes(p, &inicio, &fin);
        ASSERT_LT(p, fin);
        leido += t->text(p, fin);
        p = fin;
    }
    EXPECT_EQ(leido, todo);
}

// Where the toolkit's own line never answered, the line answers at the end
// with the last piece, and at the start of a text that starts with no word
// with the piece the text starts with.  The piece before the end is that
// same last piece, whatever it is: the line read the word before the end of
// box 110's (300) as 300, and of a text that ends in a blank, a sign or a
// flag as the word before them.  A character is what the user sees as one:
// an emoji of two units, a letter and its accent.
TEST(LecturaAsistida, ALinesPiecesAtBeforeAndAfterItsEnds)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a line's answer");
    const auto palabra = QAccessible::WordBoundary;
    const auto caracter = QAccessible::CharBoundary;
    const struct
    {
        const char *texto;
        Lado lado;
        int offset;
        QAccessible::TextBoundaryType tipo;
        const char *pieza;
        int inicio, fin;
    } casos[] = {
        {"5551234", En, 7, palabra, "5551234", 0, 7},
        {"HOLA MUNDO", En, 10, palabra, "MUNDO", 5, 10},
        {"HOLA MUNDO", En, -1, palabra, "MUNDO", 5, 10},
        {"HOLA MUNDO", En, 10, QAccessible::SentenceBoundary, "HOLA MUNDO", 0, 10},
        {"HOLA MUNDO ", En, 11, palabra, " ", 10, 11},
        {"(1,500)", En, 0, palabra, "(", 0, 1},
        {"(1,500)", En, 3, palabra, "1,500", 1, 6},
        {"//", En, 0, palabra, "//", 0, 2},
        {" ", En, 0, palabra, " ", 0, 1},
        {"HOLA MUNDO", En, 10, caracter, "", -1, -1},
        // Box 110's amount, in parentheses.
        {"(300)", En, 5, palabra, ")", 4, 5},
        {"(300)", Antes, 5, palabra, ")", 4, 5},
        {"(300)", Antes, -1, palabra, ")", 4, 5},
        {"(300)", Antes, 1, palabra, "(", 0, 1},
        {"(300)", Antes, 0, palabra, "", -1, -1},
        {"(300)", Despues, 0, palabra, "300", 1, 4},
        {"(300)", Despues, 4, palabra, "", -1, -1},
        {"(300)", Despues, 5, palabra, "", -1, -1},
        {"HOLA MUNDO", Antes, 10, palabra, "MUNDO", 5, 10},
        {"HOLA MUNDO", Antes, 5, palabra, " ", 4, 5},
        {"HOLA MUNDO", Despues, 0, palabra, " ", 4, 5},
        {"HOLA MUNDO", Despues, 7, palabra, "", -1, -1},
        {"HOLA MUNDO", Antes, 10, QAccessible::LineBoundary, "HOLA MUNDO", 0, 10},
        {"HOLA MUNDO ", Antes, 11, palabra, " ", 10, 11},
        {"HOLA MUNDO.", Antes, -1, palabra, ".", 10, 11},
        {"HOLA 🇵🇪", En, -1, palabra, " 🇵🇪", 4, 9},
        {"HOLA 🇵🇪", Antes, -1, palabra, " 🇵🇪", 4, 9},
        {"HOLA 🇵🇪", Antes, -1, caracter, "🇵🇪", 5, 9},
        {"HOLA 🇵🇪", Despues, 0, palabra, " 🇵🇪", 4, 9},
        // Two units, one character.
        {"A😀B", En, 2, caracter, "😀", 1, 3},
        {"A😀B", Antes, 3, caracter, "😀", 1, 3},
        {"A😀B", Despues, 0, caracter, "😀", 1, 3},
        {"A😀B", Despues, 2, caracter, "B", 3, 4},
        // A letter and its combining accent.
        {"CAFE\u0301 BAR", En, 0, palabra, "CAFE\u0301", 0, 5},
        {"CAFE\u0301 BAR", En, 4, caracter, "E\u0301", 3, 5},
        {"CAFE\u0301 BAR", Antes, 6, palabra, " ", 5, 6},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + ", " + Nombre(c.lado) + " " + std::to_string(c.offset)
                     + ", kind " + std::to_string(int(c.tipo)));
        campos::CajaFiltrada caja;
        caja.setText(QString::fromUtf8(c.texto));
        ASSERT_EQ(caja.text(), QString::fromUtf8(c.texto));
        QAccessibleTextInterface *t = Lectura(&caja);
        ASSERT_TRUE(t);
        EXPECT_EQ(Pregunta(t, c.lado, c.offset, c.tipo),
                  (Respuesta{QString::fromUtf8(c.pieza), c.inicio, c.fin}));
    }

    // A kind no reader names (a number off the bus) reads as the whole text,
    // and the kinds asked after it read as their own.
    campos::CajaFiltrada caja;
    caja.setText(QStringLiteral("HOLA"));
    QAccessibleTextInterface *t = Lectura(&caja);
    ASSERT_TRUE(t);
    int inicio = -5, fin = -5;
    for (const int tipo : {-1, 99})
        EXPECT_EQ(t->textAtOffset(1, QAccessible::TextBoundaryType(tipo), &inicio, &fin),
                  QStringLiteral("HOLA"));
    EXPECT_EQ(t->textAtOffset(1, QAccessible::CharBoundary, &inicio, &fin), QStringLiteral("O"));
    EXPECT_EQ(t->textAtOffset(1, QAccessible::NoBoundary, &inicio, &fin), QStringLiteral("HOLA"));
}

// A line finds its pieces again whenever its text changes, to another text
// of the same length too, whatever changes it: the program's setText (with
// the box's signals blocked too, as the program blocks them to set a text of
// its own) or a key the user types over a selection.  A line that kept the
// places of the text it read first, or found them again only when the
// length changed, read the new text by the old one's words.
TEST(LecturaAsistida, ALineReadsItsTextAgainAfterEveryChange)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a line's answer");
    const QString nuevo = QStringLiteral("ABXCD");
    const struct
    {
        const char *nombre;
        std::function<void(campos::CajaFiltrada &)> cambia;
    } cambios[] = {
        {"setText", [&](campos::CajaFiltrada &c) { c.setText(nuevo); }},
        {"setText with the box's signals blocked",
         [&](campos::CajaFiltrada &c) {
             const QSignalBlocker sinAvisos(&c);
             c.setText(nuevo);
         }},
        {"a key over the blank",
         [](campos::CajaFiltrada &c) {
             c.setSelection(2, 1);
             QTest::keyClick(&c, 'X');
         }},
    };
    for (const auto &cambio : cambios) {
        SCOPED_TRACE(cambio.nombre);
        campos::CajaFiltrada caja;
        caja.setText(QStringLiteral("AB CD"));
        QAccessibleTextInterface *t = Lectura(&caja);
        ASSERT_TRUE(t);
        ASSERT_EQ(Pregunta(t, En, 0, QAccessible::WordBoundary),
                  (Respuesta{QStringLiteral("AB"), 0, 2}));
        ASSERT_EQ(Pregunta(t, Despues, 0, QAccessible::WordBoundary),
                  (Respuesta{QStringLiteral(" "), 2, 3}));
        cambio.cambia(caja);
        ASSERT_EQ(caja.text(), nuevo);
        EXPECT_EQ(Pregunta(t, En, 0, QAccessible::WordBoundary), (Respuesta{nuevo, 0, 5}));
        EXPECT_EQ(Pregunta(t, Despues, 0, QAccessible::WordBoundary), (Respuesta{{}, -1, -1}));
        EXPECT_EQ(Pregunta(t, Antes, -1, QAccessible::WordBoundary), (Respuesta{nuevo, 0, 5}));
    }
}

// A help page's runs read with their own formats: a bold run bold, an
// underlined one underlined, each within its run.
TEST(LecturaAsistida, AHelpPagesRunsReadWithTheirFormats)
{
    help::VisorAyuda ayuda;
    ayuda.Pagina()->setHtml(QStringLiteral("<p>Ayuda de la <b>casilla</b> y <u>otra</u></p>"));
    QAccessibleTextInterface *t = Lectura(ayuda.Pagina());
    ASSERT_TRUE(t);
    const QString texto = t->text(0, t->characterCount());
    ASSERT_EQ(texto, QStringLiteral("Ayuda de la casilla y otra"));
    const struct
    {
        const char *nombre;
        const char *palabra;
        const char *tiene;
        const char *noTiene;
    } casos[] = {
        {"bold", "casilla", "font-weight:bold;", "text-underline-style"},
        {"underlined", "otra", "text-underline-style:solid;", "font-weight:bold;"},
        {"plain", "Ayuda", "font-weight:normal;", "text-underline-style"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const int desde = int(texto.indexOf(QLatin1String(c.palabra)));
        const int hasta = desde + int(qstrlen(c.palabra));
        int inicio = -5, fin = -5;
        const QString atributos = t->attributes(desde + 1, &inicio, &fin);
        EXPECT_TRUE(atributos.contains(QLatin1String(c.tiene))) << atributos.toStdString();
        EXPECT_FALSE(atributos.contains(QLatin1String(c.noTiene))) << atributos.toStdString();
        EXPECT_LE(inicio, desde);
        EXPECT_GE(fin, hasta);
        if (QLatin1String(c.nombre) != QLatin1String("plain")) {
            EXPECT_EQ(inicio, desde);
            EXPECT_EQ(fin, hasta);
        }
    }
}

} // namespace
