// The checks of the fee receipt editor, in their order.
#include "annexes/payments/forms/frmRetDet.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace {
// Today as dd/MM/yyyy, the latest emission date the checks accept.
QString Hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

void frmRetDet::AgregaChequeos()
{
    const QString titulo = QStringLiteral("0762 - Detalle del Comprobante de Pago ");
    // Each check shows its own box: a critical one or the component's.
    auto critica = [titulo](const QString &texto) {
        MensajeError(texto, titulo);
        return true;
    };
    auto componente = [titulo](const QString &texto) {
        libreria().MuestraMensaje(texto, titulo, 1, 1, 1);
        return true;
    };
    const bool consolidado = m_agente.consolidado();
    // For a consolidated agent this gives false, so the receipt checks pass at once.
    auto receipt = [consolidado] { return !consolidado; };

    // 1. The same receipt of the agent (a consolidated agent: the same
    // period) is refused.
    AgregaChequeo(
        {[this, componente, consolidado] {
             // The match starts with the agent's type, the period as stored and the type as
             // stored. A consolidated agent matches on these alone, so a second line for the same
             // period is refused.
             anexos::Fila filtro{{QStringLiteral("tip_doc_ret"), m_agente.tipo},
                                 {QStringLiteral("per_tri"),
                                  lineasagente::PeriodoGrabado(MkePeriodo->Text())},
                                 {QStringLiteral("tip_cp"),
                                  consolidado ? 0 : int(vb::Val(CodigoTipo()))}};
             if (!consolidado) {
                 filtro.insert(QStringLiteral("num_doc_ret"), m_agente.numero);
                 filtro.insert(QStringLiteral("num_serie_cp"), TxtSerOri->text().trimmed());
                 filtro.insert(QStringLiteral("num_cp"),
                               libreria().RellenaIzquierda(txtNumOri->text().trimmed(),
                                                           8,
                                                           QStringLiteral("0")));
                 // The date joins the match only when it is a valid date between 01/01/1900 and
                 // today; otherwise the match ignores the date.
                 if (libreria().EsFechaValida(mskFecEmiOri->Text(),
                                              QStringLiteral("01/01/1900"),
                                              Hoy()))
                     filtro.insert(QStringLiteral("fec_emision_cp"), mskFecEmiOri->Text());
             }
             // Cuenta gives the number of rows in the lines table that match. None means the
             // receipt is new and the check passes.
             if (m_tabla.Cuenta(filtro) <= 0)
                 return false;
             return componente(QStringLiteral("Ya se ingresó este comprobante de pago"));
         },
         {},
         nullptr,
         true});
    // 2. The period.
    AgregaChequeo({[this] {
                       // The one check that gives its message text to the base instead of showing
                       // its own box.
                       return !libreria().EsPeriodoValido(MkePeriodo->Text(),
                                                          QStringLiteral("01/2005"),
                                                          QDate(2005, 12, 31));
                   },
                   QStringLiteral("¡El Período  no es Válido! "),
                   MkePeriodo});
    // 3 to 9: the receipt itself, unless the agent is consolidated.
    AgregaChequeo({[this, receipt, critica] {
                       return receipt() && CmbRetencion->currentText().trimmed().isEmpty()
                              && critica(QStringLiteral("Elija el tipo del comprobante de pago"));
                   },
                   {},
                   CmbRetencion});
    AgregaChequeo({[this, receipt, critica] {
                       // The series needs 4 characters after trimming. Leaving the series pads it
                       // with zeros to 4, so a shorter typed series usually arrives here already
                       // padded.
                       return receipt() && TxtSerOri->text().trimmed().size() < 4
                              && critica(QStringLiteral(
                                  "El número de serie del comprobante de pago no es válido"));
                   },
                   {},
                   TxtSerOri});
    AgregaChequeo({[this, receipt, critica] {
                       return receipt() && txtNumOri->text().trimmed().isEmpty()
                              && critica(
                                  QStringLiteral("El número del comprobante de pago no es válido"));
                   },
                   {},
                   txtNumOri});
    AgregaChequeo({[this, receipt, critica] {
                       // A number of all zeros, e.g. "00000000", passes the empty check above but
                       // is refused here.
                       return receipt() && !(vb::Val(txtNumOri->text()) > 0)
                              && critica(QStringLiteral(
                                  "El número del  comprobante de pago no puede ser cero"));
                   },
                   {},
                   txtNumOri});
    AgregaChequeo({[this, receipt, componente] {
                       // An invalid date gets one of two messages: "mayor a la fecha del sistema"
                       // when NoEsFechaFutura finds it later than today, otherwise "no es válida".
                       if (!receipt()
                           || libreria().EsFechaValida(mskFecEmiOri->Text(),
                                                       QStringLiteral("01/01/1900"),
                                                       Hoy()))
                           return false;
                       return componente(
                           NoEsFechaFutura(mskFecEmiOri->Text())
                               ? QStringLiteral("La fecha no es válida")
                               : QStringLiteral("La fecha es mayor a la fecha del sistema"));
                   },
                   {},
                   mskFecEmiOri});
    AgregaChequeo({[this, receipt, componente] {
                       return receipt() && !NoEsFechaFutura(mskFecEmiOri->Text())
                              && componente(
                                  QStringLiteral("La fecha es mayor a la fecha del sistema"));
                   },
                   {},
                   mskFecEmiOri});
    // The month of the issue date against the period, both read as dates.
    AgregaChequeo({[this, receipt, componente] {
                       // The issue date may not fall after the month of the period; both are read
                       // as dates by FechaPosteriorAlPeriodo.
                       return receipt()
                              && lineasagente::FechaPosteriorAlPeriodo(mskFecEmiOri->Text(),
                                                                       lineasagente::PeriodoGrabado(
                                                                           MkePeriodo->Text()))
                              && componente(
                                  QStringLiteral("La fecha del comprobante de pago no puede ser "
                                                 "mayor al período tributario"));
                   },
                   {},
                   mskFecEmiOri});
    // 10 to 12: the amount.
    AgregaChequeo({[this, componente] {
                       // An empty or non-numeric amount is refused first, before its value is
                       // judged.
                       return !vb::IsNumeric(txtImporte->text())
                              && componente(
                                  QStringLiteral("Ingrese el valor total del comprobante de pago"));
                   },
                   {},
                   txtImporte});
    AgregaChequeo({[this, componente] {
                       // An amount whose value is zero, e.g. "0.00", is refused.
                       return vb::Val(txtImporte->text()) == 0
                              && componente(QStringLiteral(
                                  "El valor total del comprobante de pago debe ser mayor a cero"));
                   },
                   {},
                   txtImporte});
    // These judge the amount whole: the base does not check it again.
    AgregaChequeo({[this, critica] {
                       // The whole amount must fit the length of the chosen type; a credit note
                       // allows one digit fewer.
                       return !lineasagente::ImporteCabe(txtImporte->text(), EsNotaDeCredito())
                              && critica(QStringLiteral(
                                  "El valor total del comprobante de pago es invalido"));
                   },
                   {},
                   txtImporte,
                   false,
                   {},
                   false,
                   {txtImporte}});
    // An amount with more decimals than the box takes (pasted, or put there
    // by the program) would be stored rounded, not as the box shows it: it
    // is refused with what the box takes (its format follows the type).
    AgregaChequeo(anexos::ChequeoDigitos(txtImporte));
}
