#include "platform/forms/AvisosAsistidos.h"

#include "platform/forms/Accesibles.h"
#include "platform/forms/AvisosReunidos.h"
#include "platform/forms/VentanaActiva.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace accesible {

namespace {

// Whatever handled the notices before the gathering stood in front of it;
// none: the platform's bridge.
QAccessible::UpdateHandler g_anterior = nullptr;

void Recibe(QAccessibleEvent *aviso)
{
    // A window's activation is told from the activation itself
    // (VentanaActiva.h).
    if (ActivacionAdelantada(aviso))
        return;
    Reunion::La().Recibe(aviso);
}

// Notices of a moment, not of how an object stands: told as they come.
bool Momentaneo(QAccessible::Event tipo)
{
    switch (tipo) {
    case QAccessible::ObjectDestroyed:
    case QAccessible::DialogStart:
    case QAccessible::DialogEnd:
    case QAccessible::PopupMenuStart:
    case QAccessible::PopupMenuEnd:
    case QAccessible::MenuStart:
    case QAccessible::MenuEnd:
    case QAccessible::MenuCommand:
    case QAccessible::Alert:
    case QAccessible::SoundPlayed:
    case QAccessible::ContextHelpStart:
    case QAccessible::ContextHelpEnd:
    case QAccessible::DragDropStart:
    case QAccessible::DragDropEnd:
    case QAccessible::ScrollingStart:
    case QAccessible::ScrollingEnd:
    case QAccessible::ForegroundChanged:
    case QAccessible::ActiveDescendantChanged:
        return true;
    default:
        return false;
    }
}

bool EsDeTexto(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved
           || tipo == QAccessible::TextUpdated || tipo == QAccessible::TextCaretMoved
           || tipo == QAccessible::TextSelectionChanged;
}

// A state change that is the focus's or a window's activation goes with the
// focus, as it comes.
bool DeFoco(QAccessibleEvent *aviso)
{
    if (aviso->type() != QAccessible::StateChanged)
        return false;
    const QAccessible::State s = static_cast<QAccessibleStateChangeEvent *>(aviso)->changedStates();
    return s.active || s.focused;
}

// A table's model change handed on to the platform's bridge.  The toolkit's
// road asks a notice for its object first, and for a table's model change
// applies the change to the table's interface then (its cells' and headers'
// rows move), before the bridge asks again and tells the change (rows put in
// or taken out) to the assistive tools.  The change was applied as the notice
// came: that first question is answered with nothing, which skips the step,
// and each later one with the table.
class CambioAplicado : public QAccessibleTableModelChangeEvent
{
public:
    CambioAplicado(QAccessibleInterface *tabla, const QAccessibleTableModelChangeEvent &cambio)
        : QAccessibleTableModelChangeEvent(tabla, cambio.modelChangeType())
        , m_tabla(tabla)
    {
        setFirstRow(cambio.firstRow());
        setLastRow(cambio.lastRow());
        setFirstColumn(cambio.firstColumn());
        setLastColumn(cambio.lastColumn());
    }

    QAccessibleInterface *accessibleInterface() const override
    {
        return std::exchange(m_preguntado, true) ? m_tabla : nullptr;
    }

private:
    QAccessibleInterface *m_tabla;
    mutable bool m_preguntado = false;
};

} // namespace

bool EsVentana(const QObject *objeto)
{
    if (objeto->isWidgetType())
        return static_cast<const QWidget *>(objeto)->isWindow();
    return objeto->isWindowType();
}

bool AlPuente()
{
    return !g_anterior;
}

void Pasa(QAccessibleEvent *aviso)
{
    if (g_anterior) {
        g_anterior(aviso);
        return;
    }
    // The platform's bridge: the toolkit's own road, with the gathering out
    // of its way for the moment, and then whatever stood in front put back
    // (a handler installed after the gathering keeps its place).
    const QAccessible::UpdateHandler delante = QAccessible::installUpdateHandler(nullptr);
    if (aviso->type() != QAccessible::TableModelChanged) {
        QAccessible::updateAccessibility(aviso);
    } else if (QAccessibleInterface *tabla = aviso->accessibleInterface()) {
        // A table's model change, not applied to the table a second time.
        CambioAplicado cambio(tabla, *static_cast<QAccessibleTableModelChangeEvent *>(aviso));
        QAccessible::updateAccessibility(&cambio);
    }
    QAccessible::installUpdateHandler(delante);
}

bool EnVentanaVisible(const QObject *objeto)
{
    if (!objeto->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(objeto);
    return !w->isWindow() && w->window()->isVisible();
}

bool Muestra(const QObject *objeto)
{
    if (objeto->isWidgetType())
        return static_cast<const QWidget *>(objeto)->isVisible();
    if (objeto->isWindowType())
        return static_cast<const QWindow *>(objeto)->isVisible();
    return true;
}

Reunion::Reunion(QObject *padre)
    : QObject(padre)
{
    // A key held down longer than a key is typed (a modifier kept down, a
    // release another window took) holds nothing back for long.
    m_espera.setSingleShot(true);
    m_espera.setInterval(300);
    m_soltar.setSingleShot(true);
    connect(&m_soltar, &QTimer::timeout, this, &Reunion::Suelta);
    connect(&m_espera, &QTimer::timeout, this, [this] {
        m_teclas.clear();
        m_unaVez.clear();
        Termina();
    });
}

Reunion &Reunion::La()
{
    static QPointer<Reunion> la;
    if (!la)
        la = new Reunion(QCoreApplication::instance());
    return *la;
}

void Reunion::Recibe(QAccessibleEvent *aviso)
{
    // A grid's notices name its cells as the toolkit counts them; they go on
    // naming them as the grid's interface counts them (a cell that does not
    // show is no piece a reader finds).
    if (aviso->child() >= 0 && qobject_cast<QTableView *>(aviso->object())) {
        const int hijo = HijoDeRejilla(aviso->object(), aviso->child());
        if (hijo < 0 && aviso->type() != QAccessible::Focus)
            return;
        aviso->setChild(hijo);
    }
    QObject *objeto = aviso->object();
    const QAccessible::Event tipo = aviso->type();
    // A piece of a view (a cell, an item) and the notices of a moment go as
    // they come; so do a password's (it reads as stars, or not at all).
    const auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (!objeto || Momentaneo(tipo) || DeFoco(aviso)
        || (caja && caja->echoMode() != QLineEdit::Normal)) {
        Pasa(aviso);
        return;
    }
    if (!m_oyendo) {
        // The user's input is watched only once a tool listens.
        QCoreApplication::instance()->installEventFilter(this);
        m_oyendo = true;
    }
    const bool muestra = Muestra(objeto);
    if (tipo == QAccessible::Focus) {
        // Where the focus ends is told once the action is done, after what
        // the action changed (a box rewrites itself as the user enters it,
        // before the toolkit tells the focus): a focus that passes through a
        // box on its way (a page switched under it) tells nothing.  A focus
        // on what does not show is nothing a reader could follow.
        if (!muestra)
            return;
        Conoce(objeto);
        Enfoca(objeto, aviso->child());
        return;
    }
    if ((tipo == QAccessible::ObjectShow || tipo == QAccessible::ObjectHide) && EsVentana(objeto)) {
        // A window's showing is told as it comes: what changed inside it
        // first, and every show and hide inside it is its own.
        m_ventanas.push_back(objeto);
        if (muestra)
            Conoce(objeto, aviso);
        Dice(false);
        Pasa(aviso);
        return;
    }
    if ((!caja && EsDeTexto(tipo)) || tipo == QAccessible::TableModelChanged) {
        // A page tells its own text as it comes, where it shows; so does a
        // view the changes of its model (the toolkit has applied each to the
        // view's interface already, in its order).
        if (muestra)
            Pasa(aviso);
        return;
    }
    if (aviso->child() >= 0
        && (tipo == QAccessible::StateChanged || tipo == QAccessible::ValueChanged
            || EsDeTexto(tipo))) {
        if (muestra)
            Pasa(aviso);
        return;
    }
    // What does not show tells nothing: what changes where a reader may have
    // read it (on a page of a window that shows, whether or not the page has
    // shown) keeps what changed until it shows and tells it then; a window
    // never seen showing (one being built) is learnt whole when it shows.
    // What hides was showing.
    // (A cursor or a selection that does not show says nothing of what the
    // text was.)
    const bool leido = EnVentanaVisible(objeto) && tipo != QAccessible::TextCaretMoved
                       && tipo != QAccessible::TextSelectionChanged;
    Registro *r = muestra || tipo == QAccessible::ObjectHide || leido ? &Conoce(objeto, aviso)
                                                                      : Busca(objeto);
    if (r)
        Reune(*r, aviso, muestra);
}

void LineaLeida(QLineEdit *caja, const QString &texto)
{
    Reunion::La().Leida(caja, texto);
}

void InstalaAvisos()
{
    const QAccessible::UpdateHandler antes = QAccessible::installUpdateHandler(&Recibe);
    if (antes != &Recibe)
        g_anterior = antes;
}

} // namespace accesible
