/*
 * Builds the whole-currency balance box shared by the investment entries and binds it to the field
 * mto_saldo. NuevoSaldoEntero makes the box, CampoSaldo reads and writes it through SaldoEntero,
 * and ChequeoSaldo refuses a blank, non-numeric or zero balance with a message that names the
 * period.
 */
#include "annexes/investments/forms/SaldoEntero.h"

#include "core/Globales.h"
#include "core/forms/CajaMonto.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

namespace inversiones {

QString SaldoEntero(const QString &texto)
{
    QString t = texto;
    // The separators shown once the focus leaves the box are dropped first, so "1,234" reaches Val
    // as "1234". A box holding only blanks is stored as an empty string, not as zero.
    t.remove(QLatin1Char(','));
    return t.trimmed().isEmpty() ? QString() : vb::Format(vb::Val(t), vb::kMascaraPlana);
}

campos::CajaMonto *NuevoSaldoEntero(QWidget *padre)
{
    auto *caja = new campos::CajaMonto(montos::Entero(12), padre);
    caja->setObjectName(QStringLiteral("TxtMtoSaldo"));
    caja->setAlignment(Qt::AlignRight);
    caja->FijaLimite(15);
    return caja;
}

anexos::CampoDetalle CampoSaldo(campos::CajaFiltrada *caja)
{
    return {QStringLiteral("mto_saldo"),
            caja,
            false,
            [caja] { return QVariant(SaldoEntero(caja->text())); },
            [caja](const QVariant &v) { caja->setText(v.toString()); },
            [caja] { caja->clear(); }};
}

anexos::Chequeo ChequeoSaldo(campos::CajaFiltrada *caja)
{
    return {[caja] {
                // Strips the separators the same way SaldoEntero does, so a box showing "1,500" is
                // tested as 1500.
                const QString t = caja->text().remove(QLatin1Char(',')).trimmed();
                return t.isEmpty() || !libreria().EsNumerico(t, false, false, false)
                       || vb::Val(t) == 0;
            },
            QStringLiteral("Debe registrar el saldo al 31/12/") + gsPeriodo,
            caja};
}

} // namespace inversiones
