#include "annexes/investments/forms/DocumentoParte.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/anexos/ItemsDocumento.h"
#include "platform/Libreria.h"

#include <QComboBox>
#include <QLineEdit>

namespace inversiones {

campos::CajaFiltrada::Filtro FiltroNumeroDocumento(const QComboBox *tipo)
{
    return [tipo](int k) {
        const int r = anexos::TipoDatoDocumento(tipo->currentText()) == QLatin1String("5")
                          ? libreria().FiltraTeclaNumero(k, false, false, false)
                          : libreria().FiltraTeclaAlfanum(k, false, false);
        return r == 0 ? 0 : int(QChar(r).toUpper().unicode());
    };
}

void ChequeosDocumento(anexos::DetalleAnexo &ventana,
                       QComboBox *tipo,
                       QLineEdit *numero,
                       const QString &sinTipo,
                       const QString &invalido,
                       const QList<anexos::Chequeo> &trasRuc)
{
    const auto tabla = [&ventana](int codigo) {
        return [&ventana, codigo] { MensajeError(LeeDescError(codigo), ventana.windowTitle()); };
    };
    const auto codigo = [tipo] { return anexos::CodigoDocumento(tipo->currentText()); };
    const auto ruc = [codigo] { return codigo() == QLatin1String("06"); };
    // A number that is not valid: told by `invalido`, or by the table.
    const auto otroInvalido = [&](std::function<bool()> falla) {
        return invalido.isEmpty() ? anexos::Chequeo{falla, {}, numero, true, tabla(10)}
                                  : anexos::Chequeo{falla, invalido, numero, true};
    };
    ventana.AgregaChequeo({[tipo] { return tipo->currentIndex() < 0; }, sinTipo, tipo, true});
    ventana.AgregaChequeo(
        {[=] { return ruc() && !anexos::NumeroDocumentoValido(codigo(), numero->text()); },
         {},
         numero,
         true,
         tabla(1)});
    for (const anexos::Chequeo &c : trasRuc)
        ventana.AgregaChequeo(c);
    ventana.AgregaChequeo(
        otroInvalido([=] { return !ruc() && numero->text().trimmed().isEmpty(); }));
    ventana.AgregaChequeo({[=] { return codigo().isEmpty(); }, {}, tipo, true, tabla(9)});
    ventana.AgregaChequeo(otroInvalido(
        [=] { return !ruc() && !anexos::NumeroDocumentoValido(codigo(), numero->text()); }));
}

} // namespace inversiones
