#pragma once
// The roads a paste can take into a text box, as a user takes them: the paste
// shortcut, Shift+Insert, the context-menu key and the right button (the
// press, then the edit menu the platform asks for, whose paste is chosen when
// it shows).  What each does with the box's text and the clipboard is read
// back, so that a table of boxes and roads says, box by box, where the
// clipboard is emptied, where the key is only dropped and where a paste
// arrives.

#include "core/Apertura.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <ostream>

class QLineEdit;
class QWidget;

namespace prueba {

// BotonCentral pastes the X selection (a real X server only: the offscreen
// platform has none); the text given is put in the selection, not the
// clipboard.
enum class Camino { CtrlV, ShiftInsert, TeclaMenu, BotonDerecho, BotonCentral };

// What a road did.
enum class Efecto {
    Vacia, // the clipboard was emptied and nothing pasted
    Nada,  // nothing pasted, the clipboard kept
    Pega,  // the clipboard's text arrived (through the box's filter), kept
};
void PrintTo(Efecto e, std::ostream *os);

// `largo` characters: `inicio`, then `trozo` again and again (the long texts
// pasted in the tests and the benchmark).
QString Repite(const QString &inicio, const QString &trozo, qsizetype largo);

// Types the text key by key, each whole character its own key press, as a
// user would (a character no key types, a tab, left out).
void TecleaCaracteres(QWidget *caja, QStringView texto);

// Opens the box's edit menu as the right button does and chooses `accion`;
// whether the menu offered it enabled.
bool EligeDelMenu(QLineEdit *caja, const QString &accion);

// Takes one road into `caja` (focused, emptied first) with `portapapeles` on
// the clipboard; what happened.  A paste that changes nothing is Nada.
Efecto Pega(QLineEdit *caja, Camino camino, const QString &portapapeles);

// One box of a window and what each road does there (Ctrl+V, Shift+Insert,
// the menu key, the right button).
struct GuardaEsperada
{
    QString caja;
    Efecto ctrlV, shiftInsert, teclaMenu, botonDerecho;
};

// Checks every road into every box of `ventana` named in the table; the
// clipboard holds `portapapeles`, a text each box's filter lets through.
void CompruebaGuardas(QWidget *ventana,
                      const QList<GuardaEsperada> &filas,
                      const QString &portapapeles = QStringLiteral("A1"));

// The same in a window opened by name, as the program opens it (modally);
// the window is closed afterwards without a question.
void CompruebaGuardas(const QString &ventana,
                      const formularios::Apertura &apertura,
                      const QList<GuardaEsperada> &filas,
                      const QString &portapapeles = QStringLiteral("A1"));

} // namespace prueba
