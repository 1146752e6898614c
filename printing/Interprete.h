#pragma once
// The report interpreter: one reading of a report file that draws its pages
// either on the preview's page surfaces or on a printer, and the one routine
// that paints a drawing command on any QPainter (a preview surface or the
// printer's sheet).
//
// Page ranges: a reading given a range draws only its pages.  In a preview
// the pages of the range land on surfaces 0, 1, 2 ...; on the printer the
// breaks around pages outside the range are dropped.

#include "printing/ReportFile.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace report {

// A page range: the first and last page, counted from 1, both included.  The
// page-range dialog chooses it for a preview, and a print from the preview
// takes the same; a direct print has none (every page).
struct RangoHojas
{
    int desde = 1;
    int hasta = 1;
    bool operator==(const RangoHojas &) const = default;
};

// One drawing command as the devices receive it: a text with its top-left
// corner at (x, y), or a line from (x, y) to (x2, y2); twips from the page's
// top-left corner.
struct Trazo
{
    enum class Tipo { Texto, Linea };
    Tipo tipo = Tipo::Texto;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    QString texto;
    QString fuente;
    bool negrita = false;
    int tamano = 0; // points
    bool operator==(const Trazo &) const = default;
};

// The builders of the drawing commands: a text in a font (the report
// files' texts are in Courier New), and a line.
Trazo TrazoTexto(int x,
                 int y,
                 const QString &texto,
                 bool negrita,
                 int tamano,
                 const QString &fuente = QStringLiteral("Courier New"));
Trazo TrazoLinea(int x1, int y1, int x2, int y2, const QString &fuente = QString());

// The one painting routine: draws a command on a painter whose window is the
// page in twips (see PreparaPagina).  Fonts are set in pixels of the window
// (20 twips to the point); lines are one device pixel wide.
void PintaTrazo(QPainter &painter, const Trazo &trazo);

// The same routine for the commands of a page one after another: the font
// and the pen are set only when they change from the last command's, which
// is all that sets them on the painter meanwhile.
class PintorTrazos
{
public:
    explicit PintorTrazos(QPainter &painter)
        : m_painter(painter)
    {}
    void pinta(const Trazo &trazo);

private:
    QPainter &m_painter;
    enum class Pluma { Ninguna, Texto, Linea };
    Pluma m_pluma = Pluma::Ninguna;
    bool m_hayFuente = false;
    QString m_fuente;
    int m_tamano = 0;
    bool m_negrita = false;
};

// Maps a page of the given size in twips onto a device rectangle.
void PreparaPagina(QPainter &painter, const QRect &dispositivo, const QSizeF &paginaTwips);

// A printer as the interpreter drives it.  A sheet starts only when something
// is drawn on it: a page break asked for before a drawing is kept pending, and
// breaks still pending at the end print no blank sheet.  The orientation can
// change only while no sheet with drawings is current (before the first
// drawing, or after a break).
class Impresora
{
public:
    virtual ~Impresora() = default;

    bool orientacion(bool horizontal); // false when refused
    bool dibuja(const Trazo &trazo);
    void nuevaHoja();
    bool termina(); // ends the document (nothing when nothing was drawn)
    void aborta();  // abandons the document
    bool horizontal() const { return m_horizontal; }
    int hojas() const { return m_hojas; }
    // What went wrong, for the message.
    virtual QString error() const { return {}; }
    // The file the last document was written into, once it is there whole;
    // "" for a printer that prints on paper, and before a document ended.
    virtual QString archivoEscrito() const { return {}; }

protected:
    // The device operations: begin the document with its first sheet, start
    // another sheet, draw, end, abandon, and set the orientation of the next
    // sheet.  Each returns false on failure.
    virtual bool abre() = 0;
    virtual bool hojaNueva() = 0;
    virtual bool pinta(const Trazo &trazo) = 0;
    virtual bool cierra() = 0;
    virtual void cancela() = 0;
    virtual bool fijaOrientacion(bool horizontal) = 0;

private:
    bool m_abierta = false;
    int m_pendientes = 0;
    int m_hojas = 0;
    bool m_horizontal = false;
};

// The pages of a preview: one surface per page of the range.
struct Superficie
{
    QColor fondo;
    QList<Trazo> trazos;
};
struct VistaPrevia
{
    QList<Superficie> superficies;
};

// The background of a new preview: the light cyan of the form pages.
QColor ColorPrevia();

// How a reading ended.
struct Lectura
{
    enum class Estado { Completa, SinArchivo, Malformada, FalloImpresora };
    Estado estado = Estado::Completa;
    int linea = 0;   // the line that stopped it (from 1)
    QString detalle; // the printer's error
    bool ok() const { return estado == Estado::Completa; }
};

// One reading of a report file (a local path), line by line, feeding either
// a preview or a printer; without a range every page is drawn.
//
// Reads the file for the preview: the surfaces of the range (always at least
// one).  Stops at a malformed line.
Lectura LeePrevia(const QString &ruta, const std::optional<RangoHojas> &rango, VistaPrevia *vista);
// Reads the file and draws it on the printer, then ends the document and sets
// the printer back to portrait.  A malformed line or a printer failure
// abandons the document.
Lectura LeeImpresion(const QString &ruta,
                     const std::optional<RangoHojas> &rango,
                     Impresora &impresora);

// The message of a reading that did not complete (critical, "Error al
// Imprimir"); none for a complete one.
void MuestraFalloLectura(const Lectura &lectura);

} // namespace report
