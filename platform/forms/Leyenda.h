#pragma once
// The captions of a window's controls, made with what they caption: the one
// way every window names its controls for a reader.
//
// A caption names each control it captions: the control's name, as an
// assistive tool reads it, is the caption's text (a grid's box: its column's
// header and, where the rows repeat, its row's caption), and the caption
// tells the tool which controls it labels, so that a reader never reads it
// as loose text of the window.  A caption of one control is also its buddy:
// the caption's access key moves there.  A control never takes the title of
// the frame it stands in for a name: the frame is read as where it stands.
//
//     auto *telefono = new campos::CajaFiltrada(pagina);
//     QLabel *rotulo = leyenda::Nueva(QStringLiteral("Teléfono"), pagina, {telefono});
//
// A list's name is its caption and its choice (ListaAccesible.h).

#include <QList>
#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QGroupBox;
class QLabel;
class QObject;
class QWidget;

namespace leyenda {

// `leyenda` captions `controles`: one control, or the few that stand in its
// row (a code and its description, two boxes that take turns showing).
void Rotula(QLabel *leyenda, const QList<QWidget *> &controles);

// A caption made with the controls it captions.
QLabel *Nueva(const QString &texto, QWidget *padre, const QList<QWidget *> &controles);

// `leyenda` captions `control`, which keeps its own text for a name: a
// question's first option (an option is named by its text) or a value the
// window shows as text (a reader hears the value).  The caption tells the
// tool that it labels the control, and its access key moves there.
void Senala(QLabel *leyenda, QWidget *control);

// A column's header over a grid whose rows repeat: the control of each row
// is named by the header and by its row's caption (`filas`, one for each
// control, in the same order: the caption at the row's left, or the row's
// number where the row has none).
void Columna(QLabel *cabecera, const QList<QWidget *> &controles, const QStringList &filas);

// A frame's title that is the caption of what fills it (a list's grid), or
// of the few boxes that make up one value in it, each told apart by its part
// (`partes`, one for each control, in the same order; an empty part: the
// title alone).
void Titula(QGroupBox *marco, const QList<QWidget *> &controles, const QStringList &partes = {});

// A window's title that is the caption of what fills it: a grid that has no
// caption or frame title of its own, the one control the window shows but
// its buttons.
void TitulaVentana(QWidget *ventana, const QList<QWidget *> &controles);

// The text a caption names its controls with: its access-key marks taken
// out, its lines joined, its blanks closed up.
QString Texto(const QString &leyenda);

// The caption a control was given (nullptr: none, or a frame's title).
const QLabel *De(const QWidget *control);

// The interface an assistive tool reads a caption of several controls by
// (it labels each of them); nullptr for any other object.
QAccessibleInterface *Interfaz(QObject *objeto);

} // namespace leyenda
