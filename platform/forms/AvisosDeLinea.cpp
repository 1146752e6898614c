#include "platform/forms/AvisosReunidos.h"

#include "platform/forms/EscrituraAsistida.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <utility>

// A line's text as a reader knows it, and the changes it is told of it.

namespace accesible {

namespace {

// A user's edit (a key, a paste, Delete) is told before the text changes,
// where the cursor stands; a text the program sets is told once it stands,
// with the whole text it replaced.
bool EsEdicion(const QLineEdit &caja, QAccessibleEvent *aviso)
{
    switch (aviso->type()) {
    case QAccessible::TextInserted:
        return caja.cursorPosition()
               == static_cast<QAccessibleTextInsertEvent *>(aviso)->changePosition();
    case QAccessible::TextRemoved: {
        const auto *quitado = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        const QString texto = quitado->textRemoved();
        return QStringView(Lugares(caja)).mid(quitado->changePosition(), texto.size()) == texto;
    }
    default:
        return false;
    }
}

// The line's text before the notice that first made it known, as well as
// the notice tells it: a mask's text the program set is told in another
// form than the one it shows, and is taken as it shows.
QString Antes(const QLineEdit &caja, QAccessibleEvent *aviso)
{
    if (!aviso || EsEdicion(caja, aviso) || !caja.inputMask().isEmpty())
        return Lugares(caja);
    QString texto = Lugares(caja);
    switch (aviso->type()) {
    case QAccessible::TextUpdated:
        return static_cast<QAccessibleTextUpdateEvent *>(aviso)->textRemoved();
    case QAccessible::TextRemoved: {
        // What went, back where it was.
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        if (e->changePosition() < 0 || e->changePosition() > texto.size())
            return e->textRemoved();
        return texto.insert(e->changePosition(), e->textRemoved());
    }
    case QAccessible::TextInserted: {
        // What came, taken out again.
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(aviso);
        if (QStringView(texto).mid(e->changePosition(), e->textInserted().size())
            != e->textInserted())
            return QString();
        return texto.remove(e->changePosition(), e->textInserted().size());
    }
    default:
        return texto;
    }
}

// Where a notice of the box says its edit touched the text.
Pista PistaDe(QAccessibleEvent *aviso)
{
    switch (aviso->type()) {
    case QAccessible::TextInserted: {
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(aviso);
        return {e->changePosition(), 0, int(e->textInserted().size())};
    }
    case QAccessible::TextRemoved: {
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(aviso);
        return {e->changePosition(), int(e->textRemoved().size()), 0};
    }
    default: {
        const auto *e = static_cast<QAccessibleTextUpdateEvent *>(aviso);
        return {e->changePosition(), int(e->textRemoved().size()), int(e->textInserted().size())};
    }
    }
}

} // namespace

// The focused line as a reader finds it: not while a menu stands over it.
bool TieneElFoco(const QWidget *caja)
{
    return caja == QApplication::focusWidget() && !QApplication::activePopupWidget();
}

void Reunion::ConoceLinea(Registro &r, QLineEdit *caja, QAccessibleEvent *aviso)
{
    r.linea = true;
    r.texto = Antes(*caja, aviso);
    // A line first met by its cursor or selection may have changed its text
    // already, told by the notice that follows (the program's text set tells
    // the cursor first): that notice says what the text was.
    r.textoPorConfirmar = aviso
                          && (aviso->type() == QAccessible::TextCaretMoved
                              || aviso->type() == QAccessible::TextSelectionChanged);
    // Every change of its text, whoever makes it (undo and redo tell no
    // notice of their own).
    connect(caja, &QLineEdit::textEdited, this, [this, caja] { Editada(caja); });
    connect(caja, &QLineEdit::textChanged, this, [this, caja] { Cambiada(caja); });
}

void Reunion::ReuneTexto(Registro &r, QLineEdit *caja, QAccessibleEvent *aviso, bool muestra)
{
    if (std::exchange(r.textoPorConfirmar, false))
        r.texto = Antes(*caja, aviso);
    // What the box says it changed is not taken on trust: the change is told
    // from its text as a reader knows it to its text as it stands.  Where
    // the user is typing, it says where the edit under way touched it.
    if (muestra && caja == QApplication::focusWidget())
        r.pistas.append(PistaDe(aviso));
    r.cambioTexto = true;
}

void Reunion::Editada(QLineEdit *caja)
{
    Registro *r = Busca(caja);
    if (!r || !r->linea || caja->echoMode() != QLineEdit::Normal)
        return;
    // The line the user types in tells what each key of theirs typed or
    // erased at once, where the box said it went (a reader echoes every key
    // in its turn).  An edit that is no such key (undo and redo, which the
    // box reports nowhere; an assistive tool's write into another box) is
    // told with the rest of the action, once the keys are up.
    if (QAccessible::isActive() && !r->pistas.isEmpty() && Muestra(caja) && TieneElFoco(caja)) {
        const QList<Pista> pistas = std::exchange(r->pistas, {});
        DiTexto(caja, *r, pistas, true);
        return;
    }
    r->cambioTexto = true;
    Encola(*r);
}

void Reunion::Cambiada(QLineEdit *caja)
{
    Registro *r = Busca(caja);
    if (!r || !r->linea || r->cambioTexto || Lugares(*caja) == r->texto)
        return;
    r->cambioTexto = true;
    Encola(*r);
}

void Reunion::DiLineaTecleada()
{
    // A tool judges what the change was by the last key it was handed, which
    // once Ctrl comes up too is Ctrl's release.  (Where the keys moved the
    // focus, the change goes with the rest, before the focus.)
    auto *caja = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (m_enfocado || !caja || !TieneElFoco(caja) || !Muestra(caja))
        return;
    if (Registro *r = Busca(caja); r && r->linea && r->cambioTexto) {
        r->pistas.clear();
        DiTexto(caja, *r, {}, false);
        // The modifier's release that follows waits until the tool has read
        // the change (AvisosDeEntrada.cpp).
        m_retenerSuelta = true;
    }
}

void Reunion::Leida(QLineEdit *caja, const QString &texto)
{
    // What the tool knows of it now; a change not told yet is told from
    // there, where there is still one.
    if (Registro *r = Busca(caja); r && r->linea) {
        r->texto = texto;
        r->pistas.clear();
    }
}

void Reunion::DiTexto(QLineEdit *caja, Registro &r, const QList<Pista> &pistas, bool deUsuario)
{
    r.cambioTexto = false;
    const QString ahora = Lugares(*caja);
    const CambioDeTexto c = Diferencia(r.texto, ahora, pistas);
    r.texto = ahora;
    if (c.Nulo())
        return;
    if (!deUsuario && !c.quitado.isEmpty() && !c.puesto.isEmpty()) {
        QAccessibleTextUpdateEvent aviso(caja, c.donde, c.quitado, c.puesto);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
        return;
    }
    // What went, then what came: the user's own edit is told so even where
    // it replaces, so that the character typed is the text told coming in.
    if (!c.quitado.isEmpty()) {
        QAccessibleTextRemoveEvent aviso(caja, c.donde, c.quitado);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
    }
    if (!c.puesto.isEmpty()) {
        QAccessibleTextInsertEvent aviso(caja, c.donde, c.puesto);
        aviso.setCursorPosition(caja->cursorPosition());
        Pasa(&aviso);
    }
}

} // namespace accesible
