#pragma once
// A checked record of the personalised data file turned into the values its
// working table stores, the amount it adds to its file's total and the agent
// row it feeds.

#include "annexes/payments/ArchivoPersonalizado.h"
#include "core/listadetalle/Centimos.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace personalizado {

// One stored value: NULL, a number or a text (an empty text is not NULL).
struct ValorImportado
{
    enum class Tipo { Nulo, Numero, Texto };
    Tipo tipo = Tipo::Nulo;
    qint64 numero = 0;
    QString texto;
};

struct FilaImportada
{
    QList<ValorImportado> valores; // in the order of CamposDestino(clase)
    qint64 importe = 0;            // cents added to the file's total
    qint64 tributo = 0;            // cents of tax paid (file 01, the twelfth total)
    bool agente = false;           // kinds 2 and 3 feed an agent row
    int tipoAgente = 0;
    QString numeroAgente;
    QString nombreAgente;
};

// The working-table fields a record kind writes, in the order of the values.
const QStringList &CamposDestino(int clase);

// The stored values of a record that ValImporta accepted.  The second form
// rewrites a row in place, reusing its texts' memory: a load fills one row
// per record without allocating.
FilaImportada ArmaFila(const ArchivoDeDatos &archivo, const QStringList &campos);
void ArmaFila(const ArchivoDeDatos &archivo, const QStringList &campos, FilaImportada &fila);

// An amount text as the tables store it (vb::kMascaraDecimalPlana; "" stays
// "").
QString MontoGrabado(const QString &texto);
// Amounts in cents and back as the tables store them (Centimos.h): the
// import's totals and the sums of the working tables are kept alike.
using anexos::Centimos;
using anexos::TextoCentimos;

} // namespace personalizado
