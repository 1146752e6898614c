#pragma once
// Whether every control a window shows is named by its own caption, as an
// assistive tool reads its name, judged by where the captions stand:
// - a control has a name; a button, an option and a check box their own
//   text;
// - a box or list with a caption at its left in its row is named by that
//   caption; else, under a column's header (inside the frame it stands in,
//   with no control of another kind between them), by the header, and the
//   controls under one header have names that tell them apart (their rows);
//   a grid (a table of rows) by its caption above it or by its frame's title
//   (the window's title, outside any titled frame); a caption with a control
//   at its right in its row is no column's header;
// - no box is named by the title of the frame it stands in, unless that
//   title is all that captions it and it is the frame's one control, or one
//   of the few that make up one value there, told apart by their names;
// - a read-only box drawn without a frame that takes no focus shows text of
//   the window, as a label does, and is no control;
// - a list's name carries its choice;
// - a caption that shows names a control that shows.
// A window's controls must be laid out (shown, or given their geometry).

#include <gtest/gtest.h>
#include <QList>
#include <QPair>

#include <functional>
#include <memory>

class QWidget;

namespace prueba {

::testing::AssertionResult CadaControlNombrado(QWidget *ventana);

// Windows made by name, each shown and checked in turn.
using Ventanas = QList<QPair<const char *, std::function<std::unique_ptr<QWidget>()>>>;
void CadaVentanaNombrada(const Ventanas &ventanas);

} // namespace prueba
