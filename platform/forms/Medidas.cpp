#include "platform/forms/Medidas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

#include <cmath>

namespace medidas {

namespace {

// Room in the title bar besides the title: the window's icon and its buttons,
// with the bar's margins.
constexpr int kBotonesDeTitulo = 120;
// Room around a window on the screen for the window manager's frame.
constexpr int kMarcoVentana = 16;
constexpr int kBarraTitulo = 40;

// The style options a text box paints its frame and text with.
QStyleOptionFrame OpcionesCaja(const QLineEdit *caja)
{
    QStyleOptionFrame o;
    o.initFrom(caja);
    o.rect = caja->contentsRect();
    o.lineWidth = caja->hasFrame()
                      ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, caja)
                      : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (caja->isReadOnly())
        o.state |= QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    return o;
}

// The margin a text box keeps on each side of its text.
constexpr int kMargenTexto = 2;

int AvanceTexto(const QFont &fuente, const QString &texto)
{
    return int(std::ceil(QFontMetricsF(fuente).horizontalAdvance(texto)));
}

QRect Pantalla(const QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// A window whose first show leaves its title to be measured later.
const char *const kTituloAlFin = "medidas.tituloAlFin";

class FiltroTitulos : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::WindowTitleChange) || !objeto->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(objeto);
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            return false;
        if (tipo == QEvent::WindowTitleChange && !w->isVisible())
            return false;
        if (tipo == QEvent::Show && w->property(kTituloAlFin).toBool())
            return false;
        AnchoDelTitulo(w);
        return false;
    }
};

} // namespace

int EspacioTexto(const QLineEdit *caja)
{
    const QStyleOptionFrame o = OpcionesCaja(caja);
    const QRect r = caja->style()->subElementRect(QStyle::SE_LineEditContents, &o, caja);
    const QMargins m = caja->textMargins();
    return r.width() - m.left() - m.right() - 2 * kMargenTexto;
}

int AnchoCajaPara(const QLineEdit *caja, const QString &texto)
{
    const int borde = caja->width() - EspacioTexto(caja);
    return borde + AvanceTexto(caja->font(), texto) + 2;
}

int AnchoColumna(const QTableView *grid, int columna)
{
    const QHeaderView *cabecera = grid->horizontalHeader();
    const int titulo = cabecera->isHidden() ? 0 : cabecera->sectionSizeHint(columna);
    // The values of every row (the view reads them through its delegates).
    const int valores = static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(columna);
    return qMax(titulo, valores);
}

namespace {

// The width that shows every visible column, each as wide as `necesario`
// gives (its contents and heading) or its own width where the user sizes it
// and that is wider, with the row headings, the frame and a scroll bar.
int AnchoGrillaCon(const QTableView *grid, const QList<int> &necesario)
{
    const QAbstractItemModel *m = grid->model();
    int ancho = 0;
    if (m) {
        const QHeaderView *cabecera = grid->horizontalHeader();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            // A column the user sizes keeps its width when that is wider; a
            // stretched one needs only its contents.
            const QHeaderView::ResizeMode modo = cabecera->sectionResizeMode(c);
            const bool propia = modo == QHeaderView::Interactive || modo == QHeaderView::Fixed;
            ancho += propia ? qMax(cabecera->sectionSize(c), necesario.at(c)) : necesario.at(c);
        }
    }
    const QHeaderView *filas = grid->verticalHeader();
    if (!filas->isHidden())
        ancho += qBound(filas->minimumWidth(), filas->sizeHint().width(), filas->maximumWidth());
    ancho += 2 * grid->frameWidth();
    ancho += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    return ancho;
}

// What each visible column needs (0 for a hidden one): measuring a column
// reads up to a thousand of its rows, so it is done once.
QList<int> AnchosNecesarios(const QTableView *grid)
{
    const QAbstractItemModel *m = grid->model();
    QList<int> necesario(m ? m->columnCount() : 0, 0);
    for (int c = 0; c < necesario.size(); ++c)
        if (!grid->isColumnHidden(c))
            necesario[c] = AnchoColumna(grid, c);
    return necesario;
}

} // namespace

int AnchoGrilla(const QTableView *grid)
{
    return AnchoGrillaCon(grid, AnchosNecesarios(grid));
}

namespace {

// Widens the columns narrower than they need; returns what each needs.
QList<int> EnsanchaA(QTableView *grid)
{
    const QAbstractItemModel *m = grid->model();
    if (!m)
        return {};
    const QList<int> necesario = AnchosNecesarios(grid);
    QHeaderView *cabecera = grid->horizontalHeader();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const QHeaderView::ResizeMode modo = cabecera->sectionResizeMode(c);
        if (modo != QHeaderView::Interactive && modo != QHeaderView::Fixed)
            continue;
        if (cabecera->sectionSize(c) < necesario.at(c))
            cabecera->resizeSection(c, necesario.at(c));
    }
    return necesario;
}

} // namespace

void EnsanchaColumnas(QTableView *grid)
{
    EnsanchaA(grid);
}

void AjustaColumnas(QTableView *grid)
{
    if (!grid->model())
        return;
    const QList<int> necesario = EnsanchaA(grid);
    // A grid its window places itself (in no layout) keeps the size it was
    // given and scrolls to the columns beyond it: a minimum width would push
    // it past its frame and its window, which no layout grows for it.
    const QWidget *padre = grid->isWindow() ? nullptr : grid->parentWidget();
    if (padre && !padre->layout())
        return;
    int ancho = AnchoGrillaCon(grid, necesario);
    const QRect pantalla = Pantalla(grid);
    if (pantalla.isValid())
        ancho = qMin(ancho, pantalla.width() - 6 * kMarcoVentana);
    if (grid->maximumWidth() < ancho)
        grid->setMaximumWidth(ancho);
    if (grid->minimumWidth() < ancho)
        grid->setMinimumWidth(ancho);
}

int AnchoParaTitulo(const QWidget *ventana)
{
    const QString titulo = ventana->windowTitle();
    if (titulo.isEmpty())
        return 0;
    QFont fuente = ventana->font();
    fuente.setBold(true);
    return AvanceTexto(fuente, titulo) + kBotonesDeTitulo;
}

void Crece(QWidget *ventana, const QSize &tamano)
{
    QSize nuevo = ventana->size().expandedTo(tamano);
    const QRect pantalla = Pantalla(ventana);
    if (pantalla.isValid())
        nuevo = nuevo
                    .boundedTo(QSize(pantalla.width() - 2 * kMarcoVentana,
                                     pantalla.height() - kMarcoVentana - kBarraTitulo))
                    .expandedTo(ventana->size());
    if (nuevo == ventana->size())
        return;
    const QPoint centro = ventana->geometry().center();
    // What a move places is the frame: the inside lies this far within it.
    const QPoint marco = ventana->geometry().topLeft() - ventana->pos();
    if (ventana->maximumWidth() < nuevo.width())
        ventana->setMaximumWidth(nuevo.width());
    if (ventana->maximumHeight() < nuevo.height())
        ventana->setMaximumHeight(nuevo.height());
    // A window of fixed size stays fixed, at its new size.
    if (ventana->minimumWidth() == ventana->width())
        ventana->setMinimumWidth(nuevo.width());
    if (ventana->minimumHeight() == ventana->height())
        ventana->setMinimumHeight(nuevo.height());
    ventana->resize(nuevo);
    // A window placed by the program keeps its centre; one not placed yet is
    // placed when it is shown, at its new size.
    if (!ventana->isWindow() || !ventana->testAttribute(Qt::WA_Moved))
        return;
    QRect r(QPoint(), nuevo);
    r.moveCenter(centro);
    if (pantalla.isValid()) {
        r.moveLeft(qBound(pantalla.left() + kMarcoVentana,
                          r.left(),
                          pantalla.right() - kMarcoVentana - r.width()));
        r.moveTop(qBound(pantalla.top() + kBarraTitulo,
                         r.top(),
                         pantalla.bottom() - kMarcoVentana - r.height()));
    }
    ventana->move(r.topLeft() - marco);
}

void AjustaVentana(QWidget *ventana)
{
    QSize tamano = ventana->size();
    if (QLayout *l = ventana->layout())
        tamano = tamano.expandedTo(l->totalMinimumSize());
    tamano.setWidth(qMax(tamano.width(), AnchoParaTitulo(ventana)));
    Crece(ventana, tamano);
}

void AjustaAlMostrar(QWidget *ventana)
{
    const QList<QTableView *> grillas = ventana->findChildren<QTableView *>();
    for (QTableView *g : grillas)
        if (g->isVisibleTo(ventana))
            AjustaColumnas(g);
    // A window opened over another opens no wider than it: its grids give
    // up what they would take beyond that and scroll to those columns.
    const QWidget *duena = ventana->parentWidget() ? ventana->parentWidget()->window() : nullptr;
    QLayout *l = ventana->layout();
    if (duena && duena->isVisible() && l) {
        int exceso = l->totalMinimumSize().width() - qMax(duena->width(), AnchoParaTitulo(ventana));
        for (QTableView *g : grillas) {
            if (exceso <= 0)
                break;
            if (!g->isVisibleTo(ventana))
                continue;
            const int cede = qMin(exceso, g->minimumWidth() - g->minimumSizeHint().width());
            if (cede <= 0)
                continue;
            g->setMinimumWidth(g->minimumWidth() - cede);
            exceso -= cede;
        }
        l->invalidate();
        l->activate();
        const int ancho = qMax(l->totalMinimumSize().width(), AnchoParaTitulo(ventana));
        if (ventana->width() > ancho && ventana->width() > duena->width()) {
            if (ventana->minimumWidth() > ancho)
                ventana->setMinimumWidth(ancho);
            ventana->resize(qMax(ancho, duena->width()), ventana->height());
        }
    }
    AjustaVentana(ventana);
}

void MideTituloAlFin(QWidget *ventana)
{
    ventana->setProperty(kTituloAlFin, true);
}

void AnchoDelTitulo(QWidget *ventana)
{
    ventana->setProperty(kTituloAlFin, QVariant());
    const int ancho = AnchoParaTitulo(ventana);
    if (ventana->width() < ancho)
        Crece(ventana, QSize(ancho, ventana->height()));
}

void InstalaAnchoDeTitulos()
{
    static FiltroTitulos *filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroTitulos(qApp);
    qApp->installEventFilter(filtro);
}

QSize Marco(const QWidget *ventana)
{
    const auto marco = [](const QWidget *w) {
        return w->isVisible() ? w->frameGeometry().size() - w->geometry().size() : QSize();
    };
    const auto enmarcada = [](const QSize &m) { return m.width() > 0 || m.height() > 0; };
    for (const QWidget *w = ventana ? ventana->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (enmarcada(marco(w)))
            return marco(w);
    // A window opened over none: the frame of another window of the program.
    const QList<QWidget *> ventanas = QApplication::topLevelWidgets();
    for (const QWidget *w : ventanas)
        if (enmarcada(marco(w)))
            return marco(w);
    return QSize(2 * kMarcoVentana, kBarraTitulo + kMarcoVentana);
}

int EspacioMensaje::Mide(const QString &texto) const
{
    return AvanceTexto(fuente, texto);
}

EspacioMensaje EspacioParaMensaje(QWidget *ventana)
{
    // A box as the program shows a warning, with a text of more lines than
    // its icon is high: what it takes besides them is its margins, the space
    // between them and its buttons, and the buttons.
    QMessageBox caja(ventana);
    const QRect pantalla = Pantalla(&caja);
    caja.setIcon(QMessageBox::Warning);
    caja.setStandardButtons(QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.setText(QStringLiteral("x\n").repeated(19) + QLatin1Char('x'));
    auto *texto = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QLayout *l = caja.layout();
    if (!texto || !l)
        return {};
    l->activate();
    const int alrededor = l->totalMinimumSize().height() - texto->minimumSizeHint().height();
    // A box with a long text makes itself half as wide as the screen, up to
    // 500 pixels, and wraps its lines at what is left beside its icon.
    caja.resize(qMin(pantalla.width() / 2, 500), l->totalMinimumSize().height());
    l->invalidate();
    l->activate();
    EspacioMensaje e;
    e.fuente = texto->font();
    e.ancho = texto->contentsRect().width();
    const QFontMetrics metricas(e.fuente);
    const int alto = pantalla.height() - Marco(ventana).height() - alrededor;
    e.renglones = qMax(0, (alto + metricas.leading()) / metricas.lineSpacing());
    return e;
}

} // namespace medidas
