#include "core/ModFuncionesGenerales.h"

#include "core/Globales.h"
#include "platform/messages.h"

#include <QRegularExpression>

namespace {

// Statements run with "pass over the rows that cannot change" semantics.
QString omiteFilasFallidas(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(INSERT|UPDATE)\\s+(?!OR\\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return sql;
    QString out = sql;
    out.insert(m.capturedEnd(1), QStringLiteral(" OR IGNORE"));
    return out;
}

} // namespace

bool EjecutaSQL(const QString &sql, const QVariantList &binds, db::Error *err)
{
    db::Error e;
    db::run(gdbDatos, omiteFilasFallidas(sql), binds, &e);
    if (err)
        *err = e;
    if (e.isError()) {
        msg::show(QStringLiteral("Error Número : ") + QString::number(e.number) + QLatin1Char('\n') + e.text,
                  QStringLiteral("Error al Ejecutar Sentencia SQL"), msg::Icon::Critical, msg::Buttons::Ok);
        return false;
    }
    return true;
}

QString TipoUsuario()
{
    QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT Tipo FROM CLAVES WHERE Usuario = ?"), {gsUsuario});
    if (q.next())
        return q.value(0).toString();
    return QStringLiteral("1");
}

QString LeeDescError(int codigo)
{
    QSqlQuery q = db::query(gdbDatos, QStringLiteral("SELECT DescError FROM ERROR WHERE CodError = ?"),
                            {QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'))});
    if (q.next())
        return q.value(0).toString();
    return {};
}
