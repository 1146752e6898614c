#pragma once
// Report files: text files of drawing commands, one command a line, one byte a
// character (Windows-1252), every line ended by CR LF.  The report job of the
// declaration program and the summary generator write them through the line
// writers below; the report interpreter reads them back.
//
//   <!font!>Courier New<!/font!>          head lines (font, page count,
//   <!nHojas!>3<!/nHojas!>                orientation, background colour)
//   <!Orientacion!>V<!/Orientacion!>
//   <!Color!>&H00FFFFC0&<!/Color!>
//   pPos|x|y|text|bold|size|page|         a text at a position
//   pPosVerti|x|y|text|bold|size|page|    a text drawn downwards (read only)
//   pCuadro|x1|y1|x2|y2|page|             a rectangle
//   pNuevaHoja                            a page break
//
// Coordinates are twips from the top-left corner of the page, pages count
// from 0.  A head line is written only from the constants of HeadLine, never
// from data: a data text beginning with "<!" (or reading "pNuevaHoja") is
// drawn as the text it is, and a "|" or a line end in it is replaced so that
// the command keeps its fields.

#include "platform/database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace report {

// A failure inside a writer, with the run-time error number that the job's
// error handler shows: the programs' one error.
using db::Error;

// Run-time error numbers of the report writers, the spool and the summary.
enum ErrorNumber : int {
    ErrInvalidArgument = 5,
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrTypeMismatch = 13,
    ErrBadFileNumber = 52,
    ErrDeviceIo = 57,
    ErrPathAccess = 75,
    ErrPathNotFound = 76,
    ErrInvalidNull = 94,
};

// The standard text of a run-time error number.
QString TextoEstandar(int number);
// The error of a run-time number: its standard text, followed by the detail
// in parentheses when there is one.
Error ErrorEstandar(int number, const QString &detalle = QString());

// The text put in place of a "|" in data text.
inline constexpr char16_t kBarReplacement = u'\u00A6'; // broken bar

// One head line, built only from the writer's own constants.
class HeadLine
{
public:
    enum class Orientacion { Vertical, Horizontal };

    static HeadLine font();              // <!font!>Courier New<!/font!>
    static HeadLine nHojas(int paginas); // <!nHojas!>n<!/nHojas!>
    static HeadLine orientacion(Orientacion o = Orientacion::Vertical);
    static HeadLine colorFormulario(); // light cyan of the form pages
    static HeadLine colorVentana();    // the window background colour

    const QString &text() const { return m_text; }

private:
    explicit HeadLine(QString text)
        : m_text(std::move(text))
    {}
    QString m_text;
};

// Adds paso to valor as a 16-bit signed integer and returns the new value as
// decimal text.  A sum outside -32768..32767 throws Error{6} and leaves valor
// unchanged.
QString Incrementa(qint16 &valor, int paso);

// Report text as Windows-1252 (through cp1252: unmappable characters become '?').
QByteArray encodeAnsi(const QString &text);
QString decodeAnsi(const QByteArray &bytes);

// Data text made safe for a pPos field: "|" replaced, CR and LF made blanks.
QString textoSeguro(const QString &texto);

// The line writers over one open report file, with the state the report job
// shares with them.  Every failure (a file that is not open or cannot be
// written, an arithmetic overflow) is thrown as report::Error to the job.
class ReportWriter
{
public:
    // Lines per page of ImprimeLinea: `narrow` when the page is narrower than
    // 83 characters, `wide` otherwise.
    struct PageLength
    {
        int narrow;
        int wide;
    };
    static constexpr PageLength kDeclaracion{85, 83};
    static constexpr PageLength kResumen{80, 44};

    explicit ReportWriter(QIODevice *archivo = nullptr, PageLength paginas = kDeclaracion);

    QIODevice *archivo() const { return m_archivo; }
    int lineasPorPagina() const;

    // A free-text line at x 10, 175 twips below the previous one; counted.
    void ImprimeLinea(const QString &texto);
    // A head line; written and counted only while giPagina is 1 or less.
    void ImprimeLinea(const HeadLine &cabecera);

    // A text at a position; counts nothing.
    void ImprimePos(int x, int y, const QString &texto, bool negrita, int tamano, int hoja);
    // The same with the text filled: `delante` blanks before it and `detras`
    // after it (none when negative).
    void ImprimePos(int x,
                    int y,
                    QStringView texto,
                    qsizetype delante,
                    qsizetype detras,
                    bool negrita,
                    int tamano,
                    int hoja);
    // The same with the size as decimal text ("8"); other text throws Error{13}.
    void ImprimePos(
        int x, int y, const QString &texto, bool negrita, const QString &tamano, int hoja);
    // A head line through the positioned writer: written only while giPagina
    // is 1 or less, never counted.
    void ImprimePos(const HeadLine &cabecera);
    // "pNuevaHoja" alone; changes no state.
    void ImprimeNuevaHoja();

    void ImprimeCuadro(int x1, int y1, int x2, int y2, int hoja);

    // From Acumula() on, lines are gathered and go to the file in blocks;
    // Vacia() writes what is gathered and writes line by line again.  For the
    // thousands of lines of a listing: a job that fails in between is
    // discarded with whatever was gathered.
    void Acumula();
    void Vacia();

    // State shared with the report job.
    qint16 giLinea = 0;       // lines counted on the current page
    qint16 giPagina = 1;      // page number of ImprimeLinea, from 1
    qint16 giPosY = 0;        // running y of the free-text lines
    qint16 giAnchoPagina = 0; // page width in characters

private:
    void escribe(const QString &linea); // the line, then CR LF
    // Room for a line of at most `largo` bytes, laid out in place: at the end
    // of the gathered block while gathering, in the line buffer otherwise.
    char *linea(qsizetype largo);
    // Writes (or keeps in the block) the line laid out from linea() up to `fin`.
    void escribeLinea(const char *fin);
    void escribeArchivo(const char *datos, qsizetype largo);
    void cuentaLinea();

    QIODevice *m_archivo;
    PageLength m_paginas;
    QByteArray m_linea; // the line being written (its memory kept from line to line)
    QByteArray m_texto; // a line of escribe() in Windows-1252
    bool m_acumula = false;
    QByteArray m_bloque;   // the lines gathered since Acumula() ...
    qsizetype m_usado = 0; // ... are its first m_usado bytes
};

// One line of a report file, as a reader takes it.
struct ReportCommand
{
    enum class Kind { Head, Text, VerticalText, Box, NewPage };
    Kind kind = Kind::NewPage;
    QString tag;        // Head: font, nHojas, Orientacion or Color
    QString value;      // Head: the value between the tags
    bool closed = true; // Head: the closing tag was found after the value
    int x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    bool bold = false;
    int size = 0;
    int page = 0;
};

// How a reader takes a line.  The command word is read up to the first "|"
// (not kept), "!>" or "aHoja" (both kept), blanks around it removed; a word
// none of the grammar's is skipped, and a line in which no word ends is
// malformed.  A field runs to the next "|", which must be there.  A number is
// read from the start of its field (blanks anywhere are passed over, then a
// sign, digits and one point; nothing of that reads 0) and rounded to a
// whole number, halves to even; outside -32768..32767 the line is malformed.
// The bold field is "True" or "False" in any letter case, or a number (0
// false).  A head line's value runs to its closing tag; without it the value
// is the rest of the line and `closed` is false (malformed wherever the value
// is used).
struct ReportLine
{
    enum class Status { Command, Skipped, Malformed };
    Status status = Status::Malformed;
    ReportCommand command;
};
// The line is given as the file holds it (Windows-1252, without its CR LF).
// Without `textos` the text field is checked but not decoded.
ReportLine readReportLine(QByteArrayView line, bool textos);

} // namespace report
