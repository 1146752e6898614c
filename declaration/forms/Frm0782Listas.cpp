// The lists the declaration form shows itself: dividends received, trust
// investments and co-owners, bound to their working tables, with their counts
// and totals.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen01.h"
#include "platform/database.h"
#include "platform/vbformat.h"

#include <QLabel>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

void Enlaza(QSqlQueryModel *modelo, QTableView *grilla, const QString &sql)
{
    modelo->setQuery(sql, gdbDatos);
    while (modelo->canFetchMore())
        modelo->fetchMore();
    if (grilla->model() != modelo)
        grilla->setModel(modelo);
    if (modelo->rowCount() > 0)
        grilla->selectRow(0);
}

} // namespace

QString Frm0782::Suma_Retencion(const QString &sTemporal, const QString &sCampoSuma, int iCasilla) const
{
    QString sql = QStringLiteral("Select Sum( %1*1) As sRetencion  from %2").arg(sCampoSuma, sTemporal);
    QVariantList binds;
    if (iCasilla != 0) {
        sql += QStringLiteral(" WHERE casilla = ?");
        binds << QString::number(iCasilla);
    }
    const QVariant v = db::scalar(gdbDatos, sql, binds);
    if (!v.isValid() || v.isNull())
        return QStringLiteral("0");
    const double s = v.toDouble();
    return s >= 0 ? vb::NumberText(s) : QStringLiteral("0");
}

void Frm0782::Get_Dividendos()
{
    Enlaza(Dta_Dividendos, Grid_Dividendos, QStringLiteral(" SELECT *  FROM TMP_F0772DIVID "));
    Cuenta_y_Suma_Dividendos();
}

void Frm0782::Cuenta_y_Suma_Dividendos()
{
    const long n = CuentaFilas(QStringLiteral("TMP_F0772DIVID"));
    LblCtd_Retenciones->setText(n == 0 ? QString() : QStringLiteral("Cantidad de Retenciones: %1").arg(n));
    auto total = [this](const QString &campo) {
        const QString t = vb::Format(Suma_Retencion(QStringLiteral("TMP_F0772DIVID"), campo),
                                     QStringLiteral("###,###,###,##0"));
        return t.trimmed() == QLatin1String("0") ? QString() : t;
    };
    lblTotal_Distribuido->setText(total(QStringLiteral("mto_distribuido")));
    LblTotal_Retencion->setText(total(QStringLiteral("mto_retenido")));
}

void Frm0782::Get_Fideicomiso()
{
    Enlaza(Dta_fideicomisos, TDBGrid1, QStringLiteral(" SELECT *  FROM TMP_F0762FIDEI "));
    Cuenta_y_Suma_Fideicomiso0762();
}

void Frm0782::Cuenta_y_Suma_Fideicomiso0762()
{
    const long n = CuentaFilas(QStringLiteral("TMP_F0762FIDEI"));
    Label18->setText(n == 0 ? QString() : QStringLiteral("Cantidad de registros: %1").arg(n));
    const QString t = vb::Format(Suma_Retencion(QStringLiteral("TMP_F0762FIDEI"), QStringLiteral("mto_saldo")),
                                 QStringLiteral("###,###,###,##0.#0"));
    LblTotalFid->setText(t.trimmed() == QLatin1String("0.00") ? QString() : t);
}

void Frm0782::Get_Condominos()
{
    Enlaza(dtaSum, dbGridCon, QStringLiteral(" SELECT *  FROM TMP_F0762CONDOMI "));
    Cuenta_condomino();
}

void Frm0782::Cuenta_condomino()
{
    const long n = CuentaFilas(QStringLiteral("TMP_F0762CONDOMI"));
    lblNumSum->setText(n == 0 ? QString() : QStringLiteral("%1 Registro(s)").arg(n));
}

void Frm0782::refrescargrid()
{
    Enlaza(dtaSum, dbGridCon, QStringLiteral("SELECT * FROM TMP_F0762CONDOMI "));
}

QString Frm0782::NumSuministros() const
{
    const QVariant v = db::scalar(gdbDatos, QStringLiteral("SELECT count(*) as TotReg FROM TMP_F0762CONDOMI "));
    return v.isValid() ? QString::number(v.toLongLong()) : QStringLiteral("0");
}

void Frm0782::BorraSuministros()
{
    EjecutaSQL(QStringLiteral("DELETE FROM TMP_F0762CONDOMI "));
    refrescargrid();
}
