/*
 * Lists the saved or the sent returns of the current form, as gbEnviadas chooses, so the user can
 * modify or delete one. A giOpcion of 3 turns the window into the delete list and relabels its
 * first button. The load sizes the window and hides columns according to the kind of list, then
 * runs its query, and each activation reruns it while keeping the chosen row. The first button
 * copies the row into the globals. It then either opens the return with giOpcion set to 2 or,
 * after two confirmations, deletes the return and refreshes the list. The second button clears the
 * status bar and closes.
 */
#include "core/forms/frmModFor.h"

#include "core/EliminaDeclaracion.h"
#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/Puntero.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/messages.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

frmModFor::frmModFor(QWidget *parent)
    : VentanaListaDeclaraciones(parent,
                                {QStringLiteral("frmModFor"),
                                 QStringLiteral("Modificar Formulario"),
                                 QStringLiteral("Declaraciones Registradas"),
                                 QStringLiteral("fradecreg"),
                                 QStringLiteral("Seleccione la Declaración  que desea modificar :"),
                                 QStringLiteral("Dta1"),
                                 QStringLiteral("&Aceptar")},
                                ColumnasModFor())
{
    EnterEsPrimerComando();
    Form_Load();
}

frmModFor::~frmModFor() = default;

void frmModFor::Form_Load()
{
    // Only the labels change for options 3 and 2; the query depends on gbEnviadas alone.
    if (giOpcion == 3) {
        setWindowTitle(QStringLiteral("Eliminar Formularios"));
        m_label->setText(QStringLiteral("Seleccione la Declaración que desea eliminar :"));
        leyenda::Rotula(m_label, {m_grid});
        m_boton[0]->setText(QStringLiteral("&Eliminar"));
    } else if (giOpcion == 2) {
        m_boton[0]->setText(QStringLiteral("&Modificar"));
    }

    ConsultaLista consulta;
    if (gbEnviadas) {
        FijaTamano(this, 4530, 8800);
        help::setTopic(this, 1042);
        m_frame->setTitle(QStringLiteral("Declaraciones Enviadas"));
        // The sent list hides columns 4 and 10. The saved list below hides columns 5 to 10 and
        // narrows the grid to 7695 twips.
        m_grid->setColumnHidden(4, true);
        m_grid->setColumnHidden(10, true);
        consulta = ConsultaEnviadas(gsFormulario, UsuarioRestringido(), gsUsuario);
    } else {
        FijaTamano(this, 4455, 8475);
        m_grid->setFixedWidth(twipsToPixels(7695));
        for (int c = 5; c <= 10; ++c)
            m_grid->setColumnHidden(c, true);
        consulta = ConsultaGrabadas(gsFormulario, UsuarioRestringido(), gsUsuario);
    }
    // The hourglass covers only the load; the sizing and column set-up above run before it.
    PunteroEspera();
    const db::Error e = m_datos->Carga(gdbDatos, consulta);
    if (!gbEnviadas)
        m_grid->setColumnWidth(1, twipsToPixels(3300));
    TrasCargar(e);
    CentraEnPrincipal(this);
    PunteroNormal();
}

void frmModFor::Form_Activate()
{
    // When the grid is disabled or the window is closing, activation rereads nothing.
    if (!m_grid->isEnabled() || Cerrando())
        return;
    // The statement runs again; the chosen return stays current.
    const db::Error e = ReleeConservandoFila();
    if (e.isError())
        MuestraErrorLista(e);
    m_grid->setFocus();
    EscribeBarra();
}

void frmModFor::EscribeBarra()
{
    const int f = FilaActual();
    // The status bar gets columns 0, 1 and 3 of the current row, together with the global period.
    EscribeBarraLista(m_datos->Texto(f, 0), m_datos->Texto(f, 1), m_datos->Texto(f, 3), gsPeriodo);
}

void frmModFor::grdContrib_RowColChange()
{
    if (FilaActual() < 0)
        return;
    EscribeBarra();
    // The row's taxpayer becomes the current one as soon as the row changes, not only when a
    // button is pressed.
    TomaContribuyente(FilaActual());
}

void frmModFor::AsignaVariables()
{
    const int f = FilaActual();
    if (f < 0)
        return;
    TomaContribuyente(f);
    gsCorrel = m_datos->Texto(f, 8).trimmed();
    const QString semana = m_datos->Texto(f, 11).trimmed();
    // An empty week cell gives 0, and other text goes through toInt, which also yields 0 for text
    // that is not a number.
    giSemana = semana.isEmpty() ? 0 : semana.toInt();
}

void frmModFor::CmdOpciones_Click(int index)
{
    // The row is copied for both buttons, so closing also leaves the last chosen row in the
    // globals.
    AsignaVariables();
    if (index == 1) {
        Cierra();
        return;
    }
    // Only the first button acts, and only on a current row of an enabled grid.
    if (index != 0 || FilaActual() < 0 || !m_grid->isEnabled())
        return;
    if (giOpcion != 3)
        Modificar();
    else
        Eliminar();
}

void frmModFor::Modificar()
{
    const FilaRecordada recordada = RecuerdaFilaActual();
    // The list was read some time ago: the user rule is asked again before
    // the return is opened.
    if (!UsuarioPuedeVer(gsRuc)) {
        AvisaSinAcceso(this, gsRuc);
        return;
    }
    // The return is opened in modify mode.
    giOpcion = 2;
    // The list is disabled while the return runs, so it takes no input, and it is enabled again
    // before the row is restored.
    setEnabled(false);
    AbreDeclaracion();
    setEnabled(true);
    VuelveALaFila(recordada);
    // Repaints the rows once the return has closed.
    m_grid->viewport()->update();
}

void frmModFor::Eliminar()
{
    // Two confirmations are needed. Refusing either one returns the focus to the list and deletes
    // nothing.
    if (msg::show(QStringLiteral("Se eliminarán todos los registros de la declaración "),
                  QStringLiteral("Eliminar Formulario"),
                  msg::Icon::Exclamation,
                  msg::Buttons::OkCancel,
                  1)
        != msg::Answer::Ok) {
        m_grid->setFocus();
        return;
    }
    if (msg::show(QStringLiteral("¿Confirma que va a eliminar la declaración?"),
                  windowTitle(),
                  msg::Icon::Question,
                  msg::Buttons::YesNo,
                  1)
        != msg::Answer::Yes) {
        m_grid->setFocus();
        return;
    }
    // The row is read after the dialogs. The week and the correlative come from the
    // AsignaVariables call made at the click.
    const int f = FilaActual();
    DeclaracionAEliminar d;
    d.ruc = m_datos->Texto(f, 0);
    d.periodo = gsPeriodo;
    d.formulario = m_datos->Texto(f, 3);
    d.semana = giSemana;
    d.enviada = gbEnviadas;
    d.correl = gsCorrel;
    // Access is checked again against the row's own taxpayer, just before the delete.
    if (!UsuarioPuedeVer(d.ruc)) {
        AvisaSinAcceso(this, d.ruc);
        return;
    }
    const ResultadoEliminacion r = EliminaDeclaracion(gdbDatos, d);
    if (!r.ok) {
        msg::show(TextoFalloEliminacion(r), windowTitle(), msg::Icon::Critical, msg::Buttons::Ok);
        m_grid->setFocus();
        return;
    }
    // After a delete the list is reread and the first row is made current, because the deleted
    // row's position no longer holds.
    const db::Error e = m_datos->Refresca();
    if (e.isError())
        MuestraErrorLista(e);
    if (m_datos->rowCount() > 0)
        FijaFilaActual(0);
    m_grid->setFocus();
}

void frmModFor::Cierra()
{
    // The status bar is emptied before the dialog closes.
    EscribeBarraLista(QString(), QString(), QString(), QString());
    DialogoModal::Cierra();
}
