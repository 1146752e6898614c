#include "declaration/forms/CajaValor.h"

#include "core/forms/CodigoTecla.h"
#include "platform/forms/VentanaModal.h"

#include <QKeyEvent>
#include <QMouseEvent>

CajaValor::CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent)
    : campos::CajaFiltrada(parent)
    , m_casilla(casilla)
    , m_manejador(manejador)
{
    setObjectName(QStringLiteral("TxtValor_%1").arg(casilla));
    setAlignment(Qt::AlignRight);
    // What the form selects on entering a box stays selected after the click
    // that entered it.
    ventana::ConservaSeleccionAlClic(this);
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
    // The form empties the clipboard on a right click.
    m_manejador->CajaRatonAbajo(this, e);
    QLineEdit::mousePressEvent(e);
}
