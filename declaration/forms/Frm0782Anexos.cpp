// The buttons and grids of the annex lists on the declaration form: dividends
// received, trust investments and co-owners.  The lists are bound and counted
// in Frm0782Listas.cpp; here are their buttons, double clicks, deletions and
// the value lists that show names for codes.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/Formularios.h"
#include "declaration/AnexosFormulario.h"
#include "platform/Libreria.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The entry windows of the three lists, opened by name.
const QString kFrmRetenciones = QStringLiteral("FrmRetenciones");
const QString kFrmFide762 = QStringLiteral("FrmFide762");
const QString kFrmCondominio = QStringLiteral("frmCondominio");

// A code column shown through its value list: the text of the item whose
// value is the code's number, the code itself when no item has it.
class DelegadoValores : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void Fija(const QList<QPair<int, QString>> &items)
    {
        m_textos.clear();
        for (const auto &i : items)
            if (!m_textos.contains(i.first))
                m_textos.insert(i.first, i.second);
    }
    QString displayText(const QVariant &valor, const QLocale &locale) const override
    {
        const QString t = valor.toString();
        if (!t.trimmed().isEmpty()) {
            const auto it = m_textos.constFind(int(vb::Val(t)));
            if (it != m_textos.cend())
                return it.value();
        }
        return QStyledItemDelegate::displayText(valor, locale);
    }

private:
    QHash<int, QString> m_textos;
};

// A column shown through a display mask.
class DelegadoMascara : public QStyledItemDelegate {
public:
    DelegadoMascara(const QString &mascara, QObject *parent) : QStyledItemDelegate(parent), m_mascara(mascara) {}
    QString displayText(const QVariant &valor, const QLocale &) const override
    {
        return vb::FormatValue(valor, m_mascara);
    }

private:
    QString m_mascara;
};

DelegadoValores *delegadoValores(QTableView *grid, int columna)
{
    if (auto *d = dynamic_cast<DelegadoValores *>(grid->itemDelegateForColumn(columna)))
        return d;
    auto *d = new DelegadoValores(grid);
    grid->setItemDelegateForColumn(columna, d);
    return d;
}

// The captions of a list's columns, put back every time the list is bound.
void Titulos(QTableView *grid, const QStringList &titulos)
{
    auto aplica = [grid, titulos] {
        QAbstractItemModel *m = grid->model();
        if (!m)
            return;
        for (int c = 0; c < titulos.size() && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() != titulos.at(c))
                m->setHeaderData(c, Qt::Horizontal, titulos.at(c));
    };
    if (QAbstractItemModel *m = grid->model())
        QObject::connect(m, &QAbstractItemModel::modelReset, grid, aplica);
    aplica();
}

int FilaSeleccionada(const QTableView *grid)
{
    if (!grid->model() || grid->model()->rowCount() == 0)
        return -1;
    const QModelIndex i = grid->currentIndex();
    if (i.isValid())
        return i.row();
    const QModelIndexList filas = grid->selectionModel() ? grid->selectionModel()->selectedRows() : QModelIndexList();
    return filas.isEmpty() ? -1 : filas.first().row();
}

QVariant Celda(const QTableView *grid, int fila, int columna)
{
    if (fila < 0 || !grid->model())
        return {};
    return grid->model()->index(fila, columna).data(Qt::EditRole);
}

int Filas(const QSqlQueryModel *m)
{
    return m ? m->rowCount() : 0;
}

// Makes a row current again after an entry window closed: the same position,
// or the nearest one left.
void VuelveAFila(QTableView *grid, int fila)
{
    const int n = grid->model() ? grid->model()->rowCount() : 0;
    if (n > 0 && fila >= 0)
        grid->selectRow(qMin(fila, n - 1));
}

} // namespace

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
    connect(Grid_Dividendos, &QTableView::doubleClicked, this, [this] { Grid_Dividendos_DblClick(); });
    connect(TDBGrid1, &QTableView::doubleClicked, this, [this] { TDBGrid1_DblClick(); });

    // Captions and display formats of the three grids.
    if (!Grid_Dividendos->model())
        Grid_Dividendos->setModel(Dta_Dividendos);
    if (!TDBGrid1->model())
        TDBGrid1->setModel(Dta_fideicomisos);
    if (!dbGridCon->model())
        dbGridCon->setModel(dtaSum);
    Titulos(Grid_Dividendos, {QStringLiteral("RUC"), QStringLiteral("Razón social"),
                              QStringLiteral("Fecha de Pago\ndel Dividendo"), QStringLiteral("Dividendo Percibido"),
                              QStringLiteral("Retención")});
    Grid_Dividendos->setItemDelegateForColumn(2, new DelegadoMascara(QStringLiteral("dd/mm/yyyy"), Grid_Dividendos));
    Grid_Dividendos->setItemDelegateForColumn(3, new DelegadoMascara(QStringLiteral("###,###,###,##0"), Grid_Dividendos));
    Grid_Dividendos->setItemDelegateForColumn(4, new DelegadoMascara(QStringLiteral("###,###,###,##0"), Grid_Dividendos));
    Titulos(TDBGrid1, {QStringLiteral("Tipo Doc. Fiduciario"), QStringLiteral("Num. Doc. Fiduciario"),
                       QStringLiteral("Tipo de doc. del Fideicomitente"), QStringLiteral("Número de Doc. Fideicomitente"),
                       QStringLiteral("Tipo de Patrimonio"), QStringLiteral("Descripción Patrimonio  Fideicometido"),
                       QStringLiteral("Tipo de Fideicomiso"), QStringLiteral("Descripción tipo de fideicomiso"),
                       QStringLiteral("Saldo al 31/12/2005")});
    TDBGrid1->setItemDelegateForColumn(8, new DelegadoMascara(QStringLiteral("###,###,##0.#0"), TDBGrid1));
    Titulos(dbGridCon, {QStringLiteral("Tipo de Documento"), QStringLiteral("Número de Documento")});
}

void Frm0782::CargarDesFid()
{
    const QList<QPair<int, QString>> documentos = ValoresDeGrupo(QStringLiteral("044"));
    delegadoValores(TDBGrid1, 0)->Fija(documentos);
    delegadoValores(TDBGrid1, 2)->Fija(documentos);
    delegadoValores(dbGridCon, 0)->Fija(documentos);
    delegadoValores(TDBGrid1, 4)->Fija(ValoresDeGrupo(QStringLiteral("678")));
    delegadoValores(TDBGrid1, 6)->Fija(ValoresDeGrupo(QStringLiteral("679")));
    TDBGrid1->viewport()->update();
    dbGridCon->viewport()->update();
}

void Frm0782::CmdDividendos_Click(int index)
{
    switch (index) {
    case 0:
        gsAccion = QStringLiteral("NUEVO");
        if (formularios::abre(kFrmRetenciones, this))
            Modificado = true;
        break;
    case 1:
        if (Filas(Dta_Dividendos) == 0) {
            MensajeError(QStringLiteral("No existen registros para modificar"), Titulo());
        } else {
            gsAccion = QStringLiteral("MODIFICA");
            const int posicion = FilaSeleccionada(Grid_Dividendos);
            if (formularios::abre(kFrmRetenciones, this)) {
                Modificado = true;
                VuelveAFila(Grid_Dividendos, posicion);
            }
        }
        break;
    case 2:
        if (Filas(Dta_Dividendos) == 0) {
            MensajeError(QStringLiteral("No existen registros para eliminar"), Titulo());
            if (QPushButton *nuevo = CmdDividendos.value(0))
                nuevo->setFocus();
        } else {
            Eliminar_Dividendos();
        }
        break;
    default:
        break;
    }
    // Box 118 carries the total distributed, as bare digits.
    const QString total = lblTotal_Distribuido->text();
    m_casillas.FijaTexto(118, total.trimmed().isEmpty() ? QString() : vb::Format(total, QStringLiteral("##########")));
}

void Frm0782::cmdFideicomisos_Click(int index)
{
    switch (index) {
    case 3:
        gsAccion = QStringLiteral("NUEVO");
        if (formularios::abre(kFrmFide762, this))
            Modificado = true;
        break;
    case 4:
        gsAccion = QStringLiteral("MODIFICA");
        if (Filas(Dta_fideicomisos) > 0) {
            const int posicion = FilaSeleccionada(TDBGrid1);
            if (formularios::abre(kFrmFide762, this)) {
                Modificado = true;
                VuelveAFila(TDBGrid1, posicion);
            }
        } else {
            MensajeError(QStringLiteral("No existen registros para modificar"), Titulo());
        }
        break;
    case 5:
        if (Filas(Dta_fideicomisos) > 0)
            Eliminar_Fideicomiso();
        else
            MensajeError(QStringLiteral("No existen registros para eliminar"), Titulo());
        break;
    default:
        break;
    }
}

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

void Frm0782::Eliminar_Dividendos()
{
    if (msg::show(QStringLiteral("¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada"),
                  QStringLiteral("Eliminar Registro"), msg::Icon::Question, msg::Buttons::YesNo, 0)
        != msg::Answer::Yes)
        return;
    gbModificado = true;
    const int fila = FilaSeleccionada(Grid_Dividendos);
    const QString ruc = Celda(Grid_Dividendos, fila, 0).toString();
    const QVariant fecha = Celda(Grid_Dividendos, fila, 2);
    gbEditando = true;
    db::Error e;
    EliminaDividendo(ruc, fecha, &e);
    gbEditando = false;
    if (e.isError()) {
        msg::show(TextoErrorEliminacion(e), QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
        Get_Dividendos();
        return;
    }
    Get_Dividendos();
    Modificado = true;
}

void Frm0782::Eliminar_Fideicomiso()
{
    if (msg::show(QStringLiteral("¿Esta seguro de Eliminar?. Esta información no podrá ser recuperada"),
                  QStringLiteral("Eliminar Registro"), msg::Icon::Question, msg::Buttons::YesNo, 0)
        != msg::Answer::Yes)
        return;
    gbModificado = true;
    const int fila = FilaSeleccionada(TDBGrid1);
    auto entero = [&](int columna) { return int(vb::Val(Celda(TDBGrid1, fila, columna).toString())); };
    ClaveFideicomiso clave;
    clave.tipDocFiduciario = entero(0);
    clave.numDocFiduciario = Celda(TDBGrid1, fila, 1).toString();
    clave.tipDocFideicomitente = entero(2);
    clave.numDocFideicomitente = Celda(TDBGrid1, fila, 3).toString();
    clave.tipPatrimonio = entero(4);
    clave.tipFideicomiso = entero(6);
    gbEditando = true;
    db::Error e;
    EliminaFideicomiso(clave, &e);
    gbEditando = false;
    if (e.isError()) {
        msg::show(TextoErrorEliminacion(e), QStringLiteral("Error"), msg::Icon::Information, msg::Buttons::Ok);
        Get_Fideicomiso();
        return;
    }
    Get_Fideicomiso();
    Modificado = true;
}

bool Frm0782::eliminar_sum(int iTipDoc, const QString &NumSum)
{
    EjecutaSQL(QStringLiteral("DELETE FROM TMP_F0762CONDOMI WHERE tip_doc_con = ? AND num_ruc = ?"), {iTipDoc, NumSum});
    return true;
}

void Frm0782::cmdCondominio_Click(int index)
{
    if (index == 0) {
        if (NumSuministros() == QLatin1String("50")) {
            libreria().MuestraMensaje(QStringLiteral("¡No puede ingresar más condóminos!"), Titulo(), 1, 0, 0);
            return;
        }
        formularios::abre(kFrmCondominio, this);
        refrescargrid();
        return;
    }
    if (index != 1)
        return;
    const int fila = FilaSeleccionada(dbGridCon);
    const QString tipo = Celda(dbGridCon, fila, 0).toString();
    if (tipo.trimmed().isEmpty()) {
        libreria().MuestraMensaje(QStringLiteral("Tiene que Seleccionar un registro"), Titulo(), 1, 0, 0);
        return;
    }
    if (Filas(dtaSum) == 0) {
        libreria().MuestraMensaje(QStringLiteral("No existen registros para eliminar"), Titulo(), 1, 0, 0);
        refrescargrid();
        return;
    }
    if (msg::show(QStringLiteral("¿Confirma que va eliminar el registro seleccionado?"),
                  QStringLiteral("Eliminar condómino"), msg::Icon::Exclamation, msg::Buttons::YesNo, 1)
        != msg::Answer::Yes) {
        dbGridCon->setFocus();
        return;
    }
    eliminar_sum(int(vb::Val(tipo)), Celda(dbGridCon, fila, 1).toString());
    const QString cuenta = NumSuministros();
    lblNumSum->setText(cuenta + QStringLiteral(" Registro(s)"));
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
