#include "printing/forms/ImpresoraQt.h"

#include "platform/safefile.h"
#include "printing/Spool.h"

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

// Names a PDF tries before the print gives up.
constexpr int kNombresPdf = 999;

// The n-th name of a PDF whose first name is `primero`: the first name itself
// for n 1, else its base name, "-", n and its extension ("00000043.pdf" gives
// "00000043-2.pdf").
QString nombrePdf(const QString &primero, int n)
{
    if (n == 1)
        return primero;
    const QFileInfo f(primero);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("-%1.").arg(n) + f.suffix());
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
    p->m_archivoPdf = QFileInfo(archivo).absoluteFilePath();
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

bool ImpresoraQt::abre()
{
    m_escrito.clear();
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
    const QByteArray datos = m_datosPdf.data();
    m_datosPdf.close();
    m_datosPdf.setData(QByteArray());
    return escribePdf(datos);
}

bool ImpresoraQt::escribePdf(const QByteArray &datos)
{
    // The whole document goes into a fresh file beside the first name, which
    // then takes the first name nothing holds: the check and the naming are
    // one step, so whatever stands at a name, or is put there meanwhile,
    // stays.
    SafeFile pdf(m_archivoPdf);
    pdf.setForNewName();
    const auto falla = [this](const QString &nombre, const QString &razon) {
        m_error = QStringLiteral("no se pudo escribir el archivo ") + nombre + QStringLiteral(" (")
                  + razon + QLatin1Char(')');
        return false;
    };
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(datos) != datos.size() || !pdf.finish())
        return falla(m_archivoPdf, pdf.errorString());
    for (int n = 1; n <= kNombresPdf; ++n) {
        const QString nombre = nombrePdf(m_archivoPdf, n);
        if (pdf.commitNew(nombre)) {
            m_escrito = nombre;
            return true;
        }
        if (!pdf.nameWasTaken())
            return falla(nombre, pdf.errorString());
    }
    m_error = QStringLiteral("no se pudo escribir el archivo: otros archivos ocupan todos los "
                             "nombres que puede tomar, de ")
              + m_archivoPdf + QStringLiteral(" a ") + nombrePdf(m_archivoPdf, kNombresPdf);
    return false;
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
    return ImpresoraQt::Pdf(report::RutaPdf(rutaReporte));
}

void FijaFabricaImpresora(FabricaImpresora f)
{
    fabrica() = std::move(f);
}
