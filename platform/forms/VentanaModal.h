#pragma once
// How the modal windows of the program behave for a user, set in one place:
// every dialog calls PreparaModal when it is built.
//
//  - Its title bar asks for a close button and neither a minimise nor a
//    maximise button; where the window manager draws them anyway, the window
//    comes back at once: a modal window cannot be put away from the window
//    that opened it.
//  - The close button (Alt+F4, or close() from the program) does what the
//    window's own Salir or Cancelar does, and Escape closes nothing: the
//    window closes only through its own buttons.
//  - It opens large enough for every column of its grids, its contents and
//    its title (medidas::AjustaAlMostrar), unless it sizes itself; it keeps
//    that size and its place while it is used.
//  - Enter on a focused button presses it (fields move on with Enter; their
//    own handlers take care of that).
//  - It opens with the focus on its first field that takes input, unless the
//    window has already placed the focus itself.
//  - Once it closes, the window that opened it is the active window again,
//    with its focus where it was.
//
// The amount boxes share one more rule: the first click into a box that has
// just taken the focus (by that click, by Tab, or because the program moved
// on to it) does not move the cursor, so the box keeps the whole text
// selected as its focus handling left it and what is typed replaces it.

#include <QDialog>

#include <functional>

class QLineEdit;
class QWidget;

namespace ventana {

// How the window takes its size when it opens.
enum class Tamano {
    AlContenido, // grown to show its grids' columns, its contents and its title
    Propio,      // the window sets its own size
};

// `alCerrar` empty: the window's own close handling stays (a message box
// closes with its escape button) and so does its size.
void PreparaModal(QDialog *dialogo,
                  std::function<void()> alCerrar,
                  Tamano tamano = Tamano::AlContenido);

// A modal window that closes only through its own buttons: built with
// PreparaModal, its Salir (or Cancelar) `salir` is what the close button does.
class DialogoModal : public QDialog
{
    Q_OBJECT
public:
    DialogoModal(QWidget *padre, std::function<void()> salir, Tamano tamano = Tamano::AlContenido);

protected:
    // Closes the window with `resultado`, once: what its own buttons call.
    void Cierra(int resultado = QDialog::Accepted);
    // Whether the window is closing (its handlers of activation and focus
    // have nothing more to do).
    bool Cerrando() const { return m_cerrando; }

private:
    bool m_cerrando = false;
};

// The first field of the window that takes input, in tab order: shown,
// enabled, reached with Tab, not a push button and not read-only; nullptr
// when there is none.
QWidget *PrimerCampo(const QWidget *ventana);

} // namespace ventana
