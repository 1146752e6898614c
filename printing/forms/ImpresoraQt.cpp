#include "printing/forms/ImpresoraQt.h"

#include "platform/safefile.h"
#include "printing/Spool.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

#include <sys/stat.h>

namespace {

const QString kDocumento = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");

FabricaImpresora &fabrica()
{
    static FabricaImpresora f;
    return f;
}

// The reports' PDFs this program wrote, by name: the file each name got
// (device and inode, and its size and when it last changed: an inode freed
// by a removal is soon given to a new file).  Only such a file, as it was
// written, is replaced by a new print of its report.
struct Escrito
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t tamano = 0;
    timespec cambio{};
    bool operator==(const Escrito &o) const
    {
        return dev == o.dev && ino == o.ino && tamano == o.tamano
               && cambio.tv_sec == o.cambio.tv_sec && cambio.tv_nsec == o.cambio.tv_nsec;
    }
};
QHash<QString, Escrito> &pdfsEscritos()
{
    static QHash<QString, Escrito> escritos;
    return escritos;
}

std::optional<Escrito> archivoEn(const QString &ruta)
{
    struct stat st;
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Escrito{st.st_dev, st.st_ino, st.st_size, st.st_ctim};
}

bool esElEscrito(const QString &ruta)
{
    const auto it = pdfsEscritos().constFind(ruta);
    const std::optional<Escrito> hay = archivoEn(ruta);
    return it != pdfsEscritos().constEnd() && hay && *hay == *it;
}

} // namespace

ImpresoraQt::ImpresoraQt() = default;

ImpresoraQt::~ImpresoraQt()
{
    // A document neither ended nor abandoned is abandoned: nothing half
    // printed goes out.
    if (m_painter.isActive())
        cancela();
}

std::unique_ptr<ImpresoraQt> ImpresoraQt::Cola(const QString &nombre)
{
    std::unique_ptr<ImpresoraQt> p(new ImpresoraQt);
    p->m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter &printer = *p->m_printer;
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(kDocumento);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(nombre);
    return p;
}

std::unique_ptr<ImpresoraQt> ImpresoraQt::Pdf(const QString &archivo, NombrePdf nombre)
{
    std::unique_ptr<ImpresoraQt> p(new ImpresoraQt);
    p->m_archivoPdf = QFileInfo(archivo).absoluteFilePath();
    p->m_nombrePdf = nombre;
    // The same PDF as a QPrinter in PDF format gives (1200 dpi, A4, the whole
    // sheet), written into memory.
    p->m_pdf = std::make_unique<QPdfWriter>(&p->m_datosPdf);
    QPdfWriter &pdf = *p->m_pdf;
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(kDocumento);
    return p;
}

QPagedPaintDevice &ImpresoraQt::dispositivo() const
{
    if (m_pdf)
        return *m_pdf;
    return *m_printer;
}

QString ImpresoraQt::destino() const
{
    return m_pdf ? m_archivoPdf : m_printer->printerName();
}

void ImpresoraQt::preparaHoja()
{
    QRectF papel, pulgadas;
    if (m_pdf) {
        const QPageLayout hoja = m_pdf->pageLayout();
        papel = QRectF(0, 0, m_pdf->width(), m_pdf->height());
        pulgadas = hoja.fullRect(QPageLayout::Inch);
    } else {
        papel = m_printer->paperRect(QPrinter::DevicePixel);
        pulgadas = m_printer->paperRect(QPrinter::Inch);
    }
    report::PreparaPagina(m_painter,
                          QRect(0, 0, qRound(papel.width()), qRound(papel.height())),
                          QSizeF(pulgadas.width() * 1440, pulgadas.height() * 1440));
}

QString ImpresoraQt::archivoEscrito() const
{
    return m_escrito ? QFileInfo(m_archivoPdf).absoluteFilePath() : QString();
}

bool ImpresoraQt::abre()
{
    m_escrito = false;
    if (m_pdf) {
        // A document starts from nothing, even after an abandoned one.
        m_datosPdf.close();
        m_datosPdf.setData(QByteArray());
        m_datosPdf.open(QIODevice::WriteOnly);
    }
    if ((m_printer && !m_printer->isValid()) || !m_painter.begin(&dispositivo())) {
        m_error = QStringLiteral("no se pudo abrir la impresora ") + destino();
        return false;
    }
    preparaHoja();
    return true;
}

bool ImpresoraQt::hojaNueva()
{
    if (!dispositivo().newPage()) {
        m_error = QStringLiteral("la impresora ") + destino()
                  + QStringLiteral(" no aceptó una hoja nueva");
        return false;
    }
    preparaHoja();
    return true;
}

bool ImpresoraQt::pinta(const report::Trazo &trazo)
{
    if (!m_painter.isActive()) {
        m_error = QStringLiteral("la impresora ") + destino()
                  + QStringLiteral(" dejó de recibir el reporte");
        return false;
    }
    report::PintaTrazo(m_painter, trazo);
    return true;
}

bool ImpresoraQt::cierra()
{
    if (!m_painter.end()) {
        m_error = QStringLiteral("la impresora ") + destino()
                  + QStringLiteral(" no terminó el documento");
        return false;
    }
    if (!m_pdf)
        return true;
    // The whole document takes the name at once, or the name keeps what it
    // held.
    const QByteArray datos = m_datosPdf.data();
    m_datosPdf.close();
    m_datosPdf.setData(QByteArray());
    QString razon;
    bool ocupado = false;
    const bool escrito = m_nombrePdf == NombrePdf::Propio || esElEscrito(m_archivoPdf)
                             ? safefile::write(m_archivoPdf, datos, &razon)
                             : safefile::writeNew(m_archivoPdf, datos, &razon, &ocupado);
    if (!escrito) {
        m_error = QStringLiteral("no se pudo escribir el archivo ") + m_archivoPdf
                  + QStringLiteral(" (")
                  + (ocupado ? QStringLiteral("otro archivo ocupa ese nombre") : razon)
                  + QLatin1Char(')');
        return false;
    }
    if (m_nombrePdf == NombrePdf::Nuevo) {
        if (const std::optional<Escrito> hay = archivoEn(m_archivoPdf))
            pdfsEscritos().insert(m_archivoPdf, *hay);
    }
    m_escrito = true;
    return true;
}

void ImpresoraQt::cancela()
{
    if (m_printer)
        m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    // A PDF abandoned midway was never written anywhere.
    m_datosPdf.close();
    m_datosPdf.setData(QByteArray());
}

bool ImpresoraQt::fijaOrientacion(bool horizontal)
{
    return dispositivo().setPageOrientation(horizontal ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
}

std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte, NombrePdf nombre)
{
    if (fabrica())
        return fabrica()(rutaReporte, nombre);
    QPrinterInfo cola = QPrinterInfo::defaultPrinter();
    if (cola.isNull()) {
        const QList<QPrinterInfo> colas = QPrinterInfo::availablePrinters();
        if (!colas.isEmpty())
            cola = colas.first();
    }
    if (!cola.isNull())
        return ImpresoraQt::Cola(cola.printerName());
    return ImpresoraQt::Pdf(report::RutaPdf(rutaReporte), nombre);
}

void FijaFabricaImpresora(FabricaImpresora f)
{
    fabrica() = std::move(f);
}
