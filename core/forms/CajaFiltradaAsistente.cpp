// What an assistive tool writes into a filtered box (the accessibility
// interface: a screen reader's or a dictation tool's text) goes in by the
// box's one road, as a paste over the range the tool names.
#include "core/forms/CajaFiltrada.h"

#include "core/Composicion.h"
#include "core/forms/CodigoTecla.h"

#include <algorithm>

namespace campos {

namespace {

// A paste of `texto` where `escrito` stands would type a character there:
// one of its first line that a key types in that place.
bool LlegaAlgo(const CajaFiltrada &caja, QStringView texto, const CajaFiltrada::Escritura &escrito)
{
    bool llega = false;
    texto::RecorreCompuesto(texto, [&](char32_t c) {
        if (c == U'\r' || c == U'\n')
            return false;
        llega = EsCaracterTecleable(c)
                && EsCaracterTecleable(char32_t(caja.Tecla(int(c), escrito)));
        return !llega;
    });
    return llega;
}

} // namespace

void CajaFiltrada::EscribeAsistido(int inicio, int fin, const QString &texto)
{
    if (isReadOnly() || !isEnabled())
        return;
    // The range in the box's places (a mask's free places count).
    const QString lugares = inputMask().isEmpty() ? text() : displayText();
    const int desde = std::clamp(std::min(inicio, fin), 0, int(lugares.size()));
    const int hasta = std::clamp(std::max(inicio, fin), 0, int(lugares.size()));
    // Over a range, a text of which the box's keys type nothing there erases
    // the range, as a paste of it does; a box that takes no Delete loses no
    // range to it.
    const bool nada = texto.isEmpty()
                      || (desde < hasta
                          && !LlegaAlgo(*this, texto, Escritura(lugares, desde, hasta)));
    if (nada && (desde == hasta || !borraConSupr))
        return;
    const QString antes = displayText();
    const int cursor = cursorPosition();
    const int seleccionInicio = selectionStart();
    const int seleccionFin = selectionEnd();
    // The range is selected, as the user selects it, and the text goes in as
    // a paste over it.
    // (A place on a mask's separator stays there: the mask places the text
    // from it, as it places a commit.)
    setSelection(desde, hasta - desde);
    if (texto.isEmpty()) {
        // An erasure, as Delete erases a selection: an edit of its own.
        del();
        SeparaDeshacer();
        if (displayText() != antes)
            Q_EMIT tecleada();
    } else {
        Escribe(texto, Origen::Pegado);
    }
    if (displayText() == antes)
        PonCursor(cursor, seleccionInicio, seleccionFin);
}

} // namespace campos
