#pragma once
// The Nuevo, Modificar and Eliminar of an annex list, shared by the list
// windows and by the lists that live on the declaration form.

#include "core/listadetalle/AperturaAnexo.h"
#include "platform/messages.h"

#include <functional>

class QTableView;
class QWidget;

namespace anexos {

// Opens the detail window in the mode, with the selected row (empty for
// Nuevo); answers whether a window opened.
using AbreDetalleFila = std::function<bool(Modo modo, const Fila &fila)>;

bool AccionNuevo(const AbreDetalleFila &abre);
// "No existen registros para modificar" (critical, titled `titulo`) on an
// empty grid; else opens on the selected row and, when rows remain, makes that
// row (or the nearest one left) current again.
bool AccionModificar(QTableView *grilla, const QString &titulo, const AbreDetalleFila &abre);
// "No existen registros para eliminar" and the focus to `nuevo` on an empty
// grid; else hands the selected row to `elimina`.  False when the grid was
// empty.
bool AccionEliminar(QTableView *grilla,
                    const QString &titulo,
                    QWidget *nuevo,
                    const std::function<void(const Fila &fila)> &elimina);
// The question before a deletion, Yes and No: "¿Esta seguro de Eliminar?.
// Esta información no podrá ser recuperada" (or `texto`) under "Eliminar
// Registro", question icon, Yes the default, unless a list asks its own way.
struct PreguntaEliminar
{
    PreguntaEliminar(const QString &texto = {})
        : texto(texto)
    {}
    QString texto;
    QString titulo = QStringLiteral("Eliminar Registro");
    msg::Icon icono = msg::Icon::Question;
    int porDefecto = 0;
};
// Asks; true on Yes.
bool ConfirmaEliminar(const PreguntaEliminar &pregunta = {});
// The deletion of a list's row: asks (ConfirmaEliminar with `pregunta`); on
// Yes deletes through `elimina`, tells a failure as "Error : n Descripción :
// text " (information icon, "Error") and reloads the list through `recarga`.
// True when the row was deleted.
bool EliminaConfirmando(const PreguntaEliminar &pregunta,
                        const std::function<bool(db::Error *err)> &elimina,
                        const std::function<void()> &recarga);

} // namespace anexos
