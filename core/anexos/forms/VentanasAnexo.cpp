#include "core/anexos/forms/VentanasAnexo.h"

#include <QHash>

namespace anexos {

namespace {
QHash<QString, AbridorVentana> &registro()
{
    static QHash<QString, AbridorVentana> abridores;
    return abridores;
}
} // namespace

void RegistraAbridor(const QString &nombre, AbridorVentana abridor)
{
    if (abridor)
        registro().insert(nombre, std::move(abridor));
    else
        registro().remove(nombre);
}

bool AbreVentana(const QString &nombre, QWidget *padre, const Apertura &apertura)
{
    const auto it = registro().constFind(nombre);
    if (it == registro().cend())
        return false;
    // A copy: the window may register or remove openers while it is open.
    const AbridorVentana abridor = it.value();
    abridor(padre, apertura);
    return true;
}

} // namespace anexos
