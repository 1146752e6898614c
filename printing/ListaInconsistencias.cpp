/*
 * Reads the findings file whole, decodes it from Windows-1252 and splits it into lines, then draws
 * a fixed header and one numbered row per line through a Listado that wraps the printer. Listado
 * turns each failed draw into a FalloImpresora throw, so the first printer failure leaves the loop
 * and ImprimeInconsistencias aborts the document and returns the printer's error. A file that
 * cannot be opened or read returns before anything is drawn. Listado's counter r sets each row's y
 * and is reset by every new page, so the caller checks it against kFilasPorHoja.
 */
#include "printing/ListaInconsistencias.h"

#include "platform/vbformat.h"
#include "printing/GeneraReporte.h"

#include <QFile>

namespace report {

namespace {

constexpr int kErrArchivoNoEncontrado = 53;
constexpr int kFilasPorHoja = 40;
constexpr int kLargoFila = 89;
const QString kCourier = QStringLiteral("Courier new");

// A failure of the printer, raised out of the printout.
struct FalloImpresora
{};

class Listado
{
public:
    explicit Listado(Impresora &impresora)
        : imp(impresora)
    {}

    // A text in Courier at (x, y).
    void Texto(int x, int y, const QString &texto, bool negrita, int tamano)
    {
        Dibuja(TrazoTexto(x, y, texto, negrita, tamano, kCourier));
    }
    // Four lines: left, right, top and bottom edge.
    void Cuadro(int x1, int y1, int x2, int y2)
    {
        Linea(x1, y1, x1, y2);
        Linea(x2, y1, x2, y2);
        Linea(x1, y1, x2, y1);
        Linea(x1, y2, x2, y2);
    }
    // The next row's y.
    int Fila()
    {
        ++r;
        // The first row of a page is at y 1000 and each next one 270 lower: the third row is at
        // 1540.
        return (r - 1) * 270 + 1000;
    }
    void NuevaHoja()
    {
        imp.nuevaHoja();
        r = 0;
    }

    // Public so the page-break checks in ImprimeInconsistencias can read it.
    int r = 0; // rows used on the current page

private:
    void Linea(int x1, int y1, int x2, int y2) { Dibuja(TrazoLinea(x1, y1, x2, y2, kCourier)); }
    void Dibuja(const Trazo &t)
    {
        // A false from the printer stops the whole printout; the throw is caught in
        // ImprimeInconsistencias.
        if (!imp.dibuja(t))
            throw FalloImpresora{};
    }

    Impresora &imp;
};

// The lines of the file as they were written, without their line ends.
QStringList Lineas(const QByteArray &bytes)
{
    QString texto = decodeAnsi(bytes);
    // CR LF is folded first, so a Windows line end gives one break and not an empty line in
    // between; a lone CR then also ends a line.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lineas = texto.split(QLatin1Char('\n'));
    // Without this, a file that ends in a line end would give one more, empty, finding and raise
    // the count.
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

QString SinBlancosFinales(const QString &texto)
{
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1).isSpace())
        --fin;
    return texto.left(fin);
}

} // namespace

Error ImprimeInconsistencias(const QString &archivo, Impresora &impresora, const QDateTime &ahora)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {kErrArchivoNoEncontrado, QStringLiteral("No se encontró el archivo")};
    const QByteArray bytes = f.readAll();
    // A read error is checked rather than printing a list from partial bytes.
    if (f.error() != QFileDevice::NoError)
        return {ErrDeviceIo, TextoEstandar(ErrDeviceIo)};
    f.close();

    Listado l(impresora);
    try {
        l.Texto(400, 30, QStringLiteral("ORVAL"), true, 8);
        l.Texto(400, 300, ahora.date().toString(QStringLiteral("dd/MM/yyyy")), true, 8);
        l.Texto(9000, 300, QStringLiteral("PAG. 1 "), true, 8);
        l.Texto(4000, 300, QStringLiteral("INCONSISTENCIAS DETECTADAS "), true, 8);
        l.Texto(400, 570, ahora.time().toString(QStringLiteral("hh:mm:ss")), true, 8);
        l.Texto(3000, 570, kTituloListaInconsistencias, true, 8);

        int n = 0;
        for (const QString &linea : Lineas(bytes)) {
            ++n;
            const QString texto = SinBlancosFinales(linea);
            // Up to 90 characters fit one row; a longer finding is cut at 89 to leave room for the
            // hyphen. A finding of 100 characters prints 89 and "-", then a row of four blanks and
            // the last 11 characters without a hyphen.
            if (texto.size() <= 90) {
                l.Texto(400, l.Fila(), vb::Str(n) + QStringLiteral(". ") + texto, false, 8);
            } else {
                l.Texto(400,
                        l.Fila(),
                        vb::Str(n) + QStringLiteral(". ") + texto.left(kLargoFila)
                            + QLatin1Char('-'),
                        false,
                        8);
                // The rest in rows of at most 89 characters; a finding of up
                // to 178 takes two rows on the same page, a longer one goes
                // on to the next page when this one is full.
                for (qsizetype desde = kLargoFila; desde < texto.size(); desde += kLargoFila) {
                    // The first continuation row (desde equal to 89) never breaks the page, so a
                    // finding's first two rows stay together and r can pass 40 on that page.
                    if (desde > kLargoFila && l.r >= kFilasPorHoja)
                        l.NuevaHoja();
                    const bool sigue = desde + kLargoFila < texto.size();
                    l.Texto(400,
                            l.Fila(),
                            QStringLiteral("    ") + texto.mid(desde, kLargoFila)
                                + (sigue ? QStringLiteral("-") : QString()),
                            false,
                            8);
                }
            }
            // Checked after each whole finding, since r counts rows and one finding can take
            // several.
            if (l.r >= kFilasPorHoja)
                l.NuevaHoja();
        }
        // The count line takes the row after the last finding; the frame ends 270 below it to
        // enclose that row.
        const int y = l.Fila();
        l.Texto(500, y, QStringLiteral(" Inconsistencias Detectadas : ") + vb::Str(n), false, 8);
        // The frame starts at y 900, above the first row at 1000, and is drawn only on the last
        // page.
        l.Cuadro(300, 900, 10000, y + 270);
    } catch (const FalloImpresora &) {
        impresora.aborta();
        return {ErrImpresora, impresora.error()};
    }
    // Even when every draw succeeded, a failure to end the document abandons it and returns the
    // printer's error.
    if (!impresora.termina()) {
        impresora.aborta();
        return {ErrImpresora, impresora.error()};
    }
    return {};
}

} // namespace report
