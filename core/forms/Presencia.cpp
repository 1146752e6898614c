#include "core/forms/Presencia.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace campos {

bool Presencia::Entra()
{
    if (m_dentro)
        return false;
    m_dentro = true;
    return true;
}

bool Presencia::Sale(const QWidget *campo, const QFocusEvent *evento)
{
    // The focus leaves for another field of the field's window; a message
    // box or another window that takes it (the new focus lies outside the
    // window, or the window is only deactivated) leaves the user in place.
    const QWidget *nuevo = QApplication::focusWidget();
    const bool sale = evento->reason() != Qt::ActiveWindowFocusReason
                      && evento->reason() != Qt::PopupFocusReason && nuevo
                      && nuevo->window() == campo->window();
    if (!sale || !m_dentro)
        return false;
    m_dentro = false;
    return true;
}

namespace {

class SeguidorEntrada : public QObject
{
public:
    SeguidorEntrada(QWidget *widget, std::function<void()> alEntrar)
        : QObject(widget)
        , m_widget(widget)
        , m_alEntrar(std::move(alEntrar))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto != m_widget)
            return false;
        if (e->type() == QEvent::FocusIn && m_presencia.Entra())
            m_alEntrar();
        else if (e->type() == QEvent::FocusOut)
            m_presencia.Sale(m_widget, static_cast<QFocusEvent *>(e));
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_alEntrar;
    Presencia m_presencia;
};

} // namespace

void AlEntrar(QWidget *widget, std::function<void()> alEntrar)
{
    new SeguidorEntrada(widget, std::move(alEntrar));
}

} // namespace campos
