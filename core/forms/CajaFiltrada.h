#pragma once
// The program's fields are kinds of one box, gathered here in core/forms so
// that every window (annexes, the declaration form, printing) builds its
// fields the same way.  The filtered box is a text box whose keys go through
// a filter of the family component: every key typed is first announced
// (tecleada: see AvisaCambios for how a window learns of changes), Enter moves
// on (or does what the window asks of it), the key can be upper-cased first,
// and whatever the filter drops (answers 0) is not typed: a key is judged by
// its whole character, one beyond 16 bits too, and no key's text reaches the
// text box unjudged.  Dropped and
// composed text are refused.  The keys of the edits its edit menu offers
// (undo, redo, cut, copy, select all) do what the menu's items do, in every
// box: they only take away or bring back text the box held.  The paste
// shortcut and the keys that erase a word are keys its filter drops, and that
// is all they do; a box without a filter (the masked boxes, a folder path,
// the spouse's RUC) takes them as a plain text box does.  A box that takes no
// Delete takes no key that erases (cut, a word, the line).  Whatever the box
// holds can still be checked again when the row is saved (ContenidoValido).
// The masked, amount and declaration-form boxes are boxes of this kind.
//
// Pasting: a box has its window's guard (Guarda), the roads on which it
// empties the clipboard so that nothing is pasted: Shift+Insert, the
// context-menu key, the right button.  A road the guard leaves open pastes
// the clipboard's first line where the cursor is, brought to its composed
// form (a letter and its combining accent are one letter, as a key types it)
// a bounded piece at a time (Composicion.h), and takes of it what the box's
// keys would type, character by whole character: through the filter, which
// judges each one against the text typed before it, and within the limit,
// where it stops (a box never holds what its keys could not type).  What it
// takes goes in as one edit, one undo step, with one change notice, so a
// paste of any text and any size costs about what a plain text box's paste
// costs.  Or the road opens the text box's edit
// menu (Qt's own, in the program's language), whose paste takes that same
// road; a menu whose paste is not found has none, and where the box drops
// the paste shortcut its paste names no key but Shift+Insert, where that
// pastes.  The middle button pastes the selection (the text last selected
// anywhere) by Shift+Insert's road, and does nothing where the guard closes
// it; it never empties the selection.  The masked boxes have no guard: a
// paste fills their free places as typing would.
//
// Undo and redo bring back only a text the box's rules take as they stand
// now (its filter and its limit may have changed since: the document-type
// row's number follows the chosen type); one that they refuse is not brought
// back, and the undo history stays where it was.  The text the program put
// in the box, where its history starts, is always brought back, whatever
// its keys could type (a payer's name with a comma).  The edit menu offers
// undo and redo only where they would bring something back.
//
// Entering and leaving are the user's (Presencia.h): a message box or another
// window that takes the focus for a while and gives it back is neither, so
// nothing runs around it and the text stays as typed.  The box's own length
// limit (Limite) only stops typing; it never cuts a text the program puts in
// the box.

#include "core/forms/Presencia.h"

#include <QClipboard>
#include <QFlags>
#include <QLineEdit>

#include <functional>

class QMenu;
class QKeyEvent;

namespace campos {

// The roads a paste could take into a box.
enum class Via {
    ShiftInsert = 0x1,
    TeclaMenu = 0x2,    // the context-menu key
    BotonDerecho = 0x4, // the right mouse button
};
Q_DECLARE_FLAGS(Guarda, Via)
// The guards the windows use: the detail windows' text boxes (Shift+Insert
// and the right button), the declaration form's boxes and a few windows'
// (also the context-menu key), and none.
inline constexpr Guarda GuardaDetalle{Via::ShiftInsert, Via::BotonDerecho};
inline constexpr Guarda GuardaCompleta{Via::ShiftInsert, Via::TeclaMenu, Via::BotonDerecho};
inline constexpr Guarda SinGuarda{};

class CajaFiltrada : public QLineEdit
{
    Q_OBJECT
public:
    // The text a key is typed into, as the key finds it: what stands before
    // the place it goes, the selection it replaces (empty at a cursor) and
    // what stands after.  While a paste is worked out it is the text typed so
    // far, not the box's text, which still holds the text before the paste.
    class Escritura
    {
    public:
        // The box's text, the key going in at [inicio, fin).
        Escritura(const QString &texto, qsizetype inicio, qsizetype fin);
        // Pieces held by whoever types them.
        Escritura(QStringView antes, QStringView seleccion, QStringView despues);
        Escritura(const Escritura &) = delete;
        Escritura &operator=(const Escritura &) = delete;

        QStringView Antes() const { return m_antes; }
        QStringView Seleccion() const { return m_seleccion; }
        QStringView Despues() const { return m_despues; }
        // The text the key leaves in place: all but the selection.
        QString Resto() const;

    private:
        QString m_propio;
        QStringView m_antes, m_seleccion, m_despues;
    };
    // The filter: the character code to type (a whole character, one beyond
    // 16 bits too), 0 to drop it.  A filter that weighs the text around the
    // key judges it by `escrito`, never by the box's own text or cursor.
    using Filtro = std::function<int(int codigo, const Escritura &escrito)>;
    explicit CajaFiltrada(QWidget *parent = nullptr);
    CajaFiltrada(Filtro filtro, bool mayusculas, QWidget *parent = nullptr);

    Filtro filtro;
    bool mayusculas = false;
    // Runs first with every key typed (13 Enter, 8 Backspace, the
    // character); true takes the key: nothing else is done with it.
    std::function<bool(int codigo)> antesDeTecla;
    // What Enter does; without it Enter moves the focus on.
    std::function<void()> alEnter;
    // Moves on when the box is full and a key other than Backspace is typed.
    bool saltaAlLlenar = false;
    // What the window does when the user enters the box (before the box's own
    // entering) and when the user leaves it (after the box's own leaving).
    std::function<void()> alEntrar;
    std::function<void()> alSalir;
    // The Delete key erases (an assistant box of the declaration form takes
    // none).
    bool borraConSupr = true;
    // The whole text is selected when the user enters the box; and the first
    // click after entering keeps the selection the entering made (a press
    // with nothing selected places the cursor as usual, and so does any click
    // after a key or another click).
    bool seleccionaAlEntrar = false;
    bool conservaSeleccionAlClic = false;

    // The roads on which the box empties the clipboard (GuardaDetalle unless
    // the window says otherwise).
    void FijaGuarda(Guarda guarda);
    // A text that stands for nothing typed yet (the order number's "0"): the
    // first character typed, or pasted, replaces it.
    QString provisional;

    // The box has a key filter of its own (filtro, or a window's antesDeTecla).
    bool ConFiltro() const { return filtro || antesDeTecla; }
    // Pastes the clipboard's (or the selection's) first line where the
    // cursor is, as its keys would type it: through the filter and within the
    // limit, in one edit; what no key types is left out.
    void Pega(QClipboard::Mode modo = QClipboard::Clipboard);
    // Undo and redo, as the edit menu's items and their keys do them: a text
    // the box's rules refuse now is not brought back.
    void Deshace();
    void Rehace();

    // The most characters typing reaches; 0: none of its own.
    int Limite() const { return m_limite; }
    void FijaLimite(int limite) { m_limite = limite; }
    // Types one character (8 erases one) as a key would, within the limits.
    void Teclea(char32_t c);

    // The key as the box takes it (upper-cased, filtered against the text as
    // the key finds it); 0 when dropped.
    int Tecla(int codigo) const;
    // The text as the next key finds it: while a paste or a check types a
    // text, the text typed so far.  For a box without an input mask.
    Escritura Escrito() const;
    // Every character of the text is one the keys could type, each judged
    // against the text before it (checked again when the row is saved: text
    // set around the keys is not trusted).  The limit is not weighed here.
    bool ContenidoValido() const { return Tecleable({}, text(), {}); }

Q_SIGNALS:
    // A key was typed (Enter, Backspace, a character, also one the filter
    // then drops, and an edit key: undo, redo, cut, erasing a word); a paste
    // that changed the text too.  The edits themselves are
    // QLineEdit::textEdited.
    void tecleada();

protected:
    // The box's own entering and leaving (formats, limits, selection).
    virtual void AlEntrar() {}
    virtual void AlSalir() {}
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // Readies the text box's own edit menu for the box: each action named for
    // what it does (Deshacer, Rehacer, Cortar, Copiar, Pegar, Borrar,
    // SeleccionarTodo), its paste taking the box's road; an action it does
    // not know (Qt's paste under a text it does not find among them) is taken
    // out, and so are cut and delete where the box takes no Delete.
    void PreparaMenuEdicion(QMenu *menu);
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // A press that keeps the selection of the entering (and what follows it
    // until the release) is swallowed.
    bool TragaClic(QMouseEvent *e);
    // The keys of the edit menu's items (undo, redo, cut, copy, select all)
    // do what the items do; true when the key was one of them.
    bool AccionDeMenu(QKeyEvent *e);
    // The text the keys would leave, typed over a copy of the box's text.
    class Tecleo;
    // The character a key of `caracter` types in the box (upper-cased,
    // filtered); 0 when it types none.
    int TeclaDe(char32_t caracter) const;
    // The keys could type `texto` between `antes` and `despues`.
    bool Tecleable(QStringView antes, QStringView texto, QStringView despues) const;
    // A text undo or redo may bring back: the program's own, or one the keys
    // could have made of it, what differs from it typed by the rules as they
    // stand and within the limit.
    bool Recuperable(const QString &texto) const;
    void PegaEnMascara(const QString &linea);
    // The box's mask, text, cursor and selection in a copy.
    void CopiaMascara(QLineEdit *copia) const;
    // Ends the undo step the edits before belong to, as a move of the
    // cursor does.
    void SeparaDeshacer();
    void RecuperaSiAdmite(bool deshacer);
    // Takes the step unheard; true when the box may keep what it brought.
    bool Paso(bool deshacer);
    // Before the user acts: a box without an undo history holds the text the
    // program put there.
    void RecuerdaTextoDelPrograma();
    // Whether an undo (or redo) would bring a text back, found by taking the
    // step unheard and back again.
    bool PasoPosible(bool deshacer);
    // Tells an edit made unheard as the user's edit is told: textEdited,
    // then textChanged, with the text as it stands.
    void AnunciaEdicion();
    void PegaDelMenu() { Pega(); }
    int m_limite = 0;
    // The text the program put in the box, where its undo history starts.
    QString m_delPrograma;
    // The typing under way over a copy of the text (a paste, a check).
    mutable const Tecleo *m_tecleo = nullptr;
    Guarda m_guarda = GuardaDetalle;
    Presencia m_presencia;
    bool m_recienEntrada = false;
    bool m_tragando = false;
};

// What the user does in a box that tells its window the box changed.
enum class Cambio {
    // Every edit, and every key typed even when it changes nothing (Enter,
    // a key the filter drops).
    Tecla,
    // Every edit only.
    Edicion,
    // Nothing (the window's own choices may be).
    Ninguno,
};
// How a window marks a box changed where its rules count the user's keys or
// edits there: `marca` runs as `cambio` says.  An edit is any change the
// user makes to the text, by whatever road (a key, Delete, cut, paste, undo,
// the edit menu, the middle button); a text the program sets is none.
// `marca` may run more than once for one key (the key, then its edit): it
// marks, it does not count.  A box that is not a filtered one announces no
// keys: for it Tecla is Edicion.  An option marks through AvisaEleccion
// (Elecciones.h) where the window's rules count it; any other change, a
// list's item included, is heard by what the window would store.
void AvisaCambios(QLineEdit *caja, Cambio cambio, std::function<void()> marca);

// A right click on the control (a button of a window whose guard reaches its
// buttons) empties the clipboard.
void VaciaAlBotonDerecho(QWidget *control);

// The filters of the family component the windows use.
CajaFiltrada::Filtro FiltroDigitos();
CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas);
CajaFiltrada::Filtro FiltroNombre(bool digitos);

} // namespace campos

Q_DECLARE_OPERATORS_FOR_FLAGS(campos::Guarda)
