#pragma once
// The lines of the submission summary: the report file (drawing commands
// through ReportWriter) and the plain text file, both showing the same facts
// of one saved return.

#include "printing/ReportFile.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class QIODevice;

namespace summary {

// The values of one run that the layouts print.
struct DatosResumen
{
    QString gsRuc;    // as on the command line, trailing blanks included
    QString gsNombre; // the taxpayer's name (CONT)
    QString gsFormulario;
    QString gsPeriodo;
    QString gsNumeroNC;
    bool gbEfectivo = false;
    QString gsNroCheque;
    QString gsBanco;
    QVector<QString> aCasilla = QVector<QString>(701);     // boxes 1..700
    QVector<QString> aCasilla800 = QVector<QString>(1000); // boxes 800..999
};

// Writer of the plain text file: Windows-1252, CR LF, a blank line written as
// one blank, a page mark (character 15) when a page is full.
class TextWriter
{
public:
    explicit TextWriter(QIODevice *archivo)
        : m_archivo(archivo)
    {}

    void ImprimeLineaTexto(const QString &texto);
    int lineasPorPagina() const { return giAnchoPagina < 83 ? 80 : 44; }

    qint16 giLinea = 0;
    qint16 giPagina = 1;
    qint16 giAnchoPagina = 80;

private:
    void escribe(const QString &linea);
    QIODevice *m_archivo;
};

// Appends one amount to linea: a blank, then the value under the mask
// right-aligned in ancho columns (whole when it is wider).
void AlineaMonto(QString &linea, const QString &valor, const QString &mascara, int ancho);

// The rectification line ends in SI for these texts of box 871.
bool esRectificatoria(const QString &casilla871);

void CabeceraPrn(report::ReportWriter &w, const DatosResumen &d, const QDateTime &ahora);
void CuerpoPrn(report::ReportWriter &w, const DatosResumen &d, const QDateTime &ahora);
void CabeceraTexto(TextWriter &w, const DatosResumen &d);
void CuerpoTexto(TextWriter &w, const DatosResumen &d, const QDateTime &ahora);

} // namespace summary
