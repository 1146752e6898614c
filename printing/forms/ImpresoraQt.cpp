#include "printing/forms/ImpresoraQt.h"

#include "platform/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString kDocumento = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");

FabricaImpresora &fabrica()
{
    static FabricaImpresora f;
    return f;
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

std::unique_ptr<ImpresoraQt> ImpresoraQt::Pdf(const QString &archivo)
{
    std::unique_ptr<ImpresoraQt> p(new ImpresoraQt);
    p->m_archivoPdf = archivo;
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
    // The whole document replaces the file at once, or the name keeps what
    // it held.
    const QByteArray datos = m_datosPdf.data();
    m_datosPdf.close();
    m_datosPdf.setData(QByteArray());
    QString razon;
    if (!safefile::write(m_archivoPdf, datos, &razon)) {
        m_error = QStringLiteral("no se pudo escribir el archivo ") + m_archivoPdf
                  + QStringLiteral(" (") + razon + QLatin1Char(')');
        return false;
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

std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte)
{
    if (fabrica())
        return fabrica()(rutaReporte);
    QPrinterInfo cola = QPrinterInfo::defaultPrinter();
    if (cola.isNull()) {
        const QList<QPrinterInfo> colas = QPrinterInfo::availablePrinters();
        if (!colas.isEmpty())
            cola = colas.first();
    }
    if (!cola.isNull())
        return ImpresoraQt::Cola(cola.printerName());
    return ImpresoraQt::Pdf(RutaPdf(rutaReporte));
}

QString RutaPdf(const QString &rutaReporte)
{
    const QFileInfo reporte(rutaReporte);
    return reporte.dir().filePath(reporte.completeBaseName() + QStringLiteral(".pdf"));
}

void FijaFabricaImpresora(FabricaImpresora f)
{
    fabrica() = std::move(f);
}
