#include "platform/visorexterno.h"

#include "platform/help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>
#include <utility>

namespace help {

namespace {

QString g_programa;
int g_arranque = 10000;
int g_pagina = 4000;
// What the program waits beyond the viewer's own limit for a page: the
// viewer's watchdog ends a viewer that stalls, and this is its time to.
constexpr int kHolgura = 1000;
// The longest line the viewer may write.
constexpr qsizetype kMaxLinea = 64 * 1024;

QString Programa()
{
    return g_programa.isEmpty()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/mirdal-ayuda")
               : g_programa;
}

class VisorExterno : public QObject
{
public:
    explicit VisorExterno(QObject *padre)
        : QObject(padre)
    {
        m_plazo.setSingleShot(true);
        connect(&m_plazo, &QTimer::timeout, this, &VisorExterno::Falla);
    }
    ~VisorExterno() override { Suelta(); }

    void Pide(const QString &pagina, quint64 duenio)
    {
        const QString carpeta = QFileInfo(helpFolder()).absoluteFilePath();
        if (m_proceso && carpeta != m_carpeta)
            Suelta();
        if (!m_proceso) {
            if (!Arranca(carpeta)) {
                Falla();
                return;
            }
            if (!m_proceso)
                return; // it could not start, and the user was told
        }
        const QByteArray url = QUrl::fromLocalFile(QFileInfo(pagina).absoluteFilePath()).toEncoded();
        m_pendientes.append(url);
        m_proceso->write(url + ' ' + QByteArray::number(duenio) + '\n');
        if (!m_plazo.isActive())
            m_plazo.start(m_listo ? g_pagina + kHolgura : g_arranque);
    }

    // Ends the viewer without a word to the user.  `espera`: until it is
    // gone (closing, or the program ending); else it is reaped when it goes,
    // and the program is not held up by it meanwhile.
    void Suelta(bool espera = true)
    {
        m_plazo.stop();
        m_pendientes.clear();
        m_salida.clear();
        m_listo = false;
        m_muestra = false;
        if (!m_proceso)
            return;
        QProcess *proceso = std::exchange(m_proceso, nullptr);
        proceso->disconnect(this);
        if (proceso->state() == QProcess::NotRunning) {
            proceso->deleteLater();
            return;
        }
        connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
        proceso->kill();
        if (espera)
            proceso->waitForFinished(2000);
    }

    int m_respuestas = 0;
    QString m_mostrada;
    QPointer<QProcess> m_proceso;

private:
    bool Arranca(const QString &carpeta)
    {
        const QString programa = Programa();
        if (!QFileInfo(programa).isExecutable())
            return false;
        m_carpeta = carpeta;
        m_proceso = new QProcess(this);
        m_proceso->setProgram(programa);
        m_proceso->setArguments(
            {QUrl::fromLocalFile(carpeta).toString(QUrl::FullyEncoded), QString::number(g_pagina)});
        m_proceso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A viewer never outlives the program that started it.
        m_proceso->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        connect(m_proceso, &QProcess::readyReadStandardOutput, this, &VisorExterno::Lee);
        connect(m_proceso, &QProcess::finished, this, &VisorExterno::Termino);
        connect(m_proceso, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Falla();
        });
        m_proceso->start();
        return true;
    }

    void Lee()
    {
        if (!m_proceso)
            return;
        m_salida += m_proceso->readAllStandardOutput();
        for (qsizetype fin = m_salida.indexOf('\n'); fin >= 0; fin = m_salida.indexOf('\n')) {
            const QByteArray linea = m_salida.left(fin);
            m_salida.remove(0, fin + 1);
            Responde(linea);
            if (!m_proceso)
                return;
        }
        if (m_salida.size() > kMaxLinea)
            Falla();
    }

    void Responde(const QByteArray &linea)
    {
        if (linea == "lista") {
            m_listo = true;
            if (!m_pendientes.isEmpty())
                m_plazo.start(g_pagina + kHolgura);
            return;
        }
        const qsizetype espacio = linea.indexOf(' ');
        const QByteArray que = linea.left(espacio);
        if (espacio < 0 || m_pendientes.isEmpty() || linea.mid(espacio + 1) != m_pendientes.first()
            || (que != "mostrada" && que != "rechazada")) {
            Falla(); // not an answer to what was asked
            return;
        }
        m_pendientes.removeFirst();
        m_plazo.stop();
        if (!m_pendientes.isEmpty())
            m_plazo.start(g_pagina + kHolgura);
        if (que == "rechazada") {
            // A viewer with no page on the screen and none to come has
            // nothing left to do.
            if (!m_muestra && m_pendientes.isEmpty())
                Suelta(false);
            Avisa();
            return;
        }
        m_muestra = true;
        m_mostrada = QUrl::fromEncoded(linea.mid(espacio + 1)).toLocalFile();
        ++m_respuestas;
    }

    void Termino(int codigo, QProcess::ExitStatus estado)
    {
        Lee();
        if (!m_proceso)
            return;
        const bool fallo = !m_pendientes.isEmpty() || estado != QProcess::NormalExit || codigo != 0;
        Suelta();
        if (fallo)
            Avisa();
    }

    // The viewer failed or took too long: it is ended, and the user told.
    void Falla()
    {
        Suelta(false);
        Avisa();
    }

    // The message waits for the program to be back in its event loop, out
    // of the viewer's signals.  Answers that come meanwhile (F1 held down
    // over a page the viewer refuses) share that one message.
    void Avisa()
    {
        ++m_avisosPorDar;
        if (m_avisoPendiente)
            return;
        m_avisoPendiente = true;
        QTimer::singleShot(0, this, [this] {
            m_respuestas += std::exchange(m_avisosPorDar, 0);
            m_avisoPendiente = false;
            tellNoHelp();
        });
    }

    QString m_carpeta;
    bool m_listo = false;           // the viewer has started
    bool m_muestra = false;         // it has a page on the screen
    QList<QByteArray> m_pendientes; // asked, not answered yet, in order
    QByteArray m_salida;            // what the viewer wrote, not yet a whole line
    QTimer m_plazo;
    bool m_avisoPendiente = false; // the no-help message waits to be shown
    int m_avisosPorDar = 0;        // the failures it answers
};

QPointer<VisorExterno> g_visor;

VisorExterno *Visor()
{
    if (!g_visor)
        g_visor = new VisorExterno(QCoreApplication::instance());
    return g_visor;
}

} // namespace

void showInViewer(const QString &page, quint64 owner)
{
    Visor()->Pide(page, owner);
}

void closeViewer()
{
    if (g_visor)
        g_visor->Suelta();
}

void setViewerProgram(const QString &path)
{
    g_programa = path;
}

void setViewerTimeouts(int startMs, int pageMs)
{
    g_arranque = startMs;
    g_pagina = pageMs;
}

int viewerAnswers()
{
    return g_visor ? g_visor->m_respuestas : 0;
}

QString viewerShownPage()
{
    return g_visor ? g_visor->m_mostrada : QString();
}

qint64 viewerPid()
{
    return g_visor && g_visor->m_proceso ? g_visor->m_proceso->processId() : 0;
}

} // namespace help
