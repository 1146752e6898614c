#pragma once
// The printer of the report interpreter: a QPrinter that prints on the CUPS
// printer set up on the machine (its default, else the first one), or a PDF
// file beside the report file when there is none.  The PDF is painted in
// memory and written whole through the safe-write routine when the document
// ends: its name holds the whole document or nothing new, never a part of it,
// and a link planted at the name is never followed.
//
// A report's PDF, in the report folder that other databases and users share,
// takes its name without replacing anything: the report's number was taken
// where both the report's name and its PDF's were free, and a print of the
// same report again replaces only the PDF this program wrote there for it.
// The findings' PDF (Mens.pdf) is the program's own name and is replaced.

#include "printing/Interprete.h"

#include <QBuffer>
#include <QPainter>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// How a PDF takes its name.
enum class NombrePdf {
    // The program's own name: what stands there is replaced.
    Propio,
    // A report's: nothing is replaced but the PDF this program wrote at the
    // name before.
    Nuevo,
};

class ImpresoraQt : public report::Impresora
{
public:
    // A named print queue.
    static std::unique_ptr<ImpresoraQt> Cola(const QString &nombre);
    // A PDF file (a local path).
    static std::unique_ptr<ImpresoraQt> Pdf(const QString &archivo, NombrePdf nombre);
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

    std::unique_ptr<QPrinter> m_printer;       // a queue
    QString m_archivoPdf;                      // a PDF: its file,
    NombrePdf m_nombrePdf = NombrePdf::Propio; // how it takes its name,
    QBuffer m_datosPdf;                        // the document painted so far
    std::unique_ptr<QPdfWriter> m_pdf;         // and its painter's device
    QPainter m_painter;
    QString m_error;
    bool m_escrito = false; // the PDF holds the last document whole
};

// The printer for a report file (a local path): the machine's CUPS printer,
// else a PDF file of the report's name with the extension ".pdf"
// (report::RutaPdf), which takes its name as `nombre` says.
using FabricaImpresora
    = std::function<std::unique_ptr<report::Impresora>(const QString &rutaReporte, NombrePdf nombre)>;
std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte, NombrePdf nombre);
// Replaces the factory (tests record what is printed); an empty one restores it.
void FijaFabricaImpresora(FabricaImpresora fabrica);
