#include "annexes/investments/forms/DocumentoParte.h"

#include "annexes/investments/ItemsInversion.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "platform/Libreria.h"
#include "platform/forms/Medidas.h"

#include <QComboBox>
#include <QLineEdit>

namespace inversiones {

anexos::CajaFiltrada::Filtro FiltroNumeroDocumento(const QComboBox *tipo)
{
    return [tipo](int k) {
        const int r = TipoDatoDocumento(tipo->currentText()) == QLatin1String("5")
                          ? libreria().FiltraTeclaNumero(k, false, false, false)
                          : libreria().FiltraTeclaAlfanum(k, false, false);
        return r == 0 ? 0 : int(QChar(r).toUpper().unicode());
    };
}

void AnchoNombreDocumento(QLineEdit *nombre, const QComboBox *tipo)
{
    int ancho = nombre->minimumWidth();
    for (int i = 0; i < tipo->count(); ++i)
        ancho = qMax(ancho, medidas::AnchoCajaPara(nombre, NombreDocumento(tipo->itemText(i))));
    nombre->setMinimumWidth(ancho);
}

void MuestraNombreDocumento(QLineEdit *nombre, const QComboBox *tipo)
{
    nombre->setText(NombreDocumento(tipo->currentText()));
    // A read-only box shows the start of its text, should it ever be longer.
    nombre->setCursorPosition(0);
}

void ChequeosDocumento(anexos::DetalleAnexo &ventana, QComboBox *tipo, QLineEdit *numero, const QString &sinTipo,
                       const QString &invalido, const QList<anexos::Chequeo> &trasRuc)
{
    const auto tabla = [&ventana](int codigo) {
        return [&ventana, codigo] { MensajeError(LeeDescError(codigo), ventana.windowTitle()); };
    };
    const auto codigo = [tipo] { return CodigoDocumento(tipo->currentText()); };
    const auto ruc = [codigo] { return codigo() == QLatin1String("06"); };
    // A number that is not valid: told by `invalido`, or by the table.
    const auto otroInvalido = [&](std::function<bool()> falla) {
        return invalido.isEmpty() ? anexos::Chequeo{falla, {}, numero, true, tabla(10)}
                                  : anexos::Chequeo{falla, invalido, numero, true};
    };
    ventana.AgregaChequeo({[tipo] { return tipo->currentIndex() < 0; }, sinTipo, tipo, true});
    ventana.AgregaChequeo(
        {[=] { return ruc() && !NumeroDocumentoValido(codigo(), numero->text()); }, {}, numero, true, tabla(1)});
    for (const anexos::Chequeo &c : trasRuc)
        ventana.AgregaChequeo(c);
    ventana.AgregaChequeo(otroInvalido([=] { return !ruc() && numero->text().trimmed().isEmpty(); }));
    ventana.AgregaChequeo({[=] { return codigo().isEmpty(); }, {}, tipo, true, tabla(9)});
    ventana.AgregaChequeo(otroInvalido([=] { return !ruc() && !NumeroDocumentoValido(codigo(), numero->text()); }));
}

} // namespace inversiones
