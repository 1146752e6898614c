#pragma once
// A window's input controls walked as a user meets them: every control whose
// value the user can change there (a text box that is not read-only, a list
// that offers another item, an option not chosen, a check box), enabled and
// shown, each changed as a user would: a key the box takes, another item of
// the list by its arrow keys, a click on the option.  The windows that ask
// before closing must hear every such change of what they would store, and
// none of the program's.

#include "tests/support/RecordingPresenter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;

namespace prueba {

// The objectNames of the controls of the window the user can change now, in
// the order they were made.  A control of that kind without a name fails the
// test that asked.
QStringList ControlesDelUsuario(const QWidget *ventana);

// Changes the control as a user would: a text box takes, at its start, the
// first of a few keys its filter lets through (or loses its last character
// when typing changes nothing: a full box); a list moves to its next item
// with the arrow key (its previous one from the last); an option or a check
// box is clicked.  False when its value did not change.
bool CambiaComoUsuario(QWidget *control);

// A road by which the user chooses the item `indice` of a list.  Each is one
// the window's own handling must not depend on: the keys alone; the keys while
// a handler of the list's runs an event loop of its own as the item changes
// (as a message box does), before anything of the window hears the choice;
// the list's popup opened without a key or a click (showPopup, as
// accessibility opens it) and the item chosen in it.
struct ViaDeEleccion
{
    const char *nombre;
    std::function<void(QComboBox *lista, int indice)> elige;
};
QList<ViaDeEleccion> ViasDeEleccion();
// Moves the list to its item `indice` with the arrow keys.
void EligeConFlechas(QComboBox *lista, int indice);
// The index of the list's first item whose text, trimmed, begins with
// `codigo`; -1 (and a failure) when there is none.
int IndiceDeCodigo(const QComboBox *lista, const QString &codigo);

// A window as the walk reaches it.
struct VentanaRecorrida
{
    // Opens the window as the program does and runs the script on it while
    // it is open; the window is gone once abre returns.
    std::function<void(const std::function<void(QWidget &)> &guion)> abre;
    // Whether the window counts itself changed (Salir would ask), and taking
    // what it holds now as unchanged.
    std::function<bool(QWidget &)> marcada;
    std::function<void(QWidget &)> desmarca;
    // The objectName of its Salir button.
    QString salir;
    // What the user does before the walk (then taken as unchanged): to
    // reach controls that only such a choice frees.  A prepared window is
    // not the untouched one: Salir is not tried on it.
    std::function<void(QWidget &)> prepara = {};
    // The controls whose change alone changes nothing the window would store
    // (an option that only shows one part of the row or another): the window
    // must not count it.
    QStringList sinGuardar = {};
};

// Opens the window untouched: it is not changed, and (unprepared) its Salir
// closes it without a word.  Then, for each control the user can change in
// it, opens it afresh and changes that control alone: the window must count
// itself changed, unless the change alone changes nothing it would store.
// Returns the controls walked.
QStringList RecorreVentana(const VentanaRecorrida &v, RecordingPresenter &mensajes);

} // namespace prueba
