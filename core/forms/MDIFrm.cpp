/*
 * The program's main window. A file-level pointer, set in the constructor and cleared in the
 * destructor, gives the rest of the code mainWindow(). Building can be deferred: Load shows the
 * empty window first, then adds the menus, toolbar, background and status bar, reads the
 * configuration, connects to the database and fills the status bar. Most menu items and toolbar
 * buttons end in EjecutaComando, which takes the command's mode, closes the child windows when the
 * mode asks for it, closes any open window of the target's name and opens it anew, with the wait
 * cursor around some commands. Each activation runs pCuadra.
 */
#include "core/forms/MDIFrm.h"

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/forms/Formularios.h"
#include "core/forms/Puntero.h"
#include "core/forms/UbicaFormulario.h"
#include "core/forms/frmAcercade.h"
#include "core/forms/frmBancos.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/forms/Medidas.h"
#include "platform/help.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Holds the last main window constructed; a second one would replace the first.
MDIFrm *g_main = nullptr;

// The help topic of the main window, also used as the program's topic.
constexpr int kAyudaPrincipal = 1039;
} // namespace

MDIFrm *mainWindow()
{
    return g_main;
}

MDIFrm::MDIFrm(QWidget *parent, bool diferirVentana)
    : QMainWindow(parent)
{
    g_main = this;
    setObjectName(QStringLiteral("MDIFrm"));
    setWindowTitle(QStringLiteral("0762  Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0"));
    // Light grey background (a palette: style sheets cost start-up time).
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(gris);
    setAutoFillBackground(true);

    // With diferirVentana set, Load builds the window after it is on screen; otherwise it is built
    // here.
    if (!diferirVentana)
        construyeVentana();
}

void MDIFrm::construyeVentana()
{
    // Both the constructor and Load may ask for the build, so any later call does nothing.
    if (m_construida)
        return;
    m_construida = true;
    creaMenus();
    creaBarra();

    // The background area below the toolbar.
    auto *fondo = new QWidget(this);
    fondo->setObjectName(QStringLiteral("Picture1"));
    // Takes the window's grey palette so the area below the toolbar matches it.
    fondo->setPalette(palette());
    fondo->setAutoFillBackground(true);
    auto *imagen = new QLabel(fondo);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setScaledContents(true);
    auto *capa = new QVBoxLayout(fondo);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(imagen);
    setCentralWidget(fondo);

    m_barra = new BarradeEstadoVUK(this);
    m_barra->setObjectName(QStringLiteral("BarradeEstadoVUK1"));
    // Stretch 1 lets the custom bar take the whole width of the status bar.
    statusBar()->addPermanentWidget(m_barra, 1);
    statusBar()->setSizeGripEnabled(false);
}

MDIFrm::~MDIFrm()
{
    // Cleared only while this window is still the registered one, so destroying a replaced window
    // leaves the newer pointer in place.
    if (g_main == this)
        g_main = nullptr;
}

QAction *MDIFrm::agregaComando(QMenu *menu,
                               const QString &nombre,
                               const QString &texto,
                               Comando comando)
{
    QAction *accion = menu->addAction(texto);
    accion->setObjectName(nombre);
    // The command is captured by value, so each item runs its own command through EjecutaComando.
    connect(accion, &QAction::triggered, this, [this, comando] { EjecutaComando(comando); });
    return accion;
}

void MDIFrm::creaMenus()
{
    QMenuBar *barra = menuBar();

    QMenu *declaraciones = barra->addMenu(QStringLiteral("&Declaraciones"));
    declaraciones->setObjectName(QStringLiteral("mnuDeclaraciones"));
    agregaComando(declaraciones,
                  QStringLiteral("mnuNueva"),
                  QStringLiteral("&Nueva"),
                  Comando::Nueva);
    agregaComando(declaraciones,
                  QStringLiteral("mnuModificar"),
                  QStringLiteral("&Modificar"),
                  Comando::Modificar);
    agregaComando(declaraciones,
                  QStringLiteral("mnuEliminar"),
                  QStringLiteral("&Eliminar"),
                  Comando::Eliminar);
    declaraciones->addSeparator();
    agregaComando(declaraciones,
                  QStringLiteral("mnuImprimir"),
                  QStringLiteral("&Imprimir"),
                  Comando::Imprimir);
    declaraciones->addSeparator();
    QAction *salir = declaraciones->addAction(QStringLiteral("&Salir"));
    salir->setObjectName(QStringLiteral("mnuSalir"));
    // Salir is connected directly and does not go through EjecutaComando.
    connect(salir, &QAction::triggered, this, &MDIFrm::Salir);

    QMenu *enviadas = barra->addMenu(QStringLiteral("Declaraciones &Enviadas"));
    enviadas->setObjectName(QStringLiteral("mnuEnviadas"));
    agregaComando(enviadas,
                  QStringLiteral("mnuRegistrarOrden"),
                  QStringLiteral("&Registrar número de orden"),
                  Comando::RegistrarOrden);
    agregaComando(enviadas,
                  QStringLiteral("mnuEliminarEnviada"),
                  QStringLiteral("&Eliminar"),
                  Comando::EliminarEnviadas);
    enviadas->addSeparator();
    agregaComando(enviadas,
                  QStringLiteral("mnuImprimirEnviada"),
                  QStringLiteral("&Imprimir"),
                  Comando::ImprimirEnviadas);

    QMenu *consultas = barra->addMenu(QStringLiteral("&Consultas"));
    consultas->setObjectName(QStringLiteral("mnuConsultas"));
    agregaComando(consultas,
                  QStringLiteral("mnuProfesiones"),
                  QStringLiteral("&Codigos de profesión"),
                  Comando::ConsultaProfesiones);
    agregaComando(consultas,
                  QStringLiteral("mnuBancos"),
                  QStringLiteral("&Bancos"),
                  Comando::ConsultaBancos);
    agregaComando(consultas,
                  QStringLiteral("mnuUIT"),
                  QStringLiteral("&Consulta de UIT"),
                  Comando::ConsultaUIT);

    QMenu *ayuda = barra->addMenu(QStringLiteral("&Ayuda"));
    ayuda->setObjectName(QStringLiteral("mnuAyuda"));
    QAction *contenido = ayuda->addAction(QStringLiteral("&Contenido de la Ayuda"));
    contenido->setObjectName(QStringLiteral("mnuContenido"));
    // Help opens directly, without going through EjecutaComando.
    connect(contenido, &QAction::triggered, this, &MDIFrm::AyudaContenido);
    ayuda->addSeparator();
    agregaComando(ayuda,
                  QStringLiteral("mnuAcercade"),
                  QStringLiteral("&Acerca de ..."),
                  Comando::AcercaDe);
}

void MDIFrm::creaBarra()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    struct Boton
    {
        QStyle::StandardPixmap icono;
        const char *texto;
        const char *ayuda;
    };
    // Ten positions; 6, 8 and 9 separate the groups.
    const Boton botones[] = {
        {QStyle::SP_FileIcon, "Nueva", "Nueva declaración"},
        {QStyle::SP_DialogOpenButton, "Modifcar", "Modificar declaración"},
        {QStyle::SP_TrashIcon, "Eliminar", "Eliminar declaración"},
        {QStyle::SP_FileDialogContentsView, "Imprimir", "Imprimir declaración"},
        {QStyle::SP_DialogCloseButton, "Salir", "Salir"},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_DialogApplyButton, "Numero de orden", "Registrar número de orden"},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_DialogHelpButton, "", "Contenido de la Ayuda"},
    };
    // Counts from 1, separators included, so the buttons are 1 to 5, 7 and 10 and the separators
    // are 6, 8 and 9, matching Toolbar1_ButtonClick.
    int indice = 0;
    for (const Boton &b : botones) {
        ++indice;
        QAction *accion;
        // A null text marks a separator; its icon field is not used.
        if (!b.texto) {
            accion = m_toolbar->addSeparator();
        } else {
            accion = m_toolbar->addAction(style()->standardIcon(b.icono),
                                          QString::fromUtf8(b.texto));
            accion->setToolTip(QString::fromUtf8(b.ayuda));
            // A button that shows only its icon is named by its tip.
            if (!*b.texto)
                m_toolbar->widgetForAction(accion)->setAccessibleName(accion->toolTip());
        }
        // Separators are named and connected too; their numbers fall to the default branch of
        // Toolbar1_ButtonClick.
        accion->setObjectName(QStringLiteral("Toolbar1_%1").arg(indice));
        connect(accion, &QAction::triggered, this, [this, indice] { Toolbar1_ButtonClick(indice); });
    }
}

// Maps a button number to its command. For example, 7 runs BotonNumeroOrden, 5 runs Salir
// directly, and 6, 8 and 9 do nothing.
void MDIFrm::Toolbar1_ButtonClick(int indice)
{
    switch (indice) {
    case 1:
        EjecutaComando(Comando::BotonNueva);
        break;
    case 2:
        EjecutaComando(Comando::BotonModificar);
        break;
    case 3:
        EjecutaComando(Comando::BotonEliminar);
        break;
    case 4:
        EjecutaComando(Comando::BotonImprimir);
        break;
    case 5:
        Salir();
        break;
    case 7:
        EjecutaComando(Comando::BotonNumeroOrden);
        break;
    case 10:
        AyudaContenido();
        break;
    default:
        break;
    }
}

void MDIFrm::EjecutaComando(Comando comando)
{
    const ModoComando &modo = ModoDe(comando);
    // Child windows close before the mode is applied, so AplicaModo acts on a main window without
    // open children.
    if (modo.cierraFormularios)
        CierraFormularios();
    AplicaModo(modo);

    // The number-of-order and lookup commands set the wait cursor before opening. They, together
    // with Nueva and the three printing commands, restore the normal cursor once abre returns; a
    // modal form returns only after it has closed.
    const bool esperaAntes = comando == Comando::RegistrarOrden
                             || comando == Comando::BotonNumeroOrden
                             || comando == Comando::ConsultaProfesiones
                             || comando == Comando::ConsultaBancos
                             || comando == Comando::ConsultaUIT;
    const bool normalDespues = esperaAntes || comando == Comando::Nueva
                               || comando == Comando::Imprimir
                               || comando == Comando::ImprimirEnviadas
                               || comando == Comando::BotonImprimir;

    // BotonNueva alone shows the wait cursor, and only while the previous instance closes.
    if (comando == Comando::BotonNueva) {
        PunteroEspera();
        cierraInstancia(modo.formulario);
        PunteroNormal();
    } else {
        cierraInstancia(modo.formulario);
    }
    if (esperaAntes)
        PunteroEspera();
    abre(modo.formulario);
    if (normalDespues)
        PunteroNormal();
}

void MDIFrm::cierraInstancia(const QString &nombre)
{
    // Every top-level window with that name, except this one, is closed and deleted later, so the
    // widget outlives the event being handled.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->objectName() == nombre) {
            w->close();
            w->deleteLater();
        }
    }
}

void MDIFrm::abre(const QString &nombre)
{
    // Bancos and Acerca de are built and run modally here; every other name goes through the form
    // registry.
    if (nombre == nombres::kFrmBancos) {
        frmBancos consulta(this);
        consulta.exec();
    } else if (nombre == nombres::kFrmAcercade) {
        frmAcercade acerca(this);
        acerca.exec();
    } else {
        formularios::abre(nombre, this);
    }
}

void MDIFrm::CierraFormularios()
{
    // The top-level list is scanned again after each close, because closing changes it. Only
    // visible windows and dialogs whose parent is this window count.
    for (;;) {
        QWidget *hija = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const Qt::WindowType tipo = w->windowType();
            if (w->parentWidget() == this && w->isVisible()
                && (tipo == Qt::Window || tipo == Qt::Dialog)) {
                hija = w;
                break;
            }
        }
        // A window that refuses to close stays; asking it again would never end.
        if (!hija || !hija->close())
            return;
    }
}

void MDIFrm::Salir()
{
    // The database is closed before the window closes and the event loop is told to quit.
    CierraBase();
    close();
    QCoreApplication::quit();
}

void MDIFrm::pCuadra()
{
    // Runs on each activation of the window (see event).
    UbicaFormulario(this, -60, -60, 7320, 9720);
}

void MDIFrm::AyudaContenido()
{
    // The contents page of the help, else the main window's own page.
    help::showContents(kAyudaPrincipal);
}

bool MDIFrm::Load()
{
    UbicaFormulario(this, 0, 0, 7320, 9555);
    // Keeps the title, the system menu and the close button and drops minimize and maximize. It is
    // done before show(), because setWindowFlags hides a window that is already shown.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The window shows first, still empty; its title's width (measuring it
    // loads the fonts), its menus, toolbar and status bar follow once it is
    // on the screen.
    if (!m_construida)
        medidas::MideTituloAlFin(this);
    show();
    if (!m_construida) {
        // Lets the empty window reach the screen before its title is measured and its contents are
        // built.
        QCoreApplication::processEvents();
        medidas::AnchoDelTitulo(this);
        construyeVentana();
    }
    LeeConfiguracion();
    // When the database cannot be reached, Load returns false and the status bar and help are left
    // unset.
    if (!ConectaBase())
        return false;
    gsFormulario = QStringLiteral("0762");
    // The help file sits in the form's folder under gsSysPath, so gsFormulario must be set first.
    help::setHelpFile(gsSysPath + gsFormulario + QStringLiteral("\\") + QStringLiteral("Mirdal"));
    m_barra->setNumdoc(QString());
    m_barra->setRazonsocial(QString());
    m_barra->setFormulario(gsFormulario);
    m_barra->setPeriodo_ejercicio(gsPeriodo);
    m_barra->setEsruc(1);
    help::setTopic(this, kAyudaPrincipal);
    help::setProgramTopic(kAyudaPrincipal);
    return true;
}

bool MDIFrm::event(QEvent *event)
{
    // Each activation runs pCuadra before the base class handles the event.
    if (event->type() == QEvent::WindowActivate)
        pCuadra();
    return QMainWindow::event(event);
}
