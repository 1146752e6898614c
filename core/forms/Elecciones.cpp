#include "core/forms/Elecciones.h"

#include <QAbstractButton>

#include <memory>
#include <utility>

namespace campos {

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

} // namespace campos
