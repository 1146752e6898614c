/*
 * Carries out the list buttons. Nuevo and Modificar open the detail window through the caller's
 * callback, and Eliminar hands the selected row to the list's own deletion. EliminaConfirmando
 * asks, deletes, reports a failure and reloads. Modificar and Eliminar read the grid's row count
 * from its model, and both warn and stop when the grid is empty.
 */
#include "core/listadetalle/forms/AccionesLista.h"

#include "core/Globales.h"
#include "core/ModGen00.h"
#include "core/forms/Grilla.h"
#include "core/listadetalle/TextosLista.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/messages.h"

#include <QTableView>

namespace anexos {

namespace {
int filas(const QTableView *g)
{
    // A grid with no model counts as empty.
    return g->model() ? g->model()->rowCount() : 0;
}
} // namespace

bool AccionNuevo(const AbreDetalleFila &abre)
{
    return abre(Modo::Nuevo, {});
}

bool AccionModificar(QTableView *grilla, const QString &titulo, const AbreDetalleFila &abre)
{
    if (filas(grilla) < 1) {
        MensajeError(QStringLiteral("No existen registros para modificar"), titulo);
        return false;
    }
    // The position is read before the window opens, so the row can be found again once the window
    // may have changed the grid's rows.
    const int posicion = FilaSeleccionada(grilla);
    const bool abierta = abre(Modo::Modifica, FilaComoRegistro(grilla, posicion));
    // Rows may have gone while the window was open; re-selecting is skipped when none remain or
    // the position is negative.
    if (filas(grilla) > 0 && posicion >= 0)
        VuelveAFilaCercana(grilla, posicion);
    return abierta;
}

bool AccionEliminar(QTableView *grilla,
                    const QString &titulo,
                    QWidget *nuevo,
                    const std::function<void(const Fila &fila)> &elimina)
{
    if (filas(grilla) < 1) {
        MensajeError(QStringLiteral("No existen registros para eliminar"), titulo);
        if (nuevo)
            nuevo->setFocus();
        return false;
    }
    elimina(FilaComoRegistro(grilla, FilaSeleccionada(grilla)));
    return true;
}

bool ConfirmaEliminar(const PreguntaEliminar &pregunta)
{
    return msg::show(pregunta.texto.isEmpty() ? QStringLiteral(
                         "¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada")
                                              : pregunta.texto,
                     pregunta.titulo,
                     pregunta.icono,
                     msg::Buttons::YesNo,
                     pregunta.porDefecto)
           == msg::Answer::Yes;
}

bool EliminaConfirmando(const PreguntaEliminar &pregunta,
                        const std::function<bool(db::Error *err)> &elimina,
                        const std::function<void()> &recarga)
{
    if (!ConfirmaEliminar(pregunta))
        return false;
    db::Error e;
    const bool eliminada = elimina(&e);
    // A deletion that answers false without setting an error shows nothing. The list is reloaded
    // whether or not the deletion worked.
    if (!eliminada && e.isError())
        msg::show(TextoError(e), QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
    if (recarga)
        recarga();
    return eliminada;
}

} // namespace anexos
