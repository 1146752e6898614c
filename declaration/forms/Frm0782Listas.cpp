// The lists the declaration form shows itself: dividends received, trust
// investments and co-owners, bound to their working tables, with their counts
// and totals.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/listadetalle/TextosLista.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/vbformat.h"

#include <QLabel>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

// Binds the model and its grid to the select statement its working table gives, so the list shows
// the table's current rows.
void Enlaza(QSqlQueryModel *modelo, QTableView *grilla, const QString &tabla)
{
    anexos::Enlaza(modelo, grilla, anexos::TablaAnexo(tabla).Seleccion());
}

} // namespace

void Frm0782::Get_Dividendos()
{
    // The rebind comes before the count and the totals, which are read from the table itself and
    // not from the grid.
    Enlaza(Dta_Dividendos, Grid_Dividendos, kDividendos);
    Cuenta_y_Suma_Dividendos();
}

void Frm0782::Cuenta_y_Suma_Dividendos()
{
    // Counts the rows of the dividends table and puts the number into the label's template.
    LblCtd_Retenciones->setText(
        anexos::TextoCuenta(anexos::CuentaFilas(anexos::TablaAnexo(kDividendos)),
                            QStringLiteral("Cantidad de Retenciones: %1")));
    // Both dividend totals, distributed and withheld, are shown under the whole-number mask; the
    // trust balance uses the decimal mask instead.
    const QString &mascara = vb::kMascaraEntera;
    lblTotal_Distribuido->setText(
        anexos::TextoTotal(anexos::TablaAnexo(kDividendos, QStringLiteral("mto_distribuido")),
                           mascara,
                           QStringLiteral("0")));
    LblTotal_Retencion->setText(
        anexos::TextoTotal(anexos::TablaAnexo(kDividendos, QStringLiteral("mto_retenido")),
                           mascara,
                           QStringLiteral("0")));
}

void Frm0782::Get_Fideicomiso()
{
    Enlaza(Dta_fideicomisos, TDBGrid1, kFideicomisos);
    Cuenta_y_Suma_Fideicomiso0762();
}

// Only the balance column is totalled for the trusts, under the decimal mask with "0.00".
void Frm0782::Cuenta_y_Suma_Fideicomiso0762()
{
    Label18->setText(anexos::TextoCuenta(anexos::CuentaFilas(anexos::TablaAnexo(kFideicomisos)),
                                         QStringLiteral("Cantidad de registros: %1")));
    LblTotalFid->setText(
        anexos::TextoTotal(anexos::TablaAnexo(kFideicomisos, QStringLiteral("mto_saldo")),
                           vb::kMascaraDecimal,
                           QStringLiteral("0.00")));
}

void Frm0782::Get_Condominos()
{
    Enlaza(dtaSum, dbGridCon, kCondominos);
    Cuenta_condomino();
}

// The co-owners list has a count and no total.
void Frm0782::Cuenta_condomino()
{
    lblNumSum->setText(anexos::TextoCuenta(anexos::CuentaFilas(anexos::TablaAnexo(kCondominos)),
                                           QStringLiteral("%1 Registro(s)")));
}

// Rebinds the grid without recounting; a caller that changes the count sets the label itself, as
// optCondomino writes "0 Registro(s)" after BorraSuministros.
void Frm0782::refrescargrid()
{
    Enlaza(dtaSum, dbGridCon, kCondominos);
}

// The co-owners' count as text; optCondomino turns it back into a number to decide whether to ask
// before deleting.
QString Frm0782::NumSuministros() const
{
    return QString::number(anexos::TablaAnexo(kCondominos).Cuenta());
}

void Frm0782::BorraSuministros()
{
    // Builds the delete statement of the co-owners table and runs it with its bound values, then
    // rebinds the grid so it shows the table after the delete.
    const anexos::Sentencia s = anexos::TablaAnexo(kCondominos).SentenciaElimina({}, false);
    EjecutaSQL(s.sql, s.valores);
    refrescargrid();
}
