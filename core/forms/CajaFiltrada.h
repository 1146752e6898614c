#pragma once
// The program's fields are kinds of one box, gathered here in core/forms so
// that every window (annexes, the declaration form, printing) builds its
// fields the same way.  The filtered box is a text box whose keys go through
// a filter of the family component: every key typed is first announced
// (tecleada: see AvisaCambios for how a window learns of changes), Enter moves
// on (or does what the window asks of it), the key can be upper-cased first,
// and whatever the filter drops (answers 0) is not typed.  Dropped text is
// refused.  The keys of the edits its edit menu offers (undo, redo, cut,
// copy, select all) do what the menu's items do, in every box.  The paste
// shortcut and the keys that erase a word are keys its filter drops, and
// that is all they do; a box without a filter of its own (the masked boxes,
// a folder path, the spouse's RUC) pastes on the shortcut and erases a word
// as a plain text box does, and still takes of a text only what its keys
// would type (a box whose text the return keeps, the spouse's RUC among
// them, only Windows-1252).  A box that takes no Delete takes no key that
// erases (cut, a word, the line).
// Whatever the box holds can still be checked again when the row is saved
// (ContenidoValido).  The masked, amount and declaration-form boxes are
// boxes of this kind.
//
// One road in: a key's text (every character of it), an input method's
// commit (a dead key's accent, a composed letter) and a paste by any road
// are brought to their composed form (a letter and its combining accent are
// one letter: Composicion.h) a bounded piece at a time, and the box takes of
// them what its keys would type, whole character by whole character: through
// the filter, which judges each one against the text typed before it, and
// within the limit, where it stops.  An assistive tool's text (the
// accessibility interface) is a paste over the range it names
// (EscribeAsistido); into a box the user is not in, it is the user entering
// the box, pasting and leaving it, with the focus left where it stands.
// What it takes goes in as one edit, so a text of any size costs about what
// a plain text box's costs.  A box whose text is stored in the return takes
// only characters of Windows-1252, the code page the return's files and
// prints are written in.  An input method's preedit changes nothing in the
// box.
//
// Pasting: a box has its window's guard (Guarda), the roads on which it
// empties the clipboard so that nothing is pasted: Shift+Insert, the
// context-menu key, the right button.  A road the guard leaves open pastes
// the clipboard's first line where the cursor is, by the one road, as an
// undo step of its own; or it opens the text box's edit menu (Qt's own, in
// the program's language), whose paste takes that same road; a menu whose
// paste is not found has none, and where the box drops the paste shortcut
// its paste names no key but Shift+Insert, where that pastes.  The middle
// button pastes the selection (the text last selected anywhere) by
// Shift+Insert's road, and does nothing where the guard closes it; it never
// empties the selection.  The masked boxes have no guard: a paste fills their
// free places as typing would.
//
// Undo is a plain text box's, Qt's own history.  It starts again wherever
// the program sets the text (setText, clear, a box emptied for a new line),
// even when the text does not change, and wherever the window says the
// box's rules changed under it
// (ReglasCambiadas: a document type; FijaLimite), so undo always ends at the
// program's text and never brings back what the rules refuse now.  After
// every undo and redo, by key or menu, the box is in a state it showed
// before: its cursor inside the text, its selection within it, so that no
// later edit makes a character no key typed.
//
// Entering and leaving are the user's (Presencia.h): a message box or another
// window that takes the focus for a while and gives it back is neither, so
// nothing runs around it and the text stays as typed.  The box's own length
// limit (Limite) only stops typing; it never cuts a text the program puts in
// the box.

#include "core/forms/Presencia.h"
#include "platform/forms/EscrituraAsistida.h"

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

class CajaFiltrada : public QLineEdit, public accesible::EscrituraAsistida
{
    Q_OBJECT
public:
    // The text a key is typed into, as the key finds it: what stands before
    // the place it goes, the selection it replaces (empty at a cursor) and
    // what stands after.  While a text is typed it is the text typed so far,
    // not the box's text, which still holds the text before it.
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
    // The box's text is stored in the return: it takes only characters of
    // Windows-1252 (a folder path, which is not, takes any).
    bool enCodigoDeLaDeclaracion = true;
    // Runs first with every key typed (13 Enter, 8 Backspace, the first
    // character of its text) and with an input method's commit; true takes
    // the key: nothing else is done with it.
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
    // cursor is, as its keys would type it, in one edit.
    void Pega(QClipboard::Mode modo = QClipboard::Clipboard);
    // What an assistive tool writes over [inicio, fin) (a range given either
    // way round; an end past the text reaches its end): the range is
    // selected and `texto` pasted over it, heard as the user's edit; an
    // empty text erases the range, where the box takes Delete.  A text of
    // which the box's keys type nothing there changes nothing, over a range
    // as at a place (a tool's text is not the user's paste, which still
    // takes the selection away).
    // Where the user is not in the box, the write is the user entering it,
    // pasting and leaving it, no more and no less, with the focus left where
    // it stands: the box's and its window's entering (an amount shows plain,
    // within the limit its keys type to), the paste over the range standing
    // among the same digits, then their leaving (the amount in its display
    // form, a date that is not one emptied, whatever the window does as the
    // user leaves the box).  What arrives is judged first, in the form the
    // box has where the user is: a write that changes nothing there leaves
    // the box, its form, cursor and selection as they were, and nothing of
    // entering or leaving runs.  (The accessibility interface refuses a
    // read-only or disabled box before it gets here.)
    void EscribeAsistido(int inicio, int fin, const QString &texto) override;

    // Empties the box, and its undo history starts again there, even when
    // the box was empty already (QLineEdit::clear on an empty box keeps the
    // history, and undo brought back what the user had typed and erased
    // before the program emptied the box).  Vacia does it through a text
    // box's pointer.
    void clear();

    // A text and the limit it is typed within.
    struct Forma
    {
        QString texto;
        int limite = 0;
    };

    // The most characters typing reaches; 0: none of its own.  A new limit
    // starts the undo history again.
    int Limite() const { return m_limite; }
    void FijaLimite(int limite);
    // The window changed what the box's keys type (its filter reads another
    // document type now): the undo history starts again at the text as it
    // stands.
    void ReglasCambiadas();
    // Types one character (8 erases one) as a key would, within the limits,
    // without the filter: a window's own key handling types what it decided.
    void Teclea(char32_t c);

    // The character a key of `codigo` types where `escrito` stands
    // (upper-cased, filtered, within the box's code page); 0 when dropped.
    int Tecla(int codigo, const Escritura &escrito) const;
    // The text as a key typed now finds it.  For a box without an input mask.
    Escritura Escrito() const;
    // Every character of the text is one the keys could type, each judged
    // against the text before it (checked again when the row is saved: text
    // set around the keys is not trusted).  The limit is not weighed here.
    bool ContenidoValido() const;

Q_SIGNALS:
    // A key was typed (Enter, Backspace, a character, also one the filter
    // then drops, an input method's commit, and an edit key: undo, redo,
    // cut, erasing a word); a paste that changed the text too.  The edits
    // themselves are QLineEdit::textEdited.
    void tecleada();

protected:
    // The box's own entering and leaving (formats, limits, selection).
    virtual void AlEntrar() {}
    virtual void AlSalir() {}
    // The text and the limit the box has once the user has entered it, as
    // its entering (AlEntrar) sets them, worked out without touching the box:
    // an amount plain, within the digits its keys type.  A box of one form
    // has its text (a masked box its places) and limit as they stand.
    virtual Forma FormaAlEntrar() const;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // Readies the text box's own edit menu for the box: each action named for
    // what it does (Deshacer, Rehacer, Cortar, Copiar, Pegar, Borrar,
    // SeleccionarTodo), its paste, undo and redo taking the box's own; an
    // action it does
    // not know (Qt's paste under a text it does not find among them) is taken
    // out, and so are cut and delete where the box takes no Delete.
    void PreparaMenuEdicion(QMenu *menu);
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // How a text came to be typed.
    enum class Origen {
        Teclas, // a key's text or an input method's commit
        Pegado, // a paste: an undo step of its own
    };
    // A press that keeps the selection of the entering (and what follows it
    // until the release) is swallowed.
    bool TragaClic(QMouseEvent *e);
    // The keys that are the box's edits rather than text: the paste roads,
    // the menu key, the edit menu's keys, the keys that erase.  True when the
    // key was one of them.
    bool TeclaDeEdicion(QKeyEvent *e);
    // The keys of the edit menu's items (undo, redo, cut, copy, select all)
    // do what the items do; true when the key was one of them.
    bool AccionDeMenu(QKeyEvent *e);
    // A text the user typed (a key's, an input method's commit): the window's
    // key handling first, then Enter, Backspace or the text by the one road.
    void Tecleado(int codigo, const QString &texto, QKeyEvent *e);
    // The user's entering and leaving of the box: the window's and the
    // box's own.
    void Entrada();
    void Salida();
    // The one road: types `texto` where the cursor is as the keys would, in
    // one edit.
    void Escribe(QStringView texto, Origen origen);
    void EscribeEnMascara(QStringView texto, Origen origen);
    // The text the keys would leave, typed over a copy of the box's text.
    class Tecleo;
    // The keys of `texto` typed where `escrito` stands, up to `tope`
    // characters, the filter judging each against the text typed so far.
    void Teclear(Tecleo &t, QStringView texto, qsizetype tope) const;
    // The most characters the box holds where its limit is `limite`.
    qsizetype Tope(int limite) const;
    // The keys of `texto` typed into `copia`, a masked box's copy, a filter
    // judging each by `escrito`: the characters that changed something there
    // (`hayLinea`: the text had a line to type).
    QString TecleaEnMascara(QLineEdit &copia,
                            QStringView texto,
                            const Escritura &escrito,
                            bool *hayLinea) const;
    // What a write of `texto` over [desde, hasta) leaves of the box's text
    // in `forma` (a masked box's places), worked out away from the box: the
    // paste of it where its keys type something there, the text as it is
    // where they type nothing, the range erased where `texto` is empty.
    QString Pegaria(const Forma &forma, int desde, int hasta, QStringView texto) const;
    // The character a key of `caracter` types where `escrito` stands; 0
    // when it types none.
    int TeclaDe(char32_t caracter, const Escritura &escrito) const;
    // The box's mask, text, cursor and selection in a copy.
    void CopiaMascara(QLineEdit *copia) const;
    // Ends the undo step the edits before belong to, as a move of the
    // cursor does.
    void SeparaDeshacer();
    // Starts the undo history again at the text, cursor and selection as
    // they stand.
    void EmpiezaHistoria();
    // Tells an edit made unheard as the user's edit is told: textEdited,
    // then textChanged, with the text as it stands.
    void AnunciaEdicion();
    void PegaDelMenu() { Pega(); }
    // Readies what an input method's commit replaces: the range it names
    // beside the cursor (`desdeCursor`, `largo`), as a plain box takes it,
    // becomes the selection or the cursor; true when either moved.
    bool TomaReemplazo(int desdeCursor, int largo);
    // Puts the cursor and selection back as they stood (inicio -1: none).
    void PonCursor(int cursor, int inicio, int fin);
    // Undo and redo, by key or menu, leaving the box in a state it showed.
    void Deshace();
    void Rehace();
    void EstadoMostrado();
    int m_limite = 0;
    Guarda m_guarda = GuardaDetalle;
    Presencia m_presencia;
    bool m_recienEntrada = false;
    bool m_tragando = false;
    // The change under way is the user's (textEdited came before it).
    bool m_edicionDelUsuario = false;
    bool m_empezandoHistoria = false;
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

// Empties a box as the program does (a new line): a filtered box's clear(),
// which starts its history again, where the caller holds a text box.
void Vacia(QLineEdit *caja);

// A right click on the control (a button of a window whose guard reaches its
// buttons) empties the clipboard.
void VaciaAlBotonDerecho(QWidget *control);

// The filters of the family component the windows use.
CajaFiltrada::Filtro FiltroDigitos();
CajaFiltrada::Filtro FiltroAlfanumerico(bool separadores, bool letrasEspanolas);
CajaFiltrada::Filtro FiltroNombre(bool digitos);

} // namespace campos

Q_DECLARE_OPERATORS_FOR_FLAGS(campos::Guarda)
