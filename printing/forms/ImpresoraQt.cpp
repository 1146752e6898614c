#include "printing/forms/ImpresoraQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

namespace {

FabricaImpresora &fabrica()
{
    static FabricaImpresora f;
    return f;
}

} // namespace

ImpresoraQt::ImpresoraQt() : m_printer(QPrinter::HighResolution)
{
    m_printer.setFullPage(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setDocName(QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
}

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
    p->m_printer.setOutputFormat(QPrinter::NativeFormat);
    p->m_printer.setPrinterName(nombre);
    return p;
}

std::unique_ptr<ImpresoraQt> ImpresoraQt::Pdf(const QString &archivo)
{
    std::unique_ptr<ImpresoraQt> p(new ImpresoraQt);
    p->m_printer.setOutputFormat(QPrinter::PdfFormat);
    p->m_printer.setPageSize(QPageSize(QPageSize::A4));
    p->m_printer.setOutputFileName(archivo);
    return p;
}

QString ImpresoraQt::destino() const
{
    return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : m_printer.printerName();
}

void ImpresoraQt::preparaHoja()
{
    const QRectF papel = m_printer.paperRect(QPrinter::DevicePixel);
    const QRectF pulgadas = m_printer.paperRect(QPrinter::Inch);
    report::PreparaPagina(m_painter, QRect(0, 0, qRound(papel.width()), qRound(papel.height())),
                          QSizeF(pulgadas.width() * 1440, pulgadas.height() * 1440));
}

bool ImpresoraQt::abre()
{
    if (!m_printer.isValid() || !m_painter.begin(&m_printer)) {
        m_error = QStringLiteral("no se pudo abrir la impresora ") + destino();
        return false;
    }
    preparaHoja();
    return true;
}

bool ImpresoraQt::hojaNueva()
{
    if (!m_printer.newPage()) {
        m_error = QStringLiteral("la impresora ") + destino() + QStringLiteral(" no aceptó una hoja nueva");
        return false;
    }
    preparaHoja();
    return true;
}

bool ImpresoraQt::pinta(const report::Trazo &trazo)
{
    if (!m_painter.isActive()) {
        m_error = QStringLiteral("la impresora ") + destino() + QStringLiteral(" dejó de recibir el reporte");
        return false;
    }
    report::PintaTrazo(m_painter, trazo);
    return true;
}

bool ImpresoraQt::cierra()
{
    if (!m_painter.end()) {
        m_error = QStringLiteral("la impresora ") + destino() + QStringLiteral(" no terminó el documento");
        return false;
    }
    return true;
}

void ImpresoraQt::cancela()
{
    m_printer.abort();
    if (m_painter.isActive())
        m_painter.end();
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        QFile::remove(m_printer.outputFileName());
}

bool ImpresoraQt::fijaOrientacion(bool horizontal)
{
    return m_printer.setPageOrientation(horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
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
    const QFileInfo reporte(rutaReporte);
    return ImpresoraQt::Pdf(reporte.dir().filePath(reporte.completeBaseName() + QStringLiteral(".pdf")));
}

void FijaFabricaImpresora(FabricaImpresora f)
{
    fabrica() = std::move(f);
}
