#include "annexes/payments/RegistrosOmitidos.h"

#include "annexes/payments/ArchivoPersonalizado.h"

#include <QStringList>

#include <array>

namespace personalizado {

namespace {

// How much of a field the warning shows: a name as long as a name may be,
// any other field a little more than it may hold.
constexpr int kLargoNombre = 40;
constexpr int kLargoCampo = 20;
const QString kSangria = QStringLiteral("    ");

// A field as the warning shows it: a long field is cut, and a character that
// is no text (a control character the line held) is shown as a blank.
QString muestra(const QString &campo, int largo)
{
    QString out = campo.left(largo);
    if (out.size() < campo.size())
        out += QChar(0x2026); // …
    for (QChar &c : out)
        if (!c.isPrint())
            c = QLatin1Char(' ');
    return out;
}

// The lines of the box a line of the warning takes.  The box breaks a line
// between words, each of its lines taking the words that fit; the blanks
// where it breaks hang past the end.  A word wider than a line (with the
// indent before it) is reckoned as the lines its width fills.  The box may
// break at more places than blanks, so this never counts fewer lines than it
// shows.
int renglones(const QString &linea, const EspacioAviso &espacio)
{
    const int ancho = qMax(1, espacio.ancho);
    if (espacio.mide(linea) <= ancho)
        return 1;
    const auto finDePalabra = [&linea](qsizetype i) {
        return i == linea.size()
               || (linea.at(i) == QLatin1Char(' ') && linea.at(i - 1) != QLatin1Char(' '));
    };
    int lineas = 0;
    qsizetype inicio = 0;
    while (inicio < linea.size()) {
        qsizetype fin = inicio;
        for (qsizetype i = inicio + 1; i <= linea.size(); ++i) {
            if (!finDePalabra(i))
                continue;
            const int px = espacio.mide(linea.mid(inicio, i - inicio));
            if (px > ancho) {
                // A word that fills lines of its own.
                if (fin == inicio) {
                    lineas += (px + ancho - 1) / ancho - 1;
                    fin = i;
                }
                break;
            }
            fin = i;
        }
        ++lineas;
        inicio = fin;
        while (inicio < linea.size() && linea.at(inicio) == QLatin1Char(' '))
            ++inicio;
    }
    return lineas;
}

// A period as the annexes show it (MM/YYYY) when it is one, else as it came.
QString periodoMostrado(const QString &periodo)
{
    bool digitos = periodo.size() == 6;
    for (const QChar c : periodo)
        digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int mes = digitos ? QStringView(periodo).mid(4, 2).toInt() : 0;
    if (mes < 1 || mes > 12)
        return periodo;
    return periodo.mid(4, 2) + QLatin1Char('/') + periodo.left(4);
}

// "    20100123456 PAGADOR UNO S.A.; 03/2005; 1500.00", or "    formulario
// 8390, orden 12345; 01/2005; 12.00" for a payment.  The fields go in by
// concatenation: a record's text is never read as a placeholder.
QString lineaRegistro(int clase, const RegistroOmitido &o)
{
    QString quien;
    if (clase == kPago || clase == kPagoCuenta)
        quien = QStringLiteral("formulario ") + o.formulario + QStringLiteral(", orden ") + o.orden;
    else
        quien = o.nombre.isEmpty() ? o.documento : o.documento + QLatin1Char(' ') + o.nombre;
    return kSangria + quien + QStringLiteral("; ") + periodoMostrado(o.periodo)
           + QStringLiteral("; ") + o.importe;
}

// "3 registros del archivo X.003 (casilla 107)".
QString lineaArchivo(int cuantos, const QString &archivo, const QString &casilla)
{
    return QString::number(cuantos)
           + (cuantos == 1 ? QStringLiteral(" registro") : QStringLiteral(" registros"))
           + QStringLiteral(" del archivo ") + archivo + QStringLiteral(" (casilla ") + casilla
           + QLatin1Char(')');
}

// "    y 2 registros más".
QString lineaMas(int cuantos)
{
    return kSangria
           + (cuantos == 1 ? QStringLiteral("y 1 registro más")
                           : QStringLiteral("y %1 registros más").arg(cuantos));
}

// The records of one file left out for one reason: its line, then as many
// of them as there is room for, then how many more.
struct Grupo
{
    int archivo = 0;
    int total = 0;
    QString cabecera;
    QStringList registros; // the lines of those it may name
    QList<int> alturas;    // the lines of the box each of them takes
    int mostrados = 0;

    // The lines the records shown take, with the line of how many more.
    int costo(int n) const
    {
        int c = 0;
        for (int i = 0; i < n; ++i)
            c += alturas.at(i);
        return c + (n > 0 && n < total ? 1 : 0);
    }
};

// One reason's part of the warning: its heading, in the singular for a single
// record, a group per file, then what the user is asked to do, if anything.
struct Parte
{
    QString unRegistro, variosRegistros;
    QString pideUno, pideVarios;
    QList<Grupo> grupos;
    int total = 0;

    QString encabezado() const { return total == 1 ? unRegistro : variosRegistros; }
    QString pide() const { return total == 1 ? pideUno : pideVarios; }

    // The lines it takes before any record is named (a file's line reckoned
    // with the colon it takes before its records).
    int fijos(const EspacioAviso &espacio) const
    {
        int c = renglones(encabezado(), espacio) + 1;
        for (const Grupo &g : grupos)
            c += renglones(g.cabecera + QLatin1Char(':'), espacio);
        if (!pide().isEmpty())
            c += 1 + renglones(pide(), espacio);
        return c;
    }

    QString texto() const
    {
        QStringList t{encabezado(), QString()};
        for (const Grupo &g : grupos) {
            t << g.cabecera + (g.mostrados > 0 ? QStringLiteral(":") : QString());
            t << g.registros.mid(0, g.mostrados);
            if (g.mostrados > 0 && g.mostrados < g.total)
                t << lineaMas(g.total - g.mostrados);
        }
        if (!pide().isEmpty())
            t << QString() << pide();
        return t.join(QLatin1Char('\n'));
    }
};

// Names records while the warning has room, a record of each group in turn
// so that every file gets its first ones named, and never more than
// kOmitidosPorArchivo of one file.
void reparte(Parte &parte, int &libres, std::array<int, 12> &porArchivo)
{
    for (bool sigue = true; sigue;) {
        sigue = false;
        for (Grupo &g : parte.grupos) {
            if (g.mostrados == g.registros.size() || porArchivo[g.archivo] >= kOmitidosPorArchivo)
                continue;
            const int mas = g.costo(g.mostrados + 1) - g.costo(g.mostrados);
            if (mas > libres)
                continue;
            libres -= mas;
            ++g.mostrados;
            ++porArchivo[g.archivo];
            sigue = true;
        }
    }
}

} // namespace

QList<OmitidosArchivo> Omitidos(const ResultadoTransferencia &resultado)
{
    QList<OmitidosArchivo> out;
    // A failed import stored nothing: its message says why.
    if (!resultado.ok)
        return out;
    for (const ArchivoDeDatos &a : Archivos()) {
        const int rechazados = resultado.rechazadas.at(a.numero);
        const int repetidos = resultado.repetidas.at(a.numero);
        if (rechazados > 0 || repetidos > 0)
            out.append({a.numero, QString::fromLatin1(a.casilla), rechazados, repetidos});
    }
    return out;
}

RegistroOmitido IdentificaOmitido(int clase, QStringView linea)
{
    QStringList campos;
    SeparaCampos(linea, campos);
    const auto campo = [&](int n, int largo = kLargoCampo) {
        return muestra(campos.value(n - 1), largo);
    };
    RegistroOmitido o;
    switch (clase) {
    case kPago:
    case kPagoCuenta:
        o.periodo = campo(1);
        o.formulario = campo(2);
        o.orden = campo(3);
        // What the user types as the payment: the tax paid, or the payment
        // without interest of a payment on account.
        o.importe = campo(clase == kPago ? 5 : 8);
        break;
    case kMontoPeriodo:
    case kRecibo:
        o.documento = campo(2);
        o.nombre = campo(3, kLargoNombre);
        o.periodo = campo(4);
        o.importe = campo(clase == kMontoPeriodo ? 5 : 9);
        break;
    }
    return o;
}

QString MensajeOmitidos(const ResultadoTransferencia &resultado,
                        const QString &nombreBase,
                        const EspacioAviso &espacio)
{
    Parte rechazados{QStringLiteral("Se omitió este registro porque sus datos no son válidos:"),
                     QStringLiteral(
                         "Se omitieron estos registros porque sus datos no son válidos:"),
                     QStringLiteral("Ingréselo en el anexo de su casilla."),
                     QStringLiteral("Ingréselos en el anexo de su casilla.")};
    Parte repetidos{QStringLiteral("Se omitió este registro porque ya figura en el anexo:"),
                    QStringLiteral("Se omitieron estos registros porque ya figuran en el anexo:")};
    for (const OmitidosArchivo &o : Omitidos(resultado)) {
        const QString archivo = NombreArchivo(nombreBase, o.archivo);
        const int clase = Archivos().at(o.archivo - 1).clase;
        const auto grupo = [&](Parte &parte, int total, const QList<RegistroOmitido> &primeros) {
            if (total == 0)
                return;
            Grupo g{o.archivo, total, lineaArchivo(total, archivo, o.casilla)};
            for (const RegistroOmitido &r : primeros.mid(0, kOmitidosPorArchivo)) {
                g.registros << lineaRegistro(clase, r);
                g.alturas << renglones(g.registros.last(), espacio);
            }
            parte.grupos << g;
            parte.total += total;
        };
        grupo(rechazados, o.rechazados, resultado.primerasRechazadas.at(o.archivo));
        grupo(repetidos, o.repetidos, resultado.primerasRepetidas.at(o.archivo));
    }
    // The records the user has to type come first, and are named first.
    const QList<Parte *> partes{&rechazados, &repetidos};
    int libres = espacio.renglones;
    for (const Parte *p : partes)
        if (p->total > 0)
            libres -= p->fijos(espacio);
    if (rechazados.total > 0 && repetidos.total > 0)
        --libres; // the blank line between them
    std::array<int, 12> porArchivo{};
    for (Parte *p : partes)
        reparte(*p, libres, porArchivo);
    QStringList textos;
    for (const Parte *p : partes)
        if (p->total > 0)
            textos << p->texto();
    return textos.join(QStringLiteral("\n\n"));
}

} // namespace personalizado
