/*
 * Runs the consistency check over any FormularioValidable and holds its message texts. Both modes
 * show the payment and spouse-age notices first. The silent mode then stops at the first failed
 * rule, while the interactive mode writes every failure into the findings file and then shows
 * either the list or the all-clear message.
 */
#include "declaration/ValidaTodo.h"

#include "core/Globales.h"
#include "declaration/ArchivoHallazgos.h"
#include "declaration/Casillero.h"
#include "platform/messages.h"

QString TextoSinInconsistencias()
{
    return QStringLiteral("La información de la declaración no presenta inconsistencias.");
}

QString TextoConyugeMenor()
{
    return QStringLiteral("Verifique la fecha de nacimiento de su cónyuge");
}

QString TextoArchivoNoCreado(const QString &ruta, const QString &motivo)
{
    return QStringLiteral("No se pudo crear el archivo de inconsistencias ") + ruta
           + QStringLiteral(" (") + motivo
           + QStringLiteral(").\nLa declaración no ha sido validada.");
}

QString TextoArchivoNoEscrito(const QString &ruta, const QString &motivo)
{
    return QStringLiteral("No se pudo escribir el archivo de inconsistencias ") + ruta
           + QStringLiteral(" (") + motivo
           + QStringLiteral(").\nLa declaración no ha sido validada.");
}

bool EjecutaValidaTodo(FormularioValidable &formulario, const QString &Tipo)
{
    // Only the exact text "0" is interactive; "2", an empty text or anything else runs silently.
    const bool interactivo = Tipo == QLatin1String("0");
    const QString titulo = formulario.Titulo();
    bool resultado = true;

    // The notices come first, in both modes.
    {
        const Casillero &c = formulario.Casillas();
        const QString aviso = SaldoaPagar(c.Texto(146),
                                          c.Texto(180),
                                          QStringLiteral("por impuesto a la renta "));
        if (!aviso.trimmed().isEmpty())
            msg::show(aviso, titulo, msg::Icon::Information, msg::Buttons::Ok);
        const DatosConsistencia datos = formulario.DatosParaReglas();
        if (ConyugeMenorDe15(datos.MkeFecNac, datos.hoy))
            msg::show(TextoConyugeMenor(), titulo, msg::Icon::Information, msg::Buttons::Ok);
    }

    if (!interactivo) {
        // The callback answers false, so RevisaReglas stops at the first failed rule and its
        // result is the check's result, with no file touched.
        return RevisaReglas(formulario.Casillas(),
                            formulario.DatosParaReglas(),
                            [](const Hallazgo &) { return false; });
    }

    // The global is set before the file is created so that MuestraInconsistencias later opens this
    // same file.
    gsRutaArchivo = gsSysPath + ArchivoHallazgos::Nombre();
    ArchivoHallazgos archivo;
    if (!archivo.Crea(gsRutaArchivo)) {
        msg::show(TextoArchivoNoCreado(gsRutaArchivo, archivo.Error()),
                  titulo,
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return false;
    }

    // A failed identification check does not stop the run: the rules still add their lines, so the
    // file lists every failure.
    if (!formulario.ValIdentHallazgos(archivo))
        resultado = false;
    // The identification checks may change gsRuc: the rules read the form now.
    if (!RevisaReglas(formulario.Casillas(),
                      formulario.DatosParaReglas(),
                      [&archivo](const Hallazgo &h) {
                          // Answering true keeps RevisaReglas going past each failed rule.
                          archivo.Escribe(h.Linea());
                          return true;
                      }))
        resultado = false;

    // Closing can fail even after every write; then the check answers false whatever the findings
    // were.
    if (!archivo.Cierra()) {
        msg::show(TextoArchivoNoEscrito(gsRutaArchivo, archivo.Error()),
                  titulo,
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return false;
    }
    if (resultado)
        msg::show(TextoSinInconsistencias(), titulo, msg::Icon::Exclamation, msg::Buttons::Ok);
    else
        formulario.MuestraInconsistencias();
    return resultado;
}
