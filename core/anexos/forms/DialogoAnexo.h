#pragma once
// What every annex window is as a modal dialog: the close button (Alt+F4,
// Escape) does what the window's own Salir does, so the window closes only
// through Salir; and it opens wide enough for every column, caption and value
// (medidas::AjustaAlMostrar).  A value the user may not change is locked
// the one way (bloqueo::PintaBloqueado), and freed again the one way.  The
// list and detail windows derive from this, and so does a window that is both
// (the withholding agent editor).

#include "platform/forms/ValorBloqueado.h"

#include <QDialog>

#include <functional>

class QShowEvent;

namespace anexos {

class DialogoAnexo : public QDialog
{
    Q_OBJECT
public:
    // `salir`: the window's Salir, which the close button runs.
    DialogoAnexo(QWidget *padre, std::function<void()> salir);

    // Locks a field: disabled, on the background `fondo`, its value readable.
    static void Bloquea(QWidget *campo, const QColor &fondo = bloqueo::ColorBloqueado());
    // Frees it again: enabled, on the window's own colours.
    static void Libera(QWidget *campo);

protected:
    // Closes the window (once): the only way it closes.
    void Cierra();
    void reject() override;
    void showEvent(QShowEvent *e) override;

private:
    bool m_cerrando = false;
};

} // namespace anexos
