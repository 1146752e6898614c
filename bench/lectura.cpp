// A screen reader reading a box of 32,767 units word by word from its start
// to its end, through the accessibility interface, as a reader asks: the
// word at a place and the word after it, then on from where that one
// starts; against a QTextBoundaryFinder walk over the same text that finds
// each word and hands out its text as the reader is given it.  Each round
// the box holds a text it has not been read in before (one character
// differs), so the box finds its places afresh.  A line (the program's
// filtered box), then a page (the list of inconsistencies' kind).  Target:
// each reading's median at most 2 times the walk's.
#include "bench/Medicion.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/forms/CajaAccesible.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>

#include <cstdio>
#include <functional>

namespace {

constexpr int kLargo = 32767;

// What a reader hears: the units of the pieces it is given at places, and
// of those it is given after them.
struct Oido
{
    qsizetype en = 0, despues = 0;
    bool operator==(const Oido &) const = default;
};

// The pieces read from the line.
Oido LeePorPalabras(QAccessibleTextInterface *t)
{
    Oido oido;
    for (int lugar = 0;;) {
        int inicio = -1, fin = -1;
        oido.en += t->textAtOffset(lugar, QAccessible::WordBoundary, &inicio, &fin).size();
        oido.despues += t->textAfterOffset(lugar, QAccessible::WordBoundary, &inicio, &fin).size();
        if (inicio < 0)
            return oido;
        lugar = inicio;
    }
}

// The same pieces found by a walk of the toolkit's finder, each handed out
// as a reader is given it: as the piece at a place, and but for the first
// as the piece after the one before it.
Oido Recorre(const QString &texto)
{
    Oido oido;
    QTextBoundaryFinder buscador(QTextBoundaryFinder::Word, texto);
    const auto item = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    qsizetype desde = 0;
    for (qsizetype p = buscador.toNextBoundary(); p > 0; p = buscador.toNextBoundary()) {
        if (!(buscador.boundaryReasons() & item) && p < texto.size())
            continue;
        oido.en += texto.mid(desde, p - desde).size();
        if (desde > 0)
            oido.despues += texto.mid(desde, p - desde).size();
        desde = p;
    }
    return oido;
}

// Reads a box through its interface, round after round, each round a text
// it has not been read in before (one letter of it changed), put in by
// `pon`, and says how the reading compared with the walk.  True where the
// reading met its target.
bool Mide(const char *que,
          QWidget *caja,
          const std::function<void(const QString &)> &pon,
          int vueltas)
{
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(caja)->textInterface();
    const QString base = TextoDeCaja(kLargo);
    QString texto;
    // The two alternate, round after round, so that both meet the machine
    // alike.
    Oido leido, recorrido;
    QList<double> lecturas, paseos;
    QElapsedTimer reloj;
    for (int v = 0; v < vueltas; ++v) {
        texto = base;
        texto[(v * 7919) % kLargo] = QLatin1Char('X');
        pon(texto);
        reloj.start();
        leido = LeePorPalabras(t);
        lecturas << ms(reloj);
        reloj.start();
        recorrido = Recorre(texto);
        paseos << ms(reloj);
    }
    const double lectura = mediana(lecturas);
    const double paseo = mediana(paseos);
    const double razon = lectura / paseo;
    const bool entero = t->characterCount() == kLargo && leido.en == kLargo && leido == recorrido;
    std::printf("reading %s of %d units word by word  %8.3f ms  a finder's walk  %8.3f ms  "
                "ratio %.2f (target: at most 2)  %s\n",
                que,
                kLargo,
                lectura,
                paseo,
                razon,
                entero ? "every unit read, as the walk hands them" : "units missing");
    return razon <= 2 && entero;
}

} // namespace

int main(int argc, char **argv)
{
    SinPantalla();
    QApplication app(argc, argv);
    accesible::Instala();
    const int vueltas = Vueltas(argc, argv, 31);

    campos::CajaFiltrada caja;
    caja.show();
    const bool linea = Mide(
        "a line", &caja, [&](const QString &t) { caja.setText(t); }, vueltas);
    // The list of inconsistencies' kind of page.
    QPlainTextEdit pagina;
    pagina.setReadOnly(true);
    pagina.setLineWrapMode(QPlainTextEdit::NoWrap);
    pagina.show();
    const bool enPagina = Mide(
        "a page", &pagina, [&](const QString &t) { pagina.setPlainText(t); }, vueltas);
    return linea && enPagina ? 0 : 1;
}
