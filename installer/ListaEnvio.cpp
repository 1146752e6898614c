/*
 * Turns the bytes of the submission-list file into rows of FilaEnvio, or into a message naming the
 * first faulty line. LeeArchivoEnvio reads a local file whole and hands its bytes to
 * InterpretaEnvio. InterpretaEnvio decodes the bytes as Windows-1252 and treats CR LF, CR and LF
 * all as line ends. It cuts each line into its "|"-closed fields, then checks and converts the
 * numeric fields. Any fault returns at once with the message and no rows, so a caller never
 * receives part of a list.
 */
#include "installer/ListaEnvio.h"

#include "platform/cp1252.h"
#include "platform/vbformat.h"

#include <QFile>

#include <cmath>

namespace installer {

namespace {

// The number of "|"-closed fields that a line must have; nothing after the thirteenth "|" is
// collected.
constexpr int kCampos = 13;

// Puts the 1-based line number in front of the fault, e.g. enLinea(3, que) yields "La línea 3 "
// followed by que.
QString enLinea(int linea, const QString &que)
{
    return QStringLiteral("La línea %1 %2").arg(linea).arg(que);
}

} // namespace

LecturaEnvio InterpretaEnvio(const QByteArray &contenido)
{
    LecturaEnvio r;
    QString texto = cp1252::decode(contenido);
    // CR LF is replaced before a lone CR, so that each CR LF pair counts as one line end rather
    // than two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lineas = texto.split(QLatin1Char('\n'));
    // A final line end closes the last line; it does not open a blank one.
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();

    for (int i = 0; i < lineas.size(); ++i) {
        const QString &linea = lineas.at(i);
        const int numero = i + 1;
        // A blank or whitespace-only line ends the list, so later lines are never checked, even if
        // they are malformed.
        if (linea.trimmed().isEmpty())
            break;
        QStringList campos;
        int desde = 0;
        // Stops at the thirteenth "|" or when no "|" is left; e.g. "a|b|c" gives only "a" and "b",
        // because "c" has no closing bar.
        while (campos.size() < kCampos) {
            const int barra = linea.indexOf(QLatin1Char('|'), desde);
            if (barra < 0)
                break;
            campos << linea.mid(desde, barra - desde);
            desde = barra + 1;
        }
        if (campos.size() < kCampos) {
            r.lineaError = numero;
            r.error = enLinea(numero,
                              QStringLiteral("no tiene los trece campos terminados en \"|\"."));
            // Rows gathered from earlier lines are dropped, so a failed reading carries no rows.
            r.filas.clear();
            return r;
        }
        // Fields 0 to 3 are never converted and stay zero; only fields 4 to 12 are checked here.
        double valores[kCampos] = {};
        for (int c = 4; c < kCampos; ++c) {
            bool ok = false;
            valores[c] = vb::ToNumber(campos.at(c), &ok);
            if (!ok) {
                r.lineaError = numero;
                r.error = enLinea(numero,
                                  QStringLiteral(
                                      "tiene en el campo %1 \"%2\", que no es un número.")
                                      .arg(c)
                                      .arg(campos.at(c)));
                r.filas.clear();
                return r;
            }
            // Digits past what a number can hold would be stored as infinity.
            if (!std::isfinite(valores[c])) {
                r.lineaError = numero;
                r.error = enLinea(numero,
                                  QStringLiteral(
                                      "tiene en el campo %1 \"%2\", un número demasiado grande.")
                                      .arg(c)
                                      .arg(campos.at(c)));
                r.filas.clear();
                return r;
            }
            // Fields 4 to 6 are rounded half to even and must then lie in 0 to 255, e.g. "2.5"
            // gives 2 while "255.5" rounds to 256 and is refused.
            if (c <= 6) {
                valores[c] = vb::RoundHalfEven(valores[c]);
                if (valores[c] < 0 || valores[c] > 255) {
                    r.lineaError = numero;
                    r.error = enLinea(numero,
                                      QStringLiteral(
                                          "tiene en el campo %1 \"%2\", fuera de 0 a 255.")
                                          .arg(c)
                                          .arg(campos.at(c)));
                    r.filas.clear();
                    return r;
                }
            }
        }
        FilaEnvio f;
        f.linea = numero;
        f.tablaO = campos.at(1).trimmed();
        // Field 2 is kept untrimmed, and an empty field 2 becomes one blank.
        f.tablaD = campos.at(2).isEmpty() ? QStringLiteral(" ") : campos.at(2);
        f.tablaExt = campos.at(3).trimmed();
        // The int conversion is exact, because fields 4 to 6 were rounded and range-checked above.
        f.indice = int(valores[4]);
        f.obliga = int(valores[5]);
        f.cTipDocD = int(valores[6]);
        f.cDocIdD = valores[7];
        f.cFormulario = valores[8];
        f.cPeriodo = valores[9];
        f.cEstado = valores[10];
        f.cEnvio = valores[11];
        f.cSemana = valores[12];
        r.filas << f;
    }
    return r;
}

LecturaEnvio LeeArchivoEnvio(const QString &rutaLocal)
{
    QFile archivo(rutaLocal);
    // lineaError stays 0 because the fault lies with the whole file; a missing file gets a message
    // different from one that cannot be opened.
    if (!archivo.open(QIODevice::ReadOnly)) {
        LecturaEnvio r;
        r.error = archivo.exists() ? QStringLiteral("No se pudo leer el archivo.")
                                   : QStringLiteral("No existe el archivo.");
        return r;
    }
    const QByteArray contenido = archivo.readAll();
    // A read failure after a successful open is reported the same way as a file that cannot be
    // read.
    if (archivo.error() != QFileDevice::NoError) {
        LecturaEnvio r;
        r.error = QStringLiteral("No se pudo leer el archivo.");
        return r;
    }
    return InterpretaEnvio(contenido);
}

} // namespace installer
