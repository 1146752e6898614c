#include "core/forms/Elecciones.h"

#include "core/forms/CajaFiltrada.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>

#include <memory>
#include <utility>

namespace campos {

namespace {

// Keeps the item a list held when the user began to act on it (a press, a
// key, the wheel: the list's popup opens from one of them), so that the item
// chosen can be told from it.  The user is choosing from that event until it
// has been handled and, when it opened the popup, until the popup closes; an
// item announced as chosen at any other time (SeleccionaCombo announces the
// item it puts, as a click would) is the program's.
class InicioDeEleccion : public QObject
{
public:
    explicit InicioDeEleccion(QComboBox *lista)
        : QObject(lista)
        , m_lista(lista)
    {
        lista->installEventFilter(this);
        if (QWidget *popup = lista->view()->parentWidget())
            popup->installEventFilter(this);
    }
    // The item held before; -2 when the user is not choosing.
    int antes = -2;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (objeto == m_lista
            && (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::Wheel
                || t == QEvent::MouseButtonDblClick)) {
            if (antes == -2)
                antes = m_lista->currentIndex();
            Termina();
        } else if (objeto != m_lista && t == QEvent::Hide) {
            Termina();
        }
        return false;
    }

private:
    // The choice an event brings is announced while it is handled, the one
    // made in the popup as it closes: once the events queued now have run,
    // the user is no longer choosing, unless the popup is still open.
    void Termina()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_lista->view()->isVisible())
                    antes = -2;
            },
            Qt::QueuedConnection);
    }

    QComboBox *m_lista;
};

} // namespace

void AvisaEleccion(QAbstractButton *boton, std::function<void()> marca)
{
    if (!boton->isCheckable())
        return;
    // Every road by which the user sets a button off goes through pressed
    // before clicked (a click, the space bar, an arrow key among options, the
    // access key); setChecked goes through neither.
    auto antes = std::make_shared<bool>(boton->isChecked());
    QObject::connect(boton, &QAbstractButton::pressed, boton, [boton, antes] {
        *antes = boton->isChecked();
    });
    QObject::connect(boton,
                     &QAbstractButton::clicked,
                     boton,
                     [antes, marca = std::move(marca)](bool elegido) {
                         if (elegido != *antes)
                             marca();
                     });
}

void AvisaEleccion(QComboBox *lista, std::function<void()> marca)
{
    auto *inicio = new InicioDeEleccion(lista);
    // activated comes with the user's choice (also of the item already held)
    // and with the program's SeleccionaCombo: only the user's marks.
    QObject::connect(lista,
                     &QComboBox::activated,
                     lista,
                     [inicio, marca = std::move(marca)](int indice) {
                         if (inicio->antes == -2)
                             return;
                         if (std::exchange(inicio->antes, indice) != indice)
                             marca();
                     });
}

void AvisaEleccionesDe(QWidget *contenedor, const std::function<void()> &marca)
{
    for (QAbstractButton *b : contenedor->findChildren<QAbstractButton *>())
        AvisaEleccion(b, marca);
    for (QComboBox *l : contenedor->findChildren<QComboBox *>())
        if (!l->isEditable())
            AvisaEleccion(l, marca);
    for (QLineEdit *t : contenedor->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(t->parentWidget()))
            AvisaCambios(t, Cambio::Edicion, marca);
}

} // namespace campos
