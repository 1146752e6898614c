#include "core/forms/FilaDocumento.h"

#include "core/forms/mod_Combo.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/ValorBloqueado.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace campos {

FilaDocumento::FilaDocumento(const Nombres &nombres, documentos::ReglaNumero regla, QWidget *padre)
    : QObject(padre)
    , tipo(new QComboBox(padre))
    , nombre(new QLineEdit(padre))
    , numero(new CajaFiltrada(padre))
{
    tipo->setObjectName(nombres.tipo);
    nombre->setObjectName(nombres.nombre);
    numero->setObjectName(nombres.numero);
    nombre->setReadOnly(true);
    bloqueo::PintaBloqueado(nombre);
    const QComboBox *lista = tipo;
    numero->filtro = [lista, regla](int tecla, const CajaFiltrada::Escritura &) {
        return documentos::TeclaNumero(lista->currentText(), tecla, regla);
    };
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] {
        MuestraTipo();
        Q_EMIT tipoElegido();
    });
}

void FilaDocumento::Llena(int columna)
{
    {
        // Filling the list chooses no type: the number keeps the limit the
        // window gave it until the user chooses one.
        const QSignalBlocker sinAviso(tipo);
        LlenaComboTipoDoc(tipo, columna, false);
        tipo->setCurrentIndex(-1);
    }
    nombre->clear();
    FijaAnchoCombo(tipo->window(), tipo, 40);
    AnchoNombres();
}

void FilaDocumento::AnchoNombres()
{
    int ancho = nombre->minimumWidth();
    for (int i = 0; i < tipo->count(); ++i)
        ancho = qMax(ancho,
                     medidas::AnchoCajaPara(nombre, documentos::NombreDocumento(tipo->itemText(i))));
    nombre->setMinimumWidth(ancho);
}

QLabel *FilaDocumento::LeyendaTipo(const QString &texto, QWidget *padre) const
{
    return leyenda::Nueva(texto, padre, {tipo, nombre});
}

QLabel *FilaDocumento::LeyendaNumero(const QString &texto, QWidget *padre) const
{
    return leyenda::Nueva(texto, padre, {numero});
}

QString FilaDocumento::Codigo() const
{
    return documentos::CodigoDocumento(tipo->currentText());
}

QString FilaDocumento::Numero() const
{
    return numero->text().trimmed();
}

void FilaDocumento::MuestraTipo()
{
    const QString item = tipo->currentText();
    nombre->setText(documentos::NombreDocumento(item));
    // A read-only box shows the start of its text, should it ever be longer.
    nombre->setCursorPosition(0);
    // The limit stops typing; a number typed before stays whole, for the
    // window's check to refuse a wrong length.
    numero->FijaLimite(documentos::LargoDocumento(item));
    numero->ReglasCambiadas();
}

} // namespace campos
