#pragma once
// What a user would read clipped in a window, measured with the fonts the
// widgets use: a text box too narrow for its text, a grid heading or value
// wider than its column, columns beyond the grid's view, a window narrower
// than its title.  The measures are the tests' own (QFontMetrics and the
// widgets' rectangles), not the program's.

#include <QImage>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace prueba {

// Whether the box shows the text whole: its width in the box's font fits the
// box's contents less its frame and the margins it keeps around the text.
bool CajaMuestra(const QLineEdit *caja, const QString &texto);
// One line for each visible heading or value wider than its column, and one
// when the visible columns reach beyond the grid's view; empty when the grid
// shows everything whole.
QStringList Recortes(const QTableView *grid);
// The least width of a window that shows its title whole: the title in bold
// in the window's font and 100 pixels for the title bar's icon and buttons.
int AnchoTitulo(const QWidget *ventana);
// What the widget paints, as an image.
QImage Imagen(QWidget *w);

} // namespace prueba
