#pragma once
// Message boxes that take the focus as a real one does: while a box is shown
// the focus is in a modal window of its own and the window the user was in is
// inactive; once it is answered, that window is active again and its field
// takes the focus back.  Every box is recorded and answered as by
// RecordingPresenter.

#include "tests/support/RecordingPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

class MensajesConFoco : public RecordingPresenter
{
public:
    msg::Answer present(const msg::Box &box) override
    {
        QPointer<QWidget> campo = QApplication::focusWidget();
        QPointer<QWidget> ventana = campo ? campo->window() : QApplication::activeWindow();
        {
            QDialog mensaje;
            mensaje.setWindowModality(Qt::ApplicationModal);
            auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &mensaje);
            mensaje.show();
            QApplication::setActiveWindow(&mensaje);
            aceptar->setFocus();
            QApplication::processEvents();
            if (campo && !campo->hasFocus())
                ++focoFuera;
        }
        if (ventana)
            QApplication::setActiveWindow(ventana);
        if (campo)
            campo->setFocus();
        QApplication::processEvents();
        return RecordingPresenter::present(box);
    }

    // How many boxes took the focus away from a field.
    int focoFuera = 0;
};
