#include "annexes/payments/forms/FiltroTeclas.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace pagos {

int CodigoTecla(int tecla, const QString &texto)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        return 13;
    if (tecla == Qt::Key_Backspace)
        return 8;
    if (!texto.isEmpty() && texto.at(0).isPrint())
        return texto.at(0).unicode();
    return 0;
}

void FiltroTeclas::Filtra(QLineEdit *caja, Filtro filtro, bool menu)
{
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
        QApplication::clipboard()->clear();
        return true;
    }
    const int codigo = CodigoTecla(e->key(), e->text());
    if (codigo == 0)
        return false;
    const int resultado = it->filtro ? it->filtro(codigo) : codigo;
    if (resultado == 0)
        return true;
    if (resultado == codigo || resultado == 8)
        return false; // the box types it itself (masked boxes keep their mask)
    static_cast<QLineEdit *>(objeto)->insert(QString(QChar(resultado)));
    return true;
}

} // namespace pagos
