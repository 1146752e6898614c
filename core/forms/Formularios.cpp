/*
 * Keeps each window's opener in one hash keyed by name, built on its first use, so a library's
 * registration function can fill it whatever the order of static initialization.
 */
#include "core/forms/Formularios.h"

#include <QHash>

namespace formularios {

namespace {
QHash<QString, Abridor> &registro()
{
    static QHash<QString, Abridor> abridores;
    return abridores;
}
} // namespace

void registra(const QString &nombre, Abridor abridor)
{
    // An empty function is never stored, so abre never calls an empty opener.
    if (abridor)
        registro().insert(nombre, std::move(abridor));
    else
        registro().remove(nombre);
}

void quita(const QString &nombre)
{
    registro().remove(nombre);
}

bool estaRegistrado(const QString &nombre)
{
    return registro().contains(nombre);
}

bool abre(const QString &nombre, QWidget *padre, const Apertura &apertura)
{
    const auto it = registro().constFind(nombre);
    if (it == registro().cend())
        return false;
    // A copy: the window may register or remove openers while it is open.
    const Abridor abridor = it.value();
    abridor(padre, apertura);
    return true;
}

} // namespace formularios
