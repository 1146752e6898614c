// The buttons and grids of the annex lists on the declaration form: dividends
// received, trust investments and co-owners.  The lists are bound and counted
// in Frm0782Listas.cpp; here are their buttons, double clicks, deletions and
// the value lists that show names for codes.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/Formularios.h"
#include "core/listadetalle/TextosLista.h"
#include "core/listadetalle/forms/AccionesLista.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/Libreria.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

// The entry windows of the three lists, opened by name.
const QString kFrmRetenciones = QStringLiteral("FrmRetenciones");
const QString kFrmFide762 = QStringLiteral("FrmFide762");
const QString kFrmCondominio = QStringLiteral("frmCondominio");

// Opens an entry window of the form's lists with its mode and the selected
// row; the window reloads the list through the form's binder.
anexos::AbreDetalleFila abridor(Frm0782 *forma,
                                const QString &ventana,
                                std::function<void()> recarga)
{
    // The lambda holds copies of the form pointer, window name and reload callback, so the opener
    // stays usable after abridor returns, and each call builds a fresh Apertura from the mode and
    // row it is given.
    return [forma, ventana, recarga](anexos::Modo modo, const anexos::Fila &fila) {
        anexos::Apertura a;
        a.modo = modo;
        a.fila = fila;
        // Read-only mode is taken from gbRegistraOrden when the window is opened, not when the
        // opener was built.
        a.soloLectura = gbRegistraOrden;
        a.recarga = recarga;
        return formularios::abre(ventana, forma, a);
    };
}

// Asks, then deletes the selected row of a list by its full key and reloads
// the list; a deletion marks the return changed.
bool EliminaSeleccionada(QTableView *grilla,
                         const QString &tabla,
                         const std::function<void()> &recarga)
{
    // The selected row is turned into a whole record, and that record is the key EliminaFila
    // deletes by.
    const anexos::Fila fila = anexos::FilaComoRegistro(grilla, anexos::FilaSeleccionada(grilla));
    // The empty first argument keeps the default question; gbModificado is set as soon as the
    // deletion runs, before EliminaFila reports its result, and the returned bool is what callers
    // use to set Modificado.
    return anexos::EliminaConfirmando(
        {},
        [&](db::Error *e) {
            gbModificado = true;
            return anexos::TablaAnexo(tabla).EliminaFila(fila, e);
        },
        recarga);
}

} // namespace

// The dividend buttons take indices 0 to 2, the trust buttons 3 to 5 and the co-owner buttons 0 to
// 1; the same numbers come back as the index of each click handler, and value(i) yields null for
// an index with no button, so that button is skipped.
void Frm0782::ConectaListasAnexos()
{
    for (int i = 0; i <= 2; ++i)
        if (QPushButton *b = CmdDividendos.value(i))
            connect(b, &QPushButton::clicked, this, [this, i] { CmdDividendos_Click(i); });
    for (int i = 3; i <= 5; ++i)
        if (QPushButton *b = cmdFideicomisos.value(i))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdFideicomisos_Click(i); });
    for (int i = 0; i <= 1; ++i)
        if (QPushButton *b = cmdCondominio.value(i))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdCondominio_Click(i); });
    // Double clicks go through the DblClick handlers, which do nothing in registration-order mode;
    // the co-owner grid gets no double click.
    connect(Grid_Dividendos, &QTableView::doubleClicked, this, [this] {
        Grid_Dividendos_DblClick();
    });
    connect(TDBGrid1, &QTableView::doubleClicked, this, [this] { TDBGrid1_DblClick(); });

    // Captions and display formats of the three grids.
    if (!Grid_Dividendos->model())
        Grid_Dividendos->setModel(Dta_Dividendos);
    if (!TDBGrid1->model())
        TDBGrid1->setModel(Dta_fideicomisos);
    if (!dbGridCon->model())
        dbGridCon->setModel(dtaSum);
    anexos::FijaTitulos(Grid_Dividendos,
                        {QStringLiteral("RUC"),
                         QStringLiteral("Razón social"),
                         QStringLiteral("Fecha de Pago\ndel Dividendo"),
                         QStringLiteral("Dividendo Percibido"),
                         QStringLiteral("Retención")});
    // Column indices count from zero and follow the title order: column 2 is the payment date, and
    // columns 3 and 4 are the dividend and the retention.
    anexos::FijaMascara(Grid_Dividendos, 2, vb::kMascaraFecha);
    anexos::FijaMascara(Grid_Dividendos, 3, vb::kMascaraEntera);
    anexos::FijaMascara(Grid_Dividendos, 4, vb::kMascaraEntera);
    anexos::FijaTitulos(TDBGrid1,
                        {QStringLiteral("Tipo Doc. Fiduciario"),
                         QStringLiteral("Num. Doc. Fiduciario"),
                         QStringLiteral("Tipo de doc. del Fideicomitente"),
                         QStringLiteral("Número de Doc. Fideicomitente"),
                         QStringLiteral("Tipo de Patrimonio"),
                         QStringLiteral("Descripción Patrimonio  Fideicometido"),
                         QStringLiteral("Tipo de Fideicomiso"),
                         QStringLiteral("Descripción tipo de fideicomiso"),
                         QStringLiteral("Saldo al 31/12/2005")});
    // Column 8, the ninth title, is the year-end balance and is the only decimal column of the
    // trust grid.
    anexos::FijaMascara(TDBGrid1, 8, vb::kMascaraDecimal);
    anexos::FijaTitulos(dbGridCon,
                        {QStringLiteral("Tipo de Documento"),
                         QStringLiteral("Número de Documento")});
}

// One value list is shared by three columns: the fiduciary and settlor document types in the trust
// grid (columns 0 and 2) and the document type in the co-owner grid; columns 4 and 6 get their own
// groups, matching the patrimony and trust type titles. The viewports are repainted so that cells
// already drawn show names instead of codes.
void Frm0782::CargarDesFid()
{
    const QList<QPair<int, QString>> documentos = anexos::ValoresDeGrupo(QStringLiteral("044"));
    anexos::DelegadoValoresDe(TDBGrid1, 0)->Fija(documentos);
    anexos::DelegadoValoresDe(TDBGrid1, 2)->Fija(documentos);
    anexos::DelegadoValoresDe(dbGridCon, 0)->Fija(documentos);
    anexos::DelegadoValoresDe(TDBGrid1, 4)->Fija(anexos::ValoresDeGrupo(QStringLiteral("678")));
    anexos::DelegadoValoresDe(TDBGrid1, 6)->Fija(anexos::ValoresDeGrupo(QStringLiteral("679")));
    TDBGrid1->viewport()->update();
    dbGridCon->viewport()->update();
}

// Index 0 adds, 1 modifies and 2 deletes; any other index runs none of the three actions. In every
// case the entry window reloads the list through Get_Dividendos.
void Frm0782::CmdDividendos_Click(int index)
{
    const anexos::AbreDetalleFila abre = abridor(this, kFrmRetenciones, [this] {
        Get_Dividendos();
    });
    switch (index) {
    case 0:
        if (anexos::AccionNuevo(abre))
            Modificado = true;
        break;
    case 1:
        if (anexos::AccionModificar(Grid_Dividendos, Titulo(), abre))
            Modificado = true;
        break;
    // The delete callback ignores the row it is handed, because Eliminar_Dividendos reads the
    // grid's selection itself.
    case 2:
        anexos::AccionEliminar(Grid_Dividendos,
                               Titulo(),
                               CmdDividendos.value(0),
                               [this](const anexos::Fila &) { Eliminar_Dividendos(); });
        break;
    default:
        break;
    }
    // Box 118 carries the total distributed, as bare digits.
    const QString total = lblTotal_Distribuido->text();
    // This runs after every click, whatever its index; a blank total label clears box 118 rather
    // than writing a formatted zero.
    m_casillas.FijaTexto(118,
                         total.trimmed().isEmpty() ? QString()
                                                   : vb::Format(total, vb::kMascaraPlanaSinCero));
}

// The cases are 3 to 5, the same indices the trust buttons were connected with; unlike the
// dividend list, deletion passes no button.
void Frm0782::cmdFideicomisos_Click(int index)
{
    const anexos::AbreDetalleFila abre = abridor(this, kFrmFide762, [this] { Get_Fideicomiso(); });
    switch (index) {
    case 3:
        if (anexos::AccionNuevo(abre))
            Modificado = true;
        break;
    case 4:
        if (anexos::AccionModificar(TDBGrid1, Titulo(), abre))
            Modificado = true;
        break;
    case 5:
        anexos::AccionEliminar(TDBGrid1, Titulo(), nullptr, [this](const anexos::Fila &) {
            Eliminar_Fideicomiso();
        });
        break;
    default:
        break;
    }
}

// The same gbRegistraOrden check that makes entry windows read-only keeps a double click from
// opening one at all.
void Frm0782::Grid_Dividendos_DblClick()
{
    if (!gbRegistraOrden)
        CmdDividendos_Click(1);
}

void Frm0782::TDBGrid1_DblClick()
{
    if (!gbRegistraOrden)
        cmdFideicomisos_Click(4);
}

// Modificado is set here only when the deletion reports success; gbModificado was already set
// inside the deletion callback.
void Frm0782::Eliminar_Dividendos()
{
    if (EliminaSeleccionada(Grid_Dividendos, kDividendos, [this] { Get_Dividendos(); }))
        Modificado = true;
}

void Frm0782::Eliminar_Fideicomiso()
{
    if (EliminaSeleccionada(TDBGrid1, kFideicomisos, [this] { Get_Fideicomiso(); }))
        Modificado = true;
}

// Index 0 adds a co-owner, index 1 deletes the selected one, and any other index does nothing.
void Frm0782::cmdCondominio_Click(int index)
{
    if (index == 0) {
        // The cap is checked by exact text equality with the count NumSuministros returns, so it
        // blocks only when that text is "50".
        if (NumSuministros() == QLatin1String("50")) {
            libreria().MuestraMensaje(QStringLiteral("¡No puede ingresar más condóminos!"),
                                      Titulo(),
                                      1,
                                      0,
                                      0);
            return;
        }
        // The entry reloads the list and its count after each co-owner saved.
        anexos::Apertura a;
        // A new entry carries no row, only its mode, the read-only flag and the reload.
        a.modo = anexos::Modo::Nuevo;
        a.soloLectura = gbRegistraOrden;
        a.recarga = [this] { Get_Condominos(); };
        formularios::abre(kFrmCondominio, this, a);
        // The grid is refreshed once formularios::abre has returned.
        refrescargrid();
        return;
    }
    if (index != 1)
        return;
    // A blank document type in column 0 of the selected row counts as no selection, and this check
    // comes before the row count check.
    const int fila = anexos::FilaSeleccionada(dbGridCon);
    const QString tipo = anexos::Celda(dbGridCon, fila, 0).toString();
    if (tipo.trimmed().isEmpty()) {
        libreria().MuestraMensaje(QStringLiteral("Tiene que Seleccionar un registro"),
                                  Titulo(),
                                  1,
                                  0,
                                  0);
        return;
    }
    if (dtaSum->rowCount() == 0) {
        libreria().MuestraMensaje(QStringLiteral("No existen registros para eliminar"),
                                  Titulo(),
                                  1,
                                  0,
                                  0);
        refrescargrid();
        return;
    }
    // Deleted by its key like the rows of the other two lists, asked its own
    // way.
    anexos::PreguntaEliminar pregunta(
        QStringLiteral("¿Confirma que va eliminar el registro seleccionado?"));
    pregunta.titulo = QStringLiteral("Eliminar condómino");
    pregunta.icono = msg::Icon::Exclamation;
    pregunta.porDefecto = 1;
    // The document type is stored as an integer, so a cell reading "06" gives the key value 6; the
    // number in column 1 is used as it is.
    const anexos::Fila clave{{QStringLiteral("tip_doc_con"), int(vb::Val(tipo))},
                             {QStringLiteral("num_ruc"), anexos::Celda(dbGridCon, fila, 1)}};
    // confirmada turns true only when the deletion callback runs, that is, once the user accepts,
    // and it does not depend on what Elimina returns.
    bool confirmada = false;
    anexos::EliminaConfirmando(pregunta,
                               [&](db::Error *e) {
                                   confirmada = true;
                                   return anexos::TablaAnexo(kCondominos).Elimina(clave, e);
                               },
                               {});
    // When the user declines, focus goes back to the grid and nothing is refreshed.
    if (!confirmada) {
        dbGridCon->setFocus();
        return;
    }
    const QString cuenta = NumSuministros();
    lblNumSum->setText(cuenta + QStringLiteral(" Registro(s)"));
    // The co-owner section shuts down only when no co-owners remain and neither box 100 nor box
    // 102 is above zero: a count of "0" with box 100 at 1500 leaves it enabled, while a count of
    // "0" with both boxes at 0 clears the option and disables the frame, its buttons and its
    // options.
    if (cuenta == QLatin1String("0") && !(Vale(100) > 0 || Vale(102) > 0)) {
        Selecciona(optCondomino, -1);
        fraCondominios->setEnabled(false);
        for (QPushButton *b : std::as_const(cmdCondominio))
            b->setEnabled(false);
        for (QRadioButton *o : std::as_const(optCondomino))
            o->setEnabled(false);
    }
    refrescargrid();
}
