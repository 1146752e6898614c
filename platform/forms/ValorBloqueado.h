#pragma once
// The one look of a value the user may not change, in every window: the
// control disabled, on the locked grey, its value in the ordinary text colour
// (black on the grey).  A list shows its chosen item so, an option or a check
// box its mark and caption, a text box its text.  The style's greyed text of
// a disabled control would all but vanish on the grey.
//
// It lives with the platform's widgets because the payment control locks its
// values too; the program's field catalogue (core/forms) builds on it.

#include <QColor>

class QWidget;

namespace bloqueo {

// The background of a locked value (RGB 192, 192, 192).
QColor ColorBloqueado();

// Locks the control: disabled, on the locked grey, its value readable.
void PintaBloqueado(QWidget *control);

// Frees it again: enabled, on the window's own colours, or on `fondo` when
// one is given (a box the program marks with a colour of its own).
void Libera(QWidget *control, const QColor &fondo = QColor());

// Locks or frees the control.
void Fija(QWidget *control, bool bloqueado);

// A text laid on the window itself (an explanation, a figure inside a
// sentence): read-only, without focus, on the window's face.
void TextoDeVentana(QWidget *control);

} // namespace bloqueo
