#include "core/forms/CajaFiltrada.h"

#include "core/Globales.h"
#include "core/forms/CodigoTecla.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"

#include <QApplication>
#include <QClipboard>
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
    if (saltaAlLlenar && codigo != 8 && maxLength() > 0 && text().size() >= maxLength()
        && !hasSelectedText())
        EnviaTab(QStringLiteral("TAB"));
    if (codigo == 8) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int k = Tecla(codigo);
    if (k != 0 && k != 13 && k != 8 && !isReadOnly())
        insert(QString(QChar(k)));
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
