#include "printing/Interprete.h"

#include "platform/messages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <cstring>
#include <limits>

namespace report {

namespace {

// The commands a drawing line gives; false when a vertical text runs past
// the last y a page can hold.
bool trazosDe(const ReportCommand &c, QList<Trazo> *out)
{
    switch (c.kind) {
    case ReportCommand::Kind::Text:
        *out << TrazoTexto(c.x, c.y, c.text, c.bold, c.size);
        return true;
    case ReportCommand::Kind::VerticalText:
        for (int k = 0; k < c.text.size(); ++k) {
            const int y = c.y + 190 * k;
            if (y > std::numeric_limits<qint16>::max())
                return false;
            *out << TrazoTexto(c.x, y, c.text.mid(k, 1), c.bold, c.size);
        }
        return true;
    case ReportCommand::Kind::Box:
        *out << TrazoLinea(c.x, c.y, c.x, c.y2) << TrazoLinea(c.x2, c.y, c.x2, c.y2)
             << TrazoLinea(c.x, c.y, c.x2, c.y) << TrazoLinea(c.x, c.y2, c.x2, c.y2);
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

// Whether a page (from 0) is drawn: every page without a range.
bool enRango(const std::optional<RangoHojas> &rango, int pagina)
{
    return !rango || (pagina + 1 >= rango->desde && pagina + 1 <= rango->hasta);
}

// The lines of a report file, read at once and taken one by one without
// their line ends.
class Archivo
{
public:
    explicit Archivo(const QString &ruta)
        : m_file(ruta)
    {}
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
        const char *datos = m_datos.constData();
        const auto *salto = static_cast<const char *>(
            memchr(datos + m_pos, '\n', size_t(m_datos.size() - m_pos)));
        const qsizetype fin = salto ? salto - datos : m_datos.size();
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

// What one reading feeds: the preview's surfaces or a printer.
class Destino
{
public:
    virtual ~Destino() = default;
    // The printer reads the orientation lines; the preview passes over them.
    virtual bool leeOrientacion() const { return false; }
    virtual void numeroDeHojas() {}
    virtual void color(const QColor &) {}
    virtual void horizontal() {}
    virtual void nuevaHoja() {}
    // The drawings of a command on its page (from 0); false when the device
    // failed.
    virtual bool dibuja(int pagina, const QList<Trazo> &trazos) = 0;
    // The end of the file; false when the device failed.
    virtual bool termina() { return true; }
    // The reading stopped.
    virtual void abandona() {}
    virtual QString error() const { return {}; }
};

// The preview: the pages of the range on surfaces 0, 1, 2 ...  A drawing of
// a page after the newest surface's starts a new surface, except the first
// page of a range that begins after page 1, which takes surface 0; a
// drawing of an earlier page goes on the newest surface.
class DestinoPrevia : public Destino
{
public:
    DestinoPrevia(VistaPrevia &vista, int primera)
        : m_vista(vista)
        , m_primera(primera)
    {}

    void numeroDeHojas() override { m_nroHoja = 0; }
    void color(const QColor &fondo) override { m_vista.superficies.first().fondo = fondo; }
    bool dibuja(int pagina, const QList<Trazo> &trazos) override
    {
        if (m_nroHoja < pagina) {
            if (!(m_primera > 1 && m_nroHoja <= 0))
                m_vista.superficies.append(Superficie{m_vista.superficies.first().fondo, {}});
            m_nroHoja = pagina;
        }
        m_vista.superficies.last().trazos += trazos;
        return true;
    }

private:
    VistaPrevia &m_vista;
    const int m_primera; // the first page of the range (1 without one)
    int m_nroHoja = 0;   // page of the newest surface
};

// The printer: its orientation, sheets and drawings; at the end (or when the
// reading stops) it is back in portrait.
class DestinoImpresora : public Destino
{
public:
    explicit DestinoImpresora(Impresora &impresora)
        : m_impresora(impresora)
    {}

    bool leeOrientacion() const override { return true; }
    // A refused orientation (the sheet has drawings) is ignored.
    void horizontal() override { m_impresora.orientacion(true); }
    void nuevaHoja() override { m_impresora.nuevaHoja(); }
    bool dibuja(int, const QList<Trazo> &trazos) override
    {
        for (const Trazo &t : trazos)
            if (!m_impresora.dibuja(t))
                return false;
        return true;
    }
    bool termina() override
    {
        if (!m_impresora.termina())
            return false;
        m_impresora.orientacion(false);
        return true;
    }
    void abandona() override
    {
        m_impresora.aborta();
        m_impresora.orientacion(false);
    }
    QString error() const override { return m_impresora.error(); }

private:
    Impresora &m_impresora;
};

// The one reading of a report file.  Every line is read for its command; the
// text of a drawing is taken only when the drawing is in the range (a
// vertical text is measured anyway, since one that runs off the page makes
// its line malformed).  A page break is kept when the page before it is in
// the range.
Lectura lee(const QString &ruta, const std::optional<RangoHojas> &rango, Destino &destino)
{
    Archivo archivo(ruta);
    if (!QFile::exists(ruta) || !archivo.abre())
        return {Lectura::Estado::SinArchivo, 0, {}};
    const auto para = [&](Lectura l) {
        destino.abandona();
        return l;
    };
    int ultimaPagina = 0; // page of the last drawing read, drawn or not
    QByteArrayView texto;
    QList<Trazo> trazos;
    while (archivo.siguiente(&texto)) {
        const ReportLine l = readReportLine(texto, false);
        if (l.status == ReportLine::Status::Malformed)
            return para(malformada(archivo.numero()));
        if (l.status == ReportLine::Status::Skipped)
            continue;
        const ReportCommand &c = l.command;
        switch (c.kind) {
        case ReportCommand::Kind::Head:
            if (c.tag == QLatin1String("nHojas")) {
                destino.numeroDeHojas();
                break;
            }
            if (c.tag == QLatin1String("Orientacion") && !destino.leeOrientacion())
                break;
            if (!c.closed)
                return para(malformada(archivo.numero()));
            if (c.tag == QLatin1String("Color"))
                destino.color(colorDe(c.value));
            else if (c.tag == QLatin1String("Orientacion")
                     && c.value.trimmed() == QLatin1String("H"))
                destino.horizontal();
            break;
        case ReportCommand::Kind::NewPage:
            if (enRango(rango, ultimaPagina))
                destino.nuevaHoja();
            break;
        default: {
            ultimaPagina = c.page;
            const bool dibujada = enRango(rango, c.page);
            if (!dibujada && c.kind != ReportCommand::Kind::VerticalText)
                break;
            trazos.clear();
            if (!trazosDe(readReportLine(texto, true).command, &trazos))
                return para(malformada(archivo.numero()));
            if (dibujada && !destino.dibuja(c.page, trazos))
                return para({Lectura::Estado::FalloImpresora, archivo.numero(), destino.error()});
            break;
        }
        }
    }
    if (!destino.termina())
        return para({Lectura::Estado::FalloImpresora, archivo.numero(), destino.error()});
    return {};
}

} // namespace

Trazo TrazoTexto(int x, int y, const QString &texto, bool negrita, int tamano, const QString &fuente)
{
    return {.tipo = Trazo::Tipo::Texto,
            .x = x,
            .y = y,
            .texto = texto,
            .fuente = fuente,
            .negrita = negrita,
            .tamano = tamano};
}

Trazo TrazoLinea(int x1, int y1, int x2, int y2, const QString &fuente)
{
    return {.tipo = Trazo::Tipo::Linea, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .fuente = fuente};
}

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
    PintorTrazos(painter).pinta(t);
}

void PintorTrazos::pinta(const Trazo &t)
{
    if (t.tipo == Trazo::Tipo::Linea) {
        if (m_pluma != Pluma::Linea) {
            QPen pen(Qt::black);
            pen.setWidth(1);
            pen.setCosmetic(true);
            m_painter.setPen(pen);
            m_pluma = Pluma::Linea;
        }
        m_painter.drawLine(t.x, t.y, t.x2, t.y2);
        return;
    }
    if (!m_hayFuente || t.fuente != m_fuente || t.tamano != m_tamano || t.negrita != m_negrita) {
        QFont f(t.fuente);
        f.setPixelSize(qMax(1, t.tamano * 20));
        f.setBold(t.negrita);
        m_painter.setFont(f);
        m_hayFuente = true;
        m_fuente = t.fuente;
        m_tamano = t.tamano;
        m_negrita = t.negrita;
    }
    if (m_pluma != Pluma::Texto) {
        m_painter.setPen(Qt::black);
        m_pluma = Pluma::Texto;
    }
    m_painter.drawText(QRectF(t.x, t.y, 40000, 40000),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       t.texto);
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

Lectura LeePrevia(const QString &ruta, const std::optional<RangoHojas> &rango, VistaPrevia *vista)
{
    vista->superficies = {Superficie{ColorPrevia(), {}}};
    DestinoPrevia destino(*vista, rango ? rango->desde : 1);
    return lee(ruta, rango, destino);
}

Lectura LeeImpresion(const QString &ruta,
                     const std::optional<RangoHojas> &rango,
                     Impresora &impresora)
{
    DestinoImpresora destino(impresora);
    return lee(ruta, rango, destino);
}

void MuestraFalloLectura(const Lectura &l)
{
    const QString titulo = QStringLiteral("Error al Imprimir");
    switch (l.estado) {
    case Lectura::Estado::Completa:
        return;
    case Lectura::Estado::SinArchivo:
        msg::show(QStringLiteral("Archivo Físico del Reporte no Existe"),
                  titulo,
                  msg::Icon::Critical);
        return;
    case Lectura::Estado::Malformada:
        msg::show(QStringLiteral("El archivo del reporte tiene una línea no válida (línea %1).\n"
                                 "No se imprimió ni se mostró el reporte.")
                      .arg(l.linea),
                  titulo,
                  msg::Icon::Critical);
        return;
    case Lectura::Estado::FalloImpresora:
        msg::show(QStringLiteral("No se pudo imprimir el reporte")
                      + (l.detalle.isEmpty() ? QString() : QStringLiteral(": ") + l.detalle)
                      + QStringLiteral(".\nSe canceló la impresión."),
                  titulo,
                  msg::Icon::Critical);
        return;
    }
}

} // namespace report
