#include "core/ModGen01.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "platform/database.h"
#include "platform/messages.h"

#include <QRegularExpression>

namespace {

// Table and field names come from the program itself; anything else is refused.
bool esNombreSql(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

int numero(const QString &s)
{
    // The numeric value of the leading digits.
    int v = 0;
    for (QChar c : s.trimmed()) {
        if (!c.isDigit())
            break;
        v = v * 10 + c.digitValue();
    }
    return v;
}

QString textoDecimal(double v)
{
    QString s = QString::number(v, 'f', 6);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace

bool NoEsFechaFutura(const QString &fecha, const QDate &hoy)
{
    const int dia = numero(fecha.mid(0, 2));
    const int mes = numero(fecha.mid(3, 2));
    const int anio = numero(fecha.right(4));
    if (anio > hoy.year())
        return false;
    if (anio != hoy.year())
        return true;
    if (mes > hoy.month())
        return false;
    if (mes != hoy.month())
        return true;
    return dia <= hoy.day();
}

long CuentaFilas(const QString &tabla, bool)
{
    gsSQL = QStringLiteral("Select count(*) As nReg from ") + tabla;
    db::Error err;
    QVariant n;
    if (!esNombreSql(tabla))
        err = {db::ErrNoSuchTable, db::standardText(db::ErrNoSuchTable)};
    else
        n = db::scalar(gdbDatos, gsSQL, {}, &err);
    if (err.isError()) {
        msg::show(QStringLiteral("Error : ") + QString::number(err.number) + QStringLiteral(" Descripción : ")
                      + err.text + QLatin1Char(' '),
                  QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
        return 0;
    }
    const long v = n.toLongLong();
    return v > 0 ? v : 0;
}

QString SumaTemporal(const QString &tabla, const QString &campo, const QString &casilla)
{
    gsSQL = QStringLiteral("Select Sum( ") + campo + QStringLiteral("*1) As sRetencion ") + QStringLiteral(" from ") + tabla;
    QVariantList binds;
    if (!casilla.trimmed().isEmpty()) {
        gsSQL += QStringLiteral(" WHERE casilla = ?");
        binds << casilla;
    }
    if (!esNombreSql(tabla) || !esNombreSql(campo))
        return QStringLiteral("0");
    const QVariant total = db::scalar(gdbDatos, gsSQL, binds);
    if (!total.isValid() || total.isNull())
        return QStringLiteral("0");
    const double v = total.toDouble();
    return v >= 0 ? textoDecimal(v) : QStringLiteral("0");
}

QList<ItemCombo> ItemsComboParamCod(const QString &numero, const QString &patron, int longitud, int desde,
                                    const FiltroFuncion &filtro, db::Error *err)
{
    return ItemsParam(numero, patron, longitud, desde, 12, true, filtro, err);
}
