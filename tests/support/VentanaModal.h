#pragma once
// A script for the next modal window: the code under test opens a window and
// waits in its modal loop, and a timer set before it finds the window there
// (QApplication::activeModalWidget()), makes it the active window and runs
// the script on it.  The script is what a user does in the window, and it
// closes it.

#include "tests/support/FalloFatal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace prueba {

// Closes what stands open over the test's windows: the menus and lists that
// drop down, and the window, a modal one whose loop the code under test
// waits in.
inline void Cierra(QWidget *ventana)
{
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    if (!ventana || !ventana->isVisible())
        return;
    if (auto *d = qobject_cast<QDialog *>(ventana))
        d->done(0);
    else
        ventana->close();
}

// Runs `guion` on the next modal window of class W named `nombre` (of any
// name when `nombre` is empty) once it is shown.  The test fails when no such
// window opens within about five seconds of the event loop running, and when
// the script leaves the window open.  A fatal failure in the script ends it
// there (FalloFatal.h), and the test is over; either way the window is
// closed, so that the loop the code under test waits in ends.
template<class W = QDialog>
void AlAbrir(const QString &nombre, std::type_identity_t<std::function<void(W &)>> guion)
{
    auto *reloj = new QTimer;
    reloj->setInterval(5);
    auto intentos = std::make_shared<int>(1000);
    QObject::connect(reloj, &QTimer::timeout, [reloj, nombre, guion, intentos] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || (!nombre.isEmpty() && w->objectName() != nombre)) {
            if (--*intentos == 0) {
                reloj->stop();
                reloj->deleteLater();
                ADD_FAILURE() << "no window "
                              << (nombre.isEmpty() ? W::staticMetaObject.className()
                                                   : nombre.toStdString())
                              << " opened";
            }
            return;
        }
        reloj->stop();
        reloj->deleteLater();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        const QPointer<W> ventana(w);
        const bool entero = Resguarda([&] { guion(*w); });
        if (entero && (!ventana || !ventana->isVisible()))
            return;
        if (entero)
            ADD_FAILURE() << ventana->objectName().toStdString() << " left open";
        Cierra(ventana);
    });
    reloj->start();
}

// A callback for the event loop (a timer's) that acts in the modal window or
// the menu whose loop the code under test waits in: a fatal failure in it
// ends it there, and the test is over; the menus, and the modal window
// opened since the callback was made, that stand open then are closed, so
// that the loop ends.
template<class F>
auto GuionModal(F guion)
{
    const QPointer<QWidget> antes = QApplication::activeModalWidget();
    return [guion = std::move(guion), antes] {
        if (Resguarda(guion))
            return;
        QWidget *abierta = QApplication::activeModalWidget();
        Cierra(abierta != antes ? abierta : nullptr);
    };
}

// Runs such a callback once the event loop runs: in the loop of the modal
// window (or the menu) that the code under test opens meanwhile.
template<class F>
void EnElBucle(QObject *contexto, F guion)
{
    QTimer::singleShot(0, contexto, GuionModal(std::move(guion)));
}

// The same for the next modal window of class W, whatever its name.
template<class W>
void AlAbrir(std::type_identity_t<std::function<void(W &)>> guion)
{
    AlAbrir<W>(QString(), std::move(guion));
}

} // namespace prueba
