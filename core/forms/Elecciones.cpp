#include "core/forms/Elecciones.h"

#include "core/forms/CajaFiltrada.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <memory>
#include <utility>

namespace campos {

namespace {

// Keeps the item a list held when the user began to act on it (a press, a
// key, the wheel: the list's popup opens from one of them), so that the item
// chosen can be told from it.
class InicioDeEleccion : public QObject
{
public:
    explicit InicioDeEleccion(QComboBox *lista)
        : QObject(lista)
        , m_lista(lista)
    {
        lista->installEventFilter(this);
    }
    // The item held before; -2 when the user has not begun on the list.
    int antes = -2;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto == m_lista
            && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress
                || e->type() == QEvent::Wheel || e->type() == QEvent::MouseButtonDblClick))
            antes = m_lista->currentIndex();
        return false;
    }

private:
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
    // activated is the user's choice alone (also of the item already held).
    QObject::connect(lista,
                     &QComboBox::activated,
                     lista,
                     [inicio, marca = std::move(marca)](int indice) {
                         const int antes = std::exchange(inicio->antes, indice);
                         if (indice != antes)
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
