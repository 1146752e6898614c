#include "printing/ReportFile.h"

#include <QIODevice>
#include "platform/vbformat.h"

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

// Characters of the bytes 0x80..0x9F of Windows-1252 (0: byte not assigned).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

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
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 32; ++i) {
            if (kCp1252High[i] && kCp1252High[i] == u) {
                byte = char(0x80 + i);
                break;
            }
        }
        out.append(byte);
    }
    return out;
}

QString decodeAnsi(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const uchar b = uchar(ch);
        if (b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80])
            out.append(QChar(kCp1252High[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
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

// The number a field spells from its start: blanks anywhere are passed over,
// then an optional sign, digits and at most one point; 0 when none.
double numeroCampo(const QString &campo)
{
    QString n;
    bool signo = false, punto = false;
    for (QChar c : campo) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && n.isEmpty() && !signo) {
            signo = true;
            n += c;
        } else if (c.isDigit() && c.unicode() < 0x80) {
            n += c;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
            n += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = n.toDouble(&ok);
    return ok ? v : 0.0;
}

class Lector {
public:
    explicit Lector(const QString &linea) : m_linea(linea) {}

    // The command word; false when no word ends on the line.
    bool palabra(QString *out)
    {
        QString token;
        while (m_pos < m_linea.size()) {
            token += m_linea.at(m_pos++);
            if (token.endsWith(QLatin1Char('|'))) {
                token.chop(1);
                *out = token.trimmed();
                return true;
            }
            if (token.endsWith(QLatin1String("!>")) || token.endsWith(QLatin1String("aHoja"))) {
                *out = token.trimmed();
                return true;
            }
        }
        return false;
    }

    bool campo(QString *out)
    {
        const qsizetype fin = m_linea.indexOf(QLatin1Char('|'), m_pos);
        if (fin < 0)
            return false;
        *out = m_linea.mid(m_pos, fin - m_pos);
        m_pos = fin + 1;
        return true;
    }

    bool entero(int *out)
    {
        QString c;
        if (!campo(&c))
            return false;
        const double v = vb::RoundHalfEven(numeroCampo(c));
        if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
            return false;
        *out = int(v);
        return true;
    }

    bool negrita(bool *out)
    {
        QString c;
        if (!campo(&c))
            return false;
        c = c.trimmed();
        if (c.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            *out = true;
            return true;
        }
        if (c.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            *out = false;
            return true;
        }
        bool ok = false;
        const double v = vb::ToNumber(c, &ok);
        if (!ok)
            return false;
        *out = v != 0;
        return true;
    }

    QString resto() const { return m_linea.mid(m_pos); }

private:
    const QString &m_linea;
    qsizetype m_pos = 0;
};

} // namespace

ReportLine readReportLine(const QString &line)
{
    ReportLine r;
    ReportCommand &c = r.command;
    Lector lector(line);
    QString palabra;
    if (!lector.palabra(&palabra))
        return r; // malformed
    r.status = ReportLine::Status::Command;

    if (palabra.startsWith(QLatin1String("<!")) && palabra.endsWith(QLatin1String("!>"))) {
        const QString tag = palabra.mid(2, palabra.size() - 4);
        if (tag != QLatin1String("font") && tag != QLatin1String("nHojas") && tag != QLatin1String("Orientacion")
            && tag != QLatin1String("Color")) {
            r.status = ReportLine::Status::Skipped;
            return r;
        }
        c.kind = ReportCommand::Kind::Head;
        c.tag = tag;
        const QString resto = lector.resto();
        const qsizetype fin = resto.indexOf(QStringLiteral("<!/") + tag + QStringLiteral("!>"));
        c.closed = fin >= 0;
        c.value = c.closed ? resto.left(fin) : resto;
        return r;
    }
    if (palabra == kNuevaHoja) {
        c.kind = ReportCommand::Kind::NewPage;
        return r;
    }
    bool ok = false;
    if (palabra == QLatin1String("pPos") || palabra == QLatin1String("pPosVerti")) {
        c.kind = palabra == QLatin1String("pPos") ? ReportCommand::Kind::Text : ReportCommand::Kind::VerticalText;
        ok = lector.entero(&c.x) && lector.entero(&c.y) && lector.campo(&c.text) && lector.negrita(&c.bold)
             && lector.entero(&c.size) && lector.entero(&c.page);
    } else if (palabra == QLatin1String("pCuadro")) {
        c.kind = ReportCommand::Kind::Box;
        ok = lector.entero(&c.x) && lector.entero(&c.y) && lector.entero(&c.x2) && lector.entero(&c.y2)
             && lector.entero(&c.page);
    } else {
        r.status = ReportLine::Status::Skipped;
        return r;
    }
    if (!ok)
        r.status = ReportLine::Status::Malformed;
    return r;
}

std::optional<ReportCommand> parseReportLine(const QString &line)
{
    const ReportLine r = readReportLine(line);
    if (r.status != ReportLine::Status::Command || !r.command.closed)
        return std::nullopt;
    return r.command;
}

} // namespace report
