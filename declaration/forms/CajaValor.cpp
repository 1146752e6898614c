#include "declaration/forms/CajaValor.h"

#include "platform/forms/VentanaModal.h"
#include "platform/forms/Medidas.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

CajaValor::CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent)
    : QLineEdit(parent), m_casilla(casilla), m_manejador(manejador)
{
    setObjectName(QStringLiteral("TxtValor_%1").arg(casilla));
    // Dropping text is another way of pasting: boxes take only typed keys.
    setAcceptDrops(false);
    setAlignment(Qt::AlignRight);
    // What the form selects on entering a box stays selected after the click
    // that entered it.
    ventana::ConservaSeleccionAlClic(this);
}

int CajaValor::CodigoDeTecla(const QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste) && e->key() != Qt::Key_Insert)
        return 22;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            return e->key() - Qt::Key_A + 1;
        return 0;
    }
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return 0;
    return t.at(0).unicode();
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
    const int codigo = CodigoDeTecla(e);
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

CajaMascara::CajaMascara(const QString &mascara, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(mascara);
    setAcceptDrops(false);
}

QSize CajaMascara::minimumSizeHint() const
{
    // The mask's characters filled: digits for its digit places, a wide
    // letter for its letter places, its literal characters as they stand.
    const QString mascara = inputMask().section(QLatin1Char(';'), 0, 0);
    QString lleno;
    bool literal = false;
    for (const QChar c : mascara) {
        if (literal) {
            lleno += c;
            literal = false;
        } else if (c == QLatin1Char('\\')) {
            literal = true;
        } else if (QStringLiteral("90#Dd").contains(c)) {
            lleno += QLatin1Char('9');
        } else if (QStringLiteral("AaNnXxHhBb").contains(c)) {
            lleno += QLatin1Char('W');
        } else if (!QStringLiteral("<>!{}[]").contains(c)) {
            lleno += c;
        }
    }
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), medidas::AnchoCajaPara(this, lleno)));
    return s;
}

QSize CajaMascara::sizeHint() const { return QLineEdit::sizeHint().expandedTo(minimumSizeHint()); }

void CajaMascara::FijaText(const QString &texto)
{
    setText(texto);
}

int CajaMascara::PrimeraPosicionLibre() const
{
    return displayText().indexOf(QLatin1Char('_'));
}

void CajaMascara::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ShiftModifier))
        return;
    const int libre = PrimeraPosicionLibre();
    if (libre >= 0 && cursorPosition() > libre)
        setCursorPosition(libre);
}
