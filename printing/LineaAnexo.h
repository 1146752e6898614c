#pragma once
// One row of an annex listing as one line of columns.  Which fields a table's
// listing shows, at which x and how each becomes text is the listing's own
// data (LineaAnexo.cpp); the fields' names, types and widths come from the
// one table description (core/TablasPrograma.h).
//
// A column's text is one of:
//   the value as stored (a number as its digits, a date as dd/mm/yyyy),
//     followed by blanks up to the width;
//   a description of its code in PARAM, cut to the characters the listing
//     shows, then filled;
//   the withholding agent's name (the row's tip_doc_ret and document number
//     in the return's agents), cut to the width, then filled;
//   a period yyyymm shown as mm/yyyy, unfilled;
//   an amount under its mask (or a text), with blanks in front up to the
//     width.
// A field without a value prints as an empty column (blanks to its width).

#include "printing/ReporteDeclaracion.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace report {

struct ColumnaResuelta;

// The look-ups of a job's listings: PARAM descriptions, read once per group,
// and the agents' names of every box, read at once.
class ConsultasListado
{
public:
    explicit ConsultasListado(const QSqlDatabase &database)
        : m_db(database)
    {}
    Q_DISABLE_COPY_MOVE(ConsultasListado) // keeps a pointer into its own agents
    QString Descripcion(const QString &grupo, const QString &codigo);
    QString Agente(const QString &casilla, int tipo, const QString &numero);

private:
    QSqlDatabase m_db;
    QHash<QString, QHash<QString, QString>> m_descripciones; // by group
    QHash<QString, QHash<QString, QString>> m_agentes;       // by box (ClaveCasilla)
    bool m_agentesLeidos = false;
    // The agents of the box asked for last.
    QString m_ultimaCasilla;
    const QHash<QString, QString> *m_casillaAgentes = nullptr;
    const QHash<QString, QString> m_sinAgentes;
    QString m_clave; // the key looked up last, its memory kept
};

// The line of one listing (table and box): its columns resolved once
// against the table description.  A table without a layout prints nothing.
class LineaAnexo
{
public:
    // Throws Error when the layout names a field the description lacks.
    LineaAnexo(const QString &tabla, const QString &casilla);

    // The fields a row must hold, in this order, named as the table
    // description names them; empty for a table without a layout.
    const QStringList &campos() const { return m_campos; }
    // The mask under which the line prints a field as an amount (names
    // compared without case); "" when no column prints it so.
    QString MascaraImporte(const QString &campo) const;

    // Draws the line of one row (its values in the order of campos()) at y,
    // in the text size of the job's listing.
    void Imprime(TrabajoReporte &trabajo,
                 int hoja,
                 int y,
                 const QVariantList &fila,
                 ConsultasListado &consultas) const;

    struct Columnas;
    // A description column's text is kept by column and value.
    struct ClaveCelda
    {
        int columna = 0;
        QString valor;
        bool operator==(const ClaveCelda &) const = default;
    };

private:
    // A column's text and the blanks before and after it.
    struct Relleno
    {
        QStringView texto;
        qsizetype delante = 0;
        qsizetype detras = 0;
    };
    Relleno Celda(int indice,
                  const ColumnaResuelta &columna,
                  const QVariantList &fila,
                  ConsultasListado &consultas) const;

    QString m_casilla;
    QStringList m_campos;
    std::shared_ptr<const Columnas> m_columnas;
    // The texts of one line are built in these, their memory kept from row
    // to row; the looked-up columns' finished texts are kept.
    mutable QString m_valor;
    mutable QString m_importe;
    mutable QString m_celda;
    mutable QString m_agente;
    mutable QHash<ClaveCelda, QString> m_celdas;
};

size_t qHash(const LineaAnexo::ClaveCelda &clave, size_t semilla = 0);

} // namespace report
