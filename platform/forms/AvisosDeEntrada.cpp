#include "platform/forms/AvisosReunidos.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The user's input as the gathering sees it: where an action starts and
// ends, and the keys down meanwhile.

QT_BEGIN_NAMESPACE
// The toolkit's own way to mark an event as the window system's (its test
// library's, word for word): an input held back is handed on as it came.
class QSpontaneKeyEvent
{
public:
    static inline void setSpontaneous(QEvent *ev) { ev->setSpontaneous(); }
};
QT_END_NAMESPACE

namespace accesible {

namespace {

// A key, as its press and release both name it.
quint64 Tecla(const QKeyEvent *e)
{
    return e->nativeScanCode() ? (quint64(1) << 32) | e->nativeScanCode() : quint64(uint(e->key()));
}

constexpr Qt::KeyboardModifiers kModificadores = Qt::ShiftModifier | Qt::ControlModifier
                                                 | Qt::AltModifier | Qt::MetaModifier;

bool EsAlt(int tecla)
{
    return tecla == Qt::Key_Alt || tecla == Qt::Key_Meta;
}

bool EsModificador(int tecla)
{
    return tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt
           || tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr;
}

} // namespace

bool Reunion::AltTardio(QObject *objeto, QEvent *e)
{
    // The platform's bridge holds each key press until the assistive tools
    // have answered it, but a menu's access key (Alt+D) is looked for as the
    // key goes down and opens its menu at once: where the tools answer the
    // Alt late, its press comes after the menu it opened, to the menu, and a
    // menu closes on Alt.  An Alt press that reaches a menu shown since that
    // Alt went down is dropped (an Alt pressed to close a menu goes down
    // while the menu shows).
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        if (e->spontaneous() && EsAlt(static_cast<QKeyEvent *>(e)->key()))
            m_menuTrasAlt = false;
        return false;
    case QEvent::Show:
        if (qobject_cast<QMenu *>(objeto))
            m_menuTrasAlt = true;
        return false;
    case QEvent::KeyPress:
        return m_menuTrasAlt && !e->spontaneous() && EsAlt(static_cast<QKeyEvent *>(e)->key())
               && qobject_cast<QMenu *>(objeto);
    default:
        return false;
    }
}

bool Reunion::RetieneSuelta(QObject *objeto, QEvent *e)
{
    // A tool that hears the keys decides whether a change of the line the
    // user is in was the user's command (Ctrl+Y restores what it restores) by
    // the modifiers of the last key it was handed, and reads the change some
    // time after it is told.  Where the letter comes up first and Ctrl right
    // after it, Ctrl's release (no modifier left) reached the tool before it
    // read the change, and the change went unsaid.  That release waits a
    // moment, or until the next input comes, and goes on then as it came, so
    // the tool reads the change while the last key it had was the letter's.
    if (!e->spontaneous() || !objeto->isWindowType() || m_soltando)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto *tecla = e->type() == QEvent::KeyRelease ? static_cast<QKeyEvent *>(e) : nullptr;
    const bool suelta = tecla && EsModificador(tecla->key());
    // Another modifier coming up joins the ones held; any other input sends
    // them on first.
    if (!m_sueltas.empty() && !suelta)
        Suelta();
    const bool retener = std::exchange(m_retenerSuelta, false) || !m_sueltas.empty();
    if (!retener || !suelta)
        return false;
    m_sueltas.push_back(std::make_unique<QKeyEvent>(tecla->type(),
                                                    tecla->key(),
                                                    tecla->modifiers(),
                                                    tecla->nativeScanCode(),
                                                    tecla->nativeVirtualKey(),
                                                    tecla->nativeModifiers(),
                                                    tecla->text(),
                                                    tecla->isAutoRepeat(),
                                                    tecla->count()));
    m_sueltas.back()->setTimestamp(tecla->timestamp());
    m_destinoSuelta = objeto;
    if (!m_soltar.isActive())
        m_soltar.start(150);
    return true;
}

void Reunion::Suelta()
{
    m_soltar.stop();
    const std::vector<std::unique_ptr<QKeyEvent>> sueltas = std::move(m_sueltas);
    m_sueltas.clear();
    if (!m_destinoSuelta) {
        // Their window is gone: the keys are up all the same, or they would
        // hold back what every later action tells.
        for (const std::unique_ptr<QKeyEvent> &suelta : sueltas) {
            m_teclas.remove(Tecla(suelta.get()));
            m_unaVez.remove(Tecla(suelta.get()));
            m_modificadores.remove(Tecla(suelta.get()));
        }
        if (m_teclas.isEmpty())
            EncolaFin();
        return;
    }
    // As the window system handed them.
    m_soltando = true;
    // (Handed straight to the application: a sent event is no window
    // system's.)
    for (const std::unique_ptr<QKeyEvent> &suelta : sueltas) {
        QSpontaneKeyEvent::setSpontaneous(suelta.get());
        QCoreApplication::instance()->notify(m_destinoSuelta, suelta.get());
    }
    m_soltando = false;
}

bool Reunion::eventFilter(QObject *objeto, QEvent *e)
{
    if (RetieneSuelta(objeto, e))
        return true;
    if (AltTardio(objeto, e))
        return true;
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
        if (e->type() == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(e);
            EnFrente(e, objeto);
            if (objeto->isWidgetType()) {
                m_teclas.insert(Tecla(tecla), EsModificador(tecla->key()));
                if (!EsModificador(tecla->key()) && !tecla->isAutoRepeat())
                    m_unaVez.insert(Tecla(tecla));
                else
                    m_unaVez.remove(Tecla(tecla));
            }
            if (e->spontaneous() && !EsModificador(tecla->key()))
                m_modificadores.insert(Tecla(tecla), tecla->modifiers() & kModificadores);
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *tecla = static_cast<QKeyEvent *>(e);
        EnFrente(e, objeto);
        // A key comes up with the modifiers it went down with, whichever
        // went up first: an assistive tool is handed each key and its
        // release, and judges what a change was by the last key it was
        // handed (Ctrl+Z's undo, heard after the Z came up without Ctrl, had
        // no cause it knew of and was not said).
        if (e->spontaneous())
            if (const auto con = m_modificadores.constFind(Tecla(tecla));
                con != m_modificadores.cend()) {
                tecla->setModifiers(tecla->modifiers() | *con);
                if (!tecla->isAutoRepeat())
                    m_modificadores.erase(con);
            }
        // A key is up once its release reaches a widget: where an assistive
        // tool listens to the keys, the bridge hands the release on only
        // once the tool has seen it.  Where only modifiers are still down
        // (Ctrl+Y's Y came up first), what the key did to the line typed in
        // is told now, while the last key the tool was handed is that one.
        if (!objeto->isWidgetType() || !m_teclas.remove(Tecla(tecla)))
            break;
        m_unaVez.remove(Tecla(tecla));
        if (m_teclas.isEmpty())
            EncolaFin();
        else if (std::all_of(m_teclas.cbegin(), m_teclas.cend(), [](bool modificador) {
                     return modificador;
                 }))
            DiLineaTecleada();
        break;
    }
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
            m_dejada = objeto;
        break;
    case QEvent::ApplicationDeactivate:
        // The releases go elsewhere now.
        m_teclas.clear();
        m_unaVez.clear();
        m_modificadores.clear();
        break;
    default:
        break;
    }
    return false;
}

void Reunion::EnFrente(const QEvent *e, const QObject *objeto)
{
    // The platform's bridge hands the user's keys to the assistive tools as
    // the window is handed them, and the window gets them again from it once
    // the tools have answered.  The bridge puts its filter in front of the
    // application's each time a tool starts listening: this filter goes back
    // in front, so that it sees each key before the bridge hands it on.
    if (e->spontaneous() || !objeto->isWindowType() || m_alFrente)
        return;
    m_alFrente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_alFrente = false;
            QCoreApplication::instance()->installEventFilter(this);
        },
        Qt::QueuedConnection);
}

void Reunion::Termina()
{
    // While the user's keys are down, an assistive tool is handed each key
    // and its release and must answer at once: what a key changed in the
    // line the user types in (an undo, a redo, a calculation that follows)
    // is told once they are up, so that the tool is not busy reading it
    // then.  Where the focus went (a page switched, a control entered) is
    // told as it goes, whatever keys are still down: Ctrl held over several
    // Ctrl+Tab says each page as it comes.
    // The next key pressed meanwhile (a quick typist's) joins the action.
    // A key held down holds nothing back for long; a letter pressed once
    // (Ctrl+Y's Y, held while Ctrl goes up first) is waited for until it
    // comes up, within reason: told before it, the change would reach the
    // tool while the last key it was handed is Ctrl's release, and a tool
    // judges by that key whether the change was the user's command.
    // (A key whose release went where no widget took it, as its window
    // closed, is up all the same once the wait is over.)
    if (!m_teclas.isEmpty()) {
        const int espera = m_unaVez.isEmpty() ? 300 : 1500;
        if (!m_espera.isActive() || m_espera.interval() < espera)
            m_espera.start(espera);
        if (!m_enfocado)
            return;
    } else {
        m_espera.stop();
    }
    Dice(true);
    if (m_teclas.isEmpty())
        DiDeHojas();
    m_ventanas.clear();
    m_dejada = nullptr;
}

} // namespace accesible
