/*
 * Provides what every window over a list of returns shares: a painted badge for the estado column,
 * a grid wired to the list model and to virtual handlers, the two-button layout of the lists of
 * returns, and helpers for the status bar, size, placement and messages. The base constructor
 * creates the model and the grid and connects the row change, the double click and the model
 * reset. After the first read a window calls TrasCargar. Later reads go through
 * ReleeConservandoFila or VuelveALaFila, which remember the current row by its return
 * (RecuerdaFila) and find it again with FilaTrasReleer. Each activation of an enabled window
 * reruns Form_Activate.
 */
#include "core/forms/ListasComunes.h"

#include "core/Globales.h"
#include "core/ListasDeclaraciones.h"
#include "core/forms/Formularios.h"
#include "core/forms/Grilla.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/frmAbrirEnv.h"
#include "core/forms/frmModFor.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The picture of a return's estado: 0 saved and consistent, 1 sent, 9 saved
// with inconsistencies.
QIcon iconoEstado(int estado)
{
    // Lives for the whole run and holds only the three known estados; any other estado returns a
    // null icon each time and is never stored.
    static QHash<int, QIcon> cache;
    if (cache.contains(estado))
        return cache.value(estado);
    QColor color;
    QString letra;
    switch (estado) {
    case 0:
        color = QColor(0, 128, 0);
        letra = QStringLiteral("G");
        break;
    case 1:
        color = QColor(0, 0, 192);
        letra = QStringLiteral("E");
        break;
    case 9:
        color = QColor(192, 96, 0);
        letra = QStringLiteral("!");
        break;
    default:
        // A null icon makes the delegate leave the cell without a picture.
        return {};
    }
    // A 14-pixel square, transparent outside a 13-pixel circle, so only the coloured disc with its
    // white letter shows.
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(color);
    g.setPen(Qt::NoPen);
    g.drawEllipse(0, 0, 13, 13);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, letra);
    // Painting ends before the pixmap is turned into an icon, so the icon holds the finished
    // drawing.
    g.end();
    const QIcon icono(p);
    cache.insert(estado, icono);
    return icono;
}

class DelegadoImagen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the option first, so the icon is only added to what the default delegate
    // would draw.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The picture comes from the Qt::UserRole value, not from the displayed text.
        const QVariant v = index.data(Qt::UserRole);
        // Cells with no estado keep the default look.
        if (!v.isValid() || v.isNull())
            return;
        const QIcon icono = iconoEstado(v.toInt());
        if (icono.isNull())
            return;
        option->icon = icono;
        // Without HasDecoration the style would not paint the icon.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationAlignment = Qt::AlignCenter;
    }
};

} // namespace

VentanaLista::VentanaLista(QWidget *parent,
                           const QString &nombre,
                           const QString &nombreDatos,
                           const QList<ColumnaLista> &columnas)
    : DialogoModal(parent ? parent : mainWindow(), [this] { Salir(); })
{
    setObjectName(nombre);

    m_datos = new ModeloDeclaraciones(columnas, this);
    m_datos->setObjectName(nombreDatos);
    // The handler names (grdContrib_RowColChange, grdContrib_DblClick) follow this grid name.
    m_grid = NuevaGrilla(QStringLiteral("grdContrib"), this);
    m_grid->setModel(m_datos);
    // A narrow record selector beside the rows.
    m_grid->verticalHeader()->setFixedWidth(14);
    // The picture columns show a picture for the value (the estado of a
    // return).
    for (int c = 0; c < columnas.size(); ++c)
        if (columnas.at(c).presentacion == Presentacion::Imagen)
            m_grid->setItemDelegateForColumn(c, new DelegadoImagen(m_grid));
    // Connected after setModel, because setModel gives the view a new selection model; one taken
    // earlier would never signal.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        grdContrib_RowColChange();
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { grdContrib_DblClick(); });
    // A reset while hidden is left alone, because the window widens the columns as it opens; later
    // resets widen them inside the grid.
    connect(m_datos, &QAbstractItemModel::modelReset, this, [this] {
        if (isVisible())
            AjustaAlContenido();
    });
}

void VentanaLista::AjustaAlContenido()
{
    medidas::EnsanchaColumnas(m_grid);
}

int VentanaLista::FilaActual() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void VentanaLista::TomaContribuyente(int fila) const
{
    // Column 0 holds the RUC and column 1 the name.
    gsRuc = m_datos->Texto(fila, 0).trimmed();
    gsPeriodo = QStringLiteral("2005");
    gsNombre = m_datos->Texto(fila, 1).trimmed();
}

void VentanaLista::FijaFilaActual(int fila)
{
    // -1 and positions past the end are ignored, so callers can pass FilaTrasReleer's result
    // unchecked.
    if (fila < 0 || fila >= m_datos->rowCount())
        return;
    m_grid->setCurrentIndex(m_datos->index(fila, 0));
    m_grid->selectRow(fila);
}

void VentanaLista::grdContrib_DblClick()
{
    PrimerComando();
}

void VentanaLista::EnterEsPrimerComando()
{
    // Only windows that call this get Enter as their first command; the filter watches the grid
    // alone.
    m_grid->installEventFilter(this);
}

bool VentanaLista::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Covers the main Enter key and the keypad one. Returning true stops the key here, so
        // neither the grid nor the dialog handles it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PrimerComando();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void VentanaLista::TrasCargar(const db::Error &e)
{
    if (e.isError())
        MuestraErrorLista(e);
    // The columns without a width of their own as wide as their heading and
    // values.
    QHeaderView *cabecera = m_grid->horizontalHeader();
    // A column still at the default section size counts as having no width of its own; hidden
    // columns are skipped.
    for (int c = 0; c < m_datos->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c) && cabecera->sectionSize(c) == cabecera->defaultSectionSize())
            m_grid->resizeColumnToContents(c);
    // An empty list leaves no current row and a disabled grid, so the handlers never see a missing
    // row.
    if (m_datos->rowCount() > 0)
        FijaFilaActual(0);
    else
        m_grid->setEnabled(false);
}

db::Error VentanaLista::ReleeConservandoFila(const std::function<db::Error()> &lee)
{
    // Taken before the read, because the read resets the model and loses the current index.
    const FilaRecordada elegida = RecuerdaFilaActual();
    // An empty `lee` falls back to the model's Refresca, which repeats its last statement.
    const db::Error e = lee ? lee() : m_datos->Refresca();
    FijaFilaActual(FilaTrasReleer(*m_datos, elegida));
    return e;
}

FilaRecordada VentanaLista::RecuerdaFilaActual() const
{
    return RecuerdaFila(*m_datos, FilaActual());
}

// Pending events run first, then Form_Activate reads the list again; only then is the remembered
// row looked up.
void VentanaLista::VuelveALaFila(const FilaRecordada &recordada)
{
    QCoreApplication::processEvents();
    Form_Activate();
    // A negative position means no row was remembered, so the row Form_Activate left stays
    // current.
    if (recordada.posicion >= 0)
        FijaFilaActual(FilaTrasReleer(*m_datos, recordada));
}

bool VentanaLista::event(QEvent *e)
{
    // While the window is disabled, activation does not rerun Form_Activate.
    if (e->type() == QEvent::WindowActivate && isEnabled())
        Form_Activate();
    return QDialog::event(e);
}

VentanaListaDeclaraciones::VentanaListaDeclaraciones(QWidget *parent,
                                                     const Textos &textos,
                                                     const QList<ColumnaLista> &columnas)
    : VentanaLista(parent, textos.nombre, textos.nombreDatos, columnas)
{
    setWindowTitle(textos.titulo);

    m_frame = new QGroupBox(textos.marco, this);
    m_frame->setObjectName(textos.nombreMarco);
    m_label = leyenda::Nueva(textos.etiqueta, m_frame, {m_grid});
    m_label->setObjectName(QStringLiteral("Label1"));
    auto *marco = new QVBoxLayout(m_frame);
    marco->addWidget(m_label);
    marco->addWidget(m_grid, 1);

    // Button 0 takes the list's own caption; button 1 is always Salir.
    m_boton[0] = new QPushButton(textos.boton0, this);
    m_boton[1] = new QPushButton(QStringLiteral("&Salir"), this);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_boton[i]->setObjectName(QStringLiteral("CmdOpciones_%1").arg(i));
        // Not auto-default, so Enter in the dialog never presses a button on its own.
        m_boton[i]->setAutoDefault(false);
        // `i` is captured by value, so button 0 runs the command and button 1 runs Salir.
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { CmdOpciones_Click(i); });
        botones->addWidget(m_boton[i]);
    }
    botones->addStretch(1);
    auto *todo = new QVBoxLayout(this);
    // Stretch 1 gives the frame, and with it the grid, all the spare height; the buttons stay at
    // their own height.
    todo->addWidget(m_frame, 1);
    todo->addLayout(botones);
}

void EscribeBarraLista(const QString &numdoc,
                       const QString &razonsocial,
                       const QString &formulario,
                       const QString &periodo)
{
    // Does nothing when there is no main window or it has no status bar yet.
    BarradeEstadoVUK *barra = mainWindow() ? mainWindow()->barraEstado() : nullptr;
    if (!barra)
        return;
    barra->setNumdoc(numdoc);
    barra->setRazonsocial(razonsocial);
    barra->setFormulario(formulario);
    barra->setPeriodo_ejercicio(periodo);
}

void FijaTamano(QWidget *w, int alto, int ancho)
{
    // The arguments come height first, but setFixedSize takes the width first, hence the swapped
    // order.
    w->setFixedSize(twipsToPixels(ancho), twipsToPixels(alto));
}

void CentraEnPrincipal(QWidget *w)
{
    QRect marco;
    if (QWidget *principal = mainWindow())
        marco = principal->frameGeometry();
    else if (QScreen *s = QGuiApplication::primaryScreen())
        marco = s->availableGeometry();
    // With no main window and no screen the rectangle stays invalid and the window is not moved.
    // Otherwise its centre is placed on the frame's centre.
    if (marco.isValid())
        w->move(marco.center() - QPoint(w->width() / 2, w->height() / 2));
}

void MuestraErrorLista(const db::Error &e)
{
    msg::show(e.text + QLatin1Char('\n') + vb::Str(e.number),
              QStringLiteral("Error"),
              msg::Icon::None,
              msg::Buttons::Ok);
}

void AvisaSinAcceso(QWidget *ventana, const QString &ruc)
{
    // The RUC is trimmed of its padding. The caption is the window's title, or empty when no
    // window is given.
    msg::show(QStringLiteral("El usuario no tiene acceso a las declaraciones del RUC ")
                  + ruc.trimmed(),
              ventana ? ventana->windowTitle() : QString(),
              msg::Icon::Critical,
              msg::Buttons::Ok);
}

void AbreDeclaracion()
{
    formularios::abre(nombres::kFrm0782, mainWindow());
}

void RegistraListas()
{
    // Each opener builds its form on the stack and runs it modally; the form is destroyed when
    // exec returns.
    formularios::registra(nombres::kFrmModFor,
                          [](QWidget *principal, const formularios::Apertura &) {
                              frmModFor forma(principal);
                              forma.exec();
                          });
    formularios::registra(nombres::kFrmAbrirEnv,
                          [](QWidget *principal, const formularios::Apertura &) {
                              frmAbrirEnv forma(principal);
                              forma.exec();
                          });
}
