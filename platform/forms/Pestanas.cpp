#include "platform/forms/Pestanas.h"

#include "platform/forms/Accesibles.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace pestanas {

namespace {

constexpr const char *kPreparada = "pestanas.preparada";

// Whether the widget is a control the focus can stand on and a reader names
// (not a page, a pile of pages or a frame that only holds controls).
bool EsControl(const QWidget *w)
{
    if (!w || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
        || w->focusProxy())
        return false;
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
    if (!i)
        return false;
    switch (i->role()) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::LayeredPane:
    case QAccessible::PageTab:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Border:
    case QAccessible::Whitespace:
        return false;
    default:
        return true;
    }
}

// Watches one tab control: the keys that switch its pages, and where the
// focus stands after a switch.
class Guia : public QObject
{
public:
    explicit Guia(QTabWidget *pestanas)
        : QObject(pestanas)
        , m_pestanas(pestanas)
        , m_barra(pestanas->tabBar())
    {
        pestanas->installEventFilter(this);
        m_barra->installEventFilter(this);
        connect(pestanas, &QTabWidget::currentChanged, this, [this] {
            // A switch by any road that leaves the focus on no control (on
            // the page itself, on its pile, or on nothing) of the window.
            QWidget *ventana = m_pestanas->window();
            if (!m_pestanas->isVisible() || QApplication::activeWindow() != ventana)
                return;
            QWidget *foco = QApplication::focusWidget();
            if (!foco || (m_pestanas->isAncestorOf(foco) && !EsControl(foco)))
                Enfoca();
        });
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        // A switch by the keys: the tab control handles it here, and then the
        // focus goes to the page that shows.
        bool porTeclas = false;
        if (objeto == m_pestanas && e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            porTeclas = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                        && (k->modifiers() & Qt::ControlModifier);
        } else if (objeto == m_barra && e->type() == QEvent::Shortcut) {
            porTeclas = true;
        }
        if (!porTeclas)
            return false;
        e->setAccepted(true);
        const bool hecho = objeto->event(e) && e->isAccepted();
        if (!hecho)
            return false;
        Enfoca();
        return true;
    }

private:
    // The focus goes to the control the page had, else to its first, else
    // to the tab bar (which a reader names by the page's tab).
    void Enfoca()
    {
        QWidget *hoja = m_pestanas->currentWidget();
        if (!hoja)
            return;
        const auto enLaHoja = [hoja](const QWidget *w) {
            return w && hoja->isAncestorOf(w) && EsControl(w) && !qobject_cast<const QTabBar *>(w);
        };
        if (enLaHoja(QApplication::focusWidget()))
            return;
        QWidget *destino = hoja->focusWidget();
        if (!enLaHoja(destino))
            destino = PrimerControl(hoja);
        if (!destino)
            destino = m_pestanas->tabBar();
        destino->setFocus(Qt::TabFocusReason);
    }

    QTabWidget *m_pestanas;
    // Its tab bar, known from the start: the filter sees the bar's events
    // while the tab control is being destroyed, when it is no tab control
    // to ask any more.
    QTabBar *m_barra;
};

} // namespace

QWidget *PrimerControl(QWidget *pagina)
{
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain()) {
        if (!pagina->isAncestorOf(w) || qobject_cast<QTabBar *>(w))
            continue;
        if (EsControl(w))
            return w;
    }
    return nullptr;
}

void Prepara(QWidget *ventana)
{
    for (QTabWidget *pestanas : ventana->findChildren<QTabWidget *>()) {
        if (pestanas->property(kPreparada).toBool())
            continue;
        pestanas->setProperty(kPreparada, true);
        new Guia(pestanas);
        if (auto *pila = pestanas->findChild<QStackedWidget *>(QString(),
                                                               Qt::FindDirectChildrenOnly)) {
            // Read their own way (PestanasAccesibles.cpp), where the toolkit
            // made them interfaces before they were a pile and its pages.
            accesible::Renueva(pila);
            for (int i = 0; i < pila->count(); ++i)
                accesible::Renueva(pila->widget(i));
        }
    }
}

} // namespace pestanas
