/*
 * Creates and names the boxes the detail windows share, marks computed boxes, places the opening
 * focus and builds the digits check for an amount box. Each box is created with `padre` as its Qt
 * parent, so that widget owns it. Names such as MkePeriodo and TxtMonto_<n> are set as object
 * names.
 */
#include "core/listadetalle/forms/CamposDetalle.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/Libreria.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"

#include <QLabel>

namespace anexos {

QLabel *Etiqueta(const QString &texto, QWidget *padre, const QList<QWidget *> &controles)
{
    return leyenda::Nueva(texto, padre, controles);
}

campos::CajaFiltrada *NuevoTexto(const QString &nombre, int largo, QWidget *padre)
{
    auto *caja = new campos::CajaFiltrada(padre);
    caja->setObjectName(nombre);
    caja->FijaLimite(largo);
    return caja;
}

campos::CajaMascara *NuevoPeriodo(QWidget *padre)
{
    auto *caja = new campos::CajaMascara(vb::kMascaraEntradaPeriodo, padre);
    caja->setObjectName(QStringLiteral("MkePeriodo"));
    caja->setMaximumWidth(80);
    return caja;
}

campos::CajaMascara *NuevaFecha(const QString &nombre, QWidget *padre)
{
    auto *caja = new campos::CajaMascara(vb::kMascaraEntradaFecha, padre);
    caja->setObjectName(nombre);
    caja->setMinimumWidth(110);
    caja->setMaximumWidth(130);
    return caja;
}

campos::CajaMonto *NuevoMonto(int indice, QWidget *padre)
{
    auto *caja = new campos::CajaMonto(padre, false);
    caja->setObjectName(QStringLiteral("TxtMonto_%1").arg(indice));
    return caja;
}

void Derivado(QLineEdit *caja)
{
    caja->setReadOnly(true);
    bloqueo::PintaBloqueado(caja);
}

void EnfocaPrimero(DetalleAnexo *ventana)
{
    // A disabled key field cannot take the focus, so it is dropped and the search falls back to
    // the focus chain.
    QWidget *w = ventana->PrimerCampoClave();
    if (w && !w->isEnabled())
        w = nullptr;
    // The walk starts only when no key field was taken. It follows the chain until it returns to
    // the window and stops at the first enabled line edit.
    for (QWidget *c = w ? nullptr : ventana->nextInFocusChain(); !w && c && c != ventana;
         c = c->nextInFocusChain())
        if (qobject_cast<QLineEdit *>(c) && c->isEnabled())
            w = c;
    if (w)
        w->setFocus();
}

Chequeo ChequeoDigitos(campos::CajaMonto *caja, const QString &mensaje)
{
    // The check fails when the box's current format refuses its text and shows the digits message
    // itself. Listing the box in the last member (juzga) keeps the base from rechecking it.
    return {[caja] {
                if (caja->formato.Admite(caja->text()))
                    return false;
                MensajeDigitos(caja->formato.enteros, caja->formato.decimales);
                return true;
            },
            mensaje,
            caja,
            false,
            {},
            false,
            {caja}};
}

} // namespace anexos
