#include "core/forms/frmAbrirEnv.h"

#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/Puntero.h"
#include "platform/forms/BarradeEstadoVUK.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

frmAbrirEnv::frmAbrirEnv(QWidget *parent) : QDialog(parent ? parent : mainWindow())
{
    setObjectName(QStringLiteral("frmAbrirEnv"));
    setWindowTitle(QStringLiteral("Registrar número de orden"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    m_frame = new QGroupBox(QStringLiteral("Declaraciones Enviadas"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_label = new QLabel(QStringLiteral("Seleccione la Declaración en la que  desea registrar el numero de orden "
                                        "asignado por ORVAL :"),
                         m_frame);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);
    m_datos = new ModeloDeclaraciones(ColumnasAbrirEnv(), this);
    m_datos->setObjectName(QStringLiteral("DtaNew"));
    m_grid = CreaGrilla(m_frame, m_datos);
    auto *marco = new QVBoxLayout(m_frame);
    marco->addWidget(m_label);
    marco->addWidget(m_grid, 1);

    m_boton[0] = new QPushButton(QStringLiteral("&Registrar"), this);
    m_boton[1] = new QPushButton(QStringLiteral("&Salir"), this);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_boton[i]->setObjectName(QStringLiteral("CmdOpciones_%1").arg(i));
        m_boton[i]->setAutoDefault(false);
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { CmdOpciones_Click(i); });
        botones->addWidget(m_boton[i]);
    }
    botones->addStretch(1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_frame, 1);
    todo->addLayout(botones);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { grdContrib_RowColChange(); });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { grdContrib_DblClick(); });

    Form_Load();
}

frmAbrirEnv::~frmAbrirEnv() = default;

void frmAbrirEnv::Form_Load()
{
    FijaTamano(this, 4530, 9195);
    PunteroEspera();
    const ConsultaLista consulta = ConsultaOrden(gsFormulario, UsuarioRestringido(), gsUsuario);
    gsSQL = consulta.sql;
    const db::Error e = m_datos->Carga(gdbDatos, consulta);
    PunteroNormal();
    if (e.isError())
        MuestraErrorLista(e);
    if (m_datos->rowCount() > 0)
        FijaFilaActual(0);
    else
        m_grid->setEnabled(false);
    CentraEnPrincipal(this);
}

void frmAbrirEnv::Form_Activate()
{
    if (m_cerrando)
        return;
    // The statement is built and run again; the current row stays where it
    // was, or goes to the nearest row when it is gone.
    const int antes = FilaActual();
    const ConsultaLista consulta = ConsultaOrden(gsFormulario, UsuarioRestringido(), gsUsuario);
    gsSQL = consulta.sql;
    const db::Error e = m_datos->Carga(gdbDatos, consulta);
    if (e.isError()) {
        MuestraErrorLista(e);
        return;
    }
    if (m_datos->rowCount() > 0)
        FijaFilaActual(qMax(0, FilaCercana(antes, m_datos->rowCount())));
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

int frmAbrirEnv::FilaActual() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void frmAbrirEnv::FijaFilaActual(int fila)
{
    if (fila < 0 || fila >= m_datos->rowCount())
        return;
    m_grid->setCurrentIndex(m_datos->index(fila, 0));
    m_grid->selectRow(fila);
}

void frmAbrirEnv::grdContrib_RowColChange()
{
    const int f = FilaActual();
    if (f < 0)
        return;
    BarradeEstadoVUK *barra = mainWindow() ? mainWindow()->barraEstado() : nullptr;
    if (!barra)
        return;
    barra->setNumdoc(m_datos->Texto(f, 0).trimmed());
    barra->setRazonsocial(m_datos->Texto(f, 1).trimmed());
    barra->setFormulario(gsFormulario);
    barra->setPeriodo_ejercicio(gsPeriodo);
}

void frmAbrirEnv::grdContrib_DblClick()
{
    CmdOpciones_Click(0);
}

void frmAbrirEnv::AsignaVariables()
{
    const int f = FilaActual();
    if (f < 0)
        return;
    gsRuc = m_datos->Texto(f, 0).trimmed();
    gsPeriodo = QStringLiteral("2005");
    gsNombre = m_datos->Texto(f, 1).trimmed();
    gsCorrel = m_datos->Texto(f, 7);
    gsControl = m_datos->Texto(f, 6);
    gsNOrden = m_datos->Texto(f, 4);
}

void frmAbrirEnv::CmdOpciones_Click(int index)
{
    gbOrdenCambiado = false;
    AsignaVariables();
    if (index == 1) {
        gbRegistraOrden = false;
        m_cerrando = true;
        done(QDialog::Accepted);
    } else if (index == 0) {
        Registrar();
    }
    PunteroNormal();
}

void frmAbrirEnv::Registrar()
{
    const int recordada = FilaActual();
    if (recordada < 0 || !m_grid->isEnabled())
        return;
    // The list was read some time ago: the user rule is asked again before
    // the return is opened.
    if (!UsuarioPuedeVer(gsRuc)) {
        AvisaSinAcceso(this, gsRuc);
        return;
    }
    gbRegistraOrden = true;
    AbreDeclaracion();
    QCoreApplication::processEvents();
    Form_Activate();
    const int fila = FilaCercana(recordada, m_datos->rowCount());
    if (fila >= 0)
        FijaFilaActual(fila);
}

void frmAbrirEnv::reject()
{
    // No control box: the window closes through its Salir button only.
}

bool frmAbrirEnv::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && isEnabled())
        Form_Activate();
    return QDialog::event(e);
}
