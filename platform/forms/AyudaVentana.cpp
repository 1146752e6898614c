#include "platform/forms/AyudaVentana.h"

#include "platform/help.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace help {

namespace {
const char *const kPropiedad = "helpContextId";
const char *const kAtajo = "AtajoAyuda";
} // namespace

void setTopic(QWidget *window, int context)
{
    if (!window)
        return;
    window->setProperty(kPropiedad, context);
    if (window->findChild<QShortcut *>(QLatin1String(kAtajo), Qt::FindDirectChildrenOnly))
        return;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QLatin1String(kAtajo));
    QObject::connect(f1, &QShortcut::activated, window, [window] { showTopic(window); });
}

int topic(const QWidget *window) { return window ? window->property(kPropiedad).toInt() : 0; }

bool showTopic(const QWidget *window)
{
    const int context = topic(window);
    return context != 0 && showContext(context);
}

} // namespace help
