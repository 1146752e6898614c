#include "printing/ReportFile.h"

#include "platform/cp1252.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace report {

namespace {

const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

[[noreturn]] void lanza(int number)
{
    throw Error{number, standardText(number)};
}

// The writers take coordinates, sizes and pages as 16-bit integers.
QString entero16(int valor)
{
    if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max())
        lanza(ErrOverflow);
    return QString::number(valor);
}

} // namespace

QString standardText(int number)
{
    switch (number) {
    case ErrOverflow: return QStringLiteral("Desbordamiento");
    case ErrTypeMismatch: return QStringLiteral("No coinciden los tipos");
    case ErrBadFileNumber: return QStringLiteral("Nombre o número de archivo incorrecto");
    case ErrDeviceIo: return QStringLiteral("Error de E/S en el dispositivo");
    }
    return QStringLiteral("Error definido por la aplicación o por el objeto");
}

HeadLine HeadLine::font()
{
    return HeadLine(QStringLiteral("<!font!>Courier New<!/font!>"));
}

HeadLine HeadLine::nHojas(int paginas)
{
    return HeadLine(QStringLiteral("<!nHojas!>") + QString::number(qMax(0, paginas))
                    + QStringLiteral("<!/nHojas!>"));
}

HeadLine HeadLine::orientacion(Orientacion o)
{
    return HeadLine(o == Orientacion::Vertical ? QStringLiteral("<!Orientacion!>V<!/Orientacion!>")
                                               : QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
}

HeadLine HeadLine::colorFormulario()
{
    return HeadLine(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
}

HeadLine HeadLine::colorVentana()
{
    return HeadLine(QStringLiteral("<!Color!>&H80000005&<!/Color!>"));
}

QString Incrementa(qint16 &valor, int paso)
{
    const int suma = int(valor) + paso;
    if (suma < std::numeric_limits<qint16>::min() || suma > std::numeric_limits<qint16>::max())
        lanza(ErrOverflow);
    valor = qint16(suma);
    return QString::number(suma);
}

QByteArray encodeAnsi(const QString &text)
{
    return cp1252::encode(text);
}

QString decodeAnsi(const QByteArray &bytes)
{
    return cp1252::decode(bytes);
}

QString textoSeguro(const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1Char('|'), QChar(kBarReplacement));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

ReportWriter::ReportWriter(QIODevice *archivo, PageLength paginas)
    : m_archivo(archivo), m_paginas(paginas)
{
}

int ReportWriter::lineasPorPagina() const
{
    return giAnchoPagina < 83 ? m_paginas.narrow : m_paginas.wide;
}

void ReportWriter::escribe(const QString &linea)
{
    if (!m_archivo || !m_archivo->isOpen() || !m_archivo->isWritable())
        lanza(ErrBadFileNumber);
    const QByteArray bytes = encodeAnsi(linea) + QByteArrayLiteral("\r\n");
    if (m_archivo->write(bytes) != bytes.size())
        lanza(ErrDeviceIo);
}

void ReportWriter::cuentaLinea()
{
    Incrementa(giLinea, 1);
    if (giLinea >= lineasPorPagina()) {
        giLinea = 0;
        Incrementa(giPagina, 1);
        escribe(kNuevaHoja);
    }
}

void ReportWriter::ImprimeLinea(const QString &texto)
{
    const QString posY = Incrementa(giPosY, 175);
    escribe(QStringLiteral("pPos|10|") + posY + QLatin1Char('|') + textoSeguro(texto)
            + QStringLiteral("|False|8|") + entero16(int(giPagina) - 1) + QLatin1Char('|'));
    cuentaLinea();
}

void ReportWriter::ImprimeLinea(const HeadLine &cabecera)
{
    if (giPagina > 1)
        return;
    escribe(cabecera.text());
    cuentaLinea();
}

void ReportWriter::ImprimePos(int x, int y, const QString &texto, bool negrita, int tamano, int hoja)
{
    escribe(QStringLiteral("pPos|") + entero16(x) + QLatin1Char('|') + entero16(y) + QLatin1Char('|')
            + textoSeguro(texto) + QLatin1Char('|')
            + (negrita ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char('|')
            + entero16(tamano) + QLatin1Char('|') + entero16(hoja) + QLatin1Char('|'));
}

void ReportWriter::ImprimePos(int x, int y, const QString &texto, bool negrita, const QString &tamano,
                              int hoja)
{
    bool ok = false;
    const int n = tamano.trimmed().toInt(&ok);
    if (!ok)
        lanza(ErrTypeMismatch);
    ImprimePos(x, y, texto, negrita, n, hoja);
}

void ReportWriter::ImprimePos(const HeadLine &cabecera)
{
    if (giPagina > 1)
        return;
    escribe(cabecera.text());
}

void ReportWriter::ImprimeNuevaHoja()
{
    escribe(kNuevaHoja);
}

void ReportWriter::ImprimeCuadro(int x1, int y1, int x2, int y2, int hoja)
{
    escribe(QStringLiteral("pCuadro|") + entero16(x1) + QLatin1Char('|') + entero16(y1) + QLatin1Char('|')
            + entero16(x2) + QLatin1Char('|') + entero16(y2) + QLatin1Char('|') + entero16(hoja)
            + QLatin1Char('|'));
}

namespace {

bool enteroEstricto(const QString &s, int *out)
{
    // Plain decimal text: an optional minus, digits, no blanks, no leading zeros.
    static const QRegularExpression re(QStringLiteral("^(-?[1-9][0-9]*|0)$"));
    if (!re.match(s).hasMatch())
        return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return false;
    *out = v;
    return true;
}

} // namespace

std::optional<ReportCommand> parseReportLine(const QString &line)
{
    ReportCommand c;
    if (line == kNuevaHoja) {
        c.kind = ReportCommand::Kind::NewPage;
        return c;
    }
    if (line.startsWith(QLatin1String("<!"))) {
        static const QRegularExpression head(
            QStringLiteral("^<!(font|nHojas|Orientacion|Color)!>(.*)<!/\\1!>$"));
        const QRegularExpressionMatch m = head.match(line);
        if (!m.hasMatch())
            return std::nullopt;
        c.kind = ReportCommand::Kind::Head;
        c.tag = m.captured(1);
        c.value = m.captured(2);
        return c;
    }
    if (!line.endsWith(QLatin1Char('|')))
        return std::nullopt;
    const QStringList f = line.left(line.size() - 1).split(QLatin1Char('|'));
    if (f.at(0) == QLatin1String("pPos") || f.at(0) == QLatin1String("pPosVerti")) {
        if (f.size() != 7)
            return std::nullopt;
        c.kind = f.at(0) == QLatin1String("pPos") ? ReportCommand::Kind::Text
                                                  : ReportCommand::Kind::VerticalText;
        if (!enteroEstricto(f.at(1), &c.x) || !enteroEstricto(f.at(2), &c.y)
            || !enteroEstricto(f.at(5), &c.size) || !enteroEstricto(f.at(6), &c.page))
            return std::nullopt;
        if (f.at(4) != QLatin1String("True") && f.at(4) != QLatin1String("False"))
            return std::nullopt;
        c.text = f.at(3);
        c.bold = f.at(4) == QLatin1String("True");
        return c;
    }
    if (f.at(0) == QLatin1String("pCuadro")) {
        if (f.size() != 6)
            return std::nullopt;
        c.kind = ReportCommand::Kind::Box;
        if (!enteroEstricto(f.at(1), &c.x) || !enteroEstricto(f.at(2), &c.y)
            || !enteroEstricto(f.at(3), &c.x2) || !enteroEstricto(f.at(4), &c.y2)
            || !enteroEstricto(f.at(5), &c.page))
            return std::nullopt;
        return c;
    }
    return std::nullopt;
}

} // namespace report
