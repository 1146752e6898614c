/*
 * Adds the document checks of one party row to a detail window, in the order they are meant to
 * run. Each check reads the row's type and number again when it runs, not when it is added.
 */
#include "annexes/investments/forms/DocumentoParte.h"

#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/FilaDocumento.h"
#include "platform/Libreria.h"

#include <QComboBox>
#include <QLineEdit>

namespace inversiones {

void ChequeosDocumento(anexos::DetalleAnexo &ventana,
                       const campos::FilaDocumento *fila,
                       const QString &sinTipo,
                       const QString &invalido,
                       const QList<anexos::Chequeo> &trasRuc)
{
    // Each call makes an action that shows error `codigo` of the message table under the window's
    // title; it is used in place of a fixed message.
    const auto tabla = [&ventana](int codigo) {
        return [&ventana, codigo] { MensajeError(LeeDescError(codigo), ventana.windowTitle()); };
    };
    QComboBox *tipo = fila->tipo;
    campos::CajaFiltrada *numero = fila->numero;
    const auto codigo = [fila] { return fila->Codigo(); };
    // Type code "06" takes the RUC branch. Its number meets only the second check, while the blank
    // and validity checks for other types pass it by.
    const auto ruc = [codigo] { return codigo() == QLatin1String("06"); };
    // A number that is not valid: told by `invalido`, or by the table.
    const auto otroInvalido = [&](std::function<bool()> falla) {
        return invalido.isEmpty()
                   ? anexos::Chequeo{falla, {}, numero, true, tabla(10), false, {numero}}
                   : anexos::Chequeo{falla, invalido, numero, true, {}, false, {numero}};
    };
    ventana.AgregaChequeo({[tipo] { return tipo->currentIndex() < 0; }, sinTipo, tipo, true});
    ventana.AgregaChequeo(
        {[=] { return ruc() && !documentos::NumeroDocumentoValido(codigo(), fila->Numero()); },
         {},
         numero,
         true,
         tabla(1),
         false,
         {numero}});
    // The caller's checks come right after the RUC's, so for a RUC they run before the generic
    // blank and code checks.
    for (const anexos::Chequeo &c : trasRuc)
        ventana.AgregaChequeo(c);
    ventana.AgregaChequeo(otroInvalido([=] { return !ruc() && fila->Numero().isEmpty(); }));
    ventana.AgregaChequeo({[=] { return codigo().isEmpty(); }, {}, tipo, true, tabla(9)});
    ventana.AgregaChequeo(otroInvalido(
        [=] { return !ruc() && !documentos::NumeroDocumentoValido(codigo(), fila->Numero()); }));
}

} // namespace inversiones
