// What a tool on the accessibility bus asks of a box of 32,767 characters (a
// line, then a page whose lines are findings): the extents of a range of its
// text, asked past the text (from 0 to the greatest integer, from the least
// integer to 0), against the same question about the whole text (0 to its
// length).  The bridge asks each offset of a range one by one: past the
// text, the program was held for minutes, or for good.  Target: each
// question past the text at most 1.25 times the whole text's median, and
// answered as the whole text's (the same rectangle), or as no character's.
// Runs on an accessibility bus of its own (bench/run.sh starts it).
#include "bench/Medicion.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/forms/CajaAccesible.h"
#include "tests/avisos/Herramienta.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <climits>
#include <cstdio>

namespace {

constexpr int kLargo = 32767;

// Asks the extents of the ranges of the box's text over the bus, and says
// how they compared.  True where they met their target.
bool Mide(prueba::Herramienta &herramienta, const char *que, QWidget *caja, int vueltas)
{
    const int largo = QAccessible::queryAccessibleInterface(caja)->textInterface()->characterCount();
    QDBusMessage todo, hastaElFinal, desdeElPrincipio;
    const auto pregunta = [&](int inicio, int fin, QDBusMessage *respuesta, QList<double> *tiempos) {
        QElapsedTimer reloj;
        reloj.start();
        *respuesta = herramienta.Llama(caja,
                                       prueba::Atspi("Text"),
                                       QStringLiteral("GetRangeExtents"),
                                       {inicio, fin, 0u});
        *tiempos << ms(reloj);
    };
    // The three questions take turns, round by round: the machine's moods
    // fall on all three alike.
    QList<double> enteros, pasados, antesDe;
    for (int v = 0; v < vueltas; ++v) {
        pregunta(0, largo, &todo, &enteros);
        pregunta(0, INT_MAX, &hastaElFinal, &pasados);
        pregunta(INT_MIN, 0, &desdeElPrincipio, &antesDe);
    }
    const double entero = mediana(enteros);
    const double pasado = mediana(pasados);
    const double antes = mediana(antesDe);
    const bool respondidas = largo == kLargo && todo.type() == QDBusMessage::ReplyMessage
                             && hastaElFinal.arguments() == todo.arguments()
                             && desdeElPrincipio.type() == QDBusMessage::ReplyMessage
                             && desdeElPrincipio.arguments().value(2).toInt() <= 0;
    std::printf("%s: extents of the whole text (0, %d)  %9.3f ms\n", que, largo, entero);
    std::printf("%s: extents of (0, INT_MAX)            %9.3f ms  ratio %.2f\n",
                que,
                pasado,
                pasado / entero);
    std::printf("%s: extents of (INT_MIN, 0)            %9.3f ms  ratio %.2f  (target: each at "
                "most 1.25)  %s\n",
                que,
                antes,
                antes / entero,
                respondidas ? "answered as the whole text, and as no character"
                            : "answered otherwise");
    return respondidas && pasado <= 1.25 * entero && antes <= 1.25 * entero;
}

} // namespace

int main(int argc, char **argv)
{
    SinPantalla();
    QApplication app(argc, argv);
    accesible::Instala();
    const int vueltas = Vueltas(argc, argv, 9);
    for (int i = 0; i < 100 && !QAccessible::isActive(); ++i)
        QTest::qWait(100);
    campos::CajaFiltrada caja(campos::FiltroNombre(true), true);
    caja.setMaxLength(kLargo);
    caja.setText(TextoDeCaja(kLargo));
    caja.resize(400, caja.sizeHint().height());
    // The list of inconsistencies' kind of page, its findings one to a line.
    QPlainTextEdit pagina;
    pagina.setReadOnly(true);
    pagina.setLineWrapMode(QPlainTextEdit::NoWrap);
    pagina.setPlainText(TextoDeCaja(kLargo).replace(QLatin1Char(';'), QLatin1Char('\n')));
    pagina.resize(400, 300);
    for (QWidget *w : {static_cast<QWidget *>(&caja), static_cast<QWidget *>(&pagina)}) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) {
            std::printf("no window on the screen\n");
            return 1;
        }
    }
    QTest::qWait(200); // the guard takes its place in front of the bridge
    prueba::Herramienta herramienta;
    if (!herramienta.Conectada()) {
        std::printf("no accessibility bus: run it through bench/run.sh\n");
        return 1;
    }
    const bool linea = Mide(herramienta, "a line", &caja, vueltas);
    const bool enPagina = Mide(herramienta, "a page", &pagina, vueltas);
    return Meta(linea && enPagina);
}
