/*
 * Implements the filtered text box by sorting each key press into one of three paths. Paste keys
 * empty the clipboard. Keys with no text, such as moves and deletions, go to QLineEdit unchanged.
 * Typed text first fires alTeclear, may send a TAB to move on, and is then inserted one character
 * at a time through Tecla. A right click also empties the clipboard instead of reaching the box.
 */
#include "annexes/base/forms/CajaFiltrada.h"

#include "core/forms/EnviaTab.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace anexos {

namespace {
void VaciaPortapapeles()
{
    if (QClipboard *cb = QGuiApplication::clipboard())
        cb->setText(QString());
}
} // namespace

CajaFiltrada::CajaFiltrada(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

int CajaFiltrada::Tecla(int codigo) const { return filtro ? filtro(codigo) : codigo; }

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste) || e->key() == Qt::Key_Menu
        || (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))) {
        VaciaPortapapeles();
        return;
    }
    const QString texto = e->text();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool retroceso = e->key() == Qt::Key_Backspace;
    if (!enter && texto.isEmpty()) { // moves, deletions, shortcuts
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (alTeclear)
        alTeclear();
    // Enter always moves on and types nothing. With saltaAlLlenar, a key that is not Backspace
    // moves on when the box already holds maxLength characters and nothing is selected.
    if (enter || (saltaAlLlenar && !retroceso && text().size() >= maxLength() && !hasSelectedText())) {
        EnviaTab(QStringLiteral("TAB"));
        if (enter)
            return;
    }
    if (retroceso) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Each character of the key's text is mapped on its own, so a key producing several characters
    // can keep some and lose others (those the filter maps to 0).
    for (const QChar c : texto) {
        const int k = Tecla(c.unicode());
        if (k != 0)
            insert(QString(QChar(k)));
    }
}

void CajaFiltrada::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        VaciaPortapapeles();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

} // namespace anexos
