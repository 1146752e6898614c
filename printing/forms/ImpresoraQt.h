#pragma once
// The printer of the report interpreter: a QPrinter that prints on the CUPS
// printer set up on the machine (its default, else the first one), or into a
// PDF file beside the report file when there is none.

#include "printing/Interprete.h"

#include <QPainter>
#include <QPrinter>

#include <functional>
#include <memory>

class ImpresoraQt : public report::Impresora {
public:
    // A named print queue.
    static std::unique_ptr<ImpresoraQt> Cola(const QString &nombre);
    // A PDF file (a local path).
    static std::unique_ptr<ImpresoraQt> Pdf(const QString &archivo);
    ~ImpresoraQt() override;

    QPrinter &printer() { return m_printer; }
    // The queue's name, or the PDF file's path.
    QString destino() const;
    QString error() const override { return m_error; }

protected:
    bool abre() override;
    bool hojaNueva() override;
    bool pinta(const report::Trazo &trazo) override;
    bool cierra() override;
    void cancela() override;
    bool fijaOrientacion(bool horizontal) override;

private:
    ImpresoraQt();
    void preparaHoja();

    QPrinter m_printer;
    QPainter m_painter;
    QString m_error;
};

// The printer for a report file (a local path): the machine's CUPS printer,
// else a PDF file of the report's name with the extension ".pdf".
using FabricaImpresora = std::function<std::unique_ptr<report::Impresora>(const QString &rutaReporte)>;
std::unique_ptr<report::Impresora> CreaImpresora(const QString &rutaReporte);
// Replaces the factory (tests record what is printed); an empty one restores it.
void FijaFabricaImpresora(FabricaImpresora fabrica);
