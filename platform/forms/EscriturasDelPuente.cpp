#include "platform/forms/EscriturasDelPuente.h"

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

// [inicio, fin) bounded to a text of `largo` characters (fin -1: to its
// end); empty where it is reversed.
std::pair<int, int> Dentro(int largo, int inicio, int fin)
{
    const int desde = std::clamp(inicio, 0, largo);
    const int hasta = fin == -1 ? largo : std::clamp(fin, desde, largo);
    return {desde, hasta};
}

// Where an object has no editable text, the bridge writes its value:
// [inicio, fin) of it replaced with `nuevo` (an insert where they are equal).
void EnElValor(QAccessibleInterface *objeto, int inicio, int fin, const QString &nuevo)
{
    QString texto = objeto->text(QAccessible::Value);
    const auto [desde, hasta] = Dentro(int(texto.size()), inicio, fin);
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
        const auto [desde, hasta] = Dentro(largo, a.value(0).toInt(), a.value(1).toInt());
        if (desde == hasta)
            return llamada.createReply(false);
        cortado = antes.mid(desde, hasta - desde);
        Borra(objeto, desde, hasta);
    } else if (miembro == QLatin1String("PasteText")) {
        Inserta(objeto,
                std::clamp(a.value(0).toInt(), 0, largo),
                QGuiApplication::clipboard()->text());
    } else {
        return std::nullopt; // (a copy reads: the bridge makes it)
    }
    const bool hecho = Todo(objeto) != antes;
    if (hecho && miembro == QLatin1String("CutText"))
        QGuiApplication::clipboard()->setText(cortado);
    return llamada.createReply(hecho);
}

} // namespace accesible
