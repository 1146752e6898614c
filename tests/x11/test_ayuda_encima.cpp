// The help window under a window manager stands above the window F1 was
// pressed in, and a click on that window leaves it there; that window goes on
// taking clicks and keys.  F1 in another window raises the help window above
// that one.  Before, the help window was a program's window like any other:
// one click on a window of the program put it behind, the declaration form
// covered it, and only F1 found it again.
#include "platform/forms/AyudaVentana.h"
#include "platform/help.h"
#include "platform/visorexterno.h"
#include "programs/mirdal-ayuda/forms/EncimaDelDuenio.h"
#include "tests/support/EsperaAyuda.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/x11/GestorDeVentanas.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// What a user does, through the X server, so that the window manager sees it.
bool Usuario(const QStringList &argumentos)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumentos) == 0;
}

// A window of the program with a topic and a box at two opposite corners:
// wherever the manager puts the help window, one of them stays free to click.
// The main window stands alone; a window opened over it is a modal dialog.
struct Ventana
{
    Ventana(int tema, QWidget *padre, const QSize &tamano)
        : ventana(padre ? new QDialog(padre) : new QWidget)
    {
        ventana->setWindowTitle(QStringLiteral("Ventana %1").arg(tema));
        ventana->resize(tamano);
        if (padre)
            ventana->setWindowModality(Qt::ApplicationModal);
        for (QLineEdit *caja : cajas) {
            caja->setParent(ventana.get());
            caja->resize(120, 24);
        }
        cajas[1]->move(tamano.width() - 130, tamano.height() - 34);
        help::setTopic(ventana.get(), tema);
    }
    // Shows the window; whether it became the active one.
    bool muestra()
    {
        ventana->show();
        return QTest::qWaitForWindowActive(ventana.get());
    }
    xcb_window_t id() const { return xcb_window_t(ventana->winId()); }
    // The box the help window leaves free.
    QLineEdit *libre(const QRect &ayuda) const
    {
        for (QLineEdit *caja : cajas)
            if (!ayuda.contains(caja->mapToGlobal(caja->rect().center())))
                return caja;
        return nullptr;
    }

    std::unique_ptr<QWidget> ventana;
    QLineEdit *cajas[2] = {new QLineEdit, new QLineEdit};
};

// A click on a box, as the user makes it; the box takes the focus.
bool Clic(QLineEdit *caja)
{
    const QPoint p = caja->mapToGlobal(caja->rect().center());
    return Usuario({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"})
           && QTest::qWaitFor([caja] { return caja->hasFocus(); }, 5000);
}

class AyudaX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gestor.activo()) << "openbox (scripts/install-deps.sh) is not running";
        ASSERT_TRUE(raiz.isValid());
        const QString carpeta = raiz.filePath(QStringLiteral("0762/Mirdal"));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        for (int tema : {1039, 1040}) {
            QFile pagina(QStringLiteral("%1/%2.html").arg(carpeta).arg(tema));
            ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
            pagina.write("<html><body><p>PAGINA</p></body></html>");
        }
        help::setHelpFile(carpeta);
    }
    void TearDown() override
    {
        help::closeViewer();
        help::setHelpFile(QString());
    }

    // F1 in the window whose box has the focus, as the user presses it; the
    // page comes up in the help window, above the window.
    void f1(const Ventana &v, int tema)
    {
        SCOPED_TRACE(v.ventana->windowTitle().toStdString() + ", F1");
        const auto antes = espera_ayuda::ahora(mensajes.boxes);
        ASSERT_TRUE(Usuario({"key", "F1"}));
        ASSERT_EQ(espera_ayuda::respuesta(antes, mensajes.boxes),
                  QStringLiteral("%1.html").arg(tema));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (ayuda = pantalla.deProceso(help::viewerPid())); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.encima(ayuda, v.id()); }, 5000));
    }
    // A click on the window and keys typed into it: the window takes them,
    // and the help window stays above it.
    void usa(Ventana &v, const QString &texto)
    {
        SCOPED_TRACE(v.ventana->windowTitle().toStdString() + ", a click and keys");
        QLineEdit *caja = v.libre(pantalla.marco(ayuda));
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(Clic(caja));
        ASSERT_TRUE(Usuario({"type", "--delay", "20", texto}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return caja->text() == texto; }, 5000))
            << caja->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.encima(ayuda, v.id()); }, 2000));
        QTest::qWait(300); // and there it stays
        EXPECT_TRUE(pantalla.encima(ayuda, v.id()));
        EXPECT_TRUE(v.ventana->isActiveWindow());
    }

    GestorDeVentanas gestor;
    QTemporaryDir raiz;
    RecordingPresenter mensajes;
    Pantalla pantalla;
    xcb_window_t ayuda = 0; // the help window, once it is up
};

TEST_F(AyudaX11, TheHelpWindowStaysAboveTheWindowF1WasPressedIn)
{
    Ventana principal(1039, nullptr, QSize(1000, 800));
    ASSERT_TRUE(principal.muestra());
    ASSERT_TRUE(Clic(principal.cajas[0]));
    f1(principal, 1039);
    usa(principal, QStringLiteral("1234"));

    // A modal window over it, as the declaration form opens: a click on it
    // puts it above the help window, until F1 is pressed in it.
    Ventana formulario(1040, principal.ventana.get(), QSize(800, 600));
    ASSERT_TRUE(formulario.muestra());
    QLineEdit *caja = formulario.libre(pantalla.marco(ayuda));
    ASSERT_NE(caja, nullptr);
    ASSERT_TRUE(Clic(caja));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.encima(formulario.id(), ayuda); }, 5000));
    f1(formulario, 1040);
    usa(formulario, QStringLiteral("5678"));
    EXPECT_TRUE(mensajes.boxes.isEmpty());
}

// A message the program shows over the window F1 was pressed in stays in
// sight: the help window waits below it while it is up, and goes back above
// that window once it is gone.
TEST_F(AyudaX11, TheHelpWindowWaitsBelowAMessageShownOverItsWindow)
{
    Ventana principal(1039, nullptr, QSize(1000, 800));
    ASSERT_TRUE(principal.muestra());
    Ventana formulario(1040, principal.ventana.get(), QSize(800, 600));
    ASSERT_TRUE(formulario.muestra());
    ASSERT_TRUE(Clic(formulario.cajas[0]));
    f1(formulario, 1040);

    // A message over it, as the program's messages show: a box of the
    // program's own, modal, over the window the user works in.
    QMessageBox mensaje(QMessageBox::Information,
                        QStringLiteral("Fendalo"),
                        QStringLiteral("Mensaje sobre el formulario."),
                        QMessageBox::Ok,
                        formulario.ventana.get());
    mensaje.setWindowModality(Qt::ApplicationModal);
    mensaje.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mensaje));
    const auto delMensaje = xcb_window_t(mensaje.winId());
    // The manager stacks the window with its message over the help window,
    // which waits below them; a second on (the window may raise itself again
    // by then) the user clicks on the message, and the manager stacks them
    // again: the help window still waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.encima(delMensaje, ayuda); }, 5000));
    QTest::qWait(1100);
    EXPECT_TRUE(pantalla.encima(delMensaje, ayuda));
    const QPoint margen = mensaje.mapToGlobal(QPoint(4, 4));
    ASSERT_TRUE(Usuario(
        {"mousemove", QString::number(margen.x()), QString::number(margen.y()), "click", "1"}));
    QTest::qWait(500);
    EXPECT_TRUE(pantalla.encima(delMensaje, ayuda));
    EXPECT_TRUE(pantalla.encima(formulario.id(), ayuda));

    // Once it is closed, the help window is back above the window.
    ASSERT_TRUE(Usuario({"key", "Return"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mensaje.isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.encima(ayuda, formulario.id()); }, 5000));
    EXPECT_TRUE(mensajes.boxes.isEmpty());
}

// The window checks the stacking order in round trips on its own connection:
// the order, then the program of each window over its owner.  What the
// manager changes meanwhile comes in with the answers, into the connection's
// queue, and its socket says nothing more of it.  Before, such a change was
// never looked at: the message over the owner went while the window checked,
// and the window stayed below its owner until the manager changed something
// else.  Here the test writes what a manager would (no manager runs), and
// makes the message go during that check.
class CambiaAlRevisar : public help::EncimaDelDuenio
{
public:
    CambiaAlRevisar(QWidget *ventana, Pantalla &gestor, xcb_window_t mensaje, QList<quint32> sin)
        : EncimaDelDuenio(ventana)
        , m_gestor(gestor)
        , m_mensaje(mensaje)
        , m_sin(std::move(sin))
    {}
    bool cambiado() const { return m_cambiado; }

protected:
    QList<quint32> Valores(quint32 ventana, quint32 atomo) const override
    {
        if (ventana == m_mensaje && !m_cambiado) { // whose the message is
            m_gestor.pon(0, "_NET_CLIENT_LIST_STACKING", m_sin);
            m_cambiado = true;
        }
        return EncimaDelDuenio::Valores(ventana, atomo);
    }

private:
    Pantalla &m_gestor;
    xcb_window_t m_mensaje;
    QList<quint32> m_sin; // the order once the message is gone
    mutable bool m_cambiado = false;
};

TEST(AyudaX11SinGestor, AChangeMadeWhileTheWindowChecksIsNotMissed)
{
    Pantalla gestor;
    QWidget ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const auto ayuda = xcb_window_t(ventana.winId());
    const xcb_window_t duenio = gestor.ventanaPropia();
    const xcb_window_t mensaje = gestor.ventanaPropia();
    for (xcb_window_t w : {duenio, mensaje})
        gestor.pon(w, "_NET_WM_PID", {4242}); // one program's
    gestor.pon(0, "_NET_CLIENT_LIST_STACKING", {duenio, mensaje, ayuda});
    CambiaAlRevisar vigia(&ventana, gestor, mensaje, {ayuda, duenio});
    vigia.Fija(duenio);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestor.encimaSinGestor(ayuda, duenio); }, 5000));

    // The owner comes above the window, with a message of its program over
    // it; the message goes while the window checks.
    gestor.alza(duenio);
    gestor.alza(mensaje);
    ASSERT_FALSE(gestor.encimaSinGestor(ayuda, duenio));
    gestor.pon(0, "_NET_CLIENT_LIST_STACKING", {ayuda, duenio, mensaje});
    ASSERT_TRUE(QTest::qWaitFor([&] { return vigia.cambiado(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gestor.encimaSinGestor(ayuda, duenio); }, 2000));
}

} // namespace
