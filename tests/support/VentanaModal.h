#pragma once
// A script for the next modal window: the code under test opens a window and
// waits in its modal loop, and a timer set before it finds the window there
// (QApplication::activeModalWidget()), makes it the active window and runs
// the script on it.  The script is what a user does in the window, and it
// closes it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

namespace prueba {

// Runs `guion` on the next modal window of class W named `nombre` (of any
// name when `nombre` is empty) once it is shown.  The test fails when no such
// window opens within about five seconds of the event loop running, and when
// the script leaves the window open (it is then closed).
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
        guion(*w);
        if (w->isVisible()) {
            ADD_FAILURE() << w->objectName().toStdString() << " left open";
            if (auto *d = qobject_cast<QDialog *>(w))
                d->done(0);
            else
                w->close();
        }
    });
    reloj->start();
}

// The same for the next modal window of class W, whatever its name.
template<class W>
void AlAbrir(std::type_identity_t<std::function<void(W &)>> guion)
{
    AlAbrir<W>(QString(), std::move(guion));
}

} // namespace prueba
