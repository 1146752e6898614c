/*
 * Builds and wires the identification of a payment for the payment detail windows.
 * NuevaIdentificacion creates the three boxes and hands them back through its reference
 * parameters. The Enlaza functions then bind the boxes to working-table fields,
 * FiltraIdentificacion sets their key filters and leaving actions, and ChequeaIdentificacion
 * registers the checks the window runs. Every binding and check is a lambda holding raw box
 * pointers. The period and amount conversions go through PeriodoGuardado, PeriodoMostrado and
 * MontoGuardado.
 */
#include "annexes/payments/forms/CamposPago.h"

#include "annexes/payments/PagosDirectos.h"
#include "core/Globales.h"
#include "core/ModGen01.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace pagos {

QWidget *NuevaIdentificacion(QWidget *padre,
                             const QString &formulario,
                             const QString &fecha,
                             campos::CajaFiltrada *&TxtFormulario,
                             campos::CajaFiltrada *&txtOrden,
                             campos::CajaMascara *&MskFecPag)
{
    // The reference parameters receive the new boxes, so the caller's members are set while the
    // frame is built. The rows are form, order and date, in that order.
    auto *ident = new QGroupBox(QStringLiteral(
                                    "Datos de Identificación del pago a cuenta efectuado"),
                                padre);
    ident->setObjectName(QStringLiteral("Frame2"));
    auto *rejilla = new QGridLayout(ident);
    TxtFormulario = anexos::NuevoTexto(QStringLiteral("TxtFormulario"), 4, ident);
    txtOrden = anexos::NuevoTexto(QStringLiteral("txtOrden"), 8, ident);
    MskFecPag = anexos::NuevaFecha(QStringLiteral("MskFecPag"), ident);
    rejilla->addWidget(anexos::Etiqueta(formulario, ident, {TxtFormulario}), 0, 0);
    rejilla->addWidget(TxtFormulario, 0, 1);
    rejilla->addWidget(anexos::Etiqueta(QStringLiteral("Número de Orden o Número de Operación"),
                                        ident,
                                        {txtOrden}),
                       1,
                       0);
    rejilla->addWidget(txtOrden, 1, 1);
    rejilla->addWidget(anexos::Etiqueta(fecha, ident, {MskFecPag}), 2, 0);
    rejilla->addWidget(MskFecPag, 2, 1);
    return ident;
}

void EnlazaPeriodo(anexos::DetalleAnexo &ventana, campos::CajaMascara *caja)
{
    // per_tri is stored in its saved form through PeriodoGuardado and shown back through
    // PeriodoMostrado; clearing empties the box.
    ventana.AgregaCampo(
        {QStringLiteral("per_tri"),
         caja,
         true,
         [caja] { return QVariant(PeriodoGuardado(caja->Text())); },
         [caja](const QVariant &v) { caja->FijaText(PeriodoMostrado(v.toString())); },
         [caja] { caja->clear(); },
         campos::Cambio::Ninguno});
}

void EnlazaMonto(anexos::DetalleAnexo &ventana,
                 const QString &campo,
                 campos::CajaMonto *caja,
                 campos::Cambio cambio,
                 std::function<void()> despues)
{
    ventana.AgregaCampo({campo,
                         caja,
                         false,
                         [caja] { return QVariant(MontoGuardado(caja->text())); },
                         [caja, despues](const QVariant &v) {
                             // A loaded value that is not numeric or is below zero leaves the box
                             // empty. despues runs after either branch, not only when a value is
                             // shown.
                             const QString t = v.toString();
                             if (vb::IsNumeric(t) && vb::ToNumber(t) >= 0)
                                 caja->Muestra(vb::Format(vb::ToNumber(t), vb::kMascaraDecimal));
                             else
                                 caja->clear();
                             if (despues)
                                 despues();
                         },
                         [caja] { caja->clear(); },
                         cambio});
}

void EnlazaIdentificacion(anexos::DetalleAnexo &ventana, const IdentificacionPago &id)
{
    // Bound in key order: period, form number and order number, then the date.
    EnlazaPeriodo(ventana, id.periodo);
    ventana.AgregaTexto(QStringLiteral("num_for"),
                        id.formulario,
                        {.clave = true, .cambio = campos::Cambio::Ninguno});
    ventana.AgregaTexto(QStringLiteral("num_ord"),
                        id.orden,
                        {.clave = true,
                         .cambio = campos::Cambio::Ninguno,
                         .invalido = QStringLiteral("El número de orden no es válido")});
    ventana.AgregaFecha(QStringLiteral("fec_pago"), id.fecha);
}

void FiltraIdentificacion(const IdentificacionPago &id)
{
    id.formulario->filtro = campos::FiltroDigitos();
    id.orden->filtro = campos::FiltroDigitos();
    // The boxes are copied out before capturing because id may be a temporary, such as the one
    // DetallePago::Identificacion() returns. A lambda holding id by reference would dangle.
    campos::CajaFiltrada *formulario = id.formulario;
    campos::CajaFiltrada *orden = id.orden;
    formulario->alSalir = [formulario] { DejaFormulario(formulario); };
    orden->alSalir = [orden] { DejaOrden(orden); };
}

void ChequeaIdentificacion(anexos::DetalleAnexo &ventana,
                           const IdentificacionPago &id,
                           const QString &mensajePeriodo)
{
    // Copied out for the same reason as in FiltraIdentificacion: the checks outlive id.
    campos::CajaMascara *periodo = id.periodo;
    QLineEdit *formulario = id.formulario;
    QLineEdit *orden = id.orden;
    // Each predicate returns true when its check fails. The period must fall in 2005, so e.g.
    // 13/2005 or 12/2004 fail.
    ventana.AgregaChequeo({[periodo] {
                               return !libreria().EsPeriodoValido(periodo->Text(),
                                                                  QStringLiteral("01/2005"),
                                                                  QDate(2005, 12, 31));
                           },
                           mensajePeriodo,
                           periodo,
                           true});
    ventana.AgregaChequeo({[formulario] { return formulario->text().trimmed().isEmpty(); },
                           QStringLiteral("Debe registrar el número de formulario"),
                           formulario,
                           true});
    // Only a form number of the box passes, whatever reached the box.
    ventana.AgregaChequeo({[&ventana, formulario] {
                               // The window is captured by reference and its Casilla is read when
                               // the check runs, so the box in force at that moment decides.
                               return !FormularioAceptado(ventana.Casilla, formulario->text());
                           },
                           QStringLiteral("El número de formulario no es válido"),
                           formulario,
                           true,
                           {},
                           false,
                           {formulario}});
    ventana.AgregaChequeo({[orden] { return orden->text().trimmed().isEmpty(); },
                           QStringLiteral("Debe registrar el número de orden del formulario"),
                           orden,
                           true});
    // vb::Val reads the text as a number, so "0000" is caught here even though the previous check
    // found text.
    ventana.AgregaChequeo({[orden] { return vb::Val(orden->text().trimmed()) == 0; },
                           QStringLiteral("El número de orden no puede ser cero"),
                           orden,
                           true});
    ventana.AgregaChequeo(ChequeoFechaPago(&ventana, id.fecha));
}

void DejaFormulario(QLineEdit *caja)
{
    // E.g. "948" becomes "0948", the four-digit form.
    caja->setText(libreria().RellenaIzquierda(caja->text(), 4, QStringLiteral("0")));
}

void DejaOrden(QLineEdit *caja)
{
    // Leading zeros are dropped: "00012" is stored as "12".
    caja->setText(vb::NumberText(vb::Val(caja->text())));
}

anexos::Chequeo ChequeoFechaPago(QWidget *ventana, campos::CajaMascara *caja)
{
    return {[ventana, caja] {
                const Libreria &lib = libreria();
                const QString fecha = caja->Text();
                // Today is taken at each run, so a window left open past midnight judges against
                // the new date.
                const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
                // A valid date ends the check as passed. Otherwise this lambda shows the message
                // itself, and the Chequeo built here carries an empty message text.
                if (lib.EsFechaValida(fecha, QStringLiteral("01/01/1900"), hoy))
                    return false;
                // NoEsFechaFutura picks the text: a date not in the future is simply invalid,
                // while a future one is later than the system date.
                lib.MuestraMensaje(NoEsFechaFutura(fecha)
                                       ? QStringLiteral("La fecha de pago no es válida")
                                       : QStringLiteral("La fecha es mayor a la fecha del sistema"),
                                   ventana->windowTitle(),
                                   1,
                                   1,
                                   1);
                return true;
            },
            QString(),
            caja};
}

} // namespace pagos
