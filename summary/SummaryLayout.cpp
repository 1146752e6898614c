/*
 * Builds the two forms of the submission summary from one DatosResumen. CabeceraPrn then CuerpoPrn
 * feed lines to a report::ReportWriter, while CabeceraTexto then CuerpoTexto feed a TextWriter,
 * which encodes each line with CR LF and counts lines into pages. Both pairs print the same facts:
 * the taxpayer, form, period, a rectification flag from box 871, the payment form, and the amounts
 * of boxes 146, 180 and 598 through AlineaMonto. Each header has to run before its body, because
 * it sets giLinea to 1 and the body continues that count.
 */
#include "summary/SummaryLayout.h"

#include "platform/vbformat.h"

#include <QIODevice>

namespace summary {

namespace {

// Only the report lines get this margin; the text file lines start at the first column.
const QString M = QString(10, QLatin1Char(' ')); // left margin of the report lines

QString blancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString fecha(const QDateTime &ahora)
{
    return ahora.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The amount of a box: nothing at all when its text is not a number.
void montoCasilla(QString &linea, const QString &texto, const QString &mascara, int ancho)
{
    // A non-numeric or empty box adds nothing, not even AlineaMonto's leading blank, so any amount
    // after it on the line moves left.
    if (!vb::IsNumeric(texto))
        return;
    AlineaMonto(linea, texto, mascara, ancho);
}

// Masks of the text file go by the length of the stored text.
const QString &mascaraTexto(const QString &texto)
{
    // A text of 9 characters gets kMascaraEntera, while one of 10 or more gets kMascaraPlana.
    return texto.size() < 10 ? vb::kMascaraEntera : vb::kMascaraPlana;
}

} // namespace

void TextWriter::escribe(const QString &linea)
{
    // A missing, closed or read-only device throws ErrBadFileNumber before anything is written; a
    // short write throws ErrDeviceIo.
    if (!m_archivo || !m_archivo->isOpen() || !m_archivo->isWritable())
        throw report::ErrorEstandar(report::ErrBadFileNumber);
    // One call, one line: a CR or LF inside the data (a name) becomes a blank.
    QString texto = linea;
    texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = report::encodeAnsi(texto) + QByteArrayLiteral("\r\n");
    if (m_archivo->write(bytes) != bytes.size())
        throw report::ErrorEstandar(report::ErrDeviceIo);
}

void TextWriter::ImprimeLineaTexto(const QString &texto)
{
    // A line that is empty or holds only whitespace is written as one blank.
    escribe(texto.trimmed().isEmpty() ? QStringLiteral(" ") : texto);
    report::Incrementa(giLinea, 1);
    // With the width of 80 the run sets, a page holds 80 lines (44 from width 83 up). After the
    // 80th line giLinea returns to 0, giPagina grows, and a line holding character 15 is written,
    // which giLinea does not count.
    if (giLinea >= lineasPorPagina()) {
        giLinea = 0;
        report::Incrementa(giPagina, 1);
        escribe(QString(QChar(15)));
    }
}

void AlineaMonto(QString &linea, const QString &valor, const QString &mascara, int ancho)
{
    const QString f = vb::Format(valor, mascara);
    linea += QLatin1Char(' ');
    // A formatted value wider than ancho is kept whole: if Format gives 5 characters with ancho
    // 12, the line grows by 1 + 7 + 5 = 13 characters.
    if (f.size() < ancho)
        linea += blancos(int(ancho - f.size()));
    linea += f;
}

bool esRectificatoria(const QString &casilla871)
{
    // Any non-blank text other than exactly "0" counts, so " 0" and "00" also give SI.
    return !casilla871.trimmed().isEmpty() && casilla871 != QLatin1String("0");
}

void CabeceraPrn(report::ReportWriter &w, const DatosResumen &d, const QDateTime &ahora)
{
    using report::HeadLine;
    QString gsLinea;
    // Five control lines from HeadLine (the third one empty) come first, and giLinea is set to 1
    // only after them.
    w.giPosY = 0;
    w.ImprimeLinea(HeadLine::font());
    w.ImprimeLinea(HeadLine::nHojas(1));
    w.ImprimeLinea(gsLinea);
    w.ImprimeLinea(HeadLine::orientacion());
    w.ImprimeLinea(HeadLine::colorVentana());
    w.giLinea = 1;
    for (int i = 0; i < 4; ++i)
        w.ImprimeLinea(QString());
    // The page text is fixed and is not taken from giPagina.
    w.ImprimeLinea(M + fecha(ahora) + blancos(56) + QStringLiteral("Pag. 01/01"));
    w.ImprimeLinea(M + ahora.time().toString(QStringLiteral("HH:mm:ss")));
    w.ImprimeLinea(QString());
    w.ImprimeLinea(M + blancos(6) + QStringLiteral("Resumen de envío - VUK 762"));
    w.ImprimeLinea(QString());
    w.ImprimeLinea(M + QStringLiteral("DOCUMENTO        : RUC ") + d.gsRuc);
    w.ImprimeLinea(M + QStringLiteral("RAZON SOCIAL     : ") + d.gsNombre);
    w.ImprimeLinea(M + QStringLiteral("FORMULARIO       : ") + d.gsFormulario
                   + QStringLiteral("-VUK Fendalo"));
    w.ImprimeLinea(M + QStringLiteral("PERIODO          : ") + d.gsPeriodo.left(4));
    w.ImprimeLinea(M + QStringLiteral("RECTIFICATORIA   : ")
                   + (esRectificatoria(d.aCasilla800.value(871)) ? QStringLiteral("SI")
                                                                 : QStringLiteral("NO")));
    w.ImprimeLinea(M + QStringLiteral("FORMA DE PAGO    : ")
                   + (d.gbEfectivo ? QStringLiteral("EFECTIVO") : QStringLiteral("CHEQUE")));
    if (!d.gbEfectivo) {
        w.ImprimeLinea(M + QStringLiteral("NUMERO DE CHEQUE : ") + d.gsNroCheque);
        w.ImprimeLinea(M + QStringLiteral("BANCO            : ") + d.gsBanco);
    }
}

void CuerpoPrn(report::ReportWriter &w, const DatosResumen &d, const QDateTime &ahora)
{
    w.ImprimeLinea(QString());
    w.ImprimeLinea(QString());
    w.ImprimeLinea(M + QStringLiteral("TRIBUTO            TOTAL DEUDA     MONTO PAGO"));
    QString gsLinea = M + QStringLiteral("Renta            ");
    // Every amount line ends at the header's column 45 after the margin: 17 + (1 + 12) + (1 + 14)
    // for Renta and 6 + 24 + (1 + 14) for TOTAL.
    montoCasilla(gsLinea, d.aCasilla.value(146), vb::kMascaraEntera, 12);
    montoCasilla(gsLinea, d.aCasilla.value(180), vb::kMascaraEntera, 14);
    w.ImprimeLinea(gsLinea);
    gsLinea = M + QStringLiteral("TOTAL:") + blancos(24);
    montoCasilla(gsLinea, d.aCasilla.value(598), vb::kMascaraEntera, 14);
    w.ImprimeLinea(gsLinea);
    w.ImprimeLinea(QString());
    w.ImprimeLinea(M + QStringLiteral("NC ") + d.gsNumeroNC + blancos(8)
                   + QStringLiteral("Fec.Generación: ") + fecha(ahora));
    for (int i = 0; i < 3; ++i)
        w.ImprimeLinea(QString());
}

void CabeceraTexto(TextWriter &w, const DatosResumen &d)
{
    // In the text header the name and the bank are cut to 20 characters, while the report prints
    // them whole.
    w.giLinea = 1;
    w.ImprimeLineaTexto(QStringLiteral("DOCUMENTO      : RUC ") + d.gsRuc);
    w.ImprimeLineaTexto(QStringLiteral("RAZON SOCIAL   : ") + d.gsNombre.left(20));
    w.ImprimeLineaTexto(QStringLiteral("FORMULARIO     : ") + d.gsFormulario
                        + QStringLiteral("-VUK Fendalo"));
    w.ImprimeLineaTexto(QStringLiteral("PERIODO        : ") + d.gsPeriodo.left(4));
    w.ImprimeLineaTexto(QStringLiteral("RECTIFICATORIA : ")
                        + (esRectificatoria(d.aCasilla800.value(871)) ? QStringLiteral("SI")
                                                                      : QStringLiteral("NO")));
    w.ImprimeLineaTexto(QStringLiteral("FORMA DE PAGO  : ")
                        + (d.gbEfectivo ? QStringLiteral("EFECTIVO") : QStringLiteral("CHEQUE")));
    if (!d.gbEfectivo) {
        w.ImprimeLineaTexto(QStringLiteral("NUMERO CHEQUE  : ") + d.gsNroCheque);
        w.ImprimeLineaTexto(QStringLiteral("BANCO          : ") + d.gsBanco.left(20));
    }
}

void CuerpoTexto(TextWriter &w, const DatosResumen &d, const QDateTime &ahora)
{
    w.ImprimeLineaTexto(QString());
    w.ImprimeLineaTexto(QStringLiteral("TRIBUTO        TOTAL DEUDA   MONTO PAGO"));
    const QString c146 = d.aCasilla.value(146);
    const QString c180 = d.aCasilla.value(180);
    const QString c598 = d.aCasilla.value(598);
    QString gsLinea = QStringLiteral("Renta        ");
    // The mask depends on each value's stored length, whereas the report always uses
    // kMascaraEntera.
    montoCasilla(gsLinea, c146, mascaraTexto(c146), 12);
    montoCasilla(gsLinea, c180, mascaraTexto(c180), 12);
    w.ImprimeLineaTexto(gsLinea);
    gsLinea = QStringLiteral("TOTAL:") + blancos(19);
    // All three text lines end at column 39: 13 + 13 + 13 for Renta and 6 + 19 + 14 for TOTAL,
    // matching the column header.
    montoCasilla(gsLinea, c598, mascaraTexto(c598), 13);
    w.ImprimeLineaTexto(gsLinea);
    w.ImprimeLineaTexto(QString());
    w.ImprimeLineaTexto(QStringLiteral("NC ") + d.gsNumeroNC + blancos(2)
                        + QStringLiteral("Fec.Generación: ") + fecha(ahora));
}

} // namespace summary
