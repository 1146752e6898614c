/*
 * Lists the sent returns of the current form so the user can choose the one to register an order
 * number for. The load and every activation run the same order query, filtered by the
 * restricted-user flag and the user. Moving the row writes the taxpayer and the form to the status
 * bar. Both buttons first copy the chosen row into the globals the return reads. The first button
 * then opens the return in registering mode, and the second closes the list with that mode off.
 */
#include "core/forms/frmAbrirEnv.h"

#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/ListasComunes.h"
#include "core/forms/Puntero.h"

#include <QLabel>
#include <QTableView>

frmAbrirEnv::frmAbrirEnv(QWidget *parent)
    : VentanaListaDeclaraciones(
        parent,
        {QStringLiteral("frmAbrirEnv"),
         QStringLiteral("Registrar número de orden"),
         QStringLiteral("Declaraciones Enviadas"),
         QStringLiteral("Frame1"),
         QStringLiteral("Seleccione la Declaración en la que  desea registrar el numero de orden "
                        "asignado por ORVAL :"),
         QStringLiteral("DtaNew"),
         QStringLiteral("&Registrar")},
        ColumnasAbrirEnv())
{
    m_label->setWordWrap(true);
    Form_Load();
}

frmAbrirEnv::~frmAbrirEnv() = default;

void frmAbrirEnv::Form_Load()
{
    FijaTamano(this, 4530, 9195);
    PunteroEspera();
    // The query is built from the globals each time, so a change of form or user between openings
    // is picked up.
    const ConsultaLista consulta = ConsultaOrden(gsFormulario, UsuarioRestringido(), gsUsuario);
    const db::Error e = m_datos->Carga(gdbDatos, consulta);
    PunteroNormal();
    TrasCargar(e);
    CentraEnPrincipal(this);
}

void frmAbrirEnv::Form_Activate()
{
    if (Cerrando())
        return;
    // The statement is built and run again; the chosen return stays
    // current.
    const db::Error e = ReleeConservandoFila([this] {
        return m_datos->Carga(gdbDatos,
                              ConsultaOrden(gsFormulario, UsuarioRestringido(), gsUsuario));
    });
    if (e.isError()) {
        MuestraErrorLista(e);
        return;
    }
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

void frmAbrirEnv::grdContrib_RowColChange()
{
    // A negative row means no row is current, as in an empty list, so the status bar is left as it
    // is.
    const int f = FilaActual();
    if (f < 0)
        return;
    EscribeBarraLista(m_datos->Texto(f, 0).trimmed(),
                      m_datos->Texto(f, 1).trimmed(),
                      gsFormulario,
                      gsPeriodo);
}

// Copies the taxpayer and columns 7, 6 and 4 of the current row into the globals; with no current
// row they keep their previous values.
void frmAbrirEnv::AsignaVariables()
{
    const int f = FilaActual();
    if (f < 0)
        return;
    TomaContribuyente(f);
    gsCorrel = m_datos->Texto(f, 7);
    gsControl = m_datos->Texto(f, 6);
    gsNOrden = m_datos->Texto(f, 4);
}

void frmAbrirEnv::CmdOpciones_Click(int index)
{
    // The flag is reset on every click, whichever button it is.
    gbOrdenCambiado = false;
    AsignaVariables();
    if (index == 1) {
        gbRegistraOrden = false;
        DialogoModal::Cierra();
    } else if (index == 0) {
        Registrar();
    }
    // Whichever branch ran, the pointer ends as the default, which also undoes any hourglass left
    // by the return.
    PunteroNormal();
}

void frmAbrirEnv::Registrar()
{
    const FilaRecordada recordada = RecuerdaFilaActual();
    // With no current row or a disabled grid, nothing opens.
    if (recordada.posicion < 0 || !m_grid->isEnabled())
        return;
    // The list was read some time ago: the user rule is asked again before
    // the return is opened.
    if (!UsuarioPuedeVer(gsRuc)) {
        AvisaSinAcceso(this, gsRuc);
        return;
    }
    gbRegistraOrden = true;
    AbreDeclaracion();
    // Once the return has closed, the row chosen before it opened is made current again.
    VuelveALaFila(recordada);
}
