// A paste of 100,000 characters and of 1 MiB (digits; a mixed text with
// accents to compose; and two texts without a basic Latin character: a
// letter with a run of alternating accents, and Hangul letters that compose
// into syllables), and of every printable character that starts afresh once
// (about 200,000 units of distinct characters, in code point order), by
// Shift+Insert into each kind of box the user can paste into: a box without
// a filter or limit of its own (a folder path), a filtered one (digits, as
// the page range), the amount box and the masked box (a date), each timed
// with the repaint that follows and set against a plain QLineEdit's own
// paste of the same text in the same run, the plain box given the box's own
// input mask and line limit (QLineEdit's maxLength); and 10 MiB into the
// masked box of texts none of which fits its places.  Target: each ratio at
// most 2.
#include "bench/Medicion.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/mascaras.h"
#include "tests/support/Pegados.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// Digits, with a decimal point among them where an amount may take one.
QString Digitos(qsizetype largo)
{
    QString t(largo, QLatin1Char('0'));
    for (qsizetype i = 0; i < largo; ++i)
        t[i] = QLatin1Char(char('0' + (i * 7 + 3) % 10));
    if (largo > 20)
        t[5] = QLatin1Char('.');
    return t;
}

// What a user may have selected in a document: digits among letters, signs,
// tabs and letters with their accents apart, which the paste composes.
QString Mezcla(qsizetype largo)
{
    return prueba::Repite({}, QString::fromUtf8("12a.3-4\t5/N\u0303U\u0301\uff16789 "), largo);
}

// A letter, then accents of two kinds one after the other.
QString Acentos(qsizetype largo)
{
    return prueba::Repite(QStringLiteral("\u00e1"), QStringLiteral("\u0301\u0323"), largo);
}

// Hangul letters, three and two to a syllable.
QString Hangul(qsizetype largo)
{
    return prueba::Repite({}, QStringLiteral("\u1112\u1161\u11ab\u1100\u1173"), largo);
}

// Every printable character that starts afresh (combining class 0), once.
QString Distintos(qsizetype)
{
    QString t;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c)
        if (QChar::isPrint(c) && QChar::combiningClass(c) == 0)
            t += QString::fromUcs4(&c, 1);
    return t;
}

// Printable characters that are no number of any script, each once in code
// point order, over and over up to `largo` units.
QString SinDigitos(qsizetype largo)
{
    QString una;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c)
        if (QChar::isPrint(c) && QChar::combiningClass(c) == 0 && !QChar::isNumber(c))
            una += QString::fromUcs4(&c, 1);
    return prueba::Repite({}, una, largo);
}

// The median milliseconds of a paste by Shift+Insert into the box, emptied
// and focused before each round.
double Mide(QLineEdit *caja, int vueltas)
{
    return MedianaDeVueltas(
        vueltas,
        [caja] {
            caja->setFocus();
            caja->clear();
            QApplication::processEvents();
        },
        [caja] {
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            QApplication::processEvents();
        });
}

} // namespace

int main(int argc, char **argv)
{
    SinPantalla();
    QApplication app(argc, argv);
    const int vueltas = Vueltas(argc, argv, 5);

    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    struct Clase
    {
        const char *nombre;
        campos::CajaFiltrada *caja;
        QLineEdit *simple; // a plain box with the same mask and the same line limit
    };
    auto *ruta = new campos::CajaFiltrada;
    ruta->enCodigoDeLaDeclaracion = false; // a folder path
    const QList<Clase> clases{
        {"no limit", ruta, new QLineEdit},
        {"filtered", new campos::CajaFiltrada(campos::FiltroDigitos(), false), new QLineEdit},
        {"amount", new campos::CajaMonto(nullptr, false), new QLineEdit},
        {"masked", new campos::CajaMascara(vb::kMascaraEntradaFecha), new QLineEdit},
    };
    for (const Clase &c : clases) {
        c.caja->FijaGuarda(campos::SinGuarda);
        capa->addWidget(c.caja);
        capa->addWidget(c.simple);
        c.simple->setInputMask(c.caja->inputMask());
    }
    ventana.resize(600, 300);
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    QApplication::setActiveWindow(&ventana);
    // The text box's own limit, as the box has it (the typing limit a box
    // keeps of its own, the amount's 13, is one of its rules: the plain box
    // has none of them).
    for (const Clase &c : clases)
        c.simple->setMaxLength(c.caja->maxLength());

    bool dentro = true;
    const QList<QPair<const char *, QString (*)(qsizetype)>> textos{{"digits", Digitos},
                                                                    {"mixed text", Mezcla},
                                                                    {"a letter and accents",
                                                                     Acentos},
                                                                    {"Hangul letters", Hangul}};
    const auto mide = [&](const char *clase, const QString &texto, bool soloMascara = false) {
        QApplication::clipboard()->setText(texto);
        std::printf("%lld units of %s\n", static_cast<long long>(texto.size()), clase);
        for (const Clase &c : clases) {
            if (soloMascara && c.caja->inputMask().isEmpty())
                continue;
            const double base = Mide(c.simple, vueltas);
            const double t = Mide(c.caja, vueltas);
            const double razon = t / base;
            dentro = dentro && razon <= 2;
            std::printf("  %-9s %8.2f ms  plain QLineEdit %8.2f ms  ratio %.2f (target: at most "
                        "2)  holds %lld units\n",
                        c.nombre,
                        t,
                        base,
                        razon,
                        static_cast<long long>(c.caja->text().size()));
        }
    };
    for (const auto &[clase, hazTexto] : textos)
        for (const qsizetype largo : {qsizetype(100000), qsizetype(1) << 20})
            mide(clase, hazTexto(largo));
    mide("distinct characters", Distintos(0));
    // 10 MiB into the masked box, of which nothing fits its places: one
    // letter repeated, and distinct characters none of which is a number.
    constexpr qsizetype k10MiB = qsizetype(10) << 20;
    mide("a letter repeated", QString(k10MiB, QLatin1Char('a')), true);
    mide("distinct characters without a digit", SinDigitos(k10MiB), true);
    return dentro ? 0 : 1;
}
