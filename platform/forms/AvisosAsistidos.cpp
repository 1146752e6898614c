#include "platform/forms/AvisosAsistidos.h"

#include "platform/forms/AvisosReunidos.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

namespace accesible {

namespace {

// Whatever handled the notices before the gathering stood in front of it;
// none: the platform's bridge.
QAccessible::UpdateHandler g_anterior = nullptr;

void Recibe(QAccessibleEvent *aviso)
{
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

bool EsVentana(const QObject *objeto)
{
    if (objeto->isWidgetType())
        return static_cast<const QWidget *>(objeto)->isWindow();
    return objeto->isWindowType();
}

// A key, as its press and release both name it.
quint64 Tecla(const QKeyEvent *e)
{
    return e->nativeScanCode() ? (quint64(1) << 32) | e->nativeScanCode() : quint64(uint(e->key()));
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

} // namespace

void Pasa(QAccessibleEvent *aviso)
{
    if (g_anterior) {
        g_anterior(aviso);
        return;
    }
    // The toolkit has already applied a table's model change to the table's
    // interface, and the bridge does nothing with it: handed on again, it
    // would be applied twice.
    if (aviso->type() == QAccessible::TableModelChanged)
        return;
    // The platform's bridge: the toolkit's own road, with the gathering out
    // of its way for the moment, and then whatever stood in front put back
    // (a handler installed after the gathering keeps its place).
    const QAccessible::UpdateHandler delante = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(aviso);
    QAccessible::installUpdateHandler(delante);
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
    connect(&m_espera, &QTimer::timeout, this, [this] {
        m_teclas.clear();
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
    // What does not show tells nothing: an object that has shown keeps what
    // changed until it shows again; one never seen showing (a window being
    // built) is learnt whole when it shows.  What hides was showing.
    Registro *r = muestra || tipo == QAccessible::ObjectHide ? &Conoce(objeto, aviso)
                                                             : Busca(objeto);
    if (r)
        Reune(*r, aviso, muestra);
}

bool Reunion::eventFilter(QObject *objeto, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: {
        // The toolkit hands one input from the window to the widget and on
        // to its parents while they leave it, and this filter sees each
        // step: one input is one action.  (A key's release starts none: it
        // ends the wait for the keys to come up, below.)
        const quint64 momento = e->isInputEvent() ? static_cast<QInputEvent *>(e)->timestamp() : 0;
        const QObject *antes = m_receptor;
        const bool sigue = antes && e->type() == m_entrada && momento == m_momento
                           && objeto != antes
                           && (!antes->isWidgetType()
                               || (objeto->isWidgetType()
                                   && static_cast<QWidget *>(objeto)->isAncestorOf(
                                       static_cast<const QWidget *>(antes))));
        if (!sigue)
            Termina();
        m_entrada = e->type();
        m_momento = momento;
        m_receptor = objeto;
        if (e->type() == QEvent::KeyPress && objeto->isWidgetType())
            m_teclas.insert(Tecla(static_cast<QKeyEvent *>(e)));
        break;
    }
    case QEvent::KeyRelease:
        // A key is up once its release reaches a widget: where an assistive
        // tool listens to the keys, the bridge hands the release on only
        // once the tool has seen it.
        if (objeto->isWidgetType() && m_teclas.remove(Tecla(static_cast<QKeyEvent *>(e)))
            && m_teclas.isEmpty())
            EncolaFin();
        break;
    case QEvent::ApplicationDeactivate:
        // The releases go elsewhere now.
        m_teclas.clear();
        break;
    default:
        break;
    }
    return false;
}

void Reunion::Termina()
{
    // While the user's keys are down, an assistive tool is handed each key
    // and its release and must answer at once: what the action changed is
    // told once they are up, so that the tool is not busy reading it then.
    // The next key pressed meanwhile (a quick typist's) joins the action.
    if (!m_teclas.isEmpty()) {
        if (!m_espera.isActive())
            m_espera.start();
        return;
    }
    m_espera.stop();
    Dice(true);
    m_ventanas.clear();
}

void InstalaAvisos()
{
    const QAccessible::UpdateHandler antes = QAccessible::installUpdateHandler(&Recibe);
    if (antes != &Recibe)
        g_anterior = antes;
}

} // namespace accesible
