/*
 * Runs statements and look-ups against the shared gdbDatos connection. Data-changing statements
 * pass through EjecutaSQL, which adds OR IGNORE to a leading INSERT or UPDATE before db::run and
 * shows a message box when the statement fails. The PARAM look-ups build SELECTs with bound
 * values, cutting slices out of Funcion with mid(). ItemsParam feeds the code lists, and
 * ItemTipoDoc lays out the document-type list. ValidaNumeroDoc and SqlContribuyentes read the
 * "044" attributes at fixed 1-based positions. TipoUsuario's result decides whether
 * SqlContribuyentes limits the taxpayers to gsUsuario.
 */
#include "core/ModFuncionesGenerales.h"

#include "core/Globales.h"
#include "platform/Libreria.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QRegularExpression>

namespace {

// Statements run with "pass over the rows that cannot change" semantics.
QString omiteFilasFallidas(const QString &sql)
{
    // Matches a leading INSERT or UPDATE in any case, unless OR already follows it, so "INSERT OR
    // REPLACE" is left alone. DELETE and other statements never match and pass through unchanged.
    // The object is static, so the pattern is compiled once.
    static const QRegularExpression re(QStringLiteral("^\\s*(INSERT|UPDATE)\\s+(?!OR\\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return sql;
    QString out = sql;
    // Inserting at the end of the keyword keeps the caller's spacing: "update T set X=1" becomes
    // "update OR IGNORE T set X=1".
    out.insert(m.capturedEnd(1), QStringLiteral(" OR IGNORE"));
    return out;
}

} // namespace

// The local error is always filled, so the failure message is shown even when the caller passes no
// err; a caller that does pass one gets a copy of it.
bool EjecutaSQL(const QString &sql, const QVariantList &binds, db::Error *err)
{
    db::Error e;
    db::run(gdbDatos, omiteFilasFallidas(sql), binds, &e);
    if (err)
        *err = e;
    if (e.isError()) {
        msg::show(QStringLiteral("Error Número : ") + QString::number(e.number) + QLatin1Char('\n')
                      + e.text,
                  QStringLiteral("Error al Ejecutar Sentencia SQL"),
                  msg::Icon::Critical,
                  msg::Buttons::Ok);
        return false;
    }
    return true;
}

QString TipoUsuario()
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT Tipo FROM CLAVES WHERE Usuario = ?"),
                            {gsUsuario});
    if (q.next())
        return q.value(0).toString();
    return QStringLiteral("1");
}

// The code is bound as four zero-padded digits, so 7 looks up CodError "0007".
QString LeeDescError(int codigo)
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT DescError FROM ERROR WHERE CodError = ?"),
                            {QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'))});
    if (q.next())
        return q.value(0).toString();
    return {};
}

// ---- document types, look-ups and the taxpayer statement -------------------

namespace {

// Positions (1-based) of a document type's attributes in its "044" Funcion.
QString atributo(const QString &funcion, int posicion, int largo)
{
    // Converts the 1-based position to Qt's 0-based mid(); a slice that runs past the end of
    // Funcion comes back shorter or empty.
    return funcion.mid(posicion - 1, largo);
}
// These positions are the same ones written as literals (46, 128, 130) in the SQL of
// ItemsComboTipoDoc and LongitudDocumento.
constexpr int kPosLenDoc = 46;
constexpr int kPosTipoDato = 128;
constexpr int kPosTipoLongitud = 130;

const QString kDocumentos = QStringLiteral("044");

} // namespace

// Worked example: "A*_1?" becomes "A%\_1_". The literal '_' is escaped so that it matches only
// itself under the ESCAPE '\' clause used by ItemsParam.
QString PatronLike(const QString &patron)
{
    QString like;
    like.reserve(patron.size());
    for (const QChar c : patron) {
        if (c == QLatin1Char('*'))
            like += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            like += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            like += QLatin1Char('\\') + c;
        else
            like += c;
    }
    return like;
}

QList<ItemCombo> ItemsParam(const QString &numero,
                            const QString &patron,
                            int longitud,
                            int desde,
                            int anchoCodigo,
                            bool ordenPorCodigo,
                            const FiltroFuncion &filtro,
                            db::Error *err)
{
    // The bound values must follow the order of the '?' marks: desde and longitud for the selected
    // mid(), then numero, then the pattern.
    QString sql = QStringLiteral("SELECT Argumento, mid(Funcion, ?, ?) AS Func FROM Param"
                                 " WHERE Numero = ? AND Argumento LIKE ? ESCAPE '\\'");
    QVariantList valores{desde, longitud, numero, PatronLike(patron)};
    if (filtro.posicion > 0) {
        sql += QStringLiteral(" AND mid(Funcion, ?, ?) = ?");
        // The filter slice is as long as valor, so a valor of "1" at position 60 compares exactly
        // one character of Funcion.
        valores << filtro.posicion << int(filtro.valor.size()) << filtro.valor;
    }
    // Description order ignores case and falls back to the code, so equal descriptions keep a
    // stable order.
    sql += ordenPorCodigo ? QStringLiteral(" ORDER BY Argumento")
                          : QStringLiteral(" ORDER BY Func COLLATE NOCASE, Argumento");
    QSqlQuery q = db::query(gdbDatos, sql, valores, err);
    QList<ItemCombo> items;
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        items.append({TextoItemParam(codigo, q.value(1).toString(), anchoCodigo), codigo});
    }
    return items;
}

QList<ItemCombo> ItemsComboParamDesc(
    const QString &numero, const QString &patron, int longitud, int desde, db::Error *err)
{
    // Code lists made this way show a 12-wide code and are sorted by description.
    return ItemsParam(numero, patron, longitud, desde, 12, false, {}, err);
}

QList<ItemCombo> ItemsComboTipoDoc(int iColumna, db::Error *err)
{
    // Keeps only rows with "1" at column iColumna of Funcion and orders them by characters 56-57,
    // then by code; the code is trimmed before it is shown or stored.
    QSqlQuery q
        = db::query(gdbDatos,
                    QStringLiteral(
                        "SELECT trim(Par1.Argumento) AS Codigo, mid(Par1.Funcion,1,30) AS TipoDoc,"
                        " mid(Par1.Funcion,46,2) AS LenDoc, mid(Par1.Funcion,128,1) AS TipoDato,"
                        " mid(Par1.Funcion,130,1) AS TipoLongitud FROM Param AS Par1"
                        " WHERE Par1.Numero = ? AND mid(Par1.Funcion, ?, 1) = ?"
                        " ORDER BY mid(Par1.Funcion,56,2), Par1.Argumento"),
                    {kDocumentos, iColumna, QStringLiteral("1")},
                    err);
    QList<ItemCombo> items;
    while (q.next())
        items.append(ItemTipoDoc(q.value(0).toString(),
                                 q.value(1).toString(),
                                 q.value(2).toString(),
                                 q.value(3).toString(),
                                 q.value(4).toString()));
    return items;
}

ItemCombo ItemTipoDoc(const QString &codigo,
                      const QString &nombre,
                      const QString &lenDoc,
                      const QString &tipoDato,
                      const QString &tipoLongitud)
{
    // The code, "  -  " and the name padded to 60: the part the user sees.
    constexpr int kVisible = 2 + 5 + 60;
    // The visible 67 characters are the formatted code, the 5-character separator and the name
    // padded to 60, which assumes the mask yields two characters. The trailing attributes are
    // trimmed and separated by single blanks.
    return {vb::Format(codigo, vb::kMascaraCodigo) + QStringLiteral("  -  ")
                + libreria().CompletaBlancos(nombre, 60) + lenDoc.trimmed() + QLatin1Char(' ')
                + tipoDato.trimmed() + QLatin1Char(' ') + tipoLongitud.trimmed(),
            codigo,
            kVisible};
}

QString BuscaParam(
    const QString &numero, const QString &argumento, int longitud, int desde, db::Error *err)
{
    // Unlike LongitudDocumento, argumento is matched as given, without trimming; only the first
    // returned row is used.
    QSqlQuery q = db::query(
        gdbDatos,
        QStringLiteral(
            "SELECT mid(Funcion, ?, ?) AS Func FROM Param WHERE Numero = ? AND Argumento = ?"),
        {desde, longitud, numero, argumento},
        err);
    if (q.next())
        return q.value(0).toString();
    return QString();
}

int LongitudDocumento(const QString &tipo, db::Error *err)
{
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral("SELECT mid(Param.Funcion,46,2) AS LenDoc FROM Param "
                                           "WHERE Numero = ? AND Argumento = ?"),
                            {kDocumentos, tipo.trimmed()},
                            err);
    // The two LenDoc characters are read as a number, so "11" gives 11.
    if (q.next())
        return int(vb::Val(q.value(0).toString()));
    return 8;
}

bool ValidaNumeroDoc(const QString &tipo, const QString &numero, db::Error *err)
{
    if (tipo.trimmed().isEmpty() || numero.trimmed().isEmpty())
        return false;
    // "06" and "6" name the same type.
    const QString clave = vb::NumberText(vb::Val(tipo));
    // The query uses the normalised key, so the caller's padding or leading zeros do not matter.
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral(
                                "SELECT Funcion FROM Param WHERE Numero = ? AND Argumento = ?"),
                            {kDocumentos, clave},
                            err);
    if (!q.next())
        return false;
    const QString funcion = q.value(0).toString();
    // The length is counted on the trimmed number.
    const qsizetype n = numero.trimmed().size();
    const int largo = int(vb::Val(atributo(funcion, kPosLenDoc, 2)));
    // TipoLongitud "0" means LenDoc is a maximum. Otherwise the length must match exactly: with
    // LenDoc "08" and TipoLongitud "1", a 7-character number fails.
    const bool largoMaximo = atributo(funcion, kPosTipoLongitud, 1) == QLatin1String("0");
    if (largoMaximo ? n > largo : n != largo)
        return false;
    // Any TipoDato other than "0" requires a numeric number; "0" allows alphanumeric.
    if (atributo(funcion, kPosTipoDato, 1) != QLatin1String("0"))
        return libreria().EsNumerico(numero, false, false, false);
    return libreria().EsAlfanumerico(numero, false, false);
}

SentenciaSql SqlContribuyentes(const QString &formulario)
{
    QString funcion;
    QSqlQuery q = db::query(gdbDatos,
                            QStringLiteral(
                                "SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?"),
                            {kDocumentos, QStringLiteral("6")});
    if (q.next()) {
        funcion = q.value(0).toString();
    } else {
        // The RUC's row as the program knows it: numbers of at most 11.
        funcion = QString(kPosTipoLongitud, QLatin1Char(' '));
        funcion.replace(kPosLenDoc - 1, 2, QStringLiteral("11"));
        funcion[kPosTipoLongitud - 1] = QLatin1Char('0');
    }
    SentenciaSql s;
    QString condicion = QStringLiteral(" WHERE Tip_doc_d = ? ");
    // Values are appended in the same order their '?' marks are added, which is the order
    // SentenciaSql requires.
    s.valores << 6;
    // Adds an exact 11-character condition only when the RUC row has LenDoc 11 and TipoLongitud
    // "1".
    if (int(vb::Val(atributo(funcion, kPosLenDoc, 2))) == 11
        && atributo(funcion, kPosTipoLongitud, 1) == QLatin1String("1")) {
        condicion += QStringLiteral(" AND len(trim(Doc_id_d)) = ? ");
        s.valores << 11;
    }
    if (formulario == QLatin1String("0762")) {
        condicion += QStringLiteral(" AND Tipo_Ingreso = ? ");
        s.valores << 2;
    }
    // Only type "0" sees every taxpayer; a user without a CLAVES row gets "1" from TipoUsuario and
    // is therefore filtered.
    if (TipoUsuario() == QLatin1String("0")) {
        condicion += QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d ");
    } else {
        condicion += QStringLiteral(" AND Usuario = ? ORDER BY Tip_doc_d, doc_id_d ");
        s.valores << gsUsuario;
    }
    // SELECT * is read by column position in ItemsContribuyentes, so CONT's column order matters
    // to that caller.
    s.sql = QStringLiteral(" SELECT * FROM CONT ") + condicion;
    return s;
}
