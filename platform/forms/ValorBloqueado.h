#pragma once
// How every window shows a value the user may not change: the control
// disabled, on the locked background, its text in the ordinary text colour.
// The style's greyed text of a disabled control would vanish on the grey.

#include <QColor>

class QWidget;

namespace bloqueo {

// The background of a locked value (RGB 192, 192, 192).
QColor ColorBloqueado();

// Locks the control: disabled, the background `fondo` (the box and, for a
// list, its button face), the value readable.
void PintaBloqueado(QWidget *control, const QColor &fondo = ColorBloqueado());

} // namespace bloqueo
