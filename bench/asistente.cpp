// What an assistive tool inserts into a name box through the accessibility
// interface, as the toolkit's bridge hands it over: the text padded out to
// the length the tool gave, with a NUL where the text ends and then 10^8
// units of digits and letters, against the insert of the text alone.  Only
// the text before the NUL is looked at, so the padding costs nothing.
// Target: the padded insert's median at most 2 times the plain one's.
#include "bench/Medicion.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/forms/CajaAccesible.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>

namespace {

// The median milliseconds of the insert of `texto` at the start of the box,
// which holds a surname again before each round.
double Mide(campos::CajaFiltrada &caja, const QString &texto, int vueltas)
{
    QAccessibleEditableTextInterface *e
        = QAccessible::queryAccessibleInterface(&caja)->editableTextInterface();
    return MedianaDeVueltas(
        vueltas, [&] { caja.setText(QStringLiteral("ROJAS")); }, [&] { e->insertText(0, texto); });
}

} // namespace

int main(int argc, char **argv)
{
    SinPantalla();
    QApplication app(argc, argv);
    accesible::Instala();
    const int vueltas = Vueltas(argc, argv, 31);

    campos::CajaFiltrada caja(campos::FiltroNombre(true), true);
    caja.show();
    const QString texto = QStringLiteral("A");
    constexpr qsizetype kRelleno = 100000000;
    QString relleno(kRelleno, Qt::Uninitialized);
    for (qsizetype i = 0; i < kRelleno; ++i)
        relleno[i] = QLatin1Char("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[i % 36]);
    relleno.replace(0, texto.size() + 1, texto + QChar(u'\0'));

    const double solo = Mide(caja, texto, vueltas);
    const double rellenado = Mide(caja, relleno, vueltas);
    const bool queda = caja.text() == QStringLiteral("AROJAS");
    const double razon = rellenado / solo;
    std::printf("insert of a text padded to %lld units  %8.3f ms  the text alone %8.3f ms  "
                "ratio %.2f (target: at most 2)  the box holds %s\n",
                static_cast<long long>(relleno.size()),
                rellenado,
                solo,
                razon,
                queda ? "the text alone" : "more than the text");
    return razon <= 2 && queda ? 0 : 1;
}
