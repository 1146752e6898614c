#include "platform/forms/AyudaVentana.h"

#include "platform/forms/VisorAyuda.h"
#include "platform/help.h"
#include "platform/messages.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace help {

namespace {
const char *const kPropiedad = "helpContextId";
const char *const kAtajo = "AtajoAyuda";

// Opens a page of the help, or tells why nothing shows.
bool Muestra(const QString &pagina)
{
    if (!hasPage(pagina)) {
        msg::show(QStringLiteral("No hay ayuda disponible para este tema."),
                  QStringLiteral("Ayuda"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
        return false;
    }
    if (!showInViewer(pagina)) {
        msg::show(QStringLiteral("No se pudo abrir la página de ayuda ") + pagina,
                  QStringLiteral("Ayuda"),
                  msg::Icon::Information,
                  msg::Buttons::Ok);
        return false;
    }
    return true;
}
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

int topic(const QWidget *window)
{
    return window ? window->property(kPropiedad).toInt() : 0;
}

bool showTopic(const QWidget *window)
{
    return showHelp(topic(window));
}

bool showHelp(int context)
{
    return Muestra(pageFor(context));
}

bool showContents(int context)
{
    return hasPage(contentsPage()) ? Muestra(contentsPage()) : Muestra(pageFor(context));
}

} // namespace help
