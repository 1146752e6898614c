#include "platform/forms/VentanaModal.h"

#include "platform/forms/Medidas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <utility>

namespace ventana {

namespace {

// Watches one dialog: its close, its Enter on buttons, its opening and its
// closing.
class ComportamientoModal : public QObject
{
public:
    ComportamientoModal(QDialog *dialogo, std::function<void()> alCerrar, Tamano tamano)
        : QObject(dialogo)
        , m_dialogo(dialogo)
        , m_alCerrar(std::move(alCerrar))
        , m_ajusta(m_alCerrar && tamano == Tamano::AlContenido)
    {
        dialogo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_dialogo)
            return false;
        switch (evento->type()) {
        case QEvent::Close:
            // The close button, Alt+F4 or a close() of the program: the
            // window closes only the way its own Salir or Cancelar closes it
            // (the close that done() makes never reaches this filter).  A
            // close asked while that runs, or in a window without an action
            // of its own, goes on as usual.
            if (m_alCerrar && !m_cerrando) {
                evento->ignore();
                m_cerrando = true;
                m_alCerrar();
                m_cerrando = false;
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            // Escape, which no field took, would reject the dialog: a
            // window with its own way out closes only through it.
            if (m_alCerrar && tecla->key() == Qt::Key_Escape)
                return true;
            return PulsaBotonEnfocado(tecla);
        }
        case QEvent::WindowStateChange:
            // A window manager that draws the minimise and maximise buttons
            // whatever the window asks (openbox does) gets the window back at
            // once: minimised, it would take its owners with it and leave
            // nothing on the screen to bring them back.
            if (m_dialogo->windowState()
                & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
                QMetaObject::invokeMethod(
                    this, [this] { Restaura(); }, Qt::QueuedConnection);
            break;
        case QEvent::Show:
            // Before the dialog places itself: it is placed at its size.
            if (!evento->spontaneous()) {
                if (m_ajusta)
                    medidas::AjustaAlMostrar(m_dialogo);
                Abre();
            }
            break;
        case QEvent::Hide:
            if (!evento->spontaneous())
                Cierra();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A key a focused button let pass reaches the dialog here.
    bool PulsaBotonEnfocado(QKeyEvent *e)
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!enter || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *boton = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (!boton || boton->window() != m_dialogo || !boton->isEnabled() || !boton->isVisible())
            return false;
        boton->click();
        return true;
    }

    void Restaura()
    {
        const Qt::WindowStates estado = m_dialogo->windowState();
        if (!(estado & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            || !m_dialogo->isVisible())
            return;
        m_dialogo->setWindowState(
            estado & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        m_dialogo->raise();
        m_dialogo->activateWindow();
    }

    void Abre()
    {
        // The widget that had the focus belongs to the window that opens
        // this one.
        QWidget *anterior = QApplication::focusWidget();
        m_anterior = anterior && anterior->window() != m_dialogo ? anterior : nullptr;
        QWidget *foco = m_dialogo->focusWidget();
        if (!foco || qobject_cast<QPushButton *>(foco) || !foco->isEnabled()) {
            if (QWidget *campo = PrimerCampo(m_dialogo))
                campo->setFocus(Qt::OtherFocusReason);
        }
    }

    void Cierra()
    {
        QWidget *origen = m_anterior ? m_anterior->window() : nullptr;
        if (!origen && m_dialogo->parentWidget())
            origen = m_dialogo->parentWidget()->window();
        // Left to itself the window manager may give the focus to any window
        // of the desktop (the host program's): the window that opened this
        // one takes it back, and its own focus widget with it.
        if (origen && origen != m_dialogo && origen->isVisible())
            origen->activateWindow();
    }

    QDialog *m_dialogo;
    std::function<void()> m_alCerrar;
    bool m_ajusta;
    bool m_cerrando = false;
    QPointer<QWidget> m_anterior;
};

} // namespace

void PreparaModal(QDialog *dialogo, std::function<void()> alCerrar, Tamano tamano)
{
    dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint);
    new ComportamientoModal(dialogo, std::move(alCerrar), tamano);
}

DialogoModal::DialogoModal(QWidget *padre, std::function<void()> salir, Tamano tamano)
    : QDialog(padre)
{
    PreparaModal(this, std::move(salir), tamano);
    setModal(true);
}

void DialogoModal::Cierra(int resultado)
{
    if (m_cerrando)
        return;
    m_cerrando = true;
    done(resultado);
}

QWidget *PrimerCampo(const QWidget *ventana)
{
    for (QWidget *w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain()) {
        if (w->window() != ventana || !w->isVisible() || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)
            || qobject_cast<QScrollArea *>(w) || qobject_cast<QLabel *>(w))
            continue;
        if (w->property("readOnly").toBool())
            continue;
        return w;
    }
    return nullptr;
}

} // namespace ventana
