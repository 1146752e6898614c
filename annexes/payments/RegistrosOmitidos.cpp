#include "annexes/payments/RegistrosOmitidos.h"

#include "annexes/payments/ArchivoPersonalizado.h"

#include <QStringList>

namespace personalizado {

namespace {

// "3 registros del archivo X.003 (casilla 107)": short enough that a message
// box shows each file on a line of its own.
QString lineaArchivo(int cuantos, const QString &archivo, const QString &casilla)
{
    return QStringLiteral("%1 %2 del archivo %3 (casilla %4)")
        .arg(cuantos)
        .arg(cuantos == 1 ? QStringLiteral("registro") : QStringLiteral("registros"),
             archivo,
             casilla);
}

// One reason's part of the message: its heading, in the singular for a single
// record, then a line per file, then what the user is asked to do, if anything.
struct Parte
{
    QString unRegistro, variosRegistros;
    QString pideUno, pideVarios;
    QStringList lineas;
    int total = 0;

    QString texto() const
    {
        QString t = (total == 1 ? unRegistro : variosRegistros) + QStringLiteral("\n\n")
                    + lineas.join(QLatin1Char('\n'));
        const QString &pide = total == 1 ? pideUno : pideVarios;
        if (!pide.isEmpty())
            t += QStringLiteral("\n\n") + pide;
        return t;
    }
};

} // namespace

QList<OmitidosArchivo> Omitidos(const ResultadoTransferencia &resultado)
{
    QList<OmitidosArchivo> out;
    // A failed import stored nothing: its message says why.
    if (!resultado.ok)
        return out;
    for (const ArchivoDeDatos &a : Archivos()) {
        const int rechazados = resultado.rechazadas.at(a.numero);
        const int repetidos = resultado.repetidas.at(a.numero);
        if (rechazados > 0 || repetidos > 0)
            out.append({a.numero, QString::fromLatin1(a.casilla), rechazados, repetidos});
    }
    return out;
}

QString MensajeOmitidos(const ResultadoTransferencia &resultado, const QString &nombreBase)
{
    Parte rechazados{QStringLiteral("Se omitió este registro porque sus datos no son válidos:"),
                     QStringLiteral(
                         "Se omitieron estos registros porque sus datos no son válidos:"),
                     QStringLiteral("Ingréselo en el anexo de su casilla."),
                     QStringLiteral("Ingréselos en el anexo de su casilla.")};
    Parte repetidos{QStringLiteral("Se omitió este registro porque ya figura en el anexo:"),
                    QStringLiteral("Se omitieron estos registros porque ya figuran en el anexo:")};
    for (const OmitidosArchivo &o : Omitidos(resultado)) {
        const QString archivo = NombreArchivo(nombreBase, o.archivo);
        if (o.rechazados > 0)
            rechazados.lineas << lineaArchivo(o.rechazados, archivo, o.casilla);
        if (o.repetidos > 0)
            repetidos.lineas << lineaArchivo(o.repetidos, archivo, o.casilla);
        rechazados.total += o.rechazados;
        repetidos.total += o.repetidos;
    }
    // The records the user has to type come first.
    QStringList partes;
    for (const Parte *p : {&rechazados, &repetidos})
        if (p->total > 0)
            partes << p->texto();
    return partes.join(QStringLiteral("\n\n"));
}

} // namespace personalizado
