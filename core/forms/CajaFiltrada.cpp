#include "core/forms/CajaFiltrada.h"

#include "core/Globales.h"
#include "core/forms/CodigoTecla.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace campos {

namespace {
void VaciaPortapapeles()
{
    if (QClipboard *cb = QApplication::clipboard())
        cb->clear();
}
} // namespace

CajaFiltrada::CajaFiltrada(QWidget *parent)
    : CajaFiltrada(Filtro(), false, parent)
{}

CajaFiltrada::CajaFiltrada(Filtro filtroDeTeclas, bool enMayusculas, QWidget *parent)
    : QLineEdit(parent)
    , filtro(std::move(filtroDeTeclas))
    , mayusculas(enMayusculas)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

int CajaFiltrada::Tecla(int codigo) const
{
    if (mayusculas)
        libreria().TeclaMayuscula(codigo);
    return filtro ? filtro(codigo) : codigo;
}

bool CajaFiltrada::ContenidoValido() const
{
    for (const QChar ch : text()) {
        const int codigo = ch.unicode();
        if (codigo == 13 || codigo == 8 || Tecla(codigo) == 0)
            return false;
    }
    return true;
}

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))
        || e->key() == Qt::Key_Menu || e->matches(QKeySequence::Paste)) {
        VaciaPortapapeles();
        return;
    }
    const int codigo = CodigoTecla(e);
    if (!EsTecleable(codigo)) {
        QLineEdit::keyPressEvent(e); // arrows, Home, End, Delete, Tab, shortcuts
        return;
    }
    if (antesDeTecla && antesDeTecla(codigo))
        return;
    if (alTeclear)
        alTeclear();
    if (codigo == 13) {
        if (alEnter)
            alEnter();
        else
            EnviaTab(QStringLiteral("TAB"));
        return;
    }
    const int limite = m_limite > 0 ? qMin(m_limite, maxLength()) : maxLength();
    if (saltaAlLlenar && codigo != 8 && limite > 0 && text().size() >= limite && !hasSelectedText())
        EnviaTab(QStringLiteral("TAB"));
    if (codigo == 8) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int k = Tecla(codigo);
    if (k != 0 && k != 13 && k != 8 && !isReadOnly())
        Teclea(QChar(k));
}

void CajaFiltrada::Teclea(QChar c)
{
    if (c.unicode() == 8) {
        backspace();
        return;
    }
    if (m_limite > 0 && text().size() - selectedText().size() + 1 > m_limite)
        return;
    insert(QString(c));
}

void CajaFiltrada::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Back from a message box or another window: the box was never left.
    if (m_dentro)
        return;
    m_dentro = true;
    if (alEntrar)
        alEntrar();
    AlEntrar();
}

void CajaFiltrada::focusOutEvent(QFocusEvent *e)
{
    // The focus leaves the box for another field of its window; a message box
    // or another window that takes it (the new focus lies outside the window,
    // or the window is only deactivated) leaves the user in the box.
    const QWidget *nuevo = QApplication::focusWidget();
    const bool sale = e->reason() != Qt::ActiveWindowFocusReason
                      && e->reason() != Qt::PopupFocusReason && nuevo
                      && nuevo->window() == window();
    if (sale && m_dentro) {
        m_dentro = false;
        AlSalir();
        if (alSalir)
            alSalir();
    }
    QLineEdit::focusOutEvent(e);
}

void CajaFiltrada::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        VaciaPortapapeles();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void CajaFiltrada::inputMethodEvent(QInputMethodEvent *e)
{
    e->ignore();
}

CajaFiltrada::Filtro FiltroDigitos()
{
    return [](int c) { return libreria().FiltraTeclaNumero(c, false, false, false); };
}

CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas)
{
    return [=](int c) { return libreria().FiltraTeclaAlfanum(c, separadores, letrasEspanolas); };
}

CajaFiltrada::Filtro FiltroNombre(bool digitos)
{
    return [=](int c) { return libreria().FiltraTeclaNombre(c, digitos); };
}

} // namespace campos
