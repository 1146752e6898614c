// What a screen reader reads of a box through the accessibility interface:
// the word at, before and after a place (-2 stands for the cursor), in a
// line and in a page; every piece a line is asked for, anywhere, and a page
// answering as a line does; a box's pieces after its text changes; and the
// formats of a line's and a help page's runs.
#include "core/forms/CajaMascara.h"
#include "core/forms/FrmConsist.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"
#include "tests/support/LimiteDeTiempo.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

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

// The kinds of piece a reader names, and a value of the type that names
// none of them (the type holds up to 7; a number a tool sends over the bus
// reaches the interface as one of the kinds).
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
    {"a kind no reader names", QAccessible::TextBoundaryType(QAccessible::NoBoundary + 1)},
};

// A line and a page read the blank between two words as a piece of its own,
// as the toolkit's own line does, and say there is none as -1, -1.  The
// page read from word to word: it took -2 for its first place, read the word
// a place ends as the word after it (the last word came after itself), and
// said there was none as an empty piece at the start or the end.
TEST(LecturaAsistida, TheWordAtBeforeAndAfterAPlace)
{
    campos::CajaFiltrada nombre(campos::FiltroNombre(true), true);
    nombre.setText(QStringLiteral("JUAN PEREZ LOPEZ"));
    nombre.setCursorPosition(7);
    QPlainTextEdit pagina(QStringLiteral("JUAN PEREZ LOPEZ"));
    QTextCursor cursor = pagina.textCursor();
    cursor.setPosition(7);
    pagina.setTextCursor(cursor);

    const struct
    {
        const char *nombre;
        Lado lado;
        int offset;
        const char *texto;
        int inicio, fin;
    } casos[] = {
        {"at the cursor", En, -2, "PEREZ", 5, 10},
        {"at a place", En, 12, "LOPEZ", 11, 16},
        {"before the cursor", Antes, -2, " ", 4, 5},
        {"before the first", Antes, 0, "", -1, -1},
        {"after the cursor", Despues, -2, " ", 10, 11},
        {"after a word's end", Despues, 4, "PEREZ", 5, 10},
        {"after the last", Despues, 13, "", -1, -1},
    };
    for (QWidget *caja : std::initializer_list<QWidget *>{&nombre, &pagina}) {
        QAccessibleTextInterface *t = Lectura(caja);
        ASSERT_TRUE(t);
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(caja->metaObject()->className()) + ", " + c.nombre);
            EXPECT_EQ(Pregunta(t, c.lado, c.offset, QAccessible::WordBoundary),
                      (Respuesta{QString::fromLatin1(c.texto), c.inicio, c.fin}));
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

    // A kind no reader names (either value of the type past its kinds) reads
    // as the whole text, and the kinds asked after it read as their own.
    campos::CajaFiltrada caja;
    caja.setText(QStringLiteral("HOLA"));
    QAccessibleTextInterface *t = Lectura(&caja);
    ASSERT_TRUE(t);
    int inicio = -5, fin = -5;
    for (const int tipo : {QAccessible::NoBoundary + 1, QAccessible::NoBoundary + 2})
        EXPECT_EQ(t->textAtOffset(1, QAccessible::TextBoundaryType(tipo), &inicio, &fin),
                  QStringLiteral("HOLA"));
    EXPECT_EQ(t->textAtOffset(1, QAccessible::CharBoundary, &inicio, &fin), QStringLiteral("O"));
    EXPECT_EQ(t->textAtOffset(1, QAccessible::NoBoundary, &inicio, &fin), QStringLiteral("HOLA"));
}

// A box showing "AB CD", asked for its first word and the piece after it,
// then changed by `cambia` to `nuevo`, a word of the same length: it reads
// the new text, by the new text's pieces.
void LeeOtraVez(QAccessibleTextInterface *t,
                const std::function<void()> &cambia,
                const std::function<QString()> &texto,
                const QString &nuevo)
{
    ASSERT_TRUE(t);
    ASSERT_EQ(Pregunta(t, En, 0, QAccessible::WordBoundary),
              (Respuesta{QStringLiteral("AB"), 0, 2}));
    ASSERT_EQ(Pregunta(t, Despues, 0, QAccessible::WordBoundary),
              (Respuesta{QStringLiteral(" "), 2, 3}));
    cambia();
    ASSERT_EQ(texto(), nuevo);
    // (The blank was the piece given last: its place holds an X now.)
    EXPECT_EQ(Pregunta(t, En, 2, QAccessible::CharBoundary), (Respuesta{QStringLiteral("X"), 2, 3}));
    EXPECT_EQ(Pregunta(t, En, 0, QAccessible::WordBoundary), (Respuesta{nuevo, 0, 5}));
    EXPECT_EQ(Pregunta(t, Despues, 0, QAccessible::WordBoundary), (Respuesta{{}, -1, -1}));
    EXPECT_EQ(Pregunta(t, Antes, -1, QAccessible::WordBoundary), (Respuesta{nuevo, 0, 5}));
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
        LeeOtraVez(
            Lectura(&caja), [&] { cambio.cambia(caja); }, [&] { return caja.text(); }, nuevo);
    }
}

// A reader keeps the pieces it is given as long as it likes: the pieces a
// box gives after them, and its text changing, leave them as they were.
TEST(LecturaAsistida, APieceGivenKeepsItsText)
{
    campos::CajaFiltrada caja;
    caja.setText(QStringLiteral("JUAN PEREZ LOPEZ"));
    QAccessibleTextInterface *t = Lectura(&caja);
    ASSERT_TRUE(t);
    const Respuesta juan = Pregunta(t, En, 0, QAccessible::WordBoundary);
    const Respuesta perez = Pregunta(t, Despues, 4, QAccessible::WordBoundary);
    for (int lugar = 0; lugar < 16; ++lugar)
        Pregunta(t, En, lugar, QAccessible::CharBoundary);
    caja.setText(QStringLiteral("MARIA ROJAS DIAZ"));
    for (int lugar = 0; lugar < 16; ++lugar)
        Pregunta(t, Despues, lugar, QAccessible::WordBoundary);
    EXPECT_EQ(juan.texto, QStringLiteral("JUAN"));
    EXPECT_EQ(perez.texto, QStringLiteral("PEREZ"));
}

// The list of inconsistencies, a page, reads -1 as its end, as a line does
// and as the toolkit has it: the word at -1 and the word before it are its
// last word, the character before it its last character (a character stands
// only before the end: there is none at it), nothing comes after it.  It
// read -1 as its start: the word at -1 was Señale, the character at -1 S.
TEST(LecturaAsistida, TheListOfInconsistenciesReadsMinusOneAsItsEnd)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a page's answer");
    FrmConsist inconsistencias;
    inconsistencias.TxtPreliminar->setPlainText(
        QStringLiteral("Señale si ha pagado alquiler\nIndique si es rectificatoria"));
    QAccessibleTextInterface *t = Lectura(inconsistencias.TxtPreliminar);
    ASSERT_TRUE(t);
    const int n = t->characterCount();
    ASSERT_EQ(n, 57);
    const Respuesta ultima{QStringLiteral("rectificatoria"), 43, 57};
    EXPECT_EQ(Pregunta(t, En, -1, QAccessible::WordBoundary), ultima);
    EXPECT_EQ(Pregunta(t, Antes, -1, QAccessible::WordBoundary), ultima);
    EXPECT_EQ(Pregunta(t, Antes, -1, QAccessible::CharBoundary),
              (Respuesta{QStringLiteral("a"), 56, 57}));
    EXPECT_EQ(Pregunta(t, En, -1, QAccessible::CharBoundary), (Respuesta{{}, -1, -1}));
    EXPECT_EQ(Pregunta(t, En, -1, QAccessible::LineBoundary),
              (Respuesta{QStringLiteral("Indique si es rectificatoria"), 29, 57}));
    EXPECT_EQ(Pregunta(t, Antes, -1, QAccessible::ParagraphBoundary),
              (Respuesta{QStringLiteral("Indique si es rectificatoria"), 29, 57}));
    // -1 is the end to every question and kind.
    for (const Tipo &k : kTipos)
        for (const Lado lado : {En, Antes, Despues}) {
            SCOPED_TRACE(std::string(k.nombre) + " " + Nombre(lado));
            EXPECT_EQ(Pregunta(t, lado, -1, k.tipo), Pregunta(t, lado, n, k.tipo));
        }
    EXPECT_EQ(Pregunta(t, Despues, -1, QAccessible::WordBoundary), (Respuesta{{}, -1, -1}));
}

// A page reads a text of one line by the rule and the pieces a line reads it
// by: every kind at, before and after every place a reader names, with the
// cursor at its start, inside and at its end, answers alike in the list of
// inconsistencies and in a box.  The page read through the toolkit's helper
// from word to word, -1 as its start, and "none" as an empty piece where the
// line says -1, -1: it answered most of these questions otherwise.
TEST(LecturaAsistida, APageAnswersEveryQuestionAsALineDoes)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(20), "a page's answers");
    FrmConsist inconsistencias;
    QPlainTextEdit *pagina = inconsistencias.TxtPreliminar;
    campos::CajaFiltrada linea;
    QAccessibleTextInterface *dePagina = Lectura(pagina);
    QAccessibleTextInterface *deLinea = Lectura(&linea);
    ASSERT_TRUE(dePagina && deLinea);
    for (const char *texto : {"JUAN PEREZ LOPEZ",
                              "Señale si ha pagado. Revise el importe.",
                              "(300)",
                              "(1,500)",
                              "5551234",
                              "HOLA MUNDO ",
                              "HOLA MUNDO.",
                              "HOLA 🇵🇪",
                              "A😀B",
                              "CAFE\u0301 BAR",
                              "//",
                              " ",
                              ""}) {
        SCOPED_TRACE(texto);
        pagina->setPlainText(QString::fromUtf8(texto));
        linea.setText(QString::fromUtf8(texto));
        const int n = deLinea->characterCount();
        ASSERT_EQ(dePagina->characterCount(), n);
        // -2 with the cursor at the start, inside and at the end; then every
        // place from -1 to past the end.
        QList<std::pair<int, int>> preguntas; // offset, cursor
        for (const int cursor : {0, n / 2, n})
            preguntas.append({-2, cursor});
        for (int lugar = -1; lugar <= n + 1; ++lugar)
            preguntas.append({lugar, n / 2});
        for (const auto &[offset, cursor] : preguntas) {
            QTextCursor c = pagina->textCursor();
            c.setPosition(cursor);
            pagina->setTextCursor(c);
            linea.setCursorPosition(cursor);
            for (const Tipo &k : kTipos)
                for (const Lado lado : {En, Antes, Despues}) {
                    SCOPED_TRACE("offset " + std::to_string(offset) + ", cursor "
                                 + std::to_string(cursor) + ", " + k.nombre + " " + Nombre(lado));
                    EXPECT_EQ(Pregunta(dePagina, lado, offset, k.tipo),
                              Pregunta(deLinea, lado, offset, k.tipo));
                }
        }
    }
}

// A page of many lines answers every question at once with a piece of its
// text, as a line does: the piece at a place holds it (at the end, ends
// there), the piece before ends at the place or before it, the one after
// starts after it, -1 is the end, and one after another the pieces of every
// kind cover the text.  The list of inconsistencies, a help page with a
// table, an empty page.
TEST(LecturaAsistida, EveryQuestionToAPageAnswersAtOnceWithAPieceOfItsText)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(10), "a page's answer");
    FrmConsist inconsistencias;
    inconsistencias.TxtPreliminar->setPlainText(
        QStringLiteral("Ingrese el importe a pagar\nIndique si es rectificatoria\n\nSeñale si "
                       "ha pagado. Revise el monto.\n"));
    help::VisorAyuda ayuda;
    ayuda.Pagina()->setHtml(QStringLiteral(
        "<p>Ayuda de la <b>casilla</b> 105.</p><table><tr><td>uno</td><td>dos tres</td></tr>"
        "</table><p>Otra línea</p>"));
    QPlainTextEdit vacia;
    for (QWidget *pagina :
         std::initializer_list<QWidget *>{inconsistencias.TxtPreliminar, ayuda.Pagina(), &vacia}) {
        SCOPED_TRACE(pagina->metaObject()->className());
        QAccessibleTextInterface *t = Lectura(pagina);
        ASSERT_TRUE(t);
        const int n = t->characterCount();
        // A page's text as a reader is given it whole, a table's cells
        // apart as its lines are.
        const QString todo = QAccessible::queryAccessibleInterface(pagina)->text(QAccessible::Value);
        ASSERT_EQ(todo.size(), n);
        for (const Tipo &k : kTipos) {
            for (int lugar = -1; lugar <= n + 1; ++lugar) {
                for (const Lado lado : {En, Antes, Despues}) {
                    SCOPED_TRACE(std::string(k.nombre) + " " + Nombre(lado) + " "
                                 + std::to_string(lugar));
                    const Respuesta r = Pregunta(t, lado, lugar, k.tipo);
                    if (lugar == -1)
                        EXPECT_EQ(r, Pregunta(t, lado, n, k.tipo));
                    if (r.inicio == -1 && r.fin == -1) {
                        EXPECT_TRUE(r.texto.isEmpty());
                        continue;
                    }
                    ASSERT_GE(r.inicio, 0);
                    ASSERT_LT(r.inicio, r.fin);
                    ASSERT_LE(r.fin, n);
                    EXPECT_EQ(r.texto, todo.mid(r.inicio, r.fin - r.inicio));
                    const int donde = lugar == -1 ? n : lugar;
                    if (lado == En)
                        EXPECT_TRUE((r.inicio <= donde && donde < r.fin)
                                    || (donde == n && r.fin == n));
                    else if (lado == Antes)
                        EXPECT_LE(r.fin, donde);
                    else
                        EXPECT_GT(r.inicio, donde);
                }
            }
            // From the first piece on, each piece after the last one read
            // starts where that one ends, and the last ends at the end.
            Respuesta r = Pregunta(t, En, 0, k.tipo);
            for (int leidas = 0; r.fin > 0 && r.fin < n && leidas <= n; ++leidas) {
                const Respuesta siguiente = Pregunta(t, Despues, r.inicio, k.tipo);
                ASSERT_EQ(siguiente.inicio, r.fin) << k.nombre;
                r = siguiente;
            }
            EXPECT_EQ(r.fin, n > 0 ? n : -1) << k.nombre;
        }
    }
}

// A line of a page is a line as the page lays it out: the page gives the
// laid-out line that holds a place, a paragraph's last line running through
// its line feed, by the rule it reads every kind by.  A paragraph far down a
// long page that no one has shown yet is laid out as it is asked: it read as
// one line.
TEST(LecturaAsistida, APagesLinesAreItsLinesAsLaidOut)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a page's answer");
    const QString parrafo = QStringLiteral("uno dos tres cuatro\nfin");
    const struct
    {
        Lado lado;
        int offset; // from the paragraph's start; -1 is the page's end
        const char *texto;
        int inicio, fin; // from the paragraph's start
    } casos[] = {
        {En, 9, "tres ", 8, 13}, // asked first
        {En, 0, "uno dos ", 0, 8},
        {En, 7, "uno dos ", 0, 8},
        {En, 14, "cuatro\n", 13, 20},
        {En, 19, "cuatro\n", 13, 20},
        {Antes, 9, "uno dos ", 0, 8},
        {Despues, 9, "cuatro\n", 13, 20},
        {Despues, 19, "fin", 20, 23},
        {En, -1, "fin", 20, 23},
        {Antes, -1, "fin", 20, 23},
    };
    for (const int relleno : {0, 400}) {
        SCOPED_TRACE(std::to_string(relleno) + " lines before the paragraph");
        // Eight columns, broken between words: the same lines in any font.
        QTextEdit pagina;
        pagina.setLineWrapMode(QTextEdit::FixedColumnWidth);
        pagina.setLineWrapColumnOrWidth(8);
        pagina.setWordWrapMode(QTextOption::WordWrap);
        QString texto;
        for (int i = 0; i < relleno; ++i)
            texto += QStringLiteral("Linea %1 de relleno\n").arg(i);
        const int desde = int(texto.size());
        texto += parrafo;
        pagina.setPlainText(texto);
        if (relleno > 0)
            ASSERT_EQ(pagina.document()->findBlock(desde).layout()->lineCount(), 0)
                << "the paragraph is laid out already: the page no longer shows what it lays "
                   "out as it is asked";
        QAccessibleTextInterface *t = Lectura(&pagina);
        ASSERT_TRUE(t);
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(Nombre(c.lado)) + " " + std::to_string(c.offset));
            const int offset = c.offset < 0 ? c.offset : desde + c.offset;
            EXPECT_EQ(Pregunta(t, c.lado, offset, QAccessible::LineBoundary),
                      (Respuesta{QString::fromLatin1(c.texto), desde + c.inicio, desde + c.fin}));
        }
        EXPECT_EQ(Pregunta(t, Despues, -1, QAccessible::LineBoundary), (Respuesta{{}, -1, -1}));
    }
}

// A page finds its pieces again whenever its text changes, to another text
// of the same length too, whatever changes it: the program's setPlainText
// (with the page's signals blocked too), a key the user types over a
// selection, another document shown in the page.  A page that kept the
// places of the text it read first, or looked again only when the length
// changed, read the new text by the old one's words.
TEST(LecturaAsistida, APageReadsItsTextAgainAfterEveryChange)
{
    const prueba::LimiteDeTiempo limite(std::chrono::seconds(5), "a page's answer");
    const QString nuevo = QStringLiteral("ABXCD");
    const struct
    {
        const char *nombre;
        std::function<void(QPlainTextEdit &)> cambia;
    } cambios[] = {
        {"setPlainText", [&](QPlainTextEdit &p) { p.setPlainText(nuevo); }},
        {"setPlainText with the page's signals blocked",
         [&](QPlainTextEdit &p) {
             const QSignalBlocker sinAvisos(&p);
             p.setPlainText(nuevo);
         }},
        {"a key over the blank",
         [](QPlainTextEdit &p) {
             QTextCursor c = p.textCursor();
             c.setPosition(2);
             c.setPosition(3, QTextCursor::KeepAnchor);
             p.setTextCursor(c);
             QTest::keyClick(&p, 'X');
         }},
        {"another document",
         [&](QPlainTextEdit &p) {
             auto *otro = new QTextDocument(&p);
             otro->setDocumentLayout(new QPlainTextDocumentLayout(otro));
             otro->setPlainText(nuevo);
             p.setDocument(otro);
         }},
    };
    for (const auto &cambio : cambios) {
        SCOPED_TRACE(cambio.nombre);
        QPlainTextEdit pagina(QStringLiteral("AB CD"));
        LeeOtraVez(
            Lectura(&pagina),
            [&] { cambio.cambia(pagina); },
            [&] { return pagina.toPlainText(); },
            nuevo);
    }
}

// A document that says how many listen to its changes.
class DocumentoOido : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;
    int Oyentes() const { return receivers(SIGNAL(contentsChanged())); }
};

// A page listens to the changes of the document it shows, once, however
// often it is asked and its text changes; it stops listening to a document
// it no longer shows, and once its interface is gone: a document left
// listened to would call an interface that no longer exists.
TEST(LecturaAsistida, APageListensOnceToTheDocumentItShows)
{
    DocumentoOido primero(QStringLiteral("AB CD"));
    DocumentoOido segundo(QStringLiteral("EF GH"));
    QTextEdit pagina;
    pagina.setDocument(&primero);
    const int delPrimero = primero.Oyentes();
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&pagina);
    ASSERT_TRUE(i && i->textInterface());
    const auto lee = [&] {
        for (int lugar = -1; lugar <= 5; ++lugar)
            Pregunta(i->textInterface(), Despues, lugar, QAccessible::WordBoundary);
    };
    lee();
    primero.setPlainText(QStringLiteral("AB CDE"));
    lee();
    EXPECT_EQ(primero.Oyentes(), delPrimero + 1);

    pagina.setDocument(&segundo);
    const int delSegundo = segundo.Oyentes();
    lee();
    EXPECT_EQ(Pregunta(i->textInterface(), En, 0, QAccessible::WordBoundary),
              (Respuesta{QStringLiteral("EF"), 0, 2}));
    EXPECT_EQ(primero.Oyentes(), 0);
    EXPECT_EQ(segundo.Oyentes(), delSegundo + 1);

    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    EXPECT_EQ(segundo.Oyentes(), delSegundo);
    segundo.setPlainText(QStringLiteral("IJ KL"));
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
