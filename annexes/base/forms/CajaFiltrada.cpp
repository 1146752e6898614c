#include "annexes/base/forms/CajaFiltrada.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace anexos {

CajaFiltrada::CajaFiltrada(Filtro filtro, bool mayusculas, QWidget *parent)
    : QLineEdit(parent), m_filtro(std::move(filtro)), m_mayusculas(mayusculas)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

int CajaFiltrada::Tecla(int codigo)
{
    if (m_mayusculas)
        libreria().TeclaMayuscula(codigo);
    if (codigo == 13 && enterEnviaTab)
        EnviaTab(QStringLiteral("TAB"));
    return m_filtro ? m_filtro(codigo) : codigo;
}

bool CajaFiltrada::ContenidoValido() const
{
    for (const QChar ch : text()) {
        int codigo = ch.unicode();
        if (codigo == 13 || codigo == 8)
            return false;
        if (m_mayusculas)
            libreria().TeclaMayuscula(codigo);
        if (m_filtro && m_filtro(codigo) == 0)
            return false;
    }
    return true;
}

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier) || e->key() == Qt::Key_Menu
        || e->matches(QKeySequence::Paste)) {
        QApplication::clipboard()->clear();
        return;
    }
    int codigo = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        codigo = 13;
    else if (e->key() == Qt::Key_Backspace)
        codigo = 8;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint())
        codigo = e->text().at(0).unicode();
    if (codigo == 0) {
        QLineEdit::keyPressEvent(e); // arrows, Home, End, Delete, Tab
        return;
    }
    const int r = Tecla(codigo);
    if (r == 0 || r == 13)
        return;
    if (r == 8)
        QLineEdit::keyPressEvent(e);
    else
        insert(QString(QChar(r)));
}

void CajaFiltrada::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton)
        QApplication::clipboard()->clear();
    QLineEdit::mousePressEvent(e);
}

void CajaFiltrada::inputMethodEvent(QInputMethodEvent *e) { e->ignore(); }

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

} // namespace anexos
