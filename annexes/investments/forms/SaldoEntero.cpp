#include "annexes/investments/forms/SaldoEntero.h"

#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "platform/Libreria.h"
#include "platform/forms/VentanaModal.h"
#include "platform/vbformat.h"

#include <QEvent>

namespace inversiones {

namespace {

class FormatoSaldo : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *caja = static_cast<campos::CajaFiltrada *>(o);
        if (e->type() == QEvent::FocusIn) {
            caja->setText(SaldoEntero(caja->text()));
            caja->setMaxLength(12);
            caja->selectAll();
        } else if (e->type() == QEvent::FocusOut) {
            caja->setMaxLength(15);
            const QString t = SaldoEntero(caja->text());
            caja->setText(t.isEmpty() ? QString()
                                      : vb::Format(vb::Val(t), QStringLiteral("###,###,###,##0")));
        }
        return false;
    }
};

} // namespace

QString SaldoEntero(const QString &texto)
{
    QString t = texto;
    t.remove(QLatin1Char(','));
    return t.trimmed().isEmpty() ? QString()
                                 : vb::Format(vb::Val(t), QStringLiteral("###########0"));
}

void PreparaSaldoEntero(campos::CajaFiltrada *caja)
{
    caja->setAlignment(Qt::AlignRight);
    caja->setMaxLength(15);
    caja->filtro = campos::FiltroDigitos();
    caja->alTeclear = [] { gbModificado = true; };
    caja->installEventFilter(new FormatoSaldo(caja));
    ventana::ConservaSeleccionAlClic(caja);
}

anexos::CampoDetalle CampoSaldo(campos::CajaFiltrada *caja)
{
    return {QStringLiteral("mto_saldo"),
            caja,
            false,
            [caja] { return QVariant(SaldoEntero(caja->text())); },
            [caja](const QVariant &v) {
                // A stored balance is never cut by the limit of a focused box.
                caja->setMaxLength(15);
                caja->setText(v.toString());
            },
            [caja] { caja->clear(); }};
}

anexos::Chequeo ChequeoSaldo(campos::CajaFiltrada *caja)
{
    return {[caja] {
                const QString t = caja->text().remove(QLatin1Char(',')).trimmed();
                return t.isEmpty() || !libreria().EsNumerico(t, false, false, false)
                       || vb::Val(t) == 0;
            },
            QStringLiteral("Debe registrar el saldo al 31/12/") + gsPeriodo,
            caja};
}

} // namespace inversiones
