#pragma once
// What it takes for a text to show whole where the user reads it: in a text
// box, in the columns of a grid, in a window's title bar; and the growing of a
// window so that all of it shows.  The widths are measured in the fonts the
// widgets use.

#include <QFont>
#include <QSize>
#include <QString>

class QLineEdit;
class QTableView;
class QWidget;

namespace medidas {

// The width a text box gives its text (its inside less the margins it keeps
// around the text).
int EspacioTexto(const QLineEdit *caja);
// The width of the box that shows the text whole.
int AnchoCajaPara(const QLineEdit *caja, const QString &texto);

// The width a column needs: its heading and its widest value in view.
int AnchoColumna(const QTableView *grid, int columna);
// The width of the grid that shows every visible column at its width, with
// the row headings, the frame and a vertical scroll bar.
int AnchoGrilla(const QTableView *grid);
// Widens each visible column that is narrower than its heading or values
// (columns sized by their contents or stretched are left to the header), and
// gives a grid in a layout a minimum width that shows all of them, as far as
// the screen allows; a grid its window places itself keeps its size and
// scrolls.
void AjustaColumnas(QTableView *grid);
// Widens the columns as AjustaColumnas does, and nothing more: the grid
// keeps its width and scrolls.  For rows read again in a window on view,
// which keeps its size and place.
void EnsanchaColumnas(QTableView *grid);

// The width a window needs for its whole title in the window manager's title
// bar: the title in bold in the window's font, and room for the bar's icon and
// buttons.
int AnchoParaTitulo(const QWidget *ventana);
// Grows the window to at least the size (a window of fixed size too), as far
// as the screen allows; a window the program has placed keeps its centre (its
// frame's place, not its inside, is what a move sets).
void Crece(QWidget *ventana, const QSize &tamano);
// Grows the window to its layout's minimum size and to its title's width.
void AjustaVentana(QWidget *ventana);
// As the window is shown: the columns of its grids fitted, then the window
// grown to show them, its contents and its title; a window opened over
// another opens no wider than it (its grids scroll for the rest).  ventana::PreparaModal
// calls it as a window opens, before the window is placed.
void AjustaAlMostrar(QWidget *ventana);
// From now on every window grows to its title's width when it is shown and
// when its title changes while it is on view.
void InstalaAnchoDeTitulos();
// The window's first show leaves its title's width to AnchoDelTitulo, called
// once it is on the screen: measuring a text loads the fonts, and a program's
// first window shows before that (its title changed while on view still
// widens it at once).
void MideTituloAlFin(QWidget *ventana);
// Grows the window to its title's width, as a window grows when it is shown.
void AnchoDelTitulo(QWidget *ventana);

// The room the window manager's frame takes around a window (its title bar
// and borders, in all): measured on the window once it is framed, else on
// the window it opens over, else on any window of the program; a reckoning
// while none is framed (or no manager frames them).
QSize Marco(const QWidget *ventana);

// The room a message box that opens over `ventana` gives its text on that
// window's screen: the width at which it wraps a line (a box with an icon, as
// wide as the box makes itself for a long text), the lines of its font that
// fit the screen's height beside the box's margins and buttons and the window
// manager's frame, and that font.
struct EspacioMensaje
{
    int ancho = 0;
    int renglones = 0;
    QFont fuente;

    // The width of a text in the box's font.
    int Mide(const QString &texto) const;
};
EspacioMensaje EspacioParaMensaje(QWidget *ventana);

} // namespace medidas
