/*
 * Screens keys and paste attempts on registered line edits through one event filter. Filtra
 * records each box with its key filter and whether the menu key counts as a paste, then installs
 * the filter. Events of objects that were never registered pass untouched.
 */
#include "annexes/payments/forms/FiltroTeclas.h"

#include "core/anexos/forms/CodigoTecla.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace pagos {

void FiltroTeclas::Filtra(QLineEdit *caja, Filtro filtro, bool menu)
{
    // The context menu is turned off, so its paste entry is gone along with the paste keys.
    caja->setContextMenuPolicy(Qt::NoContextMenu);
    m_cajas.insert(caja, {std::move(filtro), menu});
    caja->installEventFilter(this);
}

bool FiltroTeclas::eventFilter(QObject *objeto, QEvent *evento)
{
    const auto it = m_cajas.constFind(objeto);
    if (it == m_cajas.cend())
        return false;
    if (evento->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton)
            QApplication::clipboard()->clear();
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto *e = static_cast<QKeyEvent *>(evento);
    if ((e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier) || e->matches(QKeySequence::Paste)
        || (it->menu && e->key() == Qt::Key_Menu)) {
        // Paste keys empty the clipboard and are swallowed.
        QApplication::clipboard()->clear();
        return true;
    }
    const int codigo = anexos::CodigoTecla(e);
    if (codigo == 0)
        return false;
    // The filter's answer decides: 0 drops the key, the same code or 8 lets the box type it, and
    // any other code is typed in place of the key.
    const int resultado = it->filtro ? it->filtro(codigo) : codigo;
    if (resultado == 0)
        return true;
    if (resultado == codigo || resultado == 8)
        return false; // the box types it itself (masked boxes keep their mask)
    static_cast<QLineEdit *>(objeto)->insert(QString(QChar(resultado)));
    return true;
}

} // namespace pagos
