/*
 * Drives Qt's application-wide override cursor as a single hourglass level: showing it replaces
 * the top cursor instead of stacking another.
 */
#include "core/forms/Puntero.h"

#include <QApplication>
#include <QCursor>

void PunteroEspera()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void PunteroNormal()
{
    // Pops every stacked level, including any pushed elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool PunteroEnEspera()
{
    return QApplication::overrideCursor()
           && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
