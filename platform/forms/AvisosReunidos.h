#pragma once
// The gathering of what the application's objects tell an assistive tool
// (AvisosAsistidos.h): what each object's notices said, kept until the action
// that gave them is done, and told then once, as it stands.

#include "platform/CambioDeTexto.h"

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QStackedWidget;

namespace accesible {

// Hands a notice on to where notices go: whatever handled them before the
// gathering stood in front of it, or the platform's bridge.
void Pasa(QAccessibleEvent *aviso);
// Whether notices go to the platform's bridge (no handler stands before the
// gathering).
bool AlPuente();

// Whether an object is a window (a top-level widget, or a native window).
bool EsVentana(const QObject *objeto);

// Whether an object shows now (a widget or window that is visible; any other
// object, always).
bool Muestra(const QObject *objeto);

// Whether a widget lies in a window that shows, whether or not it shows
// itself (a page not chosen): a reader walking the window may have read it.
bool EnVentanaVisible(const QObject *objeto);

// The focused line as a reader finds it: not while a menu stands over it.
bool TieneElFoco(const QWidget *caja);

// What the gathering knows of one object that has shown while a tool
// listened, so that a reader may know it.
struct Registro
{
    QPointer<QObject> objeto;
    // A line shown as typed: its text as a reader knows it, and where the
    // box reported the edits under way touched it.
    bool linea = false;
    QString texto;
    bool textoPorConfirmar = false; // met by a cursor or selection notice
    QList<Pista> pistas;
    // What was told of it last.
    std::optional<QString> nombre;
    std::optional<QString> descripcion;
    std::optional<QVariant> valor;

    // What its notices said that is not told yet.
    bool enCola = false;
    bool cambioTexto = false;
    bool cambioNombre = false;
    bool cambioDescripcion = false;
    bool cambioValor = false;
    QVariant valorNuevo;
    quint64 estados = 0;          // the states that changed
    quint64 estadosAntes = 0;     // and what they were before
    std::optional<bool> mostrado; // whether it showed before it was shown or hidden
    bool cursor = false;
    bool seleccion = false;
    // The pieces (a view's cells, a tab bar's tabs) chosen or left: each
    // piece's last notice, and whether it was chosen before the first.
    struct Elegido
    {
        int hijo;
        QAccessible::Event tipo;
        bool antes;
    };
    std::vector<Elegido> elegidos;
    std::vector<std::pair<QAccessible::Event, int>> otros; // any other kind, with its child

    bool Pendiente() const;
};

class Reunion : public QObject
{
public:
    static Reunion &La();

    // A notice of the toolkit's.
    void Recibe(QAccessibleEvent *aviso);
    // The action is done: everything gathered is told, once the user's keys
    // are up.
    void Termina();
    // A tool read the whole text of a line, as it stands.
    void Leida(QLineEdit *caja, const QString &texto);

protected:
    // The next input starts another action: what the last one changed is
    // told first (AvisosDeEntrada.cpp).
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    explicit Reunion(QObject *padre);

    // The record of an object that shows, made where there is none (a
    // notice that made it gives a line's text before it); nullptr for an
    // object never seen showing.
    Registro &Conoce(QObject *objeto, QAccessibleEvent *aviso = nullptr);
    Registro *Busca(const QObject *objeto);
    void Encola(Registro &r);
    void EncolaFin();
    // The focus came to an object (a child of it where `hijo` is one).
    void Enfoca(QObject *objeto, int hijo);
    // A key the window was handed again: this filter goes back in front of
    // the platform's bridge.
    void EnFrente(const QEvent *e, const QObject *objeto);
    // An Alt press the bridge held past the menu its access key opened: it is
    // dropped.
    bool AltTardio(QObject *objeto, QEvent *e);
    // A modifier's release that comes as a tool reads the change its
    // letter's key made (Ctrl up right after Ctrl+Y's Y): held a moment, then
    // handed on as it came (AvisosDeEntrada.cpp).
    bool RetieneSuelta(QObject *objeto, QEvent *e);
    void Suelta();
    // Gathers a notice of an object that is not told as it comes.
    void Reune(Registro &r, QAccessibleEvent *aviso, bool muestra);

    // Tells what was gathered: every change of what shows, then where things
    // were shown or hidden, then (at the end of the action, conFoco) where
    // the focus came and the focused line's cursor and selection.  What does
    // not show keeps its changes until it shows.
    void Dice(bool conFoco);
    void DiCambios(Registro &r);
    // An object that came or went with its page, and all of them told as
    // they stand.
    void DeHoja(QObject *objeto);
    void DiDeHojas();
    // What showed or hid in the action, each object whose showing changed
    // and whether it showed before (AvisosMostrados.cpp), told in steps:
    // whether the object lies in a window shown or hidden in the action;
    // the object told, or kept by the page it came or went with; a page
    // that came or went; a page that came back, the piles on it that hold
    // another page now, and what a reader was told of a page as it went.
    struct HojasDeLaAccion;
    struct Vistos;
    void DiMostrados(const std::vector<std::pair<QPointer<QObject>, bool>> &cambiados);
    bool Tapado(const QObject *objeto) const;
    void DiCambiado(QObject *objeto, HojasDeLaAccion &hojas);
    void DiHoja(QObject *hoja, QStackedWidget *pila, bool muestra, HojasDeLaAccion &hojas);
    void DiVuelta(QObject *hoja, const HojasDeLaAccion &hojas);
    std::unordered_set<const QObject *> DiPilasCambiadas(QObject *hoja);
    std::optional<std::unordered_set<const QObject *>> Vuelve(QObject *hoja);
    // What was kept of a page as it went, made where nothing was.
    Vistos &VistosDe(const QObject *hoja, bool dichos);

    // A line (AvisosDeLinea.cpp): its record made, a notice of its text
    // gathered, its text changed by the user's edit and by anyone, and the
    // change told (as what went and then what came, where it is the user's).
    void ConoceLinea(Registro &r, QLineEdit *caja, QAccessibleEvent *aviso);
    void ReuneTexto(Registro &r, QLineEdit *caja, QAccessibleEvent *aviso, bool muestra);
    void Editada(QLineEdit *caja);
    void Cambiada(QLineEdit *caja);
    void DiTexto(QLineEdit *caja, Registro &r, const QList<Pista> &pistas, bool deUsuario);
    // The change a key made to the line the user is in (an undo, a redo),
    // told once the key is up where modifiers are still down.
    void DiLineaTecleada();

    // The objects met, by address; an entry whose object is gone stands for
    // nothing and is made anew for the next object at that address.
    std::unordered_map<const QObject *, Registro> m_registros;
    size_t m_tope = 512;
    // The objects with something to tell, in the order they first said it.
    std::vector<const QObject *> m_orden;
    // What showed on each page of a pile as the page went (each told it
    // showed no more, where `dichos`), and the page each pile on it held
    // then: what a reader may hold of them.
    struct Vistos
    {
        QPointer<QObject> hoja;
        std::vector<QPointer<QObject>> objetos;
        bool dichos = false;
    };
    std::vector<Vistos> m_vistos;
    // The objects that came or went with their page, told once the user's
    // keys are up: a tool is handed each key while they are down and must
    // answer it at once, and the many objects of a page kept a reader busy
    // past its answer while Ctrl was held over several Ctrl+Tab.
    std::vector<QPointer<QObject>> m_deHojas;
    std::vector<std::pair<QPointer<QObject>, QPointer<QWidget>>> m_hojas;
    // The windows shown or hidden in this action: it stands for every show
    // and hide inside them.
    std::vector<QPointer<QObject>> m_ventanas;
    // Where the focus came last in this action.
    QPointer<QObject> m_foco;
    int m_focoHijo = -1;
    bool m_enfocado = false;
    // The widget the focus left in this action (not for a menu).
    QPointer<QObject> m_dejada;
    bool m_enCola = false;
    bool m_oyendo = false;
    bool m_alFrente = false;
    // A menu showed since the last Alt went down.
    bool m_menuTrasAlt = false;
    // The input that started the action, as far as it has been handed on.
    QEvent::Type m_entrada = QEvent::None;
    quint64 m_momento = 0;
    QPointer<QObject> m_receptor;
    // The keys down (their press reached a widget, their release not yet),
    // and how long an action waits for them to come up.
    QHash<quint64, bool> m_teclas; // whether each is a modifier
    QSet<quint64> m_unaVez;        // the keys down that are no modifiers and do not repeat
    // The modifiers each key down went down with (as the window was handed
    // it).
    QHash<quint64, Qt::KeyboardModifiers> m_modificadores;
    QTimer m_espera;
    // The modifiers' releases held, where they go, and how long they wait.
    bool m_retenerSuelta = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_sueltas;
    QPointer<QObject> m_destinoSuelta;
    QTimer m_soltar;
    bool m_soltando = false;
};

} // namespace accesible
