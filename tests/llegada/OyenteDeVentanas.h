#pragma once
// A screen reader's ear for windows, in a process of its own: it finds the
// accessibility bus as a reader does (the session bus gives its address),
// tells the registry it listens for the windows' activation and for the
// focus, and keeps, in the order they came, every window it is told became
// active or inactive and every object told it took the focus, with the
// process that told it.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace prueba {

class OyenteDeVentanas : public QObject
{
    Q_OBJECT
public:
    OyenteDeVentanas();
    ~OyenteDeVentanas() override;

    // Connects to the accessibility bus, once it is on the session bus, and
    // listens; why not, where it could not.
    QString Escucha();

    struct Aviso
    {
        qint64 pid;
        QString senal;  // Activate, Deactivate, Focus
        QString titulo; // the window's, as the notice names it
        QString ruta;   // the object's path on the bus
    };
    const QList<Aviso> &Avisos() const { return m_avisos; }
    // The process's notices of one kind since the last Olvida().
    QStringList Titulos(qint64 pid, const QString &senal) const;
    // The process's notices since the last Olvida(), in their order, each as
    // its kind, and a window's with its title ("Activate Ayuda", "Focus").
    QStringList DelProceso(qint64 pid) const;
    void Olvida() { m_avisos.clear(); }

    // A round trip to the process's bridge: once it is back, every notice
    // the process sent before it answered has been heard.  Whether it
    // answered.
    bool AlDia(qint64 pid);

private Q_SLOTS:
    void Oye(const QDBusMessage &m);
    void OyeEstado(const QDBusMessage &m);

private:
    qint64 Pid(const QString &servicio);

    std::unique_ptr<QDBusConnection> m_bus;
    QHash<QString, qint64> m_pids;
    QList<Aviso> m_avisos;
};

} // namespace prueba
