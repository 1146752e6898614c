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
#include <QRegularExpression>

#include <utility>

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

void CajaFiltrada::ComoTextoSimple()
{
    m_textoSimple = true;
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void CajaFiltrada::Pega()
{
    if (isReadOnly())
        return;
    const QClipboard *cb = QApplication::clipboard();
    QString pegado = cb ? cb->text() : QString();
    const qsizetype salto = pegado.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (salto >= 0)
        pegado.truncate(salto);
    QString texto;
    for (const QChar ch : pegado) {
        const int k = ch.unicode() < 32 ? 0 : Tecla(ch.unicode());
        if (k != 0)
            texto += QChar(k);
    }
    if (m_limite > 0)
        texto.truncate(qMax(0, m_limite - int(text().size() - selectedText().size())));
    if (texto.isEmpty() && !hasSelectedText())
        return;
    Q_EMIT tecleada();
    insert(texto);
}

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    m_recienEntrada = false;
    const bool pegado = (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))
                        || e->matches(QKeySequence::Paste);
    if (m_textoSimple && pegado) {
        Pega();
        return;
    }
    if (pegado || (e->key() == Qt::Key_Menu && !m_textoSimple)) {
        VaciaPortapapeles();
        return;
    }
    // The text changes by typing only: cut, undo, redo and deleting a word
    // would change it around the filter.
    const bool otraEdicion = e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
                             || e->matches(QKeySequence::Redo)
                             || e->matches(QKeySequence::DeleteEndOfWord)
                             || e->matches(QKeySequence::DeleteStartOfWord);
    if ((otraEdicion && !m_textoSimple) || (e->key() == Qt::Key_Delete && !borraConSupr)) {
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
    if (e->button() == Qt::RightButton && !m_textoSimple) {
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
    QLineEdit::mouseReleaseEvent(e);
}

void CajaFiltrada::inputMethodEvent(QInputMethodEvent *e)
{
    e->ignore();
}

void CajaFiltrada::contextMenuEvent(QContextMenuEvent *e)
{
    if (!m_textoSimple)
        return;
    // The edit menu of a text box, in the program's language; its paste
    // takes the box's own road (within the limit, through the filter).
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const bool seleccion = hasSelectedText();
    const auto agrega = [&](const char *nombre,
                            const QString &texto,
                            QKeySequence::StandardKey tecla,
                            bool habilitada,
                            auto accion) {
        QAction *a = menu.addAction(texto, this, accion);
        a->setObjectName(QLatin1String(nombre));
        a->setShortcut(tecla);
        a->setEnabled(habilitada);
    };
    agrega("Deshacer",
           QStringLiteral("&Deshacer"),
           QKeySequence::Undo,
           editable && isUndoAvailable(),
           &QLineEdit::undo);
    menu.addSeparator();
    agrega("Cortar",
           QStringLiteral("Cor&tar"),
           QKeySequence::Cut,
           editable && seleccion,
           &QLineEdit::cut);
    agrega("Copiar", QStringLiteral("&Copiar"), QKeySequence::Copy, seleccion, &QLineEdit::copy);
    const QClipboard *cb = QApplication::clipboard();
    agrega("Pegar",
           QStringLiteral("&Pegar"),
           QKeySequence::Paste,
           editable && cb && !cb->text().isEmpty(),
           &CajaFiltrada::Pega);
    agrega("Eliminar",
           QStringLiteral("&Eliminar"),
           QKeySequence::Delete,
           editable && seleccion,
           &QLineEdit::del);
    menu.addSeparator();
    agrega("SeleccionarTodo",
           QStringLiteral("Seleccionar &todo"),
           QKeySequence::SelectAll,
           !text().isEmpty(),
           &QLineEdit::selectAll);
    menu.exec(e->globalPos());
}

void AvisaCambios(QLineEdit *caja, Cambio cambio, std::function<void()> marca)
{
    auto *filtrada = qobject_cast<CajaFiltrada *>(caja);
    if (cambio == Cambio::Tecla && filtrada)
        QObject::connect(filtrada, &CajaFiltrada::tecleada, filtrada, std::move(marca));
    else if (cambio != Cambio::Ninguno)
        QObject::connect(caja, &QLineEdit::textEdited, caja, [marca = std::move(marca)] {
            marca();
        });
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
