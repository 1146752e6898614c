#include "platform/forms/EscriturasDelPuente.h"

#include "platform/forms/EscrituraAsistida.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <utility>

namespace accesible {

namespace {

const QString kEditable = QStringLiteral("org.a11y.atspi.EditableText");

// The whole text, as a tool reads it.
QString Todo(QAccessibleInterface *objeto)
{
    if (QAccessibleTextInterface *texto = objeto->textInterface())
        return texto->text(0, texto->characterCount());
    return objeto->text(QAccessible::Value);
}

// How many places a tool's offsets count in the text.
int Largo(QAccessibleInterface *objeto)
{
    if (QAccessibleTextInterface *texto = objeto->textInterface())
        return texto->characterCount();
    return int(objeto->text(QAccessible::Value).size());
}

// The range a tool names, [inicio, fin) of a text of `largo` places (an end
// of -1: to the text's end), within the text; empty where it is reversed.
std::pair<int, int> Pedido(int largo, int inicio, int fin)
{
    return Dentro(largo, inicio, fin == -1 ? largo : fin);
}

// Where an object has no editable text, the bridge writes its value:
// [inicio, fin) of it replaced with `nuevo` (an insert where they are equal).
void EnElValor(QAccessibleInterface *objeto, int inicio, int fin, const QString &nuevo)
{
    QString texto = objeto->text(QAccessible::Value);
    const auto [desde, hasta] = Pedido(int(texto.size()), inicio, fin);
    objeto->setText(QAccessible::Value, texto.replace(desde, hasta - desde, nuevo));
}

void Inserta(QAccessibleInterface *objeto, int lugar, const QString &texto)
{
    if (QAccessibleEditableTextInterface *editable = objeto->editableTextInterface())
        editable->insertText(lugar, texto);
    else
        EnElValor(objeto, lugar, lugar, texto);
}

void Borra(QAccessibleInterface *objeto, int inicio, int fin)
{
    if (QAccessibleEditableTextInterface *editable = objeto->editableTextInterface())
        editable->deleteText(inicio, fin);
    else
        EnElValor(objeto, inicio, fin, QString());
}

} // namespace

std::optional<QDBusMessage> Escribe(QAccessibleInterface *objeto, const QDBusMessage &llamada)
{
    if (!objeto || llamada.interface() != kEditable)
        return std::nullopt;
    const QString miembro = llamada.member();
    const QList<QVariant> a = llamada.arguments();
    const QString antes = Todo(objeto);
    // The range a tool names is bounded here, once, and the same range goes
    // to the text and to the clipboard: the text is not left to order or
    // bound the tool's offsets by rules of its own.
    const int largo = Largo(objeto);
    QString cortado;
    if (miembro == QLatin1String("SetTextContents")) {
        const QString texto = a.value(0).toString();
        QAccessibleEditableTextInterface *editable = objeto->editableTextInterface();
        QAccessibleTextInterface *lectura = objeto->textInterface();
        if (editable && lectura)
            editable->replaceText(0, lectura->characterCount(), texto);
        else
            EnElValor(objeto, 0, -1, texto);
    } else if (miembro == QLatin1String("InsertText")) {
        // The text the tool sent, no longer than the length it gave.
        QString texto = a.value(1).toString();
        const int enviado = a.value(2).toInt();
        if (enviado < texto.size())
            texto.truncate(std::max(enviado, 0));
        if (texto.isEmpty())
            return llamada.createReply(false);
        Inserta(objeto, std::clamp(a.value(0).toInt(), 0, largo), texto);
    } else if (miembro == QLatin1String("DeleteText") || miembro == QLatin1String("CutText")) {
        // A reversed or empty range takes nothing.
        const auto [desde, hasta] = Pedido(largo, a.value(0).toInt(), a.value(1).toInt());
        if (desde == hasta)
            return llamada.createReply(false);
        cortado = antes.mid(desde, hasta - desde);
        Borra(objeto, desde, hasta);
    } else if (miembro == QLatin1String("PasteText")) {
        Inserta(objeto,
                std::clamp(a.value(0).toInt(), 0, largo),
                QGuiApplication::clipboard()->text());
    } else if (miembro == QLatin1String("CopyText")) {
        // A copy takes the range a cut would take; one that holds nothing
        // (reversed, empty, a password's) leaves the clipboard as it was.
        const auto [desde, hasta] = Pedido(largo, a.value(0).toInt(), a.value(1).toInt());
        const QString copia = antes.mid(desde, hasta - desde);
        if (!copia.isEmpty())
            QGuiApplication::clipboard()->setText(copia);
        return llamada.createReply(!copia.isEmpty());
    } else {
        return std::nullopt;
    }
    const bool hecho = Todo(objeto) != antes;
    if (hecho && miembro == QLatin1String("CutText"))
        QGuiApplication::clipboard()->setText(cortado);
    return llamada.createReply(hecho);
}

} // namespace accesible
