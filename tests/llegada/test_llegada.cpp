// A reader hears a window as it becomes the active one, once, and at no
// other time: Mirdal's main window and the help window's, active before the
// accessibility bus came (the bus started after the window showed and took
// the keys), are told as the bus comes, and then where their focus stands,
// as an activation tells them, and a window activated later is told as it
// is; the help window F1 opens over the main window is told, and the
// main window is not told active again until it is (after Escape).  Before,
// a window active before the toolkit's bridge came up was never told (a
// reader said nothing until the first key), and the main window was told
// active as the help window took the keys from it.
#include "tests/llegada/OyenteDeVentanas.h"
#include "tests/support/TestEnvironment.h"
#include "tests/x11/GestorDeVentanas.h"

#include "platform/forms/VentanaActiva.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <initializer_list>

using prueba::OyenteDeVentanas;

namespace {

const QString kMirdal = QStringLiteral("0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");
const QString kAyuda = QStringLiteral("Ayuda");

// What a user does, through the X server, so that the window manager sees it.
bool Usuario(const QStringList &argumentos)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumentos) == 0;
}

class Llegada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gestor.activo()) << "openbox did not start";
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("WINDIR"), env.env().windir);
        entorno.insert(QStringLiteral("VUK_MESSAGES"), QStringLiteral("console"));
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        entorno.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // The family's environment, which Mirdal looks for as it starts.
        anfitrion.setWindowTitle(QStringLiteral("Velorian"));
        anfitrion.resize(300, 200);
        anfitrion.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&anfitrion));
    }

    void TearDown() override
    {
        for (QProcess *p : {&programa, &bus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            ::kill(pid_t(p->processId()), SIGCONT);
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    void Lanza(const QString &ruta, const QStringList &argumentos = {})
    {
        programa.setProcessEnvironment(entorno);
        programa.start(ruta, argumentos);
        ASSERT_TRUE(programa.waitForStarted(5000));
    }

    // The window of the process that the manager made the active one.
    xcb_window_t Activa(qint64 pid)
    {
        xcb_window_t w = 0;
        (void) QTest::qWaitFor(
            [&] {
                w = pantalla.deProceso(pid);
                return w && pantalla.activa() == w;
            },
            20000);
        return w && pantalla.activa() == w ? w : 0;
    }

    void ArrancaBus()
    {
        bus.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {});
        ASSERT_TRUE(bus.waitForStarted(5000));
        const QString error = oyente.Escucha();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // Waits for a notice of the process's, then for what it tells of the
    // moment (Calma).
    void Oye(qint64 pid, const QString &senal, qsizetype cuantas = 1)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return oyente.Titulos(pid, senal).size() >= cuantas; }, 20000))
            << senal.toStdString();
        Calma({pid});
    }
    // Waits as long as a program looks for its bridge, in which it tells
    // the window it found active, and then until each process has answered:
    // whatever they told of the moment has been heard.
    void Calma(std::initializer_list<qint64> pids)
    {
        QTest::qWait(int(accesible::kEsperaDelPuente.count()));
        for (const qint64 pid : pids)
            EXPECT_TRUE(oyente.AlDia(pid)) << "process " << pid << " did not answer";
    }

    // The object the process last told took the focus (empty: none).
    QString Enfocado(qint64 pid) const
    {
        QString ruta;
        for (const OyenteDeVentanas::Aviso &a : oyente.Avisos())
            if (a.pid == pid && a.senal == QLatin1String("Focus"))
                ruta = a.ruta;
        return ruta;
    }

    // A window of the process, active before the accessibility bus comes,
    // is told once as it comes, as its activation tells it: the window, then
    // where its focus stands, where it has a focus (`conFoco`); activated
    // again later, once more, and its focus where it was told.
    void ActivaAntesDelBus(const QString &titulo, bool conFoco)
    {
        const qint64 pid = programa.processId();
        const xcb_window_t ventana = Activa(pid);
        ASSERT_NE(ventana, 0u) << "its window never became the active one";
        QTest::qWait(500); // (its own activation done with)
        // Held while the bus comes and the reader listens, so that it
        // meets the bus with a reader listening there.
        ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
        ASSERT_NO_FATAL_FAILURE(ArrancaBus());
        ASSERT_EQ(::kill(pid_t(pid), SIGCONT), 0);
        Oye(pid, QStringLiteral("Activate"));
        QStringList activacion{QStringLiteral("Activate ") + titulo};
        if (conFoco)
            activacion << QStringLiteral("Focus");
        EXPECT_EQ(oyente.DelProceso(pid), activacion) << "as the bus came";
        const QString foco = Enfocado(pid);

        // Another window takes the keys, then it again.
        oyente.Olvida();
        ASSERT_TRUE(Usuario({QStringLiteral("windowactivate"),
                             QString::number(anfitrion.winId())}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pantalla.activa() == anfitrion.winId(); }, 5000));
        Oye(pid, QStringLiteral("Deactivate"));
        ASSERT_TRUE(Usuario({QStringLiteral("windowactivate"), QString::number(ventana)}));
        ASSERT_EQ(Activa(pid), ventana);
        Oye(pid, QStringLiteral("Activate"));
        EXPECT_EQ(oyente.DelProceso(pid),
                  QStringList{QStringLiteral("Deactivate ") + titulo} + activacion)
            << "activated again";
        EXPECT_EQ(Enfocado(pid), foco) << "the focus told as the bus came is not where it stands";
    }

    TestEnvironment env;
    GestorDeVentanas gestor;
    Pantalla pantalla;
    QWidget anfitrion;
    QProcessEnvironment entorno;
    QProcess programa;
    QProcess bus;
    OyenteDeVentanas oyente;
};

TEST_F(Llegada, MirdalsWindowActiveBeforeTheBusIsToldOnceAsTheBusComes)
{
    ASSERT_NO_FATAL_FAILURE(Lanza(QStringLiteral(BUILD_DIR "/mirdal")));
    // (Its window has no control that takes the focus.)
    ActivaAntesDelBus(kMirdal, false);
}

TEST_F(Llegada, TheHelpWindowActiveBeforeTheBusIsToldOnceAsTheBusComes)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile pagina(carpeta.filePath(QStringLiteral("1039.html")));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body><p>Casilla 100: ingrese la renta.</p></body></html>");
    pagina.close();
    ASSERT_NO_FATAL_FAILURE(
        Lanza(QStringLiteral(BUILD_DIR "/mirdal-ayuda"),
              {QUrl::fromLocalFile(carpeta.path()).toString(QUrl::FullyEncoded),
               QStringLiteral("10000")}));
    programa.write(QUrl::fromLocalFile(pagina.fileName()).toEncoded() + " 0\n");
    // (Its page has the focus.)
    ActivaAntesDelBus(kAyuda, true);
}

TEST_F(Llegada, TheHelpWindowOverMirdalIsToldAndMirdalOnlyWhenItHasTheKeysAgain)
{
    ASSERT_NO_FATAL_FAILURE(ArrancaBus());
    ASSERT_NO_FATAL_FAILURE(Lanza(QStringLiteral(BUILD_DIR "/mirdal")));
    const qint64 mirdal = programa.processId();
    const xcb_window_t principal = Activa(mirdal);
    ASSERT_NE(principal, 0u);
    Oye(mirdal, QStringLiteral("Activate"));
    EXPECT_EQ(oyente.Titulos(mirdal, QStringLiteral("Activate")), QStringList{kMirdal});

    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        oyente.Olvida();
        ASSERT_TRUE(Usuario({QStringLiteral("key"), QStringLiteral("F1")}));
        qint64 ayuda = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const OyenteDeVentanas::Aviso &a : oyente.Avisos())
                    if (a.senal == QLatin1String("Activate") && a.pid != mirdal)
                        ayuda = a.pid;
                return ayuda != 0;
            },
            20000))
            << "the help window was not told";
        ASSERT_NE(Activa(ayuda), 0u);
        Calma({mirdal, ayuda});
        EXPECT_EQ(oyente.DelProceso(ayuda),
                  (QStringList{QStringLiteral("Activate ") + kAyuda, QStringLiteral("Focus")}));
        EXPECT_TRUE(oyente.Titulos(mirdal, QStringLiteral("Activate")).isEmpty());
        EXPECT_EQ(oyente.Titulos(mirdal, QStringLiteral("Deactivate")), QStringList{kMirdal});
        EXPECT_EQ(pantalla.activa(), pantalla.deProceso(ayuda));

        oyente.Olvida();
        ASSERT_TRUE(Usuario({QStringLiteral("key"), QStringLiteral("Escape")}));
        ASSERT_EQ(Activa(mirdal), principal);
        Oye(mirdal, QStringLiteral("Activate"));
        EXPECT_EQ(oyente.Titulos(mirdal, QStringLiteral("Activate")), QStringList{kMirdal});
        EXPECT_TRUE(oyente.Titulos(mirdal, QStringLiteral("Deactivate")).isEmpty());
        EXPECT_TRUE(oyente.Titulos(ayuda, QStringLiteral("Activate")).isEmpty());
    }
}

} // namespace
