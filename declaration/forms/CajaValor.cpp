#include "declaration/forms/CajaValor.h"

#include "core/forms/CodigoTecla.h"
#include "platform/forms/VentanaModal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

CajaValor::CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent)
    : QLineEdit(parent)
    , m_casilla(casilla)
    , m_manejador(manejador)
{
    setObjectName(QStringLiteral("TxtValor_%1").arg(casilla));
    // Dropping text is another way of pasting: boxes take only typed keys.
    setAcceptDrops(false);
    setAlignment(Qt::AlignRight);
    // What the form selects on entering a box stays selected after the click
    // that entered it.
    ventana::ConservaSeleccionAlClic(this);
}

void CajaValor::Teclea(QChar c)
{
    if (c.unicode() == 8) {
        backspace();
        return;
    }
    if (m_limite > 0 && text().size() - selectedText().size() + 1 > m_limite)
        return;
    insert(QString(c));
}

void CajaValor::keyPressEvent(QKeyEvent *e)
{
    if (m_manejador->CajaTeclaAbajo(this, e))
        return;
    // Shift+Insert reaches the box with the clipboard already emptied; it
    // pastes nothing.  Every other way in is a key with a character code.
    if (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier)) {
        e->accept();
        return;
    }
    const int codigo = campos::CodigoTecla(e);
    if (codigo == 0) {
        // Keys without a character (arrows, Home, Delete, Tab...) act as the
        // field defines them, except the ones that would change the text
        // another way than typing.
        if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
            || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::DeleteEndOfWord)
            || e->matches(QKeySequence::DeleteStartOfWord)) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int resultado = m_manejador->CajaTecla(this, codigo);
    e->accept();
    if (resultado == 0)
        return;
    if (resultado == 13) {
        // Enter that passes moves on (the form sends the Tab itself).
        return;
    }
    if (isReadOnly())
        return;
    if (resultado == 8 || QChar(resultado).isPrint())
        Teclea(QChar(resultado));
}

void CajaValor::mousePressEvent(QMouseEvent *e)
{
    m_manejador->CajaRatonAbajo(this, e);
    QLineEdit::mousePressEvent(e);
}

void CajaValor::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        m_manejador->CajaEntra(this);
}

void CajaValor::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        m_manejador->CajaSale(this);
}

void CajaValor::inputMethodEvent(QInputMethodEvent *e)
{
    // Composed text would bypass the key filters.
    e->accept();
}
