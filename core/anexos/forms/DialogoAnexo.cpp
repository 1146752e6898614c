#include "core/anexos/forms/DialogoAnexo.h"

#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"

#include <QPalette>
#include <QShowEvent>

namespace anexos {

DialogoAnexo::DialogoAnexo(QWidget *padre, std::function<void()> salir)
    : QDialog(padre)
{
    ventana::PreparaModal(this, std::move(salir));
    setModal(true);
}

void DialogoAnexo::Bloquea(QWidget *campo, const QColor &fondo)
{
    if (!campo)
        return;
    bloqueo::PintaBloqueado(campo, fondo);
}

void DialogoAnexo::Libera(QWidget *campo)
{
    if (!campo)
        return;
    campo->setEnabled(true);
    campo->setPalette(QPalette());
}

void DialogoAnexo::Cierra()
{
    if (m_cerrando)
        return;
    m_cerrando = true;
    done(QDialog::Accepted);
}

void DialogoAnexo::reject()
{
    // Escape closes nothing: the windows have no cancel button.  The close
    // button goes through Salir (ventana::PreparaModal), which calls Cierra.
    if (m_cerrando)
        QDialog::reject();
}

void DialogoAnexo::showEvent(QShowEvent *e)
{
    if (!e->spontaneous())
        medidas::AjustaAlMostrar(this);
    QDialog::showEvent(e);
}

} // namespace anexos
