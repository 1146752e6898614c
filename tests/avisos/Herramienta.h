#pragma once
// An assistive tool of the tests' own on the accessibility bus: it calls the
// application's objects as a screen reader or a dictation tool does, while
// the application goes on answering (the call waits in the event loop, so a
// modal window's own loop answers it too), and hears the objects' notices
// of the kinds it tells the registry it listens for, as a reader's library
// does.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string>

class QAccessibleInterface;

namespace prueba {

// How a wait lets the application go on meanwhile.
enum class Reloj {
    // Everything, its timers too.
    Corre,
    // Only what is posted to it: the calls, answers and notices of the bus,
    // the keys the platform's bridge hands on, the calls the program posts
    // itself; none of its timers, so that a wait the program measures (the
    // gathering's for the user's keys to come up) cannot end meanwhile.
    Parado,
};

// Waits until `condicion` holds, `ms` at most; whether it holds.
bool Espera(const std::function<bool()> &condicion, Reloj reloj, int ms = 10000);

// An interface of the accessibility bus by its short name ("Action").
QString Atspi(const char *interfaz);

// Whether a reply tells the tool its call did something: a reply, and where
// it answers yes or no, yes.
bool Hecho(const QDBusMessage &respuesta);

// The path of the object a reply names (a reference: the application and
// the path); empty where the reply is no reference.
QString Referencia(const QDBusMessage &respuesta);

// Where the bridge puts an object (or a piece of one) on the bus.  An object
// that is not there, or has no accessible object, fails the test, naming
// it, and ends it (FalloFatal.h); its path is then empty.
QString Ruta(QObject *objeto);
QString Ruta(QAccessibleInterface *objeto);

// How a failed check names a call: its interface and member, its arguments,
// and the path it went to.
std::string Nombra(const QString &ruta,
                   const QString &interfaz,
                   const QString &miembro,
                   const QVariantList &argumentos);

class Herramienta : public QObject
{
    Q_OBJECT
public:
    Herramienta();
    // What it listened for is given back, and the application has heard it:
    // the next tool starts where none listens.
    ~Herramienta() override;
    bool Conectada() const;

    // Calls a member of an interface of the object; the reply, or an error
    // message where none came.  A call on an object that is not there (a
    // lookup that found nothing), or has no accessible object, is not sent:
    // it fails the test naming the call, and ends it; an error comes back.
    QDBusMessage Llama(QObject *objeto,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});
    QDBusMessage Llama(QAccessibleInterface *objeto,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});
    // The same, of the object at a path (one a reply named).
    QDBusMessage Llama(const QString &ruta,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});

    // A call whose answer the test goes on with: the reply's values, at least
    // `valores` of them.  Where no reply came (the call timed out), or an
    // error, or fewer values, the test fails there naming the call and what
    // came back, and ends; the values are empty ones then.
    QVariantList Pide(const QString &ruta,
                      const QString &interfaz,
                      const QString &miembro,
                      const QVariantList &argumentos = {},
                      qsizetype valores = 1);
    QVariantList Pide(QAccessibleInterface *objeto,
                      const QString &interfaz,
                      const QString &miembro,
                      const QVariantList &argumentos = {},
                      qsizetype valores = 1);
    // A call whose reply names an object (GetAccessibleAt, GetChildAtIndex):
    // that object's path.  It fails as Pide does, and where the reply names
    // no object; the path is empty then.
    QString PideObjeto(const QString &ruta,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});
    QString PideObjeto(QAccessibleInterface *objeto,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});
    // A property of an interface of the object, as a tool reads it (its Get
    // on the bus), failing as Pide does.
    QVariant Propiedad(const QString &ruta, const QString &interfaz, const QString &nombre);
    QVariant Propiedad(QAccessibleInterface *objeto, const QString &interfaz, const QString &nombre);
    // The object's first action (a button's press), as a tool does it:
    // whether the application says it did it.
    bool Presiona(QObject *objeto);

    // A round trip to the application (its role asked).  Once it is back,
    // every notice the application sent before it answered has been heard,
    // and the application had done whatever was posted to it before the
    // call came (the gathering's end of an action is posted as the action
    // starts): the bus hands on a sender's messages in their order, and the
    // tool's connection hands the notices and the answer on to this thread
    // in the order they came.  Whether the application answered.
    bool AlDia(Reloj reloj = Reloj::Corre);

    // Tells the registry it listens for a kind of notice
    // ("object:state-changed:showing"), until it is gone; once the registry
    // has it, the application has heard it too: the bridge (the registry
    // tells the application before it answers the tool, and the tool's
    // round trip comes after), and the program for the notices it sends of
    // its own (AvisosDirectos.h), once it has asked the registry in turn.
    bool Escucha(const QString &evento);
    // Why the registry refused the last time it did.
    QString Error() const { return m_error; }

    // A notice of an object's, as the bus carries it: its kind (a state's
    // name, "insert" or "delete" of a text change, empty for a caret) and
    // value (the state's, the caret's place, where the text changed).
    struct Oido
    {
        QString ruta, senal, tipo;
        int valor;
        QString objeto; // the object a children change names
    };
    // The notices of states, children, carets, selections and texts heard
    // since the last Olvida().
    const QList<Oido> &Oidos() const { return m_oidos; }
    void Olvida() { m_oidos.clear(); }
    // The objects that told the state `tipo` became `valor`, in order.
    QList<QString> Rutas(const char *tipo, int valor) const;

private Q_SLOTS:
    void Oye(const QDBusMessage &m);

private:
    QDBusMessage Llamada(const QString &ruta,
                         const QString &interfaz,
                         const QString &miembro,
                         const QVariantList &argumentos,
                         Reloj reloj);
    bool Registro(const QString &metodo, const QString &evento);
    // Waits until the program knows whether a tool listens for the kind of
    // notice, where it sends notices of that kind of its own.
    bool Oida(const QString &evento, bool escuchado);

    std::unique_ptr<QDBusConnection> m_bus;
    QString m_aplicacion;
    QStringList m_escuchados;
    QString m_error;
    QList<Oido> m_oidos;
};

} // namespace prueba
