#pragma once
// The printer of the report interpreter: a QPrinter that prints on the CUPS
// printer set up on the machine (its default, else the first one), or a PDF
// file beside the report file when there is none.  The PDF is painted in
// memory and written whole through the safe-write routine when the document
// ends: its name holds the whole document or nothing, never a part of it.
//
// A PDF never replaces anything, in the report folder that other databases
// and users share as beside the findings file: it takes the first of its
// names that nothing holds ("00000043.pdf", then "00000043-2.pdf",
// "00000043-3.pdf" and so on; "Mens.pdf", "Mens-2.pdf" ...), the check and the
// naming one step.  A print of the same report again, or a file or link put
// at a name while the PDF is written, gives the next name; archivoEscrito()
// says which one the PDF took.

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
    // A PDF file under the first free of the names that `archivo` (a local
    // path) begins.
    static std::unique_ptr<ImpresoraQt> Pdf(const QString &archivo);
    ~ImpresoraQt() override;

    // The queue's name, or the PDF's first name.
    QString destino() const;
    QString error() const override { return m_error; }
    // The full name the PDF took, once the document is written whole.
    QString archivoEscrito() const override { return m_escrito; }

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
    bool escribePdf(const QByteArray &datos);

    std::unique_ptr<QPrinter> m_printer; // a queue
    QString m_archivoPdf;                // a PDF: its first name,
    QBuffer m_datosPdf;                  // the document painted so far
    std::unique_ptr<QPdfWriter> m_pdf;   // and its painter's device
    QPainter m_painter;
    QString m_error;
    QString m_escrito; // the name that holds the last document whole
};

// The printer for a report file (a local path): the machine's CUPS printer,
// else a PDF file of the report's name with the extension ".pdf"
// (report::RutaPdf), or the next free name after it.
using FabricaImpresora
    = std::function<std::unique_ptr<report::Impresora>(const QString &rutaReporte)>;
std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte);
// Replaces the factory (tests record what is printed); an empty one restores it.
void FijaFabricaImpresora(FabricaImpresora fabrica);
