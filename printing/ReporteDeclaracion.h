#pragma once
// The declaration report: the printed form pages and the annex listings that
// the print selection asks for, written into one report file, every page
// opened by the same framed header.
//
// What is written comes from one table, TablaReporte(): each row names the
// entry of the print selection that asks for it (the form pages, or one of
// the nine annex check boxes), the writer that writes its pages and the
// writer's arguments (table, title, box).  The rows stand in the order in
// which the pages are written: the form pages first, then the check boxes
// 0 to 8.
//
// Page writers.  A writer appends the pages of one row through the job:
//
//     void HojaDeuda(report::TrabajoReporte &t, const report::FilaReporte &fila)
//     {
//         const int hoja = t.CabeceraHoja(0, QString()); // page index
//         t.w.ImprimePos(300, 2000, QStringLiteral("..."), false, 8, hoja);
//         ...
//     }
//
// and a row of the table names it.  A writer throws report::Error on any
// failure; the job reports it and keeps nothing of the report.

#include "printing/CasillasImpresas.h"
#include "printing/ReportFile.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace report {

// What the print selection asks for: the form pages ("Declaración" or
// "Declaración y anexo") and the annex check boxes 0 to 8.
struct SeleccionImpresion
{
    bool formulario = true;
    std::array<bool, 9> anexos{};
};

class TrabajoReporte;
struct FilaReporte;
class ConsultasListado;

// The writer of a row's pages.
using EscritorPaginas = std::function<void(TrabajoReporte &trabajo, const FilaReporte &fila)>;

// The total on a listing's closing line: the label at its x, then the sum of
// each amount field over the listing's rows (the amounts as the rows print
// them, in cents), under the mask, right-justified in 15 characters at its
// x.  A listing without a label prints no total.
struct TotalListado
{
    struct Importe
    {
        QString campo;
        int x = 0;
    };
    int xEtiqueta = 0;
    QString etiqueta;
    QString mascara;
    QList<Importe> importes;
};

struct FilaReporte
{
    static constexpr int kFormulario = -1;
    int entrada; // kFormulario, or the annex check box 0..8
    EscritorPaginas escritor;
    QString tabla; // a listing's stored table (a sent return's listings read its history table); "" for a form page
    QString titulo;
    QString casilla; // the box the listing is limited to; "" for every row
    TotalListado total{};
};

// The rows of the declaration report, in the order of its pages.
const QList<FilaReporte> &TablaReporte();

// The running job, handed to every writer.
class TrabajoReporte
{
public:
    TrabajoReporte(ReportWriter &writer,
                   const SeleccionImpresion &seleccion,
                   const QSqlDatabase &database,
                   const ValoresImpresos &valores = {});

    // Starts a page: the page break and orientation line before every page
    // but the first, then the frame header (RUC, name, telephone, and the
    // control and order numbers of a sent return) moved right by xo.  The
    // listings pass their table name on their first page.  Returns the page
    // index that every command of the page carries.
    int CabeceraHoja(int xo, const QString &tabla);

    // The value of a box of the return.
    QString Casilla(int numero) const { return valores.Casilla(numero); }

    ReportWriter &w; // the line writers over the report file
    const SeleccionImpresion seleccion;
    QSqlDatabase db;               // for the look-ups
    const ValoresImpresos valores; // the return's boxes and header fields
    qint16 giHoja = -1;            // index of the page being written
    int giTamanoListado = 8;       // text size of the listing being written
    // The look-ups of the job's listings, made by the first listing.
    std::shared_ptr<ConsultasListado> consultas;
};

// Writes the report: every row of the table that the selection asks for.
// Sets giLinea 0 and giPagina 1 first and giPagina to the number of pages
// written at the end.
void ReporteDeclaracion(TrabajoReporte &trabajo, const QList<FilaReporte> &filas = TablaReporte());

// The text preceded by blanks up to `ancho` characters (at most 80 blanks);
// a text as long as that or longer is returned unchanged.
QString AlineaDerecha(const QString &texto, int ancho);

} // namespace report
