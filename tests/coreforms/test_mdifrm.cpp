// The main window: its menus and toolbar, the mode variables each command
// sets before its window opens, the closing of child windows, Salir, the
// placement at activation and the help contents.
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/Puntero.h"
#include "core/forms/frmBancos.h"
#include "platform/forms/Medidas.h"
#include "platform/help.h"
#include "platform/visorexterno.h"
#include "tests/support/EsperaAyuda.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

// The mode variables as a window sees them when it opens.
struct Modo
{
    int opcion;
    bool enviadas, registraOrden, ordenCambiado;
    int consulta;
    bool hijaAbierta; // the child window of the main window was still open
    QString ventana;
    bool operator==(const Modo &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Modo &m)
{
    return os << "{opcion " << m.opcion << ", enviadas " << m.enviadas << ", registraOrden "
              << m.registraOrden << ", ordenCambiado " << m.ordenCambiado << ", consulta "
              << m.consulta << ", hija abierta " << m.hijaAbierta << ", " << m.ventana.toStdString()
              << "}";
}

class Principal : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        ASSERT_TRUE(t.install());
        ASSERT_TRUE(t.connect());
        ventana = std::make_unique<MDIFrm>();
        for (const QString &nombre :
             {nombres::kFrm0782, nombres::kFrmModFor, nombres::kFrmAbrirEnv, nombres::kFrmImprimir})
            formularios::registra(nombre,
                                  [this, nombre](QWidget *principal, const formularios::Apertura &) {
                                      EXPECT_EQ(principal, ventana.get());
                                      abiertas << actual(nombre);
                                  });
    }
    void TearDown() override
    {
        for (const QString &nombre :
             {nombres::kFrm0782, nombres::kFrmModFor, nombres::kFrmAbrirEnv, nombres::kFrmImprimir})
            formularios::quita(nombre);
        ventana.reset();
        PunteroNormal();
    }

    Modo actual(const QString &nombre) const
    {
        return {giOpcion,
                gbEnviadas,
                gbRegistraOrden,
                gbOrdenCambiado,
                gbyConsulta,
                hija && hija->isVisible(),
                nombre};
    }

    // What a command does, read from two runs that start from opposite
    // values of the mode variables, each with a child window of the main
    // window open: "giOpcion=2 gbEnviadas=0 cierra -> frmModFor" names each
    // variable the command set (the same value after both runs), "cierra" when
    // the child was closed before the window opened, and the window it opened
    // (with its caption when it is one of the main window's own modal ones).
    // A variable that ended unlike in the two runs and unlike its start shows
    // as "name?".  Each run must open exactly one window and leave the normal
    // pointer.
    std::string efecto(QAction *comando)
    {
        if (!comando) {
            ADD_FAILURE() << "no such action";
            return {};
        }
        const Modo inicios[] = {{7, true, true, true, 9, true, {}},
                                {8, false, false, false, 8, true, {}}};
        QList<Modo> vistos;
        QStringList captions;
        for (const Modo &inicio : inicios) {
            giOpcion = inicio.opcion;
            gbEnviadas = inicio.enviadas;
            gbRegistraOrden = inicio.registraOrden;
            gbOrdenCambiado = inicio.ordenCambiado;
            gbyConsulta = inicio.consulta;
            QWidget unaHija(ventana.get(), Qt::Window);
            unaHija.show();
            hija = &unaHija;
            abiertas.clear();
            titulos.clear();
            // A modal window of the main window itself is read and closed
            // from within its own loop; the timer never fires otherwise.
            QTimer cierre;
            cierre.setSingleShot(true);
            QObject::connect(&cierre, &QTimer::timeout, [this] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    abiertas << actual(modal->objectName());
                    titulos << modal->windowTitle();
                    modal->close();
                }
            });
            cierre.start(0);
            comando->trigger();
            cierre.stop();
            hija = nullptr;
            EXPECT_EQ(abiertas.size(), 1) << comando->objectName().toStdString();
            EXPECT_FALSE(PunteroEnEspera()) << comando->objectName().toStdString();
            if (abiertas.size() != 1)
                return {};
            vistos << abiertas.first();
            captions << titulos;
        }
        QStringList partes;
        auto variable = [&](const char *nombre, auto campo) {
            const auto a = vistos[0].*campo, b = vistos[1].*campo;
            if (a == b)
                partes << QStringLiteral("%1=%2").arg(QLatin1String(nombre)).arg(int(a));
            else if (a != inicios[0].*campo || b != inicios[1].*campo)
                partes << QStringLiteral("%1?").arg(QLatin1String(nombre));
        };
        variable("giOpcion", &Modo::opcion);
        variable("gbEnviadas", &Modo::enviadas);
        variable("gbRegistraOrden", &Modo::registraOrden);
        variable("gbOrdenCambiado", &Modo::ordenCambiado);
        variable("gbyConsulta", &Modo::consulta);
        if (!vistos[0].hijaAbierta && !vistos[1].hijaAbierta)
            partes << QStringLiteral("cierra");
        else if (!vistos[0].hijaAbierta || !vistos[1].hijaAbierta)
            partes << QStringLiteral("cierra?");
        partes << QStringLiteral("->")
               << (vistos[0].ventana == vistos[1].ventana ? vistos[0].ventana : QStringLiteral("?"));
        if (!captions.isEmpty())
            partes << (captions.size() == 2 && captions[0] == captions[1]
                           ? QStringLiteral("\"%1\"").arg(captions[0])
                           : QStringLiteral("\"?\""));
        return partes.join(QLatin1Char(' ')).toStdString();
    }

    QAction *boton(int n) { return ventana->Toolbar1()->actions().value(n - 1); }

    QAction *accion(const char *nombre)
    {
        return ventana->findChild<QAction *>(QString::fromUtf8(nombre));
    }

    TestEnvironment t;
    std::unique_ptr<MDIFrm> ventana;
    QWidget *hija = nullptr;
    QList<Modo> abiertas;
    QStringList titulos;
};

QStringList textosDe(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(Principal, MenusAndToolbarAsTheyStand)
{
    EXPECT_EQ(ventana->windowTitle(),
              QStringLiteral("0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0"));
    const QList<QAction *> menus = ventana->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Declaraciones"));
    EXPECT_EQ(textosDe(menus[0]->menu()),
              (QStringList{"&Nueva", "&Modificar", "&Eliminar", "-", "&Imprimir", "-", "&Salir"}));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("Declaraciones &Enviadas"));
    EXPECT_EQ(textosDe(menus[1]->menu()),
              (QStringList{QStringLiteral("&Registrar número de orden"),
                           "&Eliminar",
                           "-",
                           "&Imprimir"}));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Consultas"));
    EXPECT_EQ(textosDe(menus[2]->menu()),
              (QStringList{QStringLiteral("&Codigos de profesión"), "&Bancos", "&Consulta de UIT"}));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("&Ayuda"));
    EXPECT_EQ(textosDe(menus[3]->menu()),
              (QStringList{"&Contenido de la Ayuda", "-", "&Acerca de ..."}));

    QToolBar *barra = ventana->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    ASSERT_EQ(barra, ventana->Toolbar1());
    const QList<QAction *> botones = barra->actions();
    ASSERT_EQ(botones.size(), 10);
    const char *textos[] = {"Nueva",
                            "Modifcar",
                            "Eliminar",
                            "Imprimir",
                            "Salir",
                            nullptr,
                            "Numero de orden",
                            nullptr,
                            nullptr,
                            ""};
    for (int i = 0; i < 10; ++i) {
        if (textos[i]) {
            EXPECT_EQ(botones[i]->text(), QString::fromUtf8(textos[i])) << "button " << i + 1;
            EXPECT_FALSE(botones[i]->icon().isNull()) << "button " << i + 1;
        } else {
            EXPECT_TRUE(botones[i]->isSeparator()) << "button " << i + 1;
        }
    }
}

// Nueva, from the menu or button 1, opens the declaration form for a new
// return: it touches no other mode and leaves open windows open.
TEST_F(Principal, NuevaOpensTheDeclarationFormForANewReturn)
{
    const std::string nueva = efecto(accion("mnuNueva"));
    EXPECT_EQ(nueva, "giOpcion=1 -> Frm0782");
    EXPECT_EQ(efecto(boton(1)), nueva);
}

// Modificar and Eliminar open the list of the returns not sent, to change or
// to delete one.  The menu items also leave the order-number modes; button 2
// does not, and menu Eliminar alone keeps the open windows.
TEST_F(Principal, ModificarAndEliminarOpenTheListOfReturnsNotSent)
{
    EXPECT_EQ(efecto(accion("mnuModificar")),
              "giOpcion=2 gbEnviadas=0 gbRegistraOrden=0 gbOrdenCambiado=0 cierra "
              "-> frmModFor");
    EXPECT_EQ(efecto(boton(2)), "giOpcion=2 gbEnviadas=0 cierra -> frmModFor");
    EXPECT_EQ(efecto(accion("mnuEliminar")),
              "giOpcion=3 gbEnviadas=0 gbRegistraOrden=0 gbOrdenCambiado=0 -> frmModFor");
    EXPECT_EQ(efecto(boton(3)),
              "giOpcion=3 gbEnviadas=0 gbRegistraOrden=0 gbOrdenCambiado=0 cierra "
              "-> frmModFor");
}

// Printing keeps the operation chosen and the open windows; it picks the
// returns not sent (Declaraciones, button 4) or the sent ones (Enviadas).
TEST_F(Principal, ImprimirOpensThePrintWindowForSentOrUnsentReturns)
{
    EXPECT_EQ(efecto(accion("mnuImprimir")), "gbEnviadas=0 gbRegistraOrden=0 -> frmImprimir");
    EXPECT_EQ(efecto(boton(4)), "gbEnviadas=0 -> frmImprimir");
    EXPECT_EQ(efecto(accion("mnuImprimirEnviada")), "gbEnviadas=1 gbRegistraOrden=0 -> frmImprimir");
}

// The sent returns: registering an order number (menu or button 7) opens the
// window that picks the return, whichever list was last in use; deleting one
// opens the list of the sent returns once the open windows are closed.
TEST_F(Principal, SentReturnsCommandsOpenTheirWindow)
{
    const std::string registra = efecto(accion("mnuRegistrarOrden"));
    EXPECT_EQ(registra, "giOpcion=2 gbRegistraOrden=1 gbOrdenCambiado=0 -> frmAbrirEnv");
    EXPECT_EQ(efecto(boton(7)), registra);
    EXPECT_EQ(efecto(accion("mnuEliminarEnviada")),
              "giOpcion=3 gbEnviadas=1 gbRegistraOrden=0 cierra -> frmModFor");
}

// The look-ups close the open windows and open the one look-up window, modal
// over the main window, on the table asked for; Acerca de touches nothing.
TEST_F(Principal, ConsultasAndAcercaDeOpenTheirModalWindow)
{
    EXPECT_EQ(efecto(accion("mnuProfesiones")),
              "gbyConsulta=1 cierra -> frmBancos \"Consulta de Profesiones\"");
    EXPECT_EQ(efecto(accion("mnuBancos")),
              "gbyConsulta=2 cierra -> frmBancos \"Consulta de Bancos\"");
    EXPECT_EQ(efecto(accion("mnuUIT")), "gbyConsulta=3 cierra -> frmBancos \"Consulta de UIT\"");
    EXPECT_EQ(efecto(accion("mnuAcercade")), "-> frmAcercade \"Acerca de Velorian \"");
}

TEST_F(Principal, ButtonsWithoutACommandAndCommandsWithoutTheirWindow)
{
    giOpcion = 5;
    for (int boton : {6, 8, 9, 11, 0})
        ventana->Toolbar1_ButtonClick(boton);
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(giOpcion, 5);

    // With no declaration form registered, Nueva only sets its mode.
    formularios::quita(nombres::kFrm0782);
    accion("mnuNueva")->trigger();
    EXPECT_EQ(giOpcion, 1);
    EXPECT_TRUE(abiertas.isEmpty());
}

// Every command that opens a window first closes and releases one left open
// under that name.
TEST_F(Principal, APreviousInstanceIsClosedBeforeTheWindowOpens)
{
    auto *vieja = new QWidget;
    vieja->setObjectName(nombres::kFrmModFor);
    vieja->show();
    QPointer<QWidget> guardia(vieja);
    bool abiertaAlAbrir = true;
    formularios::registra(nombres::kFrmModFor, [&](QWidget *, const formularios::Apertura &) {
        abiertaAlAbrir = guardia && guardia->isVisible();
    });
    accion("mnuEliminar")->trigger();
    EXPECT_FALSE(abiertaAlAbrir);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
}

class Terca : public QWidget
{
public:
    using QWidget::QWidget;
    int intentos = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++intentos;
        e->ignore();
    }
};

TEST_F(Principal, CierraFormulariosClosesEveryChildAndStopsAtOneThatRefuses)
{
    ventana->CierraFormularios(); // nothing open: nothing happens
    QWidget a(ventana.get(), Qt::Window), b(ventana.get(), Qt::Window);
    a.show();
    b.show();
    ventana->CierraFormularios();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());

    Terca terca(ventana.get(), Qt::Window);
    terca.show();
    ventana->CierraFormularios(); // returns instead of asking for ever
    EXPECT_EQ(terca.intentos, 1);
}

TEST_F(Principal, ActivationPutsTheWindowBackInPlace)
{
    ventana->show();
    ventana->move(200, 150);
    ventana->resize(300, 200);
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(ventana.get(), &activa);
    EXPECT_EQ(ventana->pos(), QPoint(-4, -4));   // -60 twips
    EXPECT_EQ(ventana->size(), QSize(648, 488)); // 9720 x 7320 twips
}

// The main window shows at the place and size it is given, before its title
// is measured (measuring loads the fonts, which held back the program's
// first window), and has grown to its title by the time it is loaded.  In a
// font in which the title (with the title bar's buttons) needs more than the
// window is given and less than the screen: the window measured as it shows
// was already that wide, and one never measured stayed narrower.
TEST_F(Principal, TheWindowShowsAtItsSizeAndGrowsToItsTitleOnceOnTheScreen)
{
    medidas::InstalaAnchoDeTitulos();
    // As the program makes it: its menus and bars are built once it shows.
    ventana.reset();
    ventana = std::make_unique<MDIFrm>(nullptr, true);
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    QFont fuente = ventana->font();
    for (int px = 8; px < 100; ++px) {
        fuente.setPixelSize(px);
        ventana->setFont(fuente);
        if (medidas::AnchoParaTitulo(ventana.get()) >= pantalla.width() - 100)
            break;
    }
    const int titulo = medidas::AnchoParaTitulo(ventana.get());
    ASSERT_LT(titulo, pantalla.width() - 50) << "no font puts the title well within the screen";
    // The window's width as it shows.
    struct AlMostrarse : QObject
    {
        int ancho = -1;
        bool eventFilter(QObject *objeto, QEvent *evento) override
        {
            if (evento->type() == QEvent::Show && ancho < 0)
                ancho = static_cast<QWidget *>(objeto)->width();
            return false;
        }
    } mostrada;
    ventana->installEventFilter(&mostrada);
    ASSERT_TRUE(ventana->Load());
    ventana->removeEventFilter(&mostrada);
    ASSERT_GT(mostrada.ancho, 0) << "the window never showed";
    EXPECT_LT(mostrada.ancho, titulo) << "its title was measured before it showed";
    EXPECT_GE(ventana->width(), titulo) << "it did not grow to its title once shown";
}

// Runs the event loop until the program ends (or a guard gives up).
int ejecutaHastaSalir(const std::function<void()> &accion)
{
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardia.start(10000);
    QTimer::singleShot(0, accion);
    return QApplication::exec();
}

TEST_F(Principal, SalirClosesTheDatabaseAndEndsTheProgram)
{
    ASSERT_TRUE(ventana->Load());
    ASSERT_TRUE(gdbDatos.isOpen());
    EXPECT_EQ(ejecutaHastaSalir([this] { accion("mnuSalir")->trigger(); }), 0);
    EXPECT_FALSE(QSqlDatabase::contains(kConexionMirdal));
    EXPECT_FALSE(gdbDatos.isOpen());
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_TRUE(t.messages.boxes.isEmpty()); // nothing is asked

    ASSERT_TRUE(ventana->Load());
    EXPECT_EQ(ejecutaHastaSalir([this] { ventana->Toolbar1()->actions()[4]->trigger(); }), 0);
    EXPECT_FALSE(QSqlDatabase::contains(kConexionMirdal));

    // The close box ends the program too, without a question.
    ASSERT_TRUE(ventana->Load());
    EXPECT_EQ(ejecutaHastaSalir([this] { ventana->close(); }), 0);
    EXPECT_TRUE(t.messages.boxes.isEmpty());
}

TEST_F(Principal, HelpContentsOpensTheContentsPage)
{
    ASSERT_TRUE(ventana->Load());
    // The page the help's viewer shows once it answers.
    auto paginaAbierta = [this](const std::function<void()> &pide) {
        const auto antes = espera_ayuda::ahora(t.messages.boxes);
        pide();
        espera_ayuda::respuesta(antes, t.messages.boxes);
        return help::viewerShownPage();
    };
    EXPECT_TRUE(paginaAbierta([this] {
                    accion("mnuContenido")->trigger();
                }).endsWith(QStringLiteral("/0762/Mirdal/1039.html")));
    const qint64 visor = help::viewerPid();

    QFile indice(t.env().sysDir + QStringLiteral("0762/Mirdal/index.html"));
    ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
    indice.write("<html></html>");
    indice.close();
    EXPECT_TRUE(paginaAbierta([this] {
                    ventana->Toolbar1_ButtonClick(10);
                }).endsWith(QStringLiteral("/0762/Mirdal/index.html")));
    EXPECT_EQ(help::viewerPid(), visor); // in the same window
    EXPECT_TRUE(t.messages.texts().isEmpty());
    help::closeViewer();
    EXPECT_EQ(giOpcion, 0);
}

} // namespace
