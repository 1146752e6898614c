#include "platform/forms/CajaAccesible.h"

#include "platform/forms/Accesibles.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/GuardiaModal.h"
#include "platform/forms/Leyenda.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>

#include <utility>

namespace accesible {

void *CajaDeTexto::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString CajaDeTexto::Enviado(const QString &texto)
{
    const qsizetype fin = texto.indexOf(QChar(u'\0'));
    return fin < 0 ? texto : texto.left(fin);
}

bool Cerrada(const QWidget *caja, bool soloLectura)
{
    return soloLectura || !caja->isEnabled();
}

QAccessibleInterface *Fabrica(const QString & /*clase*/, QObject *objeto)
{
    // Asked for the object's own class first: its kind decides, whatever
    // class the program derived from it.
    if (auto *linea = qobject_cast<QLineEdit *>(objeto)) {
        // A spin box's line is read and written through the spin box, as
        // the toolkit has it.
        if (linea->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return NuevaLinea(linea);
    }
    if (auto *navegador = qobject_cast<QTextBrowser *>(objeto))
        return NuevaPagina(navegador, QAccessible::StaticText);
    if (auto *rica = qobject_cast<QTextEdit *>(objeto))
        return NuevaPagina(rica, QAccessible::EditableText);
    if (auto *plana = qobject_cast<QPlainTextEdit *>(objeto))
        return NuevaPagina(plana);
    if (auto *lista = qobject_cast<QComboBox *>(objeto))
        return NuevaLista(lista);
    if (auto *pila = qobject_cast<QStackedWidget *>(objeto))
        return NuevaPila(pila);
    if (auto *vista = qobject_cast<QTableView *>(objeto))
        return NuevaRejilla(vista);
    if (EsHoja(objeto))
        return NuevaHoja(static_cast<QWidget *>(objeto));
    return leyenda::Interfaz(objeto);
}

void Renueva(QObject *objeto)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objeto);
    if (i && !dynamic_cast<Propia *>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void Instala()
{
    static bool instalada = false;
    if (std::exchange(instalada, true))
        return;
    QAccessible::installFactory(&Fabrica);
    // A grid's own notices name its cells as the toolkit counts them, every
    // hidden column among them; the toolkit looks for that piece before the
    // notice reaches the gathering, which names it as the grid counts what
    // it shows (Accesibles.h, HijoDeRejilla), and complains when it finds
    // none: nothing is wrong then.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.core.warning=false"));
    InstalaAvisos();
    InstalaGuardiaModal();
}

} // namespace accesible
