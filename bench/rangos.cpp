// What a tool on the accessibility bus asks of a box of 32,767 characters:
// the extents of a range of its text, asked past the text (from 0 to the
// greatest integer, from the least integer to 0) against the same question
// about the whole text (0 to its length).  The bridge asks each offset of a
// range one by one: past the text, the program was held for minutes, or for
// good.  Target: each question past the text at most 1.25 times the whole
// text's median, and answered as the whole text's (the same rectangle), or
// as no character's.  Runs on an accessibility bus of its own (bench/run.sh
// starts it).
#include "bench/Medicion.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/forms/CajaAccesible.h"
#include "tests/avisos/Herramienta.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <climits>
#include <cstdio>

namespace {

constexpr int kLargo = 32767;

QString Texto()
{
    const QString trozo = QStringLiteral("JUAN PEREZ LOPEZ 1,500 (2) AV. LOS ANDES 123-B; ");
    QString t;
    while (t.size() < kLargo)
        t += trozo;
    t.truncate(kLargo);
    return t;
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
    caja.setText(Texto());
    caja.resize(400, caja.sizeHint().height());
    caja.show();
    if (!QTest::qWaitForWindowExposed(&caja) || caja.text().size() != kLargo) {
        std::printf("no box of %d characters on the screen\n", kLargo);
        return 1;
    }
    QTest::qWait(200); // the guard takes its place in front of the bridge
    prueba::Herramienta herramienta;
    if (!herramienta.Conectada()) {
        std::printf("no accessibility bus: run it through bench/run.sh\n");
        return 1;
    }
    const auto pregunta = [&](int inicio, int fin, QDBusMessage *respuesta) {
        return MedianaDeVueltas(
            vueltas,
            [] {},
            [&] {
                *respuesta = herramienta.Llama(&caja,
                                               prueba::Atspi("Text"),
                                               QStringLiteral("GetRangeExtents"),
                                               {inicio, fin, 0u});
            });
    };
    QDBusMessage todo, hastaElFinal, desdeElPrincipio;
    const double entero = pregunta(0, kLargo, &todo);
    const double pasado = pregunta(0, INT_MAX, &hastaElFinal);
    const double antes = pregunta(INT_MIN, 0, &desdeElPrincipio);
    const bool respondidas = todo.type() == QDBusMessage::ReplyMessage
                             && hastaElFinal.arguments() == todo.arguments()
                             && desdeElPrincipio.type() == QDBusMessage::ReplyMessage
                             && desdeElPrincipio.arguments().value(2).toInt() <= 0;
    std::printf("extents of the whole text (0, %d)  %9.3f ms\n", kLargo, entero);
    std::printf("extents of (0, INT_MAX)            %9.3f ms  ratio %.2f\n",
                pasado,
                pasado / entero);
    std::printf("extents of (INT_MIN, 0)            %9.3f ms  ratio %.2f  (target: each at most "
                "1.25)  %s\n",
                antes,
                antes / entero,
                respondidas ? "answered as the whole text, and as no character"
                            : "answered otherwise");
    return Meta(respondidas && pasado <= 1.25 * entero && antes <= 1.25 * entero);
}
