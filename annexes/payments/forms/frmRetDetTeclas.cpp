// The keys of the fee receipt editor's boxes.
#include "annexes/payments/forms/frmRetDet.h"

#include "annexes/payments/LineasAgente.h"
#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"

#include <QDate>

#include <algorithm>

namespace {
QString Hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

void frmRetDet::FiltraTeclas()
{
    // The series and the number take digits; Enter moves on from them only
    // when they hold something.
    const auto obligatorio = [this](QLineEdit *caja, const QString &mensaje) {
        return [this, caja, mensaje] {
            if (!caja->text().trimmed().isEmpty())
                EnviaTab(QStringLiteral("TAB"));
            else
                MensajeError(mensaje, windowTitle());
        };
    };
    TxtSerOri->filtro = campos::FiltroDigitos();
    TxtSerOri->alEnter = obligatorio(TxtSerOri, QStringLiteral("Debe ingresar el Número de Serie"));
    txtNumOri->filtro = campos::FiltroDigitos();
    txtNumOri->alEnter
        = obligatorio(txtNumOri, QStringLiteral("Debe ingresar el número del comprobante de pago"));
    // Enter moves on from a valid emission date only.
    mskFecEmiOri->alEnter = [this] {
        if (libreria().EsFechaValida(mskFecEmiOri->Text(), QStringLiteral("01/01/1850"), Hoy()))
            EnviaTab(QStringLiteral("TAB"));
        else
            MensajeError(QStringLiteral("La fecha de emisión no es válida "), windowTitle());
    };
    // The amount: digits, one decimal point and two decimals at most; once
    // its whole part is full any key types the point, Enter too (Enter moves
    // on otherwise).
    txtImporte->filtro = [this](int codigo, const campos::CajaFiltrada::Escritura &e) {
        return TeclaImporte(codigo, e);
    };
    txtImporte->alEnter = [this] {
        const int r = TeclaImporte(13, txtImporte->Escrito());
        if (r == 0)
            EnviaTab(QStringLiteral("TAB"));
        else
            txtImporte->Teclea(char32_t(r));
    };
    // Leaving the series: padded with zeros to 4 characters, and a warning
    // when letters stand in it; leaving the number: padded to its length.
    TxtSerOri->alSalir = [this] {
        if (TxtSerOri->text().isEmpty())
            return;
        TxtSerOri->setText(libreria().RellenaIzquierda(TxtSerOri->text(), 4, QStringLiteral("0")));
        const QString t = TxtSerOri->text().trimmed();
        if (t.size() == 4 && std::any_of(t.cbegin(), t.cend(), [](QChar c) {
                return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                       || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
            }))
            MensajeInfo(QStringLiteral("La Serie contiene letra(s)"), windowTitle());
    };
    txtNumOri->alSalir = [this] {
        if (txtNumOri->text().isEmpty())
            return;
        txtNumOri->setText(libreria().RellenaIzquierda(txtNumOri->text(),
                                                       CodigoTipo() == QLatin1String("99") ? 15 : 8,
                                                       QStringLiteral("0")));
    };
}

int frmRetDet::TeclaImporte(int codigo, const campos::CajaFiltrada::Escritura &e) const
{
    // The key replaces the selection: what stays around it, and where it goes.
    return lineasagente::TeclaImporte(e.Resto(), codigo, EsNotaDeCredito(), e.Antes().size());
}
