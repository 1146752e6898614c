// What an assistive tool writes into a filtered box (the accessibility
// interface: a screen reader's or a dictation tool's text) goes in by the
// box's one road, as a paste over the range the tool names.
#include "core/forms/CajaFiltrada.h"

#include "core/FormatoMonto.h"

#include <algorithm>

namespace campos {

void CajaFiltrada::EscribeAsistido(int inicio, int fin, const QString &texto)
{
    // The range in the box's places (a mask's free places count); a reversed
    // one is empty.
    const QString mostrado = accesible::Lugares(*this);
    auto [desde, hasta] = accesible::Dentro(int(mostrado.size()), inicio, fin);
    // Where the user is not in the box, the write is judged in the form the
    // box takes as the user enters it (an amount plain, within the digits
    // its keys type), the range among the same digits; a range over the
    // whole text stays over the whole.
    const bool fuera = !m_presencia.Dentro();
    const Forma forma = fuera ? FormaAlEntrar() : Forma{mostrado, m_limite};
    if (forma.texto != mostrado) {
        if (desde == 0 && hasta == mostrado.size()) {
            hasta = int(forma.texto.size());
        } else {
            desde = montos::LugarEnOtraForma(mostrado, desde, forma.texto);
            hasta = std::max(desde, montos::LugarEnOtraForma(mostrado, hasta, forma.texto));
        }
    }
    // An erasure erases a range, where the box takes Delete.
    if (texto.isEmpty() && (desde == hasta || !borraConSupr))
        return;
    // A text of which the box's keys type nothing there (letters in an
    // amount, a digit in a full box), or that leaves the text as it is,
    // touches nothing.
    if (Pegaria(forma, desde, hasta, texto) == forma.texto)
        return;
    if (fuera)
        Entrada();
    // The range is selected, as the user selects it, and the text goes in as
    // a paste over it.  (A place on a mask's separator stays there: the mask
    // places the text from it, as it places a commit.)
    const int largo = int(accesible::Lugares(*this).size());
    setSelection(std::min(desde, largo), std::min(hasta, largo) - std::min(desde, largo));
    if (texto.isEmpty()) {
        // An erasure, as Delete erases a selection: an edit of its own.
        del();
        SeparaDeshacer();
        Q_EMIT tecleada();
    } else {
        Escribe(texto, Origen::Pegado);
    }
    if (fuera)
        Salida();
}

} // namespace campos
