// What a screen reader reads of a box through the accessibility interface:
// the word at, before and after a place (-2 stands for the cursor), in a
// line and in a page, and the formats of a help page's runs.
#include "core/forms/CajaFiltrada.h"
#include "programs/mirdal-ayuda/forms/VisorAyuda.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <functional>

namespace {

QAccessibleTextInterface *Lectura(QWidget *caja)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caja);
    EXPECT_TRUE(i && i->textInterface());
    return i ? i->textInterface() : nullptr;
}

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

    enum Lado { En, Antes, Despues };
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
