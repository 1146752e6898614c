/*
 * Turns drawing calls into the report file's text command lines (pPos, pCuadro, pNuevaHoja and
 * head tags) in Windows-1252, and reads such lines back into ReportCommand values. ReportWriter
 * lays each line into a buffer from linea(), then either writes it at once or, between Acumula()
 * and Vacia(), gathers it in a block written out at 64 KiB, so lines gathered after Acumula reach
 * the file only through a full block or Vacia. Coordinates, sizes and pages must fit 16 bits:
 * writing beyond throws, reading beyond marks the line malformed.
 */
#include "printing/ReportFile.h"

#include "platform/cp1252.h"
#include "platform/safefile.h"

#include "platform/vbformat.h"
#include <QFileDevice>
#include <QIODevice>

#include <QStringList>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace report {

namespace {

// The new-page command; written alone on its line and recognised by readReportLine.
const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

[[noreturn]] void lanza(int number)
{
    throw ErrorEstandar(number);
}

// The writers take coordinates, sizes and pages as 16-bit integers.
QString entero16(int valor)
{
    // Throws rather than write a number that readReportLine would refuse as outside qint16.
    if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max())
        lanza(ErrOverflow);
    return QString::number(valor);
}

// The same written at p, followed by "|"; returns the end.  The digits go
// two at a time from a table of the pairs 00 to 99.
char *campo16(char *p, int valor)
{
    if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max())
        [[unlikely]]
        lanza(ErrOverflow);
    static constexpr char kPares[] = "00010203040506070809"
                                     "10111213141516171819"
                                     "20212223242526272829"
                                     "30313233343536373839"
                                     "40414243444546474849"
                                     "50515253545556575859"
                                     "60616263646566676869"
                                     "70717273747576777879"
                                     "80818283848586878889"
                                     "90919293949596979899";
    if (valor < 0) {
        *p++ = '-';
        // valor is at least -32768 here, so its negation still fits in int.
        valor = -valor;
    }
    const unsigned v = unsigned(valor); // at most 32768
    if (v < 10) {
        p[0] = char('0' + v);
        p[1] = '|';
        return p + 2;
    }
    if (v < 100) {
        memcpy(p, kPares + 2 * v, 2);
        p[2] = '|';
        return p + 3;
    }
    // For 12345: alto is 123 and bajo 45; alto is not below 100, so the last branch writes "1",
    // "23", "45" and "|".
    const unsigned alto = v / 100, bajo = v % 100;
    if (alto < 10) {
        p[0] = char('0' + alto);
        memcpy(p + 1, kPares + 2 * bajo, 2);
        p[3] = '|';
        return p + 4;
    }
    if (alto < 100) {
        memcpy(p, kPares + 2 * alto, 2);
        memcpy(p + 2, kPares + 2 * bajo, 2);
        p[4] = '|';
        return p + 5;
    }
    // Only reached for v of 10000 or more, so alto is 100 to 327 and alto / 100 is one digit.
    p[0] = char('0' + alto / 100);
    memcpy(p + 1, kPares + 2 * (alto % 100), 2);
    memcpy(p + 3, kPares + 2 * bajo, 2);
    p[5] = '|';
    return p + 6;
}

// The most bytes campo16 writes.
constexpr int kCampo16 = 7;

} // namespace

// Spanish messages for the standard error numbers; any other number gets the application-defined
// text.
QString TextoEstandar(int number)
{
    switch (number) {
    case ErrInvalidArgument:
        return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case ErrOverflow:
        return QStringLiteral("Desbordamiento");
    case ErrSubscript:
        return QStringLiteral("Subíndice fuera del intervalo");
    case ErrTypeMismatch:
        return QStringLiteral("No coinciden los tipos");
    case ErrBadFileNumber:
        return QStringLiteral("Nombre o número de archivo incorrecto");
    case ErrDeviceIo:
        return QStringLiteral("Error de E/S en el dispositivo");
    case ErrPathAccess:
        return QStringLiteral("Error de acceso a la ruta o el archivo");
    case ErrPathNotFound:
        return QStringLiteral("No se ha encontrado la ruta de acceso");
    case ErrInvalidNull:
        return QStringLiteral("Uso no válido de Null");
    }
    return QStringLiteral("Error definido por la aplicación o por el objeto");
}

Error ErrorEstandar(int number, const QString &detalle)
{
    QString texto = TextoEstandar(number);
    // An empty detalle leaves the standard text alone; otherwise it follows in parentheses.
    if (!detalle.isEmpty())
        texto += QStringLiteral(" (") + detalle + QLatin1Char(')');
    return {number, texto};
}

HeadLine HeadLine::font()
{
    return HeadLine(QStringLiteral("<!font!>Courier New<!/font!>"));
}

HeadLine HeadLine::nHojas(int paginas)
{
    // A negative page count is written as 0.
    return HeadLine(QStringLiteral("<!nHojas!>") + QString::number(qMax(0, paginas))
                    + QStringLiteral("<!/nHojas!>"));
}

HeadLine HeadLine::orientacion(Orientacion o)
{
    return HeadLine(o == Orientacion::Vertical
                        ? QStringLiteral("<!Orientacion!>V<!/Orientacion!>")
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
    // Summed in int so the overflow is seen before narrowing; on overflow valor is left unchanged.
    const int suma = int(valor) + paso;
    if (suma < std::numeric_limits<qint16>::min() || suma > std::numeric_limits<qint16>::max())
        lanza(ErrOverflow);
    valor = qint16(suma);
    return QString::number(suma);
}

namespace {

// A data text's character as it goes into a pPos field: "|" becomes the
// broken bar, CR and LF blanks.
char16_t seguro(char16_t u)
{
    if (u == u'|')
        return kBarReplacement;
    if (u == u'\r' || u == u'\n')
        return u' ';
    return u;
}

// Writes the data text at p in Windows-1252, made safe as textoSeguro()
// does, and returns the end: at most one byte a character.  The characters
// of Latin-1 go straight; from the first other one on, the encoder takes the
// rest.
char *escribeSeguro(char *p, QStringView texto)
{
    // The byte of each character of Latin-1 that goes straight, made safe;
    // -1 for the others.
    static const std::array<qint16, 256> kDirecto = [] {
        std::array<qint16, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const char16_t s = seguro(char16_t(c));
            // Code points 0x80 to 0x9F get -1: Windows-1252 uses those bytes for other characters,
            // so they cannot go as the same byte.
            t[c] = s < 0x80 || (s >= 0xA0 && s <= 0xFF) ? qint16(s) : qint16(-1);
        }
        return t;
    }();
    const char16_t *u = texto.utf16();
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        // Fast path, one byte per character, as long as every character so far is in the table.
        if (c <= 0xFF && kDirecto[c] >= 0) {
            *p++ = char(kDirecto[c]);
            continue;
        }
        QByteArray resto;
        // The encoder gets the same seguro, so the rest is made safe exactly as the fast path
        // would, and its bytes follow the ones already written.
        cp1252::append(resto, texto.sliced(i), seguro);
        memcpy(p, resto.constData(), size_t(resto.size()));
        return p + resto.size();
    }
    return p;
}

} // namespace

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
    // The same replacements as seguro, made on a copy.
    QString t = texto;
    t.replace(QLatin1Char('|'), QChar(kBarReplacement));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

ReportWriter::ReportWriter(QIODevice *archivo, PageLength paginas)
    : m_archivo(archivo)
    , m_paginas(paginas)
{}

int ReportWriter::lineasPorPagina() const
{
    // A page width below 83 selects the narrow page length.
    return giAnchoPagina < 83 ? m_paginas.narrow : m_paginas.wide;
}

void ReportWriter::escribe(const QString &linea)
{
    // m_texto is reused from line to line; truncate keeps its memory.
    m_texto.truncate(0);
    cp1252::append(m_texto, linea);
    m_texto.append("\r\n", 2);
    // Copying into linea()'s buffer sends these lines down the same gathered or direct path as the
    // lines laid out in place.
    char *inicio = this->linea(m_texto.size());
    memcpy(inicio, m_texto.constData(), size_t(m_texto.size()));
    escribeLinea(inicio + m_texto.size());
}

char *ReportWriter::linea(qsizetype largo)
{
    // Gathering, a line goes after the m_usado bytes already in the block; otherwise each line
    // starts at the front of m_linea. A resize can move the buffer, so the pointer holds only
    // until the next call.
    QByteArray &destino = m_acumula ? m_bloque : m_linea;
    const qsizetype desde = m_acumula ? m_usado : 0;
    if (destino.size() < desde + largo)
        destino.resize(desde + largo);
    return destino.data() + desde;
}

namespace {
constexpr qsizetype kBloque = 64 * 1024; // the gathered lines go to the file in blocks of this
} // namespace

void ReportWriter::Acumula()
{
    m_acumula = true;
    // The 1024 bytes past kBloque leave room for a line after the block reaches just under
    // kBloque; a longer line grows the block in linea().
    if (m_bloque.size() < kBloque + 1024)
        m_bloque.resize(kBloque + 1024);
}

void ReportWriter::Vacia()
{
    m_acumula = false;
    // The block stays for the next listing's lines.
    const qsizetype usado = std::exchange(m_usado, 0);
    // With nothing gathered nothing is written.
    if (usado > 0)
        escribeArchivo(m_bloque.constData(), usado);
}

void ReportWriter::escribeLinea(const char *fin)
{
    if (m_acumula) {
        // The used size comes from the end pointer, so fin must point into the block that linea()
        // handed out.
        m_usado = fin - m_bloque.constData();
        // The block is written once it reaches kBloque, so at most one line lies past that size.
        if (m_usado >= kBloque) {
            escribeArchivo(m_bloque.constData(), m_usado);
            m_usado = 0;
        }
        return;
    }
    escribeArchivo(m_linea.constData(), fin - m_linea.constData());
}

void ReportWriter::escribeArchivo(const char *datos, qsizetype largo)
{
    // No device, or one closed or not writable, throws ErrBadFileNumber before any write.
    if (!m_archivo || !m_archivo->isOpen() || !m_archivo->isWritable())
        lanza(ErrBadFileNumber);
    // A short write counts as a failure as well as an error result.
    if (m_archivo->write(datos, largo) != largo) {
        // The device's own reason (a full disk, say) goes with the error.
        QString razon;
        // A QFileDevice gives its reason through safefile::reason, a SafeFile its errorString; any
        // other device gets the bare standard text.
        if (const auto *archivo = qobject_cast<const QFileDevice *>(m_archivo))
            razon = archivo->fileName() + QStringLiteral(": ") + safefile::reason(*archivo);
        else if (const auto *seguro = dynamic_cast<const SafeFile *>(m_archivo))
            razon = seguro->fileName() + QStringLiteral(": ") + seguro->errorString();
        if (razon.isEmpty())
            lanza(ErrDeviceIo);
        throw ErrorEstandar(ErrDeviceIo, razon);
    }
}

void ReportWriter::cuentaLinea()
{
    Incrementa(giLinea, 1);
    // With 60 lines a page, the 60th counted line resets giLinea to 0, advances giPagina and
    // writes pNuevaHoja.
    if (giLinea >= lineasPorPagina()) {
        giLinea = 0;
        Incrementa(giPagina, 1);
        escribe(kNuevaHoja);
    }
}

void ReportWriter::ImprimeLinea(const QString &texto)
{
    // Each plain line goes 175 below the previous one; giPosY is not reset on a new page here.
    const QString posY = Incrementa(giPosY, 175);
    // Fixed x 10, not bold, size 8; the page field is one less than giPagina.
    escribe(QStringLiteral("pPos|10|") + posY + QLatin1Char('|') + textoSeguro(texto)
            + QStringLiteral("|False|8|") + entero16(int(giPagina) - 1) + QLatin1Char('|'));
    cuentaLinea();
}

void ReportWriter::ImprimeLinea(const HeadLine &cabecera)
{
    // Head lines are written only while giPagina is at most 1; later ones are dropped without
    // counting a line.
    if (giPagina > 1)
        return;
    escribe(cabecera.text());
    cuentaLinea();
}

void ReportWriter::ImprimePos(int x, int y, const QString &texto, bool negrita, int tamano, int hoja)
{
    ImprimePos(x, y, texto, 0, 0, negrita, tamano, hoja);
}

void ReportWriter::ImprimePos(int x,
                              int y,
                              QStringView texto,
                              qsizetype delante,
                              qsizetype detras,
                              bool negrita,
                              int tamano,
                              int hoja)
{
    // Negative padding counts as none.
    delante = qMax<qsizetype>(0, delante);
    detras = qMax<qsizetype>(0, detras);
    // The line is laid out in place: the command, the fields and the text at
    // one byte a character, then CR LF.
    char *inicio = linea(5 + 4 * kCampo16 + delante + texto.size() + detras + 7 + 2);
    char *p = inicio;
    memcpy(p, "pPos|", 5);
    p = campo16(p + 5, x);
    p = campo16(p, y);
    // The blanks are written inside the text field, so the reader gets them as part of the text.
    p = std::fill_n(p, delante, ' ');
    p = escribeSeguro(p, texto);
    p = std::fill_n(p, detras, ' ');
    // The bold field's leading "|" also closes the text field, which has no "|" of its own.
    if (negrita) {
        memcpy(p, "|True|", 6);
        p += 6;
    } else {
        memcpy(p, "|False|", 7);
        p += 7;
    }
    p = campo16(p, tamano);
    p = campo16(p, hoja);
    *p++ = '\r';
    *p++ = '\n';
    escribeLinea(p);
}

void ReportWriter::ImprimePos(
    int x, int y, const QString &texto, bool negrita, const QString &tamano, int hoja)
{
    bool ok = false;
    // The size is read as an integer after trimming: "8 " gives 8, while "8.5" or an empty text
    // throws ErrTypeMismatch.
    const int n = tamano.trimmed().toInt(&ok);
    if (!ok)
        lanza(ErrTypeMismatch);
    ImprimePos(x, y, texto, negrita, n, hoja);
}

void ReportWriter::ImprimePos(const HeadLine &cabecera)
{
    // Unlike ImprimeLinea, a head line written here is not counted as a line.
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
    // Room for "pCuadro|", five 16-bit fields and CR LF.
    char *inicio = linea(8 + 5 * kCampo16 + 2);
    char *p = inicio;
    memcpy(p, "pCuadro|", 8);
    p += 8;
    for (int v : {x1, y1, x2, y2, hoja})
        p = campo16(p, v);
    *p++ = '\r';
    *p++ = '\n';
    escribeLinea(p);
}

namespace {

// Whether the bytes are the literal's (compared in place: lines are read by
// the thousand).
template<qsizetype N>
bool es(QByteArrayView v, const char (&literal)[N])
{
    // N - 1 leaves out the literal's terminating NUL.
    return v.size() == N - 1 && memcmp(v.data(), literal, N - 1) == 0;
}

bool blanco(char c)
{
    // Only space and tab are blanks; CR and LF are not trimmed.
    return c == ' ' || c == '\t';
}

QByteArrayView recorta(QByteArrayView v)
{
    qsizetype a = 0, b = v.size();
    while (a < b && blanco(v[a]))
        ++a;
    while (b > a && blanco(v[b - 1]))
        --b;
    return v.sliced(a, b - a);
}

// The number a field spells from its start: blanks anywhere are passed over,
// then an optional sign, digits and at most one point; 0 when none.
double numeroCampo(QByteArrayView campo)
{
    // " -12.50" gives -12.5; "1.2.3" stops at the second point and gives 1.2; "abc" gives 0.
    double entero = 0, fraccion = 0, escala = 1;
    bool negativo = false, signo = false, punto = false, digitos = false;
    for (char c : campo) {
        if (blanco(c))
            continue;
        // A sign counts only before any digit or point, so "5-" stops at the "-" and gives 5.
        if ((c == '-' || c == '+') && !signo && !digitos && !punto) {
            signo = true;
            negativo = c == '-';
        } else if (c >= '0' && c <= '9') {
            digitos = true;
            if (punto) {
                escala /= 10;
                fraccion += (c - '0') * escala;
            } else {
                entero = entero * 10 + (c - '0');
            }
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    const double v = entero + fraccion;
    return negativo ? -v : v;
}

class Lector
{
public:
    explicit Lector(QByteArrayView linea)
        : m_linea(linea)
    {}

    // The command word: read up to the first "|" (dropped), "!>" or "aHoja"
    // (kept); false when no word ends on the line.
    bool palabra(QByteArrayView *out)
    {
        const char *d = m_linea.data();
        for (qsizetype q = 0; q < m_linea.size(); ++q) {
            const char c = d[q];
            if (c == '|') {
                *out = recorta(m_linea.first(q));
                m_pos = q + 1;
                return true;
            }
            // A word also ends at the "!>" of a head tag or the "aHoja" ending "pNuevaHoja",
            // neither of which is followed by "|"; the first end found wins.
            if ((c == '>' && q >= 1 && d[q - 1] == '!')
                || (c == 'a' && q >= 4 && d[q - 4] == 'a' && d[q - 3] == 'H' && d[q - 2] == 'o'
                    && d[q - 1] == 'j')) {
                *out = recorta(m_linea.first(q + 1));
                m_pos = q + 1;
                return true;
            }
        }
        return false;
    }

    bool campo(QByteArrayView *out)
    {
        const char *inicio = m_linea.data() + m_pos;
        const auto *fin = static_cast<const char *>(
            memchr(inicio, '|', size_t(m_linea.size() - m_pos)));
        // A field must be closed by "|"; text after the last "|" is never a field.
        if (!fin)
            return false;
        *out = QByteArrayView(inicio, fin - inicio);
        m_pos = fin - m_linea.data() + 1;
        return true;
    }

    bool texto(QString *out, bool decodifica)
    {
        QByteArrayView c;
        if (!campo(&c))
            return false;
        // Without decodifica the field is only passed over, leaving out untouched, so texts are
        // decoded only when asked for.
        if (decodifica)
            *out = decodeAnsi(c.toByteArray());
        return true;
    }

    bool entero(int *out)
    {
        // The writers' own form, read straight: a minus at most, then up to
        // six digits and the "|".  Anything else takes the general rule.
        const char *d = m_linea.data();
        const qsizetype n = m_linea.size();
        qsizetype q = m_pos;
        const bool negativo = q < n && d[q] == '-';
        if (negativo)
            ++q;
        const qsizetype inicio = q;
        // Up to six digits are read, so a value past qint16 is still seen and refused below; a
        // seventh digit, a blank or a point sends the field to enteroGeneral, as "12.0|" does.
        const qsizetype tope = qMin(n, q + 6);
        int valor = 0;
        while (q < tope && unsigned(d[q] - '0') <= 9)
            valor = valor * 10 + (d[q++] - '0');
        if (q == inicio || q == n || d[q] != '|')
            return enteroGeneral(out);
        if (negativo)
            valor = -valor;
        // A value out of range fails here without trying the general rule, which makes the line
        // Malformed.
        if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max())
            return false;
        *out = valor;
        m_pos = q + 1;
        return true;
    }

    // Any other number: blanks, a sign, decimals (see numeroCampo).
    Q_NEVER_INLINE bool enteroGeneral(int *out)
    {
        QByteArrayView c;
        if (!campo(&c))
            return false;
        double v = numeroCampo(c);
        // A value with a fraction goes through vb::RoundHalfEven before the range check.
        if (v != std::floor(v))
            v = vb::RoundHalfEven(v);
        if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
            return false;
        *out = int(v);
        return true;
    }

    bool negrita(bool *out)
    {
        QByteArrayView c;
        if (!campo(&c))
            return false;
        // The writers' own words first.
        if (es(c, "False") || es(c, "True")) {
            *out = c.size() == 4;
            return true;
        }
        c = recorta(c);
        if (c.size() == 4 && qstrnicmp(c.data(), "true", 4) == 0) {
            *out = true;
            return true;
        }
        if (c.size() == 5 && qstrnicmp(c.data(), "false", 5) == 0) {
            *out = false;
            return true;
        }
        bool ok = false;
        // Any other text is taken as a number: non-zero is bold, and a text that is no number
        // fails the field.
        const double v = vb::ToNumber(QString::fromLatin1(c), &ok);
        if (!ok)
            return false;
        *out = v != 0;
        return true;
    }

    QByteArrayView resto() const { return m_linea.sliced(m_pos); }

private:
    QByteArrayView m_linea;
    qsizetype m_pos = 0;
};

} // namespace

ReportLine readReportLine(QByteArrayView line, bool textos)
{
    ReportLine r;
    ReportCommand &c = r.command;
    Lector lector(line);
    QByteArrayView palabra;
    if (!lector.palabra(&palabra))
        return r; // malformed
    r.status = ReportLine::Status::Command;

    // A head line's word is "<!", its tag and "!>"; in "<!>" both marks share
    // the "!" and there is no tag: a word of no command, skipped like any other.
    const qsizetype largo = palabra.size();
    // "<!>" is only three bytes long, so it fails the length test and is handled as an ordinary
    // word.
    if (largo >= 4 && palabra[0] == '<' && palabra[1] == '!' && palabra[largo - 2] == '!'
        && palabra[largo - 1] == '>') {
        const QByteArrayView tag = palabra.sliced(2, palabra.size() - 4);
        // A tag other than these four makes the line Skipped, not Malformed.
        if (!es(tag, "font") && !es(tag, "nHojas") && !es(tag, "Orientacion") && !es(tag, "Color")) {
            r.status = ReportLine::Status::Skipped;
            return r;
        }
        c.kind = ReportCommand::Kind::Head;
        c.tag = QString::fromLatin1(tag);
        const QByteArrayView resto = lector.resto();
        // The value runs to the matching closing tag, or to the end of the line when there is
        // none; closed tells which.
        const QByteArray cierre = "<!/" + tag.toByteArray() + "!>";
        const qsizetype fin = resto.indexOf(cierre);
        c.closed = fin >= 0;
        c.value = decodeAnsi((c.closed ? resto.first(fin) : resto).toByteArray());
        return r;
    }
    if (es(palabra, "pNuevaHoja")) {
        c.kind = ReportCommand::Kind::NewPage;
        return r;
    }
    bool ok = false;
    // pPosVerti carries the same fields as pPos and only changes the kind.
    if (es(palabra, "pPos") || es(palabra, "pPosVerti")) {
        c.kind = es(palabra, "pPos") ? ReportCommand::Kind::Text
                                     : ReportCommand::Kind::VerticalText;
        // The chain stops at the first field that fails, leaving the later fields at their
        // defaults and the line Malformed.
        ok = lector.entero(&c.x) && lector.entero(&c.y) && lector.texto(&c.text, textos)
             && lector.negrita(&c.bold) && lector.entero(&c.size) && lector.entero(&c.page);
    } else if (es(palabra, "pCuadro")) {
        c.kind = ReportCommand::Kind::Box;
        ok = lector.entero(&c.x) && lector.entero(&c.y) && lector.entero(&c.x2)
             && lector.entero(&c.y2) && lector.entero(&c.page);
    } else {
        // An unknown command word is Skipped, so the reader passes over lines it does not know.
        r.status = ReportLine::Status::Skipped;
        return r;
    }
    if (!ok)
        r.status = ReportLine::Status::Malformed;
    return r;
}

} // namespace report
