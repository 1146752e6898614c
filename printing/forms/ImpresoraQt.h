#pragma once
// The printer of the report interpreter: a QPrinter that prints on the CUPS
// printer set up on the machine (its default, else the first one), or a PDF
// file beside the report file when there is none.  The PDF is painted in
// memory and written whole through the safe-write routine when the document
// ends: its name holds the whole document or nothing new, never a part of it,
// and a link planted at the name is replaced, never followed.

#include "printing/Interprete.h"

#include <QBuffer>
#include <QPainter>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class ImpresoraQt : public report::Impresora
{
public:
    // A named print queue.
    static std::unique_ptr<ImpresoraQt> Cola(const QString &nombre);
    // A PDF file (a local path).
    static std::unique_ptr<ImpresoraQt> Pdf(const QString &archivo);
    ~ImpresoraQt() override;

    // The queue's name, or the PDF file's path.
    QString destino() const;
    QString error() const override { return m_error; }
    // The PDF file's full name once the document is written whole.
    QString archivoEscrito() const override;

protected:
    bool abre() override;
    bool hojaNueva() override;
    bool pinta(const report::Trazo &trazo) override;
    bool cierra() override;
    void cancela() override;
    bool fijaOrientacion(bool horizontal) override;

private:
    ImpresoraQt();
    QPagedPaintDevice &dispositivo() const;
    void preparaHoja();

    std::unique_ptr<QPrinter> m_printer; // a queue
    QString m_archivoPdf;                // a PDF: its file,
    QBuffer m_datosPdf;                  // the document painted so far
    std::unique_ptr<QPdfWriter> m_pdf;   // and its painter's device
    QPainter m_painter;
    QString m_error;
    bool m_escrito = false; // the PDF holds the last document whole
};

// The printer for a report file (a local path): the machine's CUPS printer,
// else a PDF file of the report's name with the extension ".pdf".
using FabricaImpresora
    = std::function<std::unique_ptr<report::Impresora>(const QString &rutaReporte)>;
std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte);
// The PDF of a report file: beside it, of its name with the extension ".pdf".
QString RutaPdf(const QString &rutaReporte);
// Replaces the factory (tests record what is printed); an empty one restores it.
void FijaFabricaImpresora(FabricaImpresora fabrica);
