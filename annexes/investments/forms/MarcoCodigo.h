#pragma once
// The frame of a code list in the investment entries: the list of codes under
// "Código :" and, beside it under "Descripción :", the boxed description of
// the chosen code.

class QComboBox;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace inversiones {

// A frame titled `titulo` in `padre` (a grid: captions on row 0, the list and
// the description on row 1) holding a new list `combo` and description
// `etiqueta`, at least `anchoEtiqueta` pixels wide.
QGroupBox *MarcoCodigo(const QString &titulo,
                       const QString &combo,
                       const QString &etiqueta,
                       int anchoEtiqueta,
                       QComboBox *&lista,
                       QLabel *&descripcion,
                       QWidget *padre);

} // namespace inversiones
