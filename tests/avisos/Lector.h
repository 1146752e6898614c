#pragma once
// A reader of a window's lines, as a screen reader and the library it reads
// through keep them: it reads every line it finds in the window as it starts
// (a reader may walk the whole tree; a pile of pages holds only the page that
// shows, so the pages not chosen are no part of it), reads again only a
// window it is told shows, and reads a line the first time it finds it, on a
// page that comes into the tree; otherwise it knows a line's text, whether it
// shows and its selection only by what it is told, which it applies as it
// comes.  Each action of the user is checked as it ends:
// - whether each line the reader can reach shows, as the reader holds it, is
//   whether it shows;
// - the reader's copy of every line that shows is the line's text;
// - a line that does not show tells nothing;
// - no line but the one typed in tells its text more than once, nor anything
//   where it ends as the reader knew it;
// - a line entered in the action tells no change of its own after the focus
//   notice that enters it;
// - no text is told removed from the line the reader is in where it is the
//   selection the reader holds there, but by a key of the user's there (a
//   reader would say the selection was deleted);
// - only the line with the focus tells its cursor, once at most;
// - the line typed in tells the key's character as it goes in.
// Every notice the gathering hands on is counted, of lines or not.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

namespace prueba {

// A notice as the bridge gets it.
struct Oido
{
    QPointer<QObject> objeto;
    QAccessible::Event tipo;
    int donde = -1;
    QString quitado, puesto;
};

// Waits for the accessibility bus the test runs on, which switches the
// toolkit's bridge on.
::testing::AssertionResult ConLector();

class Lector
{
public:
    explicit Lector(QWidget &ventana);
    ~Lector();
    Lector(const Lector &) = delete;
    Lector &operator=(const Lector &) = delete;

    // Runs the action.  Where it is the user's edit in `tecleada` (a key,
    // undo), that line may tell its changes as they come; where `tecla` is
    // given, the last thing it tells is that key's character going in.
    void Accion(const std::string &nombre,
                const std::function<void()> &accion,
                QLineEdit *tecleada = nullptr,
                const QString &tecla = {});

    // Every notice handed on since the reader began.
    qsizetype Avisos() const { return m_avisos; }
    // The notices of the last action.
    const QList<Oido> &Oidos() const { return m_oidos; }
    // What the reader holds of a line (empty where it never read it).
    QString Sabe(QLineEdit *caja) const { return m_sabe.value(caja).texto; }
    // Where the reader was last told the focus is.
    QObject *Foco() const { return m_foco; }

    // Hands a notice to the reader (the update handler it installs).
    void Oye(QAccessibleEvent *aviso);

    // Whether a reader can reach the widget: no pile it lies in holds
    // another page.
    static bool Alcanzable(const QWidget *w);

private:
    void Lee(QLineEdit *caja);
    // Reads the lines it can reach in `w` that it never read.
    void LeeNuevas(QWidget *w, bool todas);
    void Aplica(QLineEdit *caja, const Oido &o);

    // What the reader holds of a line.
    struct Linea
    {
        QString texto;
        bool muestra = false;
        QString seleccion;
    };

    QWidget &m_ventana;
    QHash<QLineEdit *, Linea> m_sabe;
    QPointer<QObject> m_foco;
    QLineEdit *m_tecleada = nullptr; // the line the action's key went into
    QList<Oido> m_oidos;
    QHash<QLineEdit *, int> m_cambios;
    QHash<QLineEdit *, int> m_cursores;
    QList<QPointer<QObject>> m_enfocados; // entered in this action
    QObject m_vivas;                      // a line freed meanwhile is known no more
    qsizetype m_avisos = 0;
};

} // namespace prueba
