#pragma once
// A text box with a road of its own for text (the program's filtered box:
// its filter, its limit, its code page, its undo history) says so by
// implementing this.  What an assistive tool writes into it through the
// accessibility interface goes that road, not around it (see
// CajaAccesible.h).

#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <utility>

namespace accesible {

// The text of a line in the places an assistive tool's offsets count: the
// places the cursor moves over (a mask's free places and separators too).
inline QString Lugares(const QLineEdit &caja)
{
    return caja.inputMask().isEmpty() ? caja.text() : caja.displayText();
}

// A tool's range [inicio, fin) within a text of `largo` places: any
// integers, a place before the text being its start and one past it its end;
// empty (at its start) where it is reversed.
inline std::pair<int, int> Dentro(int largo, int inicio, int fin)
{
    const int desde = std::clamp(inicio, 0, largo);
    return {desde, std::clamp(fin, desde, largo)};
}

class EscrituraAsistida
{
public:
    virtual ~EscrituraAsistida() = default;
    // Replaces the range [inicio, fin) of its places (a place for the cursor
    // when they are equal) with `texto`, as the box takes what an assistive
    // tool writes.  The tool has already been refused where the box is
    // read-only or disabled.
    virtual void EscribeAsistido(int inicio, int fin, const QString &texto) = 0;
};

} // namespace accesible
