#include "core/ModGen00.h"

#include "core/Globales.h"
#include "platform/messages.h"

void MensajeError(const QString &mensaje, const QString &titulo)
{
    msg::show(mensaje, titulo, msg::Icon::Critical, msg::Buttons::Ok);
}

void MensajeInfo(const QString &mensaje, const QString &titulo)
{
    msg::show(mensaje, titulo, msg::Icon::Information, msg::Buttons::Ok);
}

QString TextoErrorBaseDatos(const db::Error &err)
{
    switch (err.number) {
    case 3020: return QStringLiteral("Registro ha sido eliminado por otro usuario");
    case 3022: return QStringLiteral("Registro ya existe lo ingresaron en ese momento");
    case 3167: return QStringLiteral("Registro ha sido modificado o eliminado por otro usuario");
    case 3186: return QStringLiteral("No puede grabarlo. Actualmente bloqueado");
    case 3197: return QStringLiteral("La data ha cambiado");
    case 3260: return QStringLiteral("Registro bloqueado. Intente luego");
    default: break;
    }
    QString standard = err.text;
    if (standard.isEmpty())
        standard = db::standardText(err.number);
    return QStringLiteral("Error tecnico: ") + QLatin1Char(' ') + QString::number(err.number) + QLatin1Char('\n')
        + standard + QLatin1Char('\n') + QStringLiteral("Intente nuevamente por favor.");
}

void ErrorBaseDatos(const db::Error &err, bool bEditando)
{
    if (err.number <= 0)
        return;
    if (bEditando)
        gbEditando = false;
    msg::show(TextoErrorBaseDatos(err), QStringLiteral("Mensaje"), msg::Icon::Information, msg::Buttons::Ok);
}

bool ValidaDigitos(QString &texto, int nEnteros, int &nDecimales, const QString &)
{
    if (nDecimales == 0)
        nDecimales = 2;
    if (texto.isEmpty()) {
        texto = QStringLiteral("0.00");
        return true;
    }
    const qsizetype p = texto.indexOf(QLatin1Char('.'));
    bool ok;
    if (p < 0)
        ok = texto.size() <= nEnteros;
    else
        ok = p <= nEnteros && texto.size() - p - 1 <= nDecimales;
    if (!ok)
        msg::show(QStringLiteral("Registre como máximo ") + QString::number(nEnteros) + QStringLiteral(" enteros y ")
                      + QString::number(nDecimales) + QStringLiteral(" decimales"),
                  QStringLiteral("Validación"), msg::Icon::Critical, msg::Buttons::Ok);
    return ok;
}

QString QuitaComas(QString &texto)
{
    // Each comma joins the upper-cased text before it with the text after it.
    const qsizetype last = texto.lastIndexOf(QLatin1Char(','));
    if (last >= 0) {
        QString before = texto.left(last).toUpper();
        before.remove(QLatin1Char(','));
        texto = before + texto.mid(last + 1);
    }
    return texto;
}

QString FormateaMonto(QString &texto)
{
    QuitaComas(texto);
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("."))
        return QStringLiteral("0.00");
    return texto;
}
