#pragma once
// A change of a box's text as an assistive tool is told of it: the part of
// the text it knew that went, and what stands there now.  Worked out from the
// text before and after, so that a reader that applies it to the text it read
// has what the box shows, whoever changed the box and however (a key, undo,
// a mask's place, the program).

#include <QList>
#include <QString>

namespace accesible {

// Where an edit touched the text, as the box reported it: [donde,
// donde + quitados) of the text before, which is [donde, donde + puestos)
// after.
struct Pista
{
    int donde = 0;
    int quitados = 0;
    int puestos = 0;
};

struct CambioDeTexto
{
    int donde = 0;
    QString quitado;
    QString puesto;

    bool Nulo() const { return quitado.isEmpty() && puesto.isEmpty(); }
};

// The part between what both texts begin and end with, widened to hold every
// place a hint names (a key that put back the very character it replaced is
// still told as that replacement).  A character of two halves is told whole.
// Nothing where the texts are the same and no hint names a place.
CambioDeTexto Diferencia(const QString &antes,
                         const QString &ahora,
                         const QList<Pista> &pistas = {});

} // namespace accesible
