#include "core/forms/CajaFiltrada.h"

#include "core/Globales.h"
#include "core/forms/CodigoTecla.h"
#include "core/forms/EnviaTab.h"
#include "platform/Libreria.h"
#include "platform/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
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
    // A change that came without the user's edit before it is the program's
    // (setText, clear): the undo history starts again there.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edicionDelUsuario = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!std::exchange(m_edicionDelUsuario, false))
            EmpiezaHistoria();
    });
}

int CajaFiltrada::Tecla(int codigo, const Escritura &escrito) const
{
    if (mayusculas)
        libreria().TeclaMayuscula(codigo);
    const int k = filtro ? filtro(codigo, escrito) : codigo;
    // What the return's files cannot hold is not typed where they keep it.
    if (enCodigoDeLaDeclaracion && k >= 32 && !cp1252::hasByte(char32_t(k)))
        return 0;
    return k;
}

void CajaFiltrada::clear()
{
    QLineEdit::clear();
    EmpiezaHistoria();
}

void CajaFiltrada::FijaGuarda(Guarda guarda)
{
    m_guarda = guarda;
}

void CajaFiltrada::FijaLimite(int limite)
{
    if (limite == m_limite)
        return;
    m_limite = limite;
    EmpiezaHistoria();
}

void CajaFiltrada::ReglasCambiadas()
{
    EmpiezaHistoria();
}

void CajaFiltrada::keyPressEvent(QKeyEvent *e)
{
    m_recienEntrada = false;
    if (TeclaDeEdicion(e))
        return;
    const int codigo = CodigoTecla(e);
    if (EsTecleable(codigo)) {
        Tecleado(codigo, e->text(), e);
        return;
    }
    // Arrows, Home, End, Delete, Tab, copy: keys that type nothing.  One whose
    // text is no character the box types (half of a pair, a character of no
    // kind) goes on without it, so that nothing is typed around the filter.
    const QString textoDeTecla = e->text();
    if (std::all_of(textoDeTecla.cbegin(), textoDeTecla.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        })) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent sinTexto(e->type(),
                       e->key(),
                       e->modifiers(),
                       e->nativeScanCode(),
                       e->nativeVirtualKey(),
                       e->nativeModifiers(),
                       QString(),
                       e->isAutoRepeat(),
                       e->count(),
                       e->device());
    QLineEdit::keyPressEvent(&sinTexto);
    e->setAccepted(sinTexto.isAccepted());
}

void CajaFiltrada::Tecleado(int codigo, const QString &texto, QKeyEvent *e)
{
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
    if (codigo == 8) {
        if (e)
            QLineEdit::keyPressEvent(e);
        return;
    }
    if (saltaAlLlenar && m_limite > 0 && text().size() >= m_limite && !hasSelectedText())
        EnviaTab(QStringLiteral("TAB"));
    if (!isReadOnly())
        Escribe(texto, Origen::Teclas);
}

bool CajaFiltrada::TeclaDeEdicion(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        if (m_guarda.testFlag(Via::ShiftInsert))
            VaciaPortapapeles();
        else
            Pega();
        return true;
    }
    if (e->key() == Qt::Key_Menu) {
        if (m_guarda.testFlag(Via::TeclaMenu)) {
            VaciaPortapapeles();
        } else {
            const QPoint donde = cursorRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, donde, mapToGlobal(donde));
            contextMenuEvent(&menu);
        }
        return true;
    }
    // The edits the box's edit menu offers act as its items do, in every box.
    if (AccionDeMenu(e))
        return true;
    // The paste shortcut is a key the filter drops; a box without a filter
    // pastes.  The keys that erase a word are dropped by a filter as well; a
    // box that takes no Delete takes none of the keys that erase.
    const bool pegado = e->matches(QKeySequence::Paste) || e->key() == Qt::Key_Paste;
    const bool borraPalabra = e->matches(QKeySequence::DeleteEndOfWord)
                              || e->matches(QKeySequence::DeleteStartOfWord);
    const bool borraLinea = e->matches(QKeySequence::DeleteEndOfLine)
                            || e->matches(QKeySequence::DeleteCompleteLine);
    if (((pegado || borraPalabra) && ConFiltro())
        || ((borraPalabra || borraLinea || e->key() == Qt::Key_Delete) && !borraConSupr)) {
        e->accept();
        return true;
    }
    if (pegado) {
        Pega();
        return true;
    }
    if (borraPalabra) {
        // Announced as the key it is, as typing is.
        Q_EMIT tecleada();
        QLineEdit::keyPressEvent(e);
        return true;
    }
    return false;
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

void CajaFiltrada::Deshace()
{
    undo();
    EstadoMostrado();
}

void CajaFiltrada::Rehace()
{
    redo();
    EstadoMostrado();
}

void CajaFiltrada::EstadoMostrado()
{
    // Qt's redo takes the cursor and selection recorded with the edits it
    // brings back, which need not fit the text it leaves: the cursor where a
    // paste began, past the text (a key typed there was padded with blanks),
    // or the selection a deletion took away, reaching outside the text (the
    // edits after it were recorded at the wrong places, and a later undo
    // brought back characters no key typed, a NUL among them).  The box is
    // put as it stood after that edit: the cursor inside the text, and a
    // selection only where one lies in the text with the cursor at one end.
    const int largo = int(displayText().size());
    const int cursor = cursorPosition();
    const int inicio = selectionStart();
    const int fin = selectionEnd();
    if (hasSelectedText() && inicio >= 0 && fin <= largo && (cursor == inicio || cursor == fin))
        return;
    // (A move to where the cursor already stands drops the selection too.)
    setCursorPosition(qBound(0, cursor, largo));
}

void CajaFiltrada::inputMethodEvent(QInputMethodEvent *e)
{
    // What an input method commits was typed: it takes the road a key's
    // text takes.  Its preedit, the text it is still composing, stays its
    // own: nothing of it goes into the box.
    e->accept();
    const QString &texto = e->commitString();
    if (texto.isEmpty() || isReadOnly())
        return;
    m_recienEntrada = false;
    // What the commit replaces, as a plain box takes it.  A commit the box
    // refuses leaves the text, cursor and selection as they were, but in a
    // masked box over a range or a selection: there it frees those places,
    // as a key the mask refuses does, and as a plain masked box does
    // (01/02/1960 with 19 selected, % committed: 01/02/__60).
    const QString antes = displayText();
    const int cursor = cursorPosition();
    const int inicio = selectionStart();
    const int fin = selectionEnd();
    const bool movido = TomaReemplazo(e->replacementStart(), e->replacementLength());
    const int cursorTomado = cursorPosition();
    const int inicioTomado = selectionStart();
    // The window's key handling hears the commit as the key of its first
    // character a box types.
    for (qsizetype i = 0; i < texto.size();) {
        const texto::Caracter c = texto::CaracterEn(texto, i);
        if (EsCaracterTecleable(c.codigo)) {
            Tecleado(int(c.codigo), texto, nullptr);
            break;
        }
        i += c.largo;
    }
    // Refused: nothing moved from where the range put the cursor.  (A commit
    // of the very characters it replaces moves the cursor past them.)
    if (movido && displayText() == antes && cursorPosition() == cursorTomado
        && selectionStart() == inicioTomado)
        PonCursor(cursor, inicio, fin);
}

bool CajaFiltrada::TomaReemplazo(int desdeCursor, int largo)
{
    if (desdeCursor == 0 && largo <= 0)
        return false;
    // A plain box takes the selection out first (a mask's places are left
    // free), then the range beside the cursor where the selection began; a
    // range that reaches past the text takes nothing, and the commit goes
    // in where the range starts (never past the text's end).
    const bool mascara = !inputMask().isEmpty();
    const int total = int(mascara ? displayText().size() : text().size());
    if (!hasSelectedText()) {
        const int desde = qMax(0, cursorPosition() + desdeCursor);
        if (largo > 0 && desde + largo <= total)
            setSelection(desde, largo);
        else if (mascara)
            // Where the range starts, a separator too: a move there would
            // step back to the free place before it, and the commit would
            // write into the field before.  The mask places it from there.
            setSelection(qMin(desde, total), 0);
        else
            setCursorPosition(qMin(desde, total));
        return true;
    }
    // With a selection, a range that joins it is taken with it in one edit;
    // one apart from it is not taken (the commit replaces the selection).
    // (The range counts in the text as the selection's removal leaves it:
    // without the selection, or with a mask's places freed in place.)
    const int inicio = selectionStart();
    const int fin = selectionEnd();
    const int quitado = mascara ? 0 : fin - inicio;
    const int desde = qMax(0, inicio + desdeCursor);
    const int hasta = desde + largo;
    if (largo <= 0 || hasta > total - quitado || desde > fin - quitado || hasta < inicio)
        return false;
    const int primero = qMin(desde, inicio);
    const int ultimo = mascara ? qMax(hasta, fin) : hasta + quitado;
    setSelection(primero, ultimo - primero);
    return true;
}

void CajaFiltrada::PonCursor(int cursor, int inicio, int fin)
{
    if (inicio < 0)
        setCursorPosition(cursor);
    else if (cursor == inicio)
        setSelection(fin, inicio - fin);
    else
        setSelection(inicio, fin - inicio);
}

void CajaFiltrada::Teclea(char32_t c)
{
    if (c == 8) {
        backspace();
        return;
    }
    const QString tecla = QString::fromUcs4(&c, 1);
    const bool reemplaza = !provisional.isEmpty() && text() == provisional;
    const qsizetype queda = reemplaza ? 0 : text().size() - selectedText().size();
    // Within the limit, and a character of two halves whole or not at all.
    if ((m_limite > 0 && queda + tecla.size() > m_limite)
        || (inputMask().isEmpty() && queda + tecla.size() > maxLength()))
        return;
    if (reemplaza)
        selectAll();
    insert(tecla);
}

void CajaFiltrada::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_recienEntrada = true;
    // Back from a message box or another window: the box was never left.
    if (m_presencia.Entra())
        Entrada();
}

void CajaFiltrada::Entrada()
{
    if (alEntrar)
        alEntrar();
    AlEntrar();
    if (seleccionaAlEntrar)
        selectAll();
}

void CajaFiltrada::Salida()
{
    AlSalir();
    if (alSalir)
        alSalir();
}

CajaFiltrada::Forma CajaFiltrada::FormaAlEntrar() const
{
    return {accesible::Lugares(*this), m_limite};
}

void CajaFiltrada::focusOutEvent(QFocusEvent *e)
{
    m_recienEntrada = false;
    m_tragando = false;
    if (m_presencia.Sale(this, e))
        Salida();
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

void VaciaAlBotonDerecho(QWidget *control)
{
    control->installEventFilter(new VaciaConBotonDerecho(control));
}

void Vacia(QLineEdit *caja)
{
    if (auto *filtrada = qobject_cast<CajaFiltrada *>(caja))
        filtrada->clear();
    else
        caja->clear();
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
    return [](int c, const CajaFiltrada::Escritura &) {
        return libreria().FiltraTeclaNumero(c, false, false, false);
    };
}

CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas)
{
    return [=](int c, const CajaFiltrada::Escritura &) {
        return libreria().FiltraTeclaAlfanum(c, separadores, letrasEspanolas);
    };
}

CajaFiltrada::Filtro FiltroNombre(bool digitos)
{
    return [=](int c, const CajaFiltrada::Escritura &) {
        return libreria().FiltraTeclaNombre(c, digitos);
    };
}

} // namespace campos
