#include "platform/forms/Accesibles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace accesible {

namespace {

// A list (a combo box) as a reader hears it: by its caption and its choice.
// The toolkit names a list by its choice and leaves its caption to the
// caption's relation, and a screen reader that finds a caption says it alone:
// the list was heard as "Profesión u Oficio combo box" and never as what it
// holds.  Here the list's name is its caption with its choice, it tells no
// caption of its own (its caption still tells that it labels the list), and
// its choice is its value too, so that a choice changed by keys is heard.
class Lista : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit Lista(QComboBox *lista)
        : QAccessibleWidget(lista, QAccessible::ComboBox)
    {}

    QComboBox *Caja() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Its pieces, as the toolkit has them: the list that drops down, and an
    // editable list's line.
    int childCount() const override { return Caja()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int i) const override
    {
        if (i == 0)
            return QAccessible::queryAccessibleInterface(Caja()->view());
        if (i == 1 && Caja()->isEditable())
            return QAccessible::queryAccessibleInterface(Caja()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        if (!hijo)
            return -1;
        if (hijo->object() == Caja()->view())
            return 0;
        if (Caja()->isEditable() && hijo->object() == Caja()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (Caja()->isEditable() && Caja()->lineEdit()->rect().contains(x, y))
            return child(1);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return Caja()->isEditable() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // A choice of blanks (a list's blank item, padded) names nothing.
            const QString leyenda = widget()->accessibleName();
            const QString eleccion = Eleccion().simplified();
            if (leyenda.isEmpty())
                return eleccion;
            return eleccion.isEmpty() ? leyenda : leyenda + QStringLiteral(", ") + eleccion;
        }
        case QAccessible::Value:
            return Eleccion();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Caja()->view()->isVisible();
        return s;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(
            QAccessible::Relation(match & ~QAccessible::Relation(QAccessible::Label)));
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &accion) const override
    {
        if (accion == showMenuAction() || accion == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString &accion) override
    {
        if (accion != showMenuAction() && accion != pressAction())
            return;
        if (Caja()->view()->isVisible())
            Caja()->hidePopup();
        else
            Caja()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The choice's place in the list.
    QVariant currentValue() const override { return Caja()->currentIndex(); }
    void setCurrentValue(const QVariant &valor) override
    {
        // A tool's choice is the user's: it goes only where the user could
        // choose, and is heard by the window as the user's choice.
        bool ok = false;
        const int i = valor.toInt(&ok);
        if (!ok || i < 0 || i >= Caja()->count() || !Caja()->isEnabled()
            || i == Caja()->currentIndex())
            return;
        Caja()->setCurrentIndex(i);
        Q_EMIT Caja()->activated(i);
        Q_EMIT Caja()->textActivated(Caja()->itemText(i));
    }
    QVariant maximumValue() const override { return qMax(0, Caja()->count() - 1); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QString Eleccion() const
    {
        return Caja()->isEditable() ? Caja()->lineEdit()->text() : Caja()->currentText();
    }
};

} // namespace

QAccessibleInterface *NuevaLista(QComboBox *lista)
{
    return new Lista(lista);
}

} // namespace accesible
