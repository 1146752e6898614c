#include "core/anexos/forms/VentanasAnexo.h"

#include "core/forms/Formularios.h"

#include <QList>

namespace anexos {

namespace {
QList<Apertura> &pila()
{
    static QList<Apertura> aperturas;
    return aperturas;
}
} // namespace

bool AbreVentana(const QString &nombre, QWidget *padre, const Apertura &apertura)
{
    if (!formularios::estaRegistrado(nombre))
        return false;
    pila().append(apertura);
    const bool abierta = formularios::abre(nombre, padre);
    pila().removeLast();
    return abierta;
}

const Apertura &AperturaEnCurso()
{
    static const Apertura ninguna;
    return pila().isEmpty() ? ninguna : pila().last();
}

} // namespace anexos
