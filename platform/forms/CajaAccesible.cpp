#include "platform/forms/CajaAccesible.h"

#include "platform/forms/Accesibles.h"
#include "platform/forms/AvisosAsistidos.h"
#include "platform/forms/GuardiaModal.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/VentanaActiva.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <utility>

namespace accesible {

namespace {

// Where the messages went before the filter of complaints stood in front.
QtMessageHandler g_siguiente = nullptr;

// Whether a message is the toolkit's complaint that a notice of a grid names
// a child it cannot find, as it words it ("Cannot create accessible child
// interface for object:  QTableView(0x5571...)  index:  29").
bool QuejaDeRejilla(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo != QtWarningMsg || qstrcmp(contexto.category, "qt.accessibility.core") != 0)
        return false;
    static const QRegularExpression queja(QStringLiteral(
        "^Cannot create accessible child interface for object: +\\S*\\(0x([0-9a-fA-F]+)[,)]"));
    const QRegularExpressionMatch m = queja.match(texto);
    // (A grid's notices come on the thread of its windows.)
    if (!m.hasMatch() || !qApp || QThread::currentThread() != qApp->thread())
        return false;
    bool leida = false;
    const quintptr objeto = m.captured(1).toULongLong(&leida, 16);
    if (!leida)
        return false;
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(), [objeto](QWidget *w) {
        return quintptr(static_cast<QObject *>(w)) == objeto && qobject_cast<QTableView *>(w);
    });
}

void FiltraQuejas(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (QuejaDeRejilla(tipo, contexto, texto))
        return;
    if (g_siguiente)
        g_siguiente(tipo, contexto, texto);
}

} // namespace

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

void InstalaFiltroDeQuejas()
{
    const QtMessageHandler antes = qInstallMessageHandler(&FiltraQuejas);
    if (antes != &FiltraQuejas)
        g_siguiente = antes;
}

void Instala()
{
    static bool instalada = false;
    if (std::exchange(instalada, true))
        return;
    QAccessible::installFactory(&Fabrica);
    InstalaFiltroDeQuejas();
    InstalaAvisos();
    InstalaGuardiaModal();
    InstalaVentanaActiva();
}

} // namespace accesible
