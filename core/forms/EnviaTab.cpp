/*
 * Posts a Tab press and its release to the focused widget. They are queued, not delivered at once,
 * so the focus moves after the current handler returns.
 */
#include "core/forms/EnviaTab.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void EnviaTab(const QString &texto)
{
    if (texto != QLatin1String("TAB"))
        return;
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return;
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
}
