#include "core/forms/CajaFiltrada.h"

#include "core/Globales.h"
#include "core/forms/CodigoTecla.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <utility>

namespace campos {

namespace {
void VaciaPortapapeles()
{
    if (QClipboard *cb = QApplication::clipboard())
        cb->clear();
}

class VaciaConBotonDerecho : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
            VaciaPortapapeles();
        return false;
    }
};

// The actions of a text box's edit menu, by Qt's own text (its catalogue
// gives both the menu's words and these), and the name each takes.
const QList<QPair<const char *, const char *>> &AccionesDeEdicion()
{
    static const QList<QPair<const char *, const char *>> acciones{
        {"&Undo", "Deshacer"},
        {"&Redo", "Rehacer"},
        {"Cu&t", "Cortar"},
        {"&Copy", "Copiar"},
        {"&Paste", "Pegar"},
        {"Delete", "Borrar"},
        {"Select All", "SeleccionarTodo"},
    };
    return acciones;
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
    setDragEnabled(false);
    setAcceptDrops(false);
}

int CajaFiltrada::Tecla(int codigo) const
{
    if (mayusculas)
        libreria().TeclaMayuscula(codigo);
    return filtro ? filtro(codigo) : codigo;
}

void CajaFiltrada::FijaGuarda(Guarda guarda)
{
    m_guarda = guarda;
}

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    m_recienEntrada = false;
    if (e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        if (m_guarda.testFlag(Via::ShiftInsert))
            VaciaPortapapeles();
        else
            Pega();
        return;
    }
    if (e->key() == Qt::Key_Menu) {
        if (m_guarda.testFlag(Via::TeclaMenu)) {
            VaciaPortapapeles();
        } else {
            const QPoint donde = cursorRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, donde, mapToGlobal(donde));
            contextMenuEvent(&menu);
        }
        return;
    }
    // The edits the box's edit menu offers act as its items do, in every box:
    // they only take away or bring back text the box held.
    if (AccionDeMenu(e))
        return;
    // The paste shortcut is a key the filter drops; a box without a filter
    // pastes within its limit.  The keys that erase a word are dropped by a
    // filter as well; a box that takes no Delete takes none of the keys that
    // erase.
    const bool pegado = e->matches(QKeySequence::Paste) || e->key() == Qt::Key_Paste;
    const bool borraPalabra = e->matches(QKeySequence::DeleteEndOfWord)
                              || e->matches(QKeySequence::DeleteStartOfWord);
    const bool borraLinea = e->matches(QKeySequence::DeleteEndOfLine)
                            || e->matches(QKeySequence::DeleteCompleteLine);
    if (((pegado || borraPalabra) && ConFiltro())
        || ((borraPalabra || borraLinea) && !borraConSupr)) {
        e->accept();
        return;
    }
    if (pegado) {
        Pega();
        return;
    }
    if (borraPalabra) {
        // Announced as the key it is, as typing is.
        Q_EMIT tecleada();
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Delete && !borraConSupr) {
        e->accept();
        return;
    }
    const int codigo = CodigoTecla(e);
    if (!EsTecleable(codigo)) {
        QLineEdit::keyPressEvent(e); // arrows, Home, End, Delete, Tab, copy
        return;
    }
    if (antesDeTecla && antesDeTecla(codigo))
        return;
    Q_EMIT tecleada();
    if (codigo == 13) {
        if (alEnter)
            alEnter();
        else
            EnviaTab(QStringLiteral("TAB"));
        return;
    }
    if (saltaAlLlenar && codigo != 8 && m_limite > 0 && text().size() >= m_limite
        && !hasSelectedText())
        EnviaTab(QStringLiteral("TAB"));
    if (codigo == 8) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int k = Tecla(codigo);
    if (k != 0 && k != 13 && k != 8 && !isReadOnly())
        Teclea(QChar(k));
}

bool CajaFiltrada::AccionDeMenu(QKeyEvent *e)
{
    const Qt::KeyboardModifiers modificadores = e->modifiers() & ~Qt::KeypadModifier;
    const bool deshace = e->matches(QKeySequence::Undo);
    const bool rehace = e->matches(QKeySequence::Redo)
                        || (e->key() == Qt::Key_Y && modificadores == Qt::ControlModifier);
    const bool corta = e->matches(QKeySequence::Cut);
    if (e->matches(QKeySequence::Copy)) {
        copy();
    } else if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (!deshace && !rehace && !corta) {
        return false;
    } else if (!isReadOnly() && (borraConSupr || !corta)) {
        // An edit, announced as the key it is.
        Q_EMIT tecleada();
        if (deshace)
            Deshace();
        else if (rehace)
            Rehace();
        else
            cut();
    }
    e->accept();
    return true;
}

void CajaFiltrada::Teclea(QChar c)
{
    if (c.unicode() == 8) {
        backspace();
        return;
    }
    const bool reemplaza = !provisional.isEmpty() && text() == provisional;
    const qsizetype queda = reemplaza ? 0 : text().size() - selectedText().size();
    if (m_limite > 0 && queda + 1 > m_limite)
        return;
    if (reemplaza)
        selectAll();
    insert(QString(c));
}

void CajaFiltrada::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_recienEntrada = true;
    // Back from a message box or another window: the box was never left.
    if (!m_presencia.Entra())
        return;
    if (alEntrar)
        alEntrar();
    AlEntrar();
    if (seleccionaAlEntrar)
        selectAll();
}

void CajaFiltrada::focusOutEvent(QFocusEvent *e)
{
    m_recienEntrada = false;
    m_tragando = false;
    if (m_presencia.Sale(this, e)) {
        AlSalir();
        if (alSalir)
            alSalir();
    }
    QLineEdit::focusOutEvent(e);
}

bool CajaFiltrada::TragaClic(QMouseEvent *e)
{
    const bool recien = std::exchange(m_recienEntrada, false);
    m_tragando = (seleccionaAlEntrar || conservaSeleccionAlClic) && recien
                 && e->button() == Qt::LeftButton && hasSelectedText();
    return m_tragando;
}

void CajaFiltrada::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && m_guarda.testFlag(Via::BotonDerecho)) {
        VaciaPortapapeles();
        return;
    }
    // Neither the press that entered nor the drag that may follow move the
    // cursor out of what entering selected.
    if (TragaClic(e))
        return;
    QLineEdit::mousePressEvent(e);
}

void CajaFiltrada::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (TragaClic(e))
        return;
    QLineEdit::mouseDoubleClickEvent(e);
}

void CajaFiltrada::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_tragando)
        QLineEdit::mouseMoveEvent(e);
}

void CajaFiltrada::mouseReleaseEvent(QMouseEvent *e)
{
    if (std::exchange(m_tragando, false))
        return;
    if (e->button() == Qt::MiddleButton) {
        // The middle button pastes the selection (the text last selected
        // anywhere) by Shift+Insert's road: through the box where that road
        // is open, nothing where the guard closes it.  The selection is
        // never emptied.
        const QClipboard *cb = QApplication::clipboard();
        if (!m_guarda.testFlag(Via::ShiftInsert) && cb && cb->supportsSelection()
            && rect().contains(e->position().toPoint()))
            Pega(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void CajaFiltrada::inputMethodEvent(QInputMethodEvent *e)
{
    e->ignore();
}

void CajaFiltrada::contextMenuEvent(QContextMenuEvent *e)
{
    const Via via = e->reason() == QContextMenuEvent::Mouse ? Via::BotonDerecho : Via::TeclaMenu;
    if (m_guarda.testFlag(via))
        return;
    // The text box's own edit menu, its paste taking the box's road.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    PreparaMenuEdicion(menu.get());
    const QList<QAction *> acciones = menu->actions();
    if (std::any_of(acciones.cbegin(), acciones.cend(), [](const QAction *a) {
            return !a->isSeparator();
        }))
        menu->exec(e->globalPos());
}

void CajaFiltrada::PreparaMenuEdicion(QMenu *menu)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString texto = a->text().section(QLatin1Char('\t'), 0, 0);
        QString nombre;
        for (const auto &[fuente, propio] : AccionesDeEdicion())
            if (texto == QLineEdit::tr(fuente))
                nombre = QLatin1String(propio);
        const bool borra = nombre == QLatin1String("Cortar") || nombre == QLatin1String("Borrar");
        if (nombre.isEmpty() || (borra && !borraConSupr)) {
            // Not one of the edits this box knows (it could be Qt's paste
            // under another text, and would type around the filter), or an
            // erasing the box does not take.
            menu->removeAction(a);
            continue;
        }
        a->setObjectName(nombre);
        // Paste, undo and redo take the box's own roads.
        void (CajaFiltrada::*propia)() = nullptr;
        if (nombre == QLatin1String("Deshacer"))
            propia = &CajaFiltrada::Deshace;
        else if (nombre == QLatin1String("Rehacer"))
            propia = &CajaFiltrada::Rehace;
        else if (nombre == QLatin1String("Pegar"))
            propia = &CajaFiltrada::PegaDelMenu;
        if (!propia)
            continue;
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, propia);
        // A box that drops the paste shortcut names no key that does
        // nothing: Shift+Insert where that pastes, or none.
        if (propia == &CajaFiltrada::PegaDelMenu && ConFiltro())
            a->setText(texto
                       + (m_guarda.testFlag(Via::ShiftInsert)
                              ? QString()
                              : QLatin1Char('\t')
                                    + QKeySequence(Qt::SHIFT | Qt::Key_Insert)
                                          .toString(QKeySequence::NativeText)));
    }
}

void VaciaAlBotonDerecho(QWidget *control)
{
    control->installEventFilter(new VaciaConBotonDerecho(control));
}

void AvisaCambios(QLineEdit *caja, Cambio cambio, std::function<void()> marca)
{
    if (cambio == Cambio::Ninguno)
        return;
    // Every edit the user makes, by whatever road (a key, Delete, cut, paste,
    // undo, the edit menu), and never a text the program sets.  A key a mask
    // refuses is announced as an edit of the same text: it changed nothing.
    // (textEdited comes before textChanged, which keeps the text as it was.)
    auto ultimo = std::make_shared<QString>(caja->text());
    QObject::connect(caja, &QLineEdit::textChanged, caja, [ultimo](const QString &texto) {
        *ultimo = texto;
    });
    QObject::connect(caja, &QLineEdit::textEdited, caja, [marca, ultimo](const QString &texto) {
        if (texto != *ultimo)
            marca();
    });
    // The keys that change nothing count too where every key is a change.
    if (auto *filtrada = qobject_cast<CajaFiltrada *>(caja); filtrada && cambio == Cambio::Tecla)
        QObject::connect(filtrada, &CajaFiltrada::tecleada, filtrada, std::move(marca));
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
