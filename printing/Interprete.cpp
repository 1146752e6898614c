#include "printing/Interprete.h"

#include "platform/messages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <limits>

namespace report {

namespace {

const QString kCourierNew = QStringLiteral("Courier New");

Trazo texto(const ReportCommand &c, int y, const QString &t)
{
    Trazo r;
    r.tipo = Trazo::Tipo::Texto;
    r.x = c.x;
    r.y = y;
    r.texto = t;
    r.fuente = kCourierNew;
    r.negrita = c.bold;
    r.tamano = c.size;
    return r;
}

Trazo linea(int x1, int y1, int x2, int y2)
{
    Trazo r;
    r.tipo = Trazo::Tipo::Linea;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// The commands a drawing line gives; false when a vertical text runs past
// the last y a page can hold.
bool trazosDe(const ReportCommand &c, QList<Trazo> *out)
{
    switch (c.kind) {
    case ReportCommand::Kind::Text:
        *out << texto(c, c.y, c.text);
        return true;
    case ReportCommand::Kind::VerticalText:
        for (int k = 0; k < c.text.size(); ++k) {
            const int y = c.y + 190 * k;
            if (y > std::numeric_limits<qint16>::max())
                return false;
            *out << texto(c, y, c.text.mid(k, 1));
        }
        return true;
    case ReportCommand::Kind::Box:
        *out << linea(c.x, c.y, c.x, c.y2) << linea(c.x2, c.y, c.x2, c.y2) << linea(c.x, c.y, c.x2, c.y)
             << linea(c.x, c.y2, c.x2, c.y2);
        return true;
    default:
        return true;
    }
}

// "&H00FFFFC0&" without its last character, as a Windows colour 00bbggrr; a
// system colour 800000nn is the window background.
QColor colorDe(const QString &valor)
{
    QString v = valor;
    v.chop(1);
    v = v.trimmed();
    quint32 n = 0;
    if (v.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        n = v.mid(2).toUInt(&ok, 16);
        if (!ok)
            n = 0;
    }
    if (n & 0x80000000u)
        return QGuiApplication::palette().color(QPalette::Base);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

bool enRango(int pagina)
{
    return !gbRango || (pagina + 1 >= giDesde && pagina + 1 <= giHasta);
}

// The lines of a report file, read at once and taken one by one without
// their line ends.
class Archivo {
public:
    explicit Archivo(const QString &ruta) : m_file(ruta) {}
    bool abre()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_datos = m_file.readAll();
        m_file.close();
        return true;
    }
    bool siguiente(QByteArrayView *linea)
    {
        if (m_pos >= m_datos.size())
            return false;
        qsizetype fin = m_datos.indexOf('\n', m_pos);
        if (fin < 0)
            fin = m_datos.size();
        qsizetype largo = fin - m_pos;
        while (largo > 0 && m_datos.at(m_pos + largo - 1) == '\r')
            --largo;
        *linea = QByteArrayView(m_datos.constData() + m_pos, largo);
        m_pos = fin + 1;
        ++m_numero;
        return true;
    }
    int numero() const { return m_numero; }

private:
    QFile m_file;
    QByteArray m_datos;
    qsizetype m_pos = 0;
    int m_numero = 0;
};

Lectura malformada(int linea)
{
    Lectura l;
    l.estado = Lectura::Estado::Malformada;
    l.linea = linea;
    return l;
}

} // namespace

QColor ColorPrevia()
{
    return QColor(0xC0, 0xFF, 0xFF);
}

void PreparaPagina(QPainter &painter, const QRect &dispositivo, const QSizeF &paginaTwips)
{
    painter.setViewport(dispositivo);
    painter.setWindow(0, 0, qRound(paginaTwips.width()), qRound(paginaTwips.height()));
}

void PintaTrazo(QPainter &painter, const Trazo &t)
{
    if (t.tipo == Trazo::Tipo::Linea) {
        QPen pen(Qt::black);
        pen.setWidth(1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(t.x, t.y, t.x2, t.y2);
        return;
    }
    QFont f(t.fuente);
    f.setPixelSize(qMax(1, t.tamano * 20));
    f.setBold(t.negrita);
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(t.x, t.y, 40000, 40000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.texto);
}

bool Impresora::orientacion(bool horizontal)
{
    if (m_abierta && m_pendientes == 0)
        return false; // the current sheet has drawings
    if (!fijaOrientacion(horizontal))
        return false;
    m_horizontal = horizontal;
    return true;
}

bool Impresora::dibuja(const Trazo &trazo)
{
    if (!m_abierta) {
        if (!abre())
            return false;
        m_abierta = true;
        m_pendientes = 0;
        m_hojas = 1;
    }
    for (; m_pendientes > 0; --m_pendientes) {
        if (!hojaNueva())
            return false;
        ++m_hojas;
    }
    return pinta(trazo);
}

void Impresora::nuevaHoja()
{
    if (m_abierta)
        ++m_pendientes;
}

bool Impresora::termina()
{
    if (!m_abierta)
        return true;
    m_abierta = false;
    m_pendientes = 0;
    return cierra();
}

void Impresora::aborta()
{
    if (!m_abierta)
        return;
    m_abierta = false;
    m_pendientes = 0;
    cancela();
}

Lectura LeePrevia(const QString &ruta, VistaPrevia *vista)
{
    vista->superficies = {Superficie{ColorPrevia(), {}}};
    Archivo archivo(ruta);
    if (!QFile::exists(ruta) || !archivo.abre())
        return {Lectura::Estado::SinArchivo, 0, {}};
    int nroHoja = 0; // page of the newest surface
    QByteArrayView texto;
    QList<Trazo> trazos;
    while (archivo.siguiente(&texto)) {
        ReportLine l = readReportLine(texto, false);
        if (l.status == ReportLine::Status::Malformed)
            return malformada(archivo.numero());
        if (l.status == ReportLine::Status::Skipped)
            continue;
        const ReportCommand &c = l.command;
        switch (c.kind) {
        case ReportCommand::Kind::Head:
            if (c.tag == QLatin1String("nHojas")) {
                nroHoja = 0;
            } else if (c.tag == QLatin1String("font") || c.tag == QLatin1String("Color")) {
                if (!c.closed)
                    return malformada(archivo.numero());
                if (c.tag == QLatin1String("Color"))
                    vista->superficies.first().fondo = colorDe(c.value);
            }
            break;
        case ReportCommand::Kind::NewPage:
            break;
        default: {
            if (!enRango(c.page)) {
                // Only a vertical text needs its text to be checked.
                trazos.clear();
                if (c.kind == ReportCommand::Kind::VerticalText
                    && !trazosDe(readReportLine(texto, true).command, &trazos))
                    return malformada(archivo.numero());
                break;
            }
            l = readReportLine(texto, true);
            trazos.clear();
            if (!trazosDe(l.command, &trazos))
                return malformada(archivo.numero());
            if (nroHoja < c.page) {
                if (!(giDesde > 1 && nroHoja <= 0))
                    vista->superficies.append(Superficie{vista->superficies.first().fondo, {}});
                nroHoja = c.page;
            }
            vista->superficies.last().trazos += trazos;
            break;
        }
        }
    }
    return {};
}

Lectura LeeImpresion(const QString &ruta, Impresora &impresora)
{
    Archivo archivo(ruta);
    if (!QFile::exists(ruta) || !archivo.abre())
        return {Lectura::Estado::SinArchivo, 0, {}};
    const auto falla = [&](Lectura l) {
        impresora.aborta();
        impresora.orientacion(false);
        return l;
    };
    int ultimaPagina = 0;
    QByteArrayView texto;
    QList<Trazo> trazos;
    while (archivo.siguiente(&texto)) {
        const ReportLine l = readReportLine(texto, true);
        if (l.status == ReportLine::Status::Malformed)
            return falla(malformada(archivo.numero()));
        if (l.status == ReportLine::Status::Skipped)
            continue;
        const ReportCommand &c = l.command;
        switch (c.kind) {
        case ReportCommand::Kind::Head:
            if (c.tag == QLatin1String("nHojas"))
                break;
            if (!c.closed)
                return falla(malformada(archivo.numero()));
            // A refused orientation (the sheet has drawings) is ignored.
            if (c.tag == QLatin1String("Orientacion") && c.value.trimmed() == QLatin1String("H"))
                impresora.orientacion(true);
            break;
        case ReportCommand::Kind::NewPage:
            if (!gbRango || enRango(ultimaPagina))
                impresora.nuevaHoja();
            break;
        default:
            trazos.clear();
            if (!trazosDe(c, &trazos))
                return falla(malformada(archivo.numero()));
            ultimaPagina = c.page;
            if (!enRango(c.page))
                break;
            for (const Trazo &t : trazos)
                if (!impresora.dibuja(t))
                    return falla({Lectura::Estado::FalloImpresora, archivo.numero(), impresora.error()});
            break;
        }
    }
    if (!impresora.termina())
        return falla({Lectura::Estado::FalloImpresora, archivo.numero(), impresora.error()});
    impresora.orientacion(false);
    return {};
}

void MuestraFalloLectura(const Lectura &l)
{
    const QString titulo = QStringLiteral("Error al Imprimir");
    switch (l.estado) {
    case Lectura::Estado::Completa:
        return;
    case Lectura::Estado::SinArchivo:
        msg::show(QStringLiteral("Archivo Físico del Reporte no Existe"), titulo, msg::Icon::Critical);
        return;
    case Lectura::Estado::Malformada:
        msg::show(QStringLiteral("El archivo del reporte tiene una línea no válida (línea %1).\n"
                                 "No se imprimió ni se mostró el reporte.")
                      .arg(l.linea),
                  titulo, msg::Icon::Critical);
        return;
    case Lectura::Estado::FalloImpresora:
        msg::show(QStringLiteral("No se pudo imprimir el reporte") + (l.detalle.isEmpty() ? QString() : QStringLiteral(": ") + l.detalle)
                      + QStringLiteral(".\nSe canceló la impresión."),
                  titulo, msg::Icon::Critical);
        return;
    }
}

} // namespace report
