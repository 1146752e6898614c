#include "platform/forms/Accesibles.h"
#include "platform/forms/Leyenda.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace accesible {

namespace {

// The pile of a tab control's pages.  The toolkit hands a reader every page
// of the pile, those that do not show among them: a reader that had read a
// page while it did not show kept it so once it showed (it learns a state
// only by what it is told of that object).  Here the pile holds only the
// page that shows: a switch is told as the page that went and the page that
// came, the objects of the page that went as showing no more (where a tool
// listens for states) and again as their page comes back, and what changed
// on a page meanwhile as it shows (AvisosReunidos.h); a page never read is
// read as the reader finds it.
class Pila : public QAccessibleWidget, public Propia
{
public:
    explicit Pila(QStackedWidget *pila)
        : QAccessibleWidget(pila, QAccessible::Client)
    {}

    QStackedWidget *Hojas() const { return static_cast<QStackedWidget *>(widget()); }

    int childCount() const override { return Hojas()->currentWidget() ? 1 : 0; }
    QAccessibleInterface *child(int i) const override
    {
        QWidget *hoja = Hojas()->currentWidget();
        return i == 0 && hoja ? QAccessible::queryAccessibleInterface(hoja) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        return hijo && hijo->object() && hijo->object() == Hojas()->currentWidget() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *hoja = Hojas()->currentWidget();
        if (!hoja || !Hojas()->isVisible())
            return nullptr;
        return hoja->rect().contains(hoja->mapFromGlobal(QPoint(x, y))) ? child(0) : nullptr;
    }
};

// A page of a tab control: a reader says its name (its tab's caption) as the
// focus comes into it.
class Hoja : public QAccessibleWidget, public Propia
{
public:
    explicit Hoja(QWidget *hoja)
        : QAccessibleWidget(hoja, QAccessible::PageTab)
    {}

    // (A page the program takes out of its tab control is a page no more.)
    QAccessible::Role role() const override
    {
        return EsHoja(widget()) ? QAccessible::PageTab : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || !EsHoja(widget()))
            return QAccessibleWidget::text(t);
        const auto *pila = static_cast<QStackedWidget *>(widget()->parentWidget());
        const auto *pestanas = static_cast<QTabWidget *>(pila->parentWidget());
        return leyenda::Texto(pestanas->tabText(pestanas->indexOf(widget())));
    }
};

} // namespace

QAccessibleInterface *NuevaPila(QStackedWidget *pila)
{
    return new Pila(pila);
}

bool EsHoja(const QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return false;
    const QObject *pila = objeto->parent();
    return qobject_cast<const QStackedWidget *>(pila) && pila->parent()
           && qobject_cast<const QTabWidget *>(pila->parent());
}

QAccessibleInterface *NuevaHoja(QWidget *hoja)
{
    return new Hoja(hoja);
}

} // namespace accesible
