// The filtered box's edit menu: the text box's own, its items named for
// what they do and for the keys that do it in the box, its paste taking the
// box's road.
#include "core/forms/CajaFiltrada.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace campos {

namespace {

// The actions of a text box's edit menu, by Qt's own text (its catalogue
// gives both the menu's words and these), the name each takes and the key
// that does it.
struct AccionDeEdicion
{
    const char *fuente;
    const char *nombre;
    QKeySequence::StandardKey tecla;
};
const QList<AccionDeEdicion> &AccionesDeEdicion()
{
    static const QList<AccionDeEdicion> acciones{
        {"&Undo", "Deshacer", QKeySequence::Undo},
        {"&Redo", "Rehacer", QKeySequence::Redo},
        {"Cu&t", "Cortar", QKeySequence::Cut},
        {"&Copy", "Copiar", QKeySequence::Copy},
        {"&Paste", "Pegar", QKeySequence::Paste},
        {"Delete", "Borrar", QKeySequence::UnknownKey},
        {"Select All", "SeleccionarTodo", QKeySequence::SelectAll},
    };
    return acciones;
}

QString NombreDeTecla(const QKeySequence &tecla)
{
    return tecla.toString(QKeySequence::NativeText);
}

} // namespace

void CajaFiltrada::contextMenuEvent(QContextMenuEvent *e)
{
    const Via via = e->reason() == QContextMenuEvent::Mouse ? Via::BotonDerecho : Via::TeclaMenu;
    if (m_guarda.testFlag(via))
        return;
    // The text box's own edit menu, its paste taking the box's road.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    PreparaMenuEdicion(menu.get());
    const QList<QAction *> acciones = menu->actions();
    if (std::any_of(acciones.cbegin(), acciones.cend(), [](const QAction *a) {
            return !a->isSeparator();
        }))
        menu->exec(e->globalPos());
}

void CajaFiltrada::PreparaMenuEdicion(QMenu *menu)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString texto = a->text().section(QLatin1Char('\t'), 0, 0);
        QString nombre;
        QString tecla;
        for (const AccionDeEdicion &accion : AccionesDeEdicion())
            if (texto == QLineEdit::tr(accion.fuente)) {
                nombre = QLatin1String(accion.nombre);
                tecla = NombreDeTecla(QKeySequence::keyBindings(accion.tecla).value(0));
            }
        const bool borra = nombre == QLatin1String("Cortar") || nombre == QLatin1String("Borrar");
        if (nombre.isEmpty() || (borra && !borraConSupr)) {
            // Not one of the edits this box knows (it could be Qt's paste
            // under another text, and would type around the filter), or an
            // erasing the box does not take.
            menu->removeAction(a);
            continue;
        }
        a->setObjectName(nombre);
        // Each item names the key that does it in the box, whatever the
        // platform shows beside a menu's items.  A box that drops the paste
        // shortcut names no key that does nothing: Shift+Insert where that
        // pastes, or none.
        if (nombre == QLatin1String("Pegar") && ConFiltro())
            tecla = m_guarda.testFlag(Via::ShiftInsert)
                        ? QString()
                        : NombreDeTecla(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
        a->setText(tecla.isEmpty() ? texto : texto + QLatin1Char('\t') + tecla);
        // The paste, undo and redo take the box's own roads.
        const QList<std::pair<QLatin1String, void (CajaFiltrada::*)()>> propias{
            {QLatin1String("Pegar"), &CajaFiltrada::PegaDelMenu},
            {QLatin1String("Deshacer"), &CajaFiltrada::Deshace},
            {QLatin1String("Rehacer"), &CajaFiltrada::Rehace},
        };
        for (const auto &[accion, propia] : propias)
            if (nombre == accion) {
                disconnect(a, &QAction::triggered, this, nullptr);
                connect(a, &QAction::triggered, this, propia);
            }
    }
}

} // namespace campos
