// The main window: its menus and toolbar, the mode variables each command
// sets before its window opens, the closing of child windows, Salir, the
// placement at activation and the help contents.
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/Puntero.h"
#include "core/forms/frmBancos.h"
#include "platform/forms/VisorAyuda.h"
#include "platform/help.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTextBrowser>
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

    // Runs an action that opens a modal window of the main window itself;
    // records the variables while it is open, then closes it.
    void registraModal(const std::function<void()> &accion)
    {
        QTimer::singleShot(0, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            abiertas << actual(modal->objectName());
            titulos << modal->windowTitle();
            modal->close();
        });
        accion();
    }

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

// The mode variables each command leaves for the window it opens, from two
// opposite starting states: a dash in the table keeps the starting value.
TEST_F(Principal, EveryCommandSetsItsModeVariablesBeforeItsWindowOpens)
{
    constexpr int _ = -1;
    const struct
    {
        const char *nombre;
        std::function<void(Principal *)> ejecuta;
        int opcion, enviadas, registraOrden, ordenCambiado, consulta;
        bool cierra;
        QString ventana;
    } comandos[] = {
        {"Declaraciones > Nueva",
         [](Principal *p) { p->accion("mnuNueva")->trigger(); },
         1,
         _,
         _,
         _,
         _,
         false,
         nombres::kFrm0782},
        {"button 1",
         [](Principal *p) { p->ventana->Toolbar1()->actions()[0]->trigger(); },
         1,
         _,
         _,
         _,
         _,
         false,
         nombres::kFrm0782},
        {"Declaraciones > Modificar",
         [](Principal *p) { p->accion("mnuModificar")->trigger(); },
         2,
         0,
         0,
         0,
         _,
         true,
         nombres::kFrmModFor},
        {"button 2",
         [](Principal *p) { p->ventana->Toolbar1()->actions()[1]->trigger(); },
         2,
         0,
         _,
         _,
         _,
         true,
         nombres::kFrmModFor},
        {"Declaraciones > Eliminar",
         [](Principal *p) { p->accion("mnuEliminar")->trigger(); },
         3,
         0,
         0,
         0,
         _,
         false,
         nombres::kFrmModFor},
        {"button 3",
         [](Principal *p) { p->ventana->Toolbar1()->actions()[2]->trigger(); },
         3,
         0,
         0,
         0,
         _,
         true,
         nombres::kFrmModFor},
        {"Declaraciones > Imprimir",
         [](Principal *p) { p->accion("mnuImprimir")->trigger(); },
         _,
         0,
         0,
         _,
         _,
         false,
         nombres::kFrmImprimir},
        {"button 4",
         [](Principal *p) { p->ventana->Toolbar1()->actions()[3]->trigger(); },
         _,
         0,
         _,
         _,
         _,
         false,
         nombres::kFrmImprimir},
        {"Registrar número de orden",
         [](Principal *p) { p->accion("mnuRegistrarOrden")->trigger(); },
         2,
         _,
         1,
         0,
         _,
         false,
         nombres::kFrmAbrirEnv},
        {"button 7",
         [](Principal *p) { p->ventana->Toolbar1()->actions()[6]->trigger(); },
         2,
         _,
         1,
         0,
         _,
         false,
         nombres::kFrmAbrirEnv},
        {"Enviadas > Eliminar",
         [](Principal *p) { p->accion("mnuEliminarEnviada")->trigger(); },
         3,
         1,
         0,
         _,
         _,
         true,
         nombres::kFrmModFor},
        {"Enviadas > Imprimir",
         [](Principal *p) { p->accion("mnuImprimirEnviada")->trigger(); },
         _,
         1,
         0,
         _,
         _,
         false,
         nombres::kFrmImprimir},
        {"Codigos de profesión",
         [](Principal *p) { p->registraModal([p] { p->accion("mnuProfesiones")->trigger(); }); },
         _,
         _,
         _,
         _,
         1,
         true,
         nombres::kFrmBancos},
        {"Bancos",
         [](Principal *p) { p->registraModal([p] { p->accion("mnuBancos")->trigger(); }); },
         _,
         _,
         _,
         _,
         2,
         true,
         nombres::kFrmBancos},
        {"Consulta de UIT",
         [](Principal *p) { p->registraModal([p] { p->accion("mnuUIT")->trigger(); }); },
         _,
         _,
         _,
         _,
         3,
         true,
         nombres::kFrmBancos},
        {"Acerca de ...",
         [](Principal *p) { p->registraModal([p] { p->accion("mnuAcercade")->trigger(); }); },
         _,
         _,
         _,
         _,
         _,
         false,
         nombres::kFrmAcercade},
    };
    const Modo inicios[] = {{7, true, true, true, 9, true, {}},
                            {8, false, false, false, 8, true, {}}};
    for (const auto &c : comandos) {
        for (const Modo &inicio : inicios) {
            giOpcion = inicio.opcion;
            gbEnviadas = inicio.enviadas;
            gbRegistraOrden = inicio.registraOrden;
            gbOrdenCambiado = inicio.ordenCambiado;
            gbyConsulta = inicio.consulta;
            // A child window of the main window, open before the command.
            QWidget unaHija(ventana.get(), Qt::Window);
            unaHija.show();
            hija = &unaHija;
            abiertas.clear();

            c.ejecuta(this);

            const Modo esperado{c.opcion == _ ? inicio.opcion : c.opcion,
                                c.enviadas == _ ? inicio.enviadas : c.enviadas == 1,
                                c.registraOrden == _ ? inicio.registraOrden : c.registraOrden == 1,
                                c.ordenCambiado == _ ? inicio.ordenCambiado : c.ordenCambiado == 1,
                                c.consulta == _ ? inicio.consulta : c.consulta,
                                !c.cierra,
                                c.ventana};
            ASSERT_EQ(abiertas.size(), 1) << c.nombre;
            EXPECT_EQ(abiertas[0], esperado) << c.nombre;
            EXPECT_FALSE(PunteroEnEspera()) << c.nombre;
            hija = nullptr;
        }
    }
    EXPECT_EQ(titulos.mid(0, 2),
              (QStringList{"Consulta de Profesiones", "Consulta de Profesiones"}));
    EXPECT_EQ(titulos.mid(4, 2), (QStringList{"Consulta de UIT", "Consulta de UIT"}));
    EXPECT_EQ(titulos.last(), QStringLiteral("Acerca de Velorian "));
}

TEST_F(Principal, ButtonsWithoutACommandAndCommandsWithoutTheirWindow)
{
    giOpcion = 5;
    for (int boton : {6, 8, 9, 11, 0})
        ventana->Toolbar1_ButtonClick(boton);
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(giOpcion, 5);

    // Until a later part registers the declaration form, Nueva only sets its
    // mode.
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
    auto paginaAbierta = [] {
        QDialog *visor = help::viewer();
        auto *pagina = visor ? visor->findChild<QTextBrowser *>(QStringLiteral("txtAyuda"))
                             : nullptr;
        return pagina && visor->isVisible() ? pagina->source().toLocalFile() : QString();
    };
    accion("mnuContenido")->trigger();
    EXPECT_TRUE(paginaAbierta().endsWith(QStringLiteral("/0762/Mirdal/1039.html")));

    QFile indice(t.env().sysDir + QStringLiteral("0762/Mirdal/index.html"));
    ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
    indice.write("<html></html>");
    indice.close();
    ventana->Toolbar1_ButtonClick(10);
    EXPECT_TRUE(paginaAbierta().endsWith(QStringLiteral("/0762/Mirdal/index.html")));
    EXPECT_TRUE(t.messages.texts().isEmpty());
    help::viewer()->close();
    EXPECT_EQ(giOpcion, 0);
}

} // namespace
