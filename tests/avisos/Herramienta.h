#pragma once
// An assistive tool of the tests' own on the accessibility bus: it calls the
// application's objects as a screen reader or a dictation tool does, while
// the application goes on answering (the call waits in the event loop, so a
// modal window's own loop answers it too).

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariantList>

#include <memory>

class QObject;

namespace prueba {

class Herramienta
{
public:
    Herramienta();
    ~Herramienta();
    bool Conectada() const;

    // Calls a member of an interface of the object; the reply, or an error
    // message where none came.
    QDBusMessage Llama(QObject *objeto,
                       const QString &interfaz,
                       const QString &miembro,
                       const QVariantList &argumentos = {});
    // The object's first action (a button's press), as a tool does it:
    // whether the application says it did it.
    bool Presiona(QObject *objeto);

private:
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_aplicacion;
};

} // namespace prueba
