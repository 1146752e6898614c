/*
 * Feeds text to widgets through events alone: Suelta sends the drag enter, move and drop events in
 * that order to the window handle, and Compone sends a single input method commit straight to the
 * widget.
 */
#include "tests/support/TextoSinTeclas.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

namespace prueba {

bool Suelta(QWidget *w, const QString &texto)
{
    // The window system hands a drag to the window, which finds the widget
    // under the point that takes drops.
    QWindow *ventana = w->window()->windowHandle();
    // A window not yet created has no handle and cannot take a drop.
    if (!ventana)
        return false;
    QMimeData datos;
    datos.setText(texto);
    // The point is given in the top-level window's coordinates, as the window expects.
    const QPoint punto = w->mapTo(w->window(), w->rect().center());
    const Qt::DropActions acciones = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent entra(punto, acciones, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ventana, &entra);
    QDragMoveEvent mueve(punto, acciones, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ventana, &mueve);
    QDropEvent suelta(punto, acciones, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ventana, &suelta);
    // Lets work the drop posted run before the result is read.
    QApplication::processEvents();
    return suelta.isAccepted();
}

void Compone(QWidget *w, const QString &texto)
{
    QInputMethodEvent e;
    e.setCommitString(texto);
    QApplication::sendEvent(w, &e);
}

} // namespace prueba
