#include "platform/forms/AyudaVentana.h"

#include "platform/help.h"
#include "platform/visorexterno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace help {

namespace {
const char *const kPropiedad = "helpContextId";
const char *const kAtajo = "AtajoAyuda";

// The window the help window is to stand above: the one help was asked
// from, else the active window, else the program's main window.
quint64 Duenio(const QWidget *ventana)
{
    if (!ventana)
        ventana = QApplication::activeWindow();
    if (!ventana) {
        const QWidgetList ventanas = QApplication::topLevelWidgets();
        const auto principal = std::find_if(ventanas.cbegin(), ventanas.cend(), [](QWidget *w) {
            return w->isVisible() && qobject_cast<QMainWindow *>(w);
        });
        ventana = principal != ventanas.cend() ? *principal : nullptr;
    }
    return ventana ? quint64(ventana->window()->internalWinId()) : 0;
}

// Asks the help's viewer for a page, or tells at once that there is none.
// The viewer answers later: a page it cannot show gets the same message then.
bool Muestra(const QString &pagina, const QWidget *ventana)
{
    if (!hasPage(pagina)) {
        tellNoHelp();
        return false;
    }
    showInViewer(pagina, Duenio(ventana));
    return true;
}
int g_programa = 0;

// F1 in a window that set no topic of its own (a list, a message box, a
// window of the platform) answers with the program's help.
class AyudaDelPrograma : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier)
            return false;
        // F1 held down over the no-help message asks for nothing more: the
        // program's help would cover the message.
        if (tellingNoHelp())
            return true;
        // A window with a topic answers through its own F1 before any key
        // press is delivered; this one reached here because its window was
        // not the active one.
        const QWidget *ventana = static_cast<QWidget *>(objeto)->window();
        if (topic(ventana) != 0)
            showTopic(ventana);
        else
            showContents(g_programa, ventana);
        return true;
    }
};

} // namespace

void setProgramTopic(int context)
{
    g_programa = context;
    static QPointer<AyudaDelPrograma> filtro;
    if (!filtro && qApp) {
        filtro = new AyudaDelPrograma(qApp);
        qApp->installEventFilter(filtro);
    }
}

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
    return showHelp(topic(window), window);
}

bool showHelp(int context, const QWidget *owner)
{
    return Muestra(pageFor(context), owner);
}

bool showContents(int context, const QWidget *owner)
{
    return Muestra(hasPage(contentsPage()) ? contentsPage() : pageFor(context), owner);
}

} // namespace help
