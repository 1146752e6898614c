/*
 * Holds message-box helpers, texts for database errors, checks on amount text, dated PARAM
 * look-ups compared with gsPeriodo, and the text layouts of code-list and taxpayer-list items.
 * CargaTasas stores BuscaUIT's result in gsUIT and refuses to continue when it is empty.
 * ItemsComboParam goes through ItemsParam, which formats each row with TextoItemParam.
 * ItemsContribuyentes runs the statement from SqlContribuyentes and formats each row with
 * TextoItemContribuyente.
 */
#include "core/ModGen00.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/Libreria.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QSqlQuery>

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
    // Only the listed numbers get fixed texts; every other number falls through to the generic
    // technical message.
    switch (err.number) {
    case 3020:
        return QStringLiteral("Registro ha sido eliminado por otro usuario");
    case 3022:
        return QStringLiteral("Registro ya existe lo ingresaron en ese momento");
    case 3167:
        return QStringLiteral("Registro ha sido modificado o eliminado por otro usuario");
    case 3186:
        return QStringLiteral("No puede grabarlo. Actualmente bloqueado");
    case 3197:
        return QStringLiteral("La data ha cambiado");
    case 3260:
        return QStringLiteral("Registro bloqueado. Intente luego");
    default:
        break;
    }
    // The driver's own text is preferred; db::standardText is consulted only when that text is
    // empty.
    QString standard = err.text;
    if (standard.isEmpty())
        standard = db::standardText(err.number);
    return QStringLiteral("Error tecnico: ") + vb::Str(err.number) + QLatin1Char('\n') + standard
           + QLatin1Char('\n') + QStringLiteral("Intente nuevamente por favor.");
}

void ErrorBaseDatos(const db::Error &err)
{
    // A number of zero or less shows nothing.
    if (err.number <= 0)
        return;
    msg::show(TextoErrorBaseDatos(err),
              QStringLiteral("Mensaje"),
              msg::Icon::Information,
              msg::Buttons::Ok);
}

// nDecimales is taken by reference, so a 0 becomes 2 for the caller too. Worked example with 5
// integer and 2 decimal places: "12345.678" fails on its 3 decimals, and "123456" fails on its 6
// integer characters. Every character before or after the point counts, not only digits.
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
        MensajeDigitos(nEnteros, nDecimales);
    return ok;
}

void MensajeDigitos(int nEnteros, int nDecimales)
{
    msg::show(QStringLiteral("Registre como máximo ") + QString::number(nEnteros)
                  + QStringLiteral(" enteros y ") + QString::number(nDecimales)
                  + QStringLiteral(" decimales"),
              QStringLiteral("Validación"),
              msg::Icon::Critical,
              msg::Buttons::Ok);
}

// Worked example: "1,234,567.5" has its last comma at index 5. "1,234" is upper-cased with its
// commas removed to give "1234", and "567.5" is appended, giving "1234567.5". texto is changed in
// place and also returned.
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
    // A blank, "0" or "." amount returns "0.00", but texto itself keeps only the comma-free form.
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("."))
        return QStringLiteral("0.00");
    return texto;
}

// ---- reference values and list items ---------------------------------------

namespace {

// The number a PARAM text spells, written back as decimal text.
QString valorNumerico(const QVariant &campo)
{
    return vb::NumberText(vb::Val(campo.toString().trimmed()));
}

// Only ' ' counts as blank, so tabs are not; empty text is blank.
bool esBlanco(const QString &texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString dosDigitos(qsizetype n)
{
    return libreria().RellenaIzquierda(QString::number(n), 2, QStringLiteral("0"));
}

} // namespace

// Rows come ordered by their 8-character date, and the first row's date is compared with gsPeriodo
// as text. With gsPeriodo "2005" and rows dated 20040101 and 20050701, the first is below "2005"
// and the second above it, so the older value is returned. If the first row already falls within
// 2005, the last row's value is returned.
QString BuscaValorAnual(const QString &numero, db::Error *err)
{
    QSqlQuery q
        = db::query(gdbDatos,
                    QStringLiteral(
                        "SELECT mid(ARGUMENTO,1,8) AS PER, mid(FUNCION,2,6) AS IGV FROM PARAM"
                        " WHERE NUMERO = ? AND mid(ARGUMENTO,1,4) <= ?"
                        " ORDER BY mid(ARGUMENTO,1,8)"),
                    {numero, gsPeriodo},
                    err);
    if (!q.next())
        return QStringLiteral("0");
    // Dates are compared as text with the four-character period: "2004..."
    // lies before "2005", "20050101" within it.
    const QString primera = q.value(0).toString().trimmed();
    QString candidato = valorNumerico(q.value(1));
    while (q.next()) {
        const QString fecha = q.value(0).toString().trimmed();
        if (primera < gsPeriodo && fecha > gsPeriodo)
            return candidato;
        candidato = valorNumerico(q.value(1));
    }
    return candidato;
}

// LIMIT 1 after the descending order keeps only the newest row whose year is not after gsPeriodo.
QString BuscaUIT(db::Error *err)
{
    // The latest effective date of the years up to the period; two rows of one
    // year are told apart by their whole date.
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral(
                                "SELECT mid(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT FROM PARAM"
                                " WHERE NUMERO = ? AND mid(ARGUMENTO,1,4) <= ?"
                                " ORDER BY mid(ARGUMENTO,1,8) DESC, ARGUMENTO DESC LIMIT 1"),
                            {QStringLiteral("404"), gsPeriodo},
                            err);
    if (!q.next())
        return QString();
    return valorNumerico(q.value(1));
}

QString TextoSinUIT()
{
    return QStringLiteral("No se encontró el valor de la UIT del período ") + gsPeriodo.trimmed()
           + QStringLiteral(". No se puede calcular el impuesto.");
}

bool CargaTasas()
{
    // gsUIT is overwritten even when empty, so a previous period's UIT is never left behind.
    gsUIT = BuscaUIT();
    if (gsUIT.isEmpty()) {
        msg::show(TextoSinUIT(),
                  QStringLiteral("Mensaje"),
                  msg::Icon::Exclamation,
                  msg::Buttons::Ok);
        return false;
    }
    return true;
}

QString TextoItemParam(const QString &codigo, const QString &descripcion, int anchoCodigo)
{
    // With anchoCodigo 2, code "A" becomes "A" plus one blank, followed by 5 blanks.
    QString item = libreria().CompletaBlancos(codigo, anchoCodigo) + QString(5, QLatin1Char(' '));
    // A description that is empty, or whose first 15 characters are blank, is left out, so the
    // item is only the padded code and the 5 blanks.
    if (!esBlanco(descripcion.left(15)))
        item += descripcion;
    return item;
}

QList<ItemCombo> ItemsComboParam(
    const QString &numero, const QString &patron, int longitud, int desde, db::Error *err)
{
    return ItemsParam(numero, patron, longitud, desde, 2, false, {}, err);
}

QString TextoItemContribuyente(const QString &numero,
                               const QString &apellidoPaterno,
                               const QString &apellidoMaterno,
                               const QString &nombres)
{
    // The identification tab takes the number from the first 11 characters
    // and the names from position 14, so the number always fills 13.
    const QString prefijo = numero.trimmed().size() == 8 ? numero.left(8) : numero.left(11);
    const QString p1 = apellidoPaterno.trimmed();
    const QString p2 = apellidoMaterno.trimmed();
    const QString p3 = nombres.trimmed();
    // The lengths at the end let a reader split the joined name back into its three parts.
    return libreria().CompletaBlancos(prefijo, 11) + QStringLiteral("  ") + p1 + QLatin1Char(' ')
           + p2 + QLatin1Char(' ') + p3 + QString(100, QLatin1Char(' ')) + dosDigitos(p1.size())
           + dosDigitos(p2.size()) + dosDigitos(p3.size());
}

QList<ItemCombo> ItemsContribuyentes(db::Error *err)
{
    const SentenciaSql sentencia = SqlContribuyentes(gsFormulario);
    QSqlQuery q = db::query(gdbDatos, sentencia.sql, sentencia.valores, err);
    QList<ItemCombo> items;
    // CONT by position: 1 the number, 4 to 6 the name parts.
    while (q.next()) {
        // Columns are read by position from SELECT * FROM CONT.
        const QString numero = q.value(1).toString();
        const QString texto = TextoItemContribuyente(numero,
                                                     q.value(4).toString(),
                                                     q.value(5).toString(),
                                                     q.value(6).toString());
        // The number and the name; the 100 blanks and the lengths after them
        // are for the form.
        items.append({texto, numero.trimmed(), int(texto.size()) - 106});
    }
    return items;
}
