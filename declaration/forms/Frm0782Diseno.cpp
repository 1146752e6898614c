// The declaration form's layout: its tabs and their pages, the boxes with
// their captions and numbers, the frames, the option pairs, the code lists,
// the grids of the form's own lists and the command bar.  The form's logic is
// in Frm0782.cpp and the files beside it.
#include "declaration/forms/Frm0782.h"

#include "core/LeyendasCasillas.h"
#include "core/forms/Grilla.h"
#include "declaration/Entrada0782.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/Pestanas.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/forms/VentanaModal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Makes a label on padre and names it only when a name is given. Box numbers and column headers
// stay nameless, while captions such as Leyenda_801 can be found by name.
QLabel *Etiqueta(const QString &texto, QWidget *padre, const QString &nombre = QString())
{
    auto *l = new QLabel(texto, padre);
    if (!nombre.isEmpty())
        l->setObjectName(nombre);
    return l;
}

// The caption of a box beside it: the box's label as the printed form has
// it, its lines kept, named Leyenda_<box>.
QLabel *LeyendaDe(int casilla, QWidget *padre)
{
    // For box 801 the label reads leyendas::Leyenda(801) and is named Leyenda_801. Etiqueta always
    // applies the name here, since it is never empty.
    return Etiqueta(leyendas::Leyenda(casilla), padre, QStringLiteral("Leyenda_%1").arg(casilla));
}

QLabel *NumeroDe(int casilla, QWidget *padre)
{
    // The box number that stands between caption and box. It is bold and right-aligned so the
    // numbers of a column line up against their boxes, and it has no object name.
    auto *num = Etiqueta(QString::number(casilla), padre);
    num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    num->setStyleSheet(QStringLiteral("font-weight: bold"));
    return num;
}

// A scroll area that asks for room for all of its content: the form opens
// with every box of a tab in view, and scrolls (with the wheel too) only when
// the user makes the window smaller.
class AreaDesplazable : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // frameWidth() is the width of one side, hence twice it across and down. With the NoFrame
        // shape that ConDesplazamiento sets, it is 0 and the hint is the content's own. Without
        // content the area falls back to QScrollArea's own hint.
        const int marco = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(marco, marco) : QScrollArea::sizeHint();
    }
};

QScrollArea *ConDesplazamiento(QWidget *contenido, QWidget *padre)
{
    auto *area = new AreaDesplazable(padre);
    // With widgetResizable the content stretches to fill the area when the window is larger than
    // its hint, and the area scrolls only once the window is smaller.
    area->setWidget(contenido);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // It holds boxes; it is no stop of the focus itself (a reader would meet
    // a nameless pane).
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// A tab control whose tab captions always show whole: no scroll buttons, no
// eliding; the form is never narrower than its captions.
QTabWidget *NuevasPestanas(const QString &nombre, QWidget *padre)
{
    auto *t = new QTabWidget(padre);
    t->setObjectName(nombre);
    t->setUsesScrollButtons(false);
    t->setElideMode(Qt::ElideNone);
    return t;
}

// The grid of one of the form's lists: columns as wide as their captions and
// values, never cut, and room for a few rows.
QTableView *GrillaDeLista(const QString &nombre, QWidget *padre)
{
    // The minimum of 90 pixels keeps a few rows in view when the window shrinks; the column widths
    // come from NuevaGrilla's AlContenido mode.
    QTableView *g = NuevaGrilla(nombre, padre, ColumnasGrilla::AlContenido);
    g->setMinimumHeight(90);
    return g;
}

QPushButton *NuevoBoton(const QString &nombre,
                        int indice,
                        const QString &texto,
                        QWidget *padre,
                        QMap<int, QPushButton *> &arreglo)
{
    auto *b = new QPushButton(texto, padre);
    // Named <nombre>_<indice>: Cmdgeneral_2 is Salir and cmdCondominio_1 is Eliminar.
    b->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(indice));
    // Turning autoDefault off keeps the button from becoming the default that Enter presses while
    // the focus is in a box.
    b->setAutoDefault(false);
    // The map is keyed by index; a later button inserted under the same index would replace the
    // earlier one in it.
    arreglo.insert(indice, b);
    return b;
}

// The buttons of one of the form's lists, named <nombre>_<index> from
// `primero` on: new, change, delete, then the free room.
QHBoxLayout *BotonesDeLista(const QString &nombre,
                            int primero,
                            QWidget *padre,
                            QMap<int, QPushButton *> &arreglo)
{
    auto *h = new QHBoxLayout;
    const QStringList textos = {QStringLiteral("&Nuevo"),
                                QStringLiteral("&Modificar"),
                                QStringLiteral("&Eliminar")};
    // With primero 3, as the trust list of SSTab3 passes it, the buttons are cmdFideicomisos_3
    // Nuevo, _4 Modificar and _5 Eliminar, at keys 3 to 5.
    for (int i = 0; i < textos.size(); ++i)
        h->addWidget(NuevoBoton(nombre, primero + i, textos.at(i), padre, arreglo));
    h->addStretch(1);
    return h;
}

// A tab that holds one of the form's lists: a titled frame with the list's
// grid across its first row, the free room below the frame.  The caller
// fills the frame's further rows (totals, buttons).
std::pair<QGroupBox *, QGridLayout *> PaginaDeLista(QTabWidget *pestanas,
                                                    const QString &pestana,
                                                    const QString &titulo,
                                                    const QString &nombreMarco,
                                                    QTableView *&grilla,
                                                    const QString &nombreGrilla)
{
    // The page has no parent until addTab takes it into the tab control at the end.
    auto *w = new QWidget;
    auto *g = new QVBoxLayout(w);
    auto *fr = new QGroupBox(titulo, w);
    fr->setObjectName(nombreMarco);
    auto *gf = new QGridLayout(fr);
    // grilla is an out parameter: the caller's member pointer (TDBGrid1, Grid_Dividendos) is set
    // here, before Titula captions it with the frame's title.
    grilla = GrillaDeLista(nombreGrilla, fr);
    leyenda::Titula(fr, {grilla});
    // The grid spans four columns, the width that the caller's rows of totals and buttons use.
    gf->addWidget(grilla, 0, 0, 1, 4);
    g->addWidget(fr);
    g->addStretch(1);
    pestanas->addTab(w, pestana);
    // Rows 1 and below of the returned grid are free for the caller.
    return {fr, gf};
}

// The rows of a grid that have no caption at their left, as a column's
// header names the box of each: by their numbers.
QStringList Filas(int cuantas)
{
    QStringList filas;
    // For 3 rows this gives "fila 1", "fila 2", "fila 3"; for 0 it gives an empty list.
    for (int i = 1; i <= cuantas; ++i)
        filas << QStringLiteral("fila %1").arg(i);
    return filas;
}

// A grid whose rows repeat: each column's header over the controls of its
// column, one a row, the rows numbered.
void Columnas(const QList<QLabel *> &cabeceras, const QList<QList<QWidget *>> &controles)
{
    // Each header pairs with the list of controls at the same index, so controles needs at least
    // as many lists as there are headers. Each column's row names count only its own controls.
    for (qsizetype c = 0; c < cabeceras.size(); ++c)
        leyenda::Columna(cabeceras.at(c), controles.at(c), Filas(controles.at(c).size()));
}

// Rows of boxes: caption, box number and box, one box a row.
void FilasDeCasillas(QGridLayout *g,
                     int &fila,
                     const QList<int> &casillas,
                     QWidget *padre,
                     const std::function<CajaValor *(int, QWidget *)> &nueva)
{
    // fila is shared with the caller and comes back one past the last row used. Starting at 0 with
    // four boxes, it returns 4, where callers put the stretch row or further widgets.
    for (int c : casillas) {
        QLabel *leyenda = LeyendaDe(c, padre);
        g->addWidget(leyenda, fila, 0);
        g->addWidget(NumeroDe(c, padre), fila, 1);
        // nueva makes the box; every page builder passes a lambda over NuevaCaja.
        QWidget *caja = nueva(c, padre);
        leyenda::Rotula(leyenda, {caja});
        g->addWidget(caja, fila, 2);
        ++fila;
    }
}

} // namespace

QMap<int, QRadioButton *> Frm0782::NuevoPar(const QString &nombre,
                                            const QList<QPair<int, QString>> &botones,
                                            QWidget *padre,
                                            void (Frm0782::*manejador)(int))
{
    // The buttons are returned keyed by their index, so callers fetch "Si" as value(1) whatever
    // its partner's index is: 0 for most questions, 2 for optPor and optInmueble.
    QMap<int, QRadioButton *> par;
    // A QButtonGroup is exclusive by default, so checking one button of the pair unchecks the
    // other. Each button's id in the group is its index, and the group is a child of padre.
    auto *grupo = new QButtonGroup(padre);
    grupo->setObjectName(nombre);
    for (const auto &[indice, texto] : botones) {
        auto *b = new QRadioButton(texto, padre);
        b->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(indice));
        grupo->addButton(b, indice);
        par.insert(indice, b);
        // With a null manejador, as for OptElabora and the pairs of the additional information
        // lists, no handler is connected at all.
        if (manejador) {
            connect(b, &QRadioButton::toggled, this, [this, manejador, indice](bool elegido) {
                // toggled fires for both buttons when the choice moves. Only the one that became
                // checked calls the handler, once, with its own index.
                if (elegido)
                    (this->*manejador)(indice);
            });
        }
    }
    return par;
}

QComboBox *Frm0782::NuevaListaDocumento(int indice, QWidget *padre)
{
    auto *l = new QComboBox(padre);
    // Named cmbtipdoc_<box>, e.g. cmbtipdoc_224, and kept in cmbtipdoc under the box number. The
    // minimum width keeps the document type readable.
    l->setObjectName(QStringLiteral("cmbtipdoc_%1").arg(indice));
    l->setMinimumWidth(120);
    cmbtipdoc.insert(indice, l);
    return l;
}

void Frm0782::FilasDeDocumentos(QGridLayout *g,
                                int primera,
                                const QList<QLabel *> &columnas,
                                QWidget *padre,
                                const QList<std::array<int, 4>> &filas)
{
    // The headers on the grid's row `primera`, then a row for each person:
    // the document type's list, the document's number, the name and the
    // amount, each named by its column's header and its row.
    for (int c = 0; c < columnas.size(); ++c)
        g->addWidget(columnas.at(c), primera, c);
    // One list per column, filled row by row, so that Columnas can name each control by its column
    // header and its row number.
    QList<QList<QWidget *>> controles(columnas.size());
    for (int i = 0; i < filas.size(); ++i) {
        // Each array is {document type list, document number, name, amount}; the first payer's is
        // {224, 215, 822, 220}.
        const auto &[lista, documento, nombre, monto] = filas.at(i);
        const QList<QWidget *> fila = {NuevaListaDocumento(lista, padre),
                                       NuevaCaja(documento, padre),
                                       NuevaCaja(nombre, padre),
                                       NuevaCaja(monto, padre)};
        for (int c = 0; c < fila.size(); ++c) {
            // The rows start under the headers. With primera 0 the first person sits on row 1;
            // with primera 1, as for the rentals, on row 2.
            g->addWidget(fila.at(c), primera + 1 + i, c);
            controles[c].append(fila.at(c));
        }
    }
    Columnas(columnas, controles);
}

void Frm0782::ConstruyeFormulario()
{
    // The form's own layout: the tabs over the command bar, with 4 pixels of margin and spacing.
    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->setSpacing(4);

    // The order of addTab fixes the tab indices: 0 identification, 1 taxable income, 2 debt, 3
    // complementary information, 4 additional information.
    tab0795 = NuevasPestanas(QStringLiteral("tab0795"), this);
    tab0795->addTab(PaginaIdentificacion(), QStringLiteral("&Identificación"));
    tab0795->addTab(PaginaRenta(), QStringLiteral("Determinación de la &renta imponible"));
    tab0795->addTab(PaginaDeuda(), QStringLiteral("Determinación de la &deuda"));
    tab0795->addTab(PaginaComplementaria(), QStringLiteral("Información &complementaria"));
    tab0795->addTab(PaginaAdicional(), QStringLiteral("        Información        adicional"));
    // Stretch 1 gives the tabs all the extra height; the command bar keeps its own.
    principal->addWidget(tab0795, 1);

    // The boxes that hold the lines of a breakdown and the continuations of
    // long names are never shown; the breakdown windows write them.
    CajasOcultas();

    auto *barra = new QHBoxLayout;
    // The leading stretch pushes the four buttons to the right end of the bar.
    barra->addStretch(1);
    const QStringList textos = {QStringLiteral("V&alidar"),
                                QStringLiteral("&Grabar"),
                                QStringLiteral("&Salir"),
                                QStringLiteral("I&mportar")};
    // Indices 0 to 3 are the ones Cmdgeneral_Click switches on: Validar, Grabar, Salir and
    // Importar, in that order.
    for (int i = 0; i < textos.size(); ++i)
        barra->addWidget(
            NuevoBoton(QStringLiteral("Cmdgeneral"), i, textos.at(i), this, Cmdgeneral));
    // Importar starts disabled; value(3) exists because the loop above has just made it.
    Cmdgeneral.value(3)->setEnabled(false);
    principal->addLayout(barra);

    // Runs once every page and the hidden boxes exist, so it reaches each box that m_cajas holds
    // at that point.
    for (CajaValor *caja : std::as_const(m_cajas))
        MuestraEstado(caja->casilla());
    // The last step, taken once all the form's tab controls are built.
    pestanas::Prepara(this);
}

QWidget *Frm0782::PaginaIdentificacion()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    g->setVerticalSpacing(3);
    int f = 0;

    QLabel *rotuloRuc = Etiqueta(QStringLiteral("RUC"), pagina);
    g->addWidget(rotuloRuc, f, 0);
    auto *ruc = new QHBoxLayout;
    // CmbRuc shows at start, while TxtNumRUC, which shares its caption, starts hidden.
    CmbRuc = new QComboBox(pagina);
    CmbRuc->setObjectName(QStringLiteral("CmbRuc"));
    CmbRuc->setMinimumWidth(300);
    TxtNumRUC = new QLineEdit(pagina);
    TxtNumRUC->setObjectName(QStringLiteral("TxtNumRUC"));
    // Always locked: it shows the RUC of a return already saved.
    bloqueo::PintaBloqueado(TxtNumRUC);
    TxtNumRUC->setMaximumWidth(120);
    TxtNumRUC->hide();
    // The list of a new return's declarants and the RUC of a saved return
    // take turns showing under the one caption.
    leyenda::Rotula(rotuloRuc, {CmbRuc, TxtNumRUC});
    ruc->addWidget(CmbRuc);
    ruc->addWidget(TxtNumRUC);
    ruc->addStretch(1);
    // f++ moves to the next row once the RUC row is placed; that row spans columns 1 to 3.
    g->addLayout(ruc, f++, 1, 1, 3);

    // Boxes 801, 802 and 803 take a row each, and each box spans columns 1 and 2.
    for (int c : {801, 802, 803}) {
        QLabel *leyenda = LeyendaDe(c, pagina);
        g->addWidget(leyenda, f, 0);
        CajaValor *caja = NuevaCaja(c, pagina);
        leyenda::Rotula(leyenda, {caja});
        g->addWidget(caja, f++, 1, 1, 2);
    }

    QLabel *rotuloPor = Etiqueta(QStringLiteral("La presente declaración es:"), pagina);
    g->addWidget(rotuloPor, f, 0);
    // Personal is index 1 and Soc. Conyugal index 2; optPor_Click receives whichever was chosen.
    optPor = NuevoPar(QStringLiteral("optPor"),
                      {{1, QStringLiteral("Personal")}, {2, QStringLiteral("Soc. Conyugal")}},
                      pagina,
                      &Frm0782::optPor_Click);
    // Senala ties the question's caption to the first button, Personal.
    leyenda::Senala(rotuloPor, optPor.value(1));
    g->addWidget(optPor.value(1), f, 1);
    g->addWidget(optPor.value(2), f, 2);
    // The spouse's RUC, which goes into the spouse's document number (236).
    auto *conyuge = new QHBoxLayout;
    conyuge->setSpacing(6);
    QLabel *rotuloConyuge = Etiqueta(QStringLiteral("RUC del cónyuge"),
                                     pagina,
                                     QStringLiteral("lblRucConyugue"));
    conyuge->addWidget(rotuloConyuge);
    txtRucConyugue = new campos::CajaFiltrada(pagina);
    leyenda::Rotula(rotuloConyuge, {txtRucConyugue});
    txtRucConyugue->setObjectName(QStringLiteral("txtRucConyugue"));
    // The spouse's RUC takes at most 11 characters.
    txtRucConyugue->FijaLimite(11);
    txtRucConyugue->FijaGuarda(campos::SinGuarda);
    txtRucConyugue->setMaximumWidth(110);
    conyuge->addWidget(txtRucConyugue);
    conyuge->addStretch(1);
    // The spouse's RUC sits on the same row as optPor, in column 3, the column that stretches.
    g->addLayout(conyuge, f++, 3);

    // Frame5 has no title and spans all four columns.
    Frame5 = new QGroupBox(pagina);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *f5 = new QHBoxLayout(Frame5);
    auto *preguntaSom
        = Etiqueta(QStringLiteral(
                       "¿Utilizará información proporcionada por la ORVAL para llenar su "
                       "declaración (archivo personalizado)?"),
                   Frame5);
    preguntaSom->setWordWrap(true);
    f5->addWidget(preguntaSom, 1);
    // Si is index 1 and No index 0, so optSom_Click receives 1 or 0; the same holds for
    // OptRectifica below.
    optSom = NuevoPar(QStringLiteral("optSom"),
                      {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                      Frame5,
                      &Frm0782::optSom_Click);
    leyenda::Senala(preguntaSom, optSom.value(1));
    f5->addWidget(optSom.value(1));
    f5->addWidget(optSom.value(0));
    g->addWidget(Frame5, f++, 0, 1, 4);

    auto *rect = new QHBoxLayout;
    auto *preguntaRect = Etiqueta(QStringLiteral(
                                      "¿La presente declaración rectifica o sustituye a otra?"),
                                  pagina);
    rect->addWidget(preguntaRect, 1);
    OptRectifica = NuevoPar(QStringLiteral("OptRectifica"),
                            {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                            pagina,
                            &Frm0782::OptRectifica_Click);
    leyenda::Senala(preguntaRect, OptRectifica.value(1));
    rect->addWidget(OptRectifica.value(1));
    rect->addWidget(OptRectifica.value(0));
    g->addLayout(rect, f++, 0, 1, 4);

    QLabel *rotuloTelefono = Etiqueta(QStringLiteral("Teléfono"), pagina);
    g->addWidget(rotuloTelefono, f, 0);
    TxtTelefono = new campos::CajaFiltrada(pagina);
    leyenda::Rotula(rotuloTelefono, {TxtTelefono});
    TxtTelefono->setObjectName(QStringLiteral("TxtTelefono"));
    // The telephone takes at most 8 characters.
    TxtTelefono->FijaLimite(8);
    // The telephone and the order number's boxes guard the right button only.
    TxtTelefono->FijaGuarda(campos::Via::BotonDerecho);
    TxtTelefono->setMaximumWidth(90);
    g->addWidget(TxtTelefono, f++, 1);

    // The profession row is captioned by box 25's legend.
    QLabel *rotuloProfesion = LeyendaDe(25, pagina);
    g->addWidget(rotuloProfesion, f, 0);
    cboProfesion = new QComboBox(pagina);
    cboProfesion->setObjectName(QStringLiteral("cboProfesion"));
    cboProfesion->setMaximumWidth(70);
    g->addWidget(cboProfesion, f, 1);
    txtProfesion = new QLineEdit(pagina);
    txtProfesion->setObjectName(QStringLiteral("txtProfesion"));
    // The description box is read-only: only the code in cboProfesion is chosen.
    txtProfesion->setReadOnly(true);
    // The profession's code and its description.
    leyenda::Rotula(rotuloProfesion, {cboProfesion, txtProfesion});
    g->addWidget(txtProfesion, f++, 2, 1, 2);

    // frmOrden and both its boxes start hidden. The order number holds up to 10 characters and its
    // check part 2. When an order number is registered, Salir rejects one shorter than 8 and
    // checks txtVerifica against it before saving.
    frmOrden = new QGroupBox(QStringLiteral("Número de orden"), pagina);
    frmOrden->setObjectName(QStringLiteral("frmOrden"));
    auto *fo = new QHBoxLayout(frmOrden);
    txtOrden = new campos::CajaFiltrada(frmOrden);
    txtOrden->setObjectName(QStringLiteral("txtOrden"));
    txtOrden->FijaLimite(10);
    txtVerifica = new campos::CajaFiltrada(frmOrden);
    txtVerifica->setObjectName(QStringLiteral("txtVerifica"));
    txtVerifica->FijaLimite(2);
    txtOrden->FijaGuarda(campos::Via::BotonDerecho);
    txtVerifica->FijaGuarda(campos::Via::BotonDerecho);
    // The frame's title captions the number and its check characters.
    leyenda::Titula(frmOrden, {txtOrden, txtVerifica}, {QString(), QStringLiteral("verificador")});
    txtVerifica->setMaximumWidth(40);
    // Entering either box selects what it holds: what is typed replaces it.
    txtOrden->seleccionaAlEntrar = true;
    txtVerifica->seleccionaAlEntrar = true;
    fo->addWidget(txtOrden);
    fo->addWidget(txtVerifica);
    fo->addStretch(1);
    txtOrden->hide();
    txtVerifica->hide();
    frmOrden->hide();
    g->addWidget(frmOrden, f++, 0, 1, 4);

    // The row after the last one takes the free height and column 3 the free width, so the
    // controls stay packed at the top left.
    g->setRowStretch(f, 1);
    g->setColumnStretch(3, 1);
    return pagina;
}

QWidget *Frm0782::PaginaRenta()
{
    // nueva adapts NuevaCaja to the std::function that FilasDeCasillas takes.
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    SSTab2 = NuevasPestanas(QStringLiteral("SSTab2"), pagina);
    v->addWidget(SSTab2);

    // hoja captures nueva and SSTab2 by reference. It returns the sheet's widget and grid so that
    // a caller can add a frame below the boxes.
    auto hoja = [&](const QList<int> &casillas, const QString &titulo) {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setVerticalSpacing(4);
        int f = 0;
        // The sheet's boxes take rows 0 to n-1, and f comes back as n.
        FilasDeCasillas(g, f, casillas, w, nueva);
        // The free room goes below everything the sheet holds.
        g->setRowStretch(f, 1);
        // Each sheet is wrapped in a scroll area before it becomes a tab of SSTab2.
        SSTab2->addTab(ConDesplazamiento(w, SSTab2), titulo);
        return std::make_pair(w, g);
    };
    hoja({100, 102, 501, 502, 503}, QStringLiteral("Primera categoría"));
    hoja({520, 105, 106, 504, 505, 506}, QStringLiteral("Segunda categoría"));

    // Ten boxes take rows 0 to 9, so the stretch row that hoja sets is row 10.
    auto [cuarta, gc] = hoja({107, 507, 508, 108, 110, 509, 111, 510, 511, 512},
                             QStringLiteral("Cuarta y Quinta categoría"));
    {
        auto *pagadores = new QGroupBox(QStringLiteral("Principales pagadores de cuarta categoría"),
                                        cuarta);
        pagadores->setObjectName(QStringLiteral("fraPagadores"));
        auto *gp = new QGridLayout(pagadores);
        gp->setVerticalSpacing(2);
        const QList<QLabel *> columnas
            = {Etiqueta(QStringLiteral("Tipo doc."), pagadores),
               Etiqueta(QStringLiteral("Número"), pagadores),
               Etiqueta(QStringLiteral("Apellidos y nombres o razón social"), pagadores),
               Etiqueta(QStringLiteral("Renta bruta"), pagadores)};
        // Four payers, a row each, under the headers on row 0 of the frame.
        FilasDeDocumentos(gp,
                          0,
                          columnas,
                          pagadores,
                          {{224, 215, 822, 220},
                           {225, 217, 823, 221},
                           {226, 218, 824, 222},
                           {227, 219, 825, 223}});
        // The name column takes the frame's free width.
        gp->setColumnStretch(2, 1);
        // setRowStretch on row f grew the grid to f+1 rows, so rowCount()-1 is the stretch row: 10
        // here. The frame takes that row with its stretch removed, and the stretch moves to row
        // 11, again below everything.
        const int fila = gc->rowCount() - 1;
        gc->setRowStretch(fila, 0);
        gc->addWidget(pagadores, fila, 0, 1, 3);
        gc->setRowStretch(fila + 1, 1);
    }

    auto [imponible, gi] = hoja({113, 522, 519, 514, 114, 523, 513, 116, 115, 528, 117, 515},
                                QStringLiteral("Renta imponible"));
    {
        // fraAmazonia is kept as a member, unlike the payers' frame.
        fraAmazonia = new QGroupBox(QStringLiteral("Inversión en la Amazonía"), imponible);
        fraAmazonia->setObjectName(QStringLiteral("fraAmazonia"));
        auto *ga = new QGridLayout(fraAmazonia);
        ga->setVerticalSpacing(2);
        const QList<QLabel *> columnas = {Etiqueta(QStringLiteral("Beneficiario"), fraAmazonia),
                                          Etiqueta(QStringLiteral("RUC"), fraAmazonia),
                                          Etiqueta(QStringLiteral("Monto invertido"), fraAmazonia)};
        for (int c = 0; c < columnas.size(); ++c)
            ga->addWidget(columnas.at(c), 0, c);
        // The two beneficiaries, a row each.
        const int casillas[2][3] = {{817, 229, 231}, {818, 230, 232}};
        QList<QList<QWidget *>> controles(columnas.size());
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 3; ++c) {
                // The boxes go on rows 1 and 2, under the headers of row 0. Column c holds, in
                // turn, the beneficiary, the RUC and the amount.
                CajaValor *caja = NuevaCaja(casillas[i][c], fraAmazonia);
                ga->addWidget(caja, i + 1, c);
                controles[c].append(caja);
            }
        Columnas(columnas, controles);
        // The same move as for the payers: twelve boxes leave the stretch on row 12, the frame
        // takes that row, and the stretch goes to row 13.
        const int fila = gi->rowCount() - 1;
        gi->setRowStretch(fila, 0);
        gi->addWidget(fraAmazonia, fila, 0, 1, 3);
        gi->setRowStretch(fila + 1, 1);
    }
    return pagina;
}

QWidget *Frm0782::PaginaDeuda()
{
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    // The three frames one under the other, all of them in view: the tax and
    // the credits, the payments and withholdings, then the balance and the
    // amount to pay.
    auto *marcos = new QWidget;
    marcos->setObjectName(QStringLiteral("areaDeuda"));
    auto *columna = new QVBoxLayout(marcos);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(4);
    // Three groups of 4, 9 and 7 boxes, one frame each.
    const QList<QList<int>> grupos = {{120, 122, 124, 516},
                                      {125, 127, 128, 129, 130, 131, 132, 133, 529},
                                      {140, 141, 142, 144, 145, 146, 180}};
    for (int i = 0; i < grupos.size(); ++i) {
        auto *fr = new QGroupBox(marcos);
        // The frames are named fraDeuda_1 to fraDeuda_3 and kept in fraDeuda under keys 1 to 3,
        // not 0 to 2.
        fr->setObjectName(QStringLiteral("fraDeuda_%1").arg(i + 1));
        auto *g = new QGridLayout(fr);
        g->setVerticalSpacing(1);
        g->setHorizontalSpacing(6);
        g->setContentsMargins(6, 2, 6, 2);
        // Column 0, the captions, takes the free width, so numbers and boxes stay at the right.
        g->setColumnStretch(0, 1);
        int f = 0;
        FilasDeCasillas(g, f, grupos.at(i), fr, nueva);
        columna->addWidget(fr);
        fraDeuda.insert(i + 1, fr);
    }
    columna->addStretch(1);
    QScrollArea *area = ConDesplazamiento(marcos, pagina);
    // hsDeuda is the area's own vertical bar, not a separate widget; naming it lets it be found as
    // hsDeuda.
    hsDeuda = area->verticalScrollBar();
    hsDeuda->setObjectName(QStringLiteral("hsDeuda"));
    // Stretch 1 gives the area the height, and the payment widget stays under it, always in view.
    v->addWidget(area, 1);
    // The cheque number is a box of the program's: whatever road a paste
    // takes into it (the paste keys, the edit menu, the middle button) types
    // what its keys could, within its 15 characters.
    auto *numeroCheque = new campos::CajaFiltrada;
    numeroCheque->FijaGuarda(campos::SinGuarda);
    numeroCheque->FijaLimite(15);
    // The payment widget receives the cheque number box, which it uses.
    FormaDePagoVUK1 = new FormaDePagoVUK(pagina, numeroCheque);
    FormaDePagoVUK1->setObjectName(QStringLiteral("FormaDePagoVUK1"));
    v->addWidget(FormaDePagoVUK1);
    return pagina;
}

QWidget *Frm0782::PaginaComplementaria()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    SSTab3 = NuevasPestanas(QStringLiteral("SSTab3"), pagina);
    v->addWidget(SSTab3);
    // The order of these calls gives SSTab3's tabs their indices 0 to 4, as each function's
    // heading states.
    PestanaDeclarante();
    PestanaOtrosIngresos();
    PestanaAlquileres();
    PestanaFideicomisos();
    PestanaDividendos();
    return pagina;
}

// Tab 0 of SSTab3: declarant, legal representative, spouse.
void Frm0782::PestanaDeclarante()
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->setVerticalSpacing(2);
    auto *quien = new QHBoxLayout;
    QLabel *rotuloElabora = Etiqueta(QStringLiteral("Declaración elaborada por:"), w);
    quien->addWidget(rotuloElabora);
    // No handler is connected: choosing the contributor or the legal representative calls nothing
    // from here.
    OptElabora = NuevoPar(QStringLiteral("OptElabora"),
                          {{1, QStringLiteral("Contribuyente")},
                           {2, QStringLiteral("Representante Legal")}},
                          w,
                          nullptr);
    leyenda::Senala(rotuloElabora, OptElabora.value(1));
    quien->addWidget(OptElabora.value(1));
    quien->addWidget(OptElabora.value(2));
    quien->addStretch(1);
    g->addLayout(quien, 0, 0, 1, 3);

    FraLegal = new QGroupBox(QStringLiteral("Representante legal"), w);
    FraLegal->setObjectName(QStringLiteral("FraLegal"));
    auto *gl = new QGridLayout(FraLegal);
    gl->setVerticalSpacing(2);
    // A row: the caption of box `casilla`, then what it captions, which
    // `nuevo` makes in the frame.
    const auto fila = [](QGridLayout *g, int f, int casilla, int columnas, const auto &nuevo) {
        // The layout was made on its frame, so parentWidget() is that frame, and both caption and
        // control become children of it.
        QWidget *marco = g->parentWidget();
        QLabel *rotulo = LeyendaDe(casilla, marco);
        g->addWidget(rotulo, f, 0);
        QWidget *control = nuevo(marco);
        // columnas is 2 for the name boxes, which span columns 1 and 2. It is 1 for the document
        // type and number, which column 2's stretch keeps narrow.
        g->addWidget(control, f, 1, 1, columnas);
        leyenda::Rotula(rotulo, {control});
    };
    // caja and lista return makers bound to a box number, ready for fila's nuevo.
    const auto caja = [this](int casilla) {
        return [this, casilla](QWidget *marco) { return NuevaCaja(casilla, marco); };
    };
    const auto lista = [this](int casilla) {
        return [this, casilla](QWidget *marco) { return NuevaListaDocumento(casilla, marco); };
    };
    // Boxes 811, 812 and 813 on rows 0 to 2.
    for (int i = 0; i < 3; ++i)
        fila(gl, i, 811 + i, 2, caja(811 + i));
    // Document type list 301 and its number 302 on rows 3 and 4.
    fila(gl, 3, 301, 1, lista(301));
    fila(gl, 4, 302, 1, caja(302));
    gl->setColumnStretch(2, 1);
    g->addWidget(FraLegal, 1, 0, 1, 3);

    auto *conyuge = new QGroupBox(QStringLiteral("Cónyuge"), w);
    conyuge->setObjectName(QStringLiteral("fraConyuge"));
    auto *gy = new QGridLayout(conyuge);
    gy->setVerticalSpacing(2);
    // The spouse's two surnames and given names (814, 815, 890).
    const int nombres[] = {814, 815, 890};
    for (int i = 0; i < 3; ++i)
        fila(gy, i, nombres[i], 2, caja(nombres[i]));
    fila(gy, 3, 235, 1, lista(235));
    fila(gy, 4, 236, 1, caja(236));
    // The spouse's birth date (234).
    fila(gy, 5, 234, 1, [this](QWidget *marco) {
        // The birth date box is not made by NuevaCaja. It is kept in MkeFecNac and masked with
        // vb::kMascaraEntradaFecha.
        MkeFecNac = new campos::CajaMascara(vb::kMascaraEntradaFecha, marco);
        MkeFecNac->setObjectName(QStringLiteral("MkeFecNac"));
        MkeFecNac->setMaximumWidth(90);
        return MkeFecNac;
    });
    gy->setColumnStretch(2, 1);
    g->addWidget(conyuge, 2, 0, 1, 3);
    // Row 3 takes the free height under the two frames.
    g->setRowStretch(3, 1);
    SSTab3->addTab(ConDesplazamiento(w, SSTab3),
                   QStringLiteral("&Datos Contri./Rep. Legal  /Cónyuge"));
}

// Tab 1 of SSTab3: other income.
void Frm0782::PestanaOtrosIngresos()
{
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->setVerticalSpacing(3);
    int f = 0;
    // The two questions, then the totals they open: boxes 200 and 201
    // stand under their question, as on the printed form.
    auto pregunta = [&](const QString &texto,
                        QMap<int, QRadioButton *> &par,
                        const QString &nombre,
                        void (Frm0782::*manejador)(int)) {
        // pregunta writes f, captured by reference, so the next question takes the following row.
        // par is the member the caller passes, and it is assigned the new pair.
        QLabel *rotulo = Etiqueta(texto, w);
        g->addWidget(rotulo, f, 0);
        par = NuevoPar(nombre, {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}}, w, manejador);
        leyenda::Senala(rotulo, par.value(1));
        auto *h = new QHBoxLayout;
        h->addWidget(par.value(1));
        h->addWidget(par.value(0));
        h->addStretch(1);
        // The pair spans columns 1 and 2.
        g->addLayout(h, f++, 1, 1, 2);
    };
    pregunta(QStringLiteral("¿Tiene rentas exoneradas? "),
             optExonera,
             QStringLiteral("optExonera"),
             &Frm0782::optExonera_Click);
    pregunta(QStringLiteral("¿Tiene rentas inafectas? "),
             optInafecta,
             QStringLiteral("optInafecta"),
             &Frm0782::optInafecta_Click);
    // After the two questions f is 2, so boxes 200, 201, 203 and 518 take rows 2 to 5, and row 6
    // stretches.
    FilasDeCasillas(g, f, {200, 201, 203, 518}, w, nueva);
    g->setColumnStretch(0, 1);
    g->setRowStretch(f, 1);
    SSTab3->addTab(ConDesplazamiento(w, SSTab3), QStringLiteral("&Otros ingresos"));
}

// Tab 2 of SSTab3: rentals paid and co-owners.
void Frm0782::PestanaAlquileres()
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->setVerticalSpacing(2);
    auto *preg = new QHBoxLayout;
    auto *texto
        = Etiqueta(QStringLiteral(
                       "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el "
                       "ejercicio?"),
                   w);
    texto->setWordWrap(true);
    preg->addWidget(texto, 1);
    // Here No is index 2, not 0, so optInmueble_Click receives 1 or 2.
    optInmueble = NuevoPar(QStringLiteral("optInmueble"),
                           {{1, QStringLiteral("Si")}, {2, QStringLiteral("No")}},
                           w,
                           &Frm0782::optInmueble_Click);
    leyenda::Senala(texto, optInmueble.value(1));
    preg->addWidget(optInmueble.value(1));
    preg->addWidget(optInmueble.value(2));
    g->addLayout(preg, 0, 0, 1, 4);
    const QList<QLabel *> columnas = {Etiqueta(QStringLiteral("Tipo doc."), w),
                                      Etiqueta(QStringLiteral("Número"), w),
                                      Etiqueta(QStringLiteral("Arrendador"), w),
                                      Etiqueta(QStringLiteral("Alquiler anual"), w)};
    // Headers on row 1, and the three landlords on rows 2 to 4.
    FilasDeDocumentos(g,
                      1,
                      columnas,
                      w,
                      {{204, 208, 819, 212}, {205, 209, 820, 213}, {206, 211, 821, 214}});

    g->setColumnStretch(2, 1);
    // The co-owners' frame goes on row 5, under the landlords.
    fraCondominios = new QGroupBox(QStringLiteral("Condóminos"), w);
    fraCondominios->setObjectName(QStringLiteral("fraCondominios"));
    auto *gc = new QGridLayout(fraCondominios);
    auto *pc = Etiqueta(QStringLiteral(
                            " ¿La rentas declaradas de primera categoría, incluyen la obtenida en "
                            "condominio?"),
                        fraCondominios);
    pc->setWordWrap(true);
    gc->addWidget(pc, 0, 0, 1, 2);
    optCondomino = NuevoPar(QStringLiteral("optCondomino"),
                            {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                            fraCondominios,
                            &Frm0782::optCondomino_Click);
    leyenda::Senala(pc, optCondomino.value(1));
    gc->addWidget(optCondomino.value(1), 0, 2);
    gc->addWidget(optCondomino.value(0), 0, 3);
    fraDoc = new QGroupBox(fraCondominios);
    fraDoc->setObjectName(QStringLiteral("fraDoc"));
    auto *gd = new QHBoxLayout(fraDoc);
    // cmdCondominio gets key 0 for Nuevo and key 1 for Eliminar; there is no Modificar.
    gd->addWidget(NuevoBoton(QStringLiteral("cmdCondominio"),
                             0,
                             QStringLiteral("Nuevo"),
                             fraDoc,
                             cmdCondominio));
    gd->addWidget(NuevoBoton(QStringLiteral("cmdCondominio"),
                             1,
                             QStringLiteral("Eliminar"),
                             fraDoc,
                             cmdCondominio));
    gd->addStretch(1);
    gc->addWidget(fraDoc, 1, 0, 1, 4);
    // The co-owners' grid goes on row 2, under the buttons.
    dbGridCon = GrillaDeLista(QStringLiteral("dbGridCon"), fraCondominios);
    leyenda::Titula(fraCondominios, {dbGridCon});
    gc->addWidget(dbGridCon, 2, 0, 1, 4);
    // lblNumSum starts empty, below the grid.
    lblNumSum = Etiqueta(QString(), fraCondominios, QStringLiteral("lblNumSum"));
    gc->addWidget(lblNumSum, 3, 0, 1, 4);
    g->addWidget(fraCondominios, 5, 0, 1, 4);
    // Row 6 takes the free height.
    g->setRowStretch(6, 1);
    SSTab3->addTab(ConDesplazamiento(w, SSTab3), QStringLiteral("Alquileres pagados / Condóminos"));
}

// Tab 3 of SSTab3: trust investments.
void Frm0782::PestanaFideicomisos()
{
    // The tab and its frame share one title; PaginaDeLista sets TDBGrid1.
    auto [fr, gf] = PaginaDeLista(SSTab3,
                                  QStringLiteral("Inversión Fideicomiso"),
                                  QStringLiteral("Inversión Fideicomiso"),
                                  QStringLiteral("fraFideicomiso"),
                                  TDBGrid1,
                                  QStringLiteral("TDBGrid1"));
    // Label18 starts empty, at row 1, column 0.
    Label18 = Etiqueta(QString(), fr, QStringLiteral("Label18"));
    gf->addWidget(Label18, 1, 0);
    QLabel *rotuloSaldo = Etiqueta(QStringLiteral("Total Saldo al 31/12/2005"), fr);
    gf->addWidget(rotuloSaldo, 1, 2);
    // The total starts empty, at row 1, column 3, right of its caption.
    LblTotalFid = Etiqueta(QString(), fr, QStringLiteral("LblTotalFid"));
    leyenda::Senala(rotuloSaldo, LblTotalFid);
    gf->addWidget(LblTotalFid, 1, 3);
    // The buttons go under keys 3 to 5 of cmdFideicomisos, on row 2.
    gf->addLayout(BotonesDeLista(QStringLiteral("cmdFideicomisos"), 3, fr, cmdFideicomisos),
                  2,
                  0,
                  1,
                  4);
}

// Tab 4 of SSTab3: dividends received.
void Frm0782::PestanaDividendos()
{
    auto [fr, gf] = PaginaDeLista(SSTab3,
                                  QStringLiteral("Dividendos Percibidos"),
                                  QStringLiteral("Infomación de Dividendos Percibidos"),
                                  QStringLiteral("fraDividendos"),
                                  Grid_Dividendos,
                                  QStringLiteral("Grid_Dividendos"));
    // The count and total labels start empty.
    LblCtd_Retenciones = Etiqueta(QString(), fr, QStringLiteral("LblCtd_Retenciones"));
    gf->addWidget(LblCtd_Retenciones, 1, 0, 1, 2);
    QLabel *rotuloDistribuido = Etiqueta(QStringLiteral("Total Dividendo Percibido:"), fr);
    gf->addWidget(rotuloDistribuido, 2, 0);
    lblTotal_Distribuido = Etiqueta(QString(), fr, QStringLiteral("lblTotal_Distribuido"));
    leyenda::Senala(rotuloDistribuido, lblTotal_Distribuido);
    gf->addWidget(lblTotal_Distribuido, 2, 1);
    QLabel *rotuloRetencion = Etiqueta(QStringLiteral("Total Retención:"), fr);
    gf->addWidget(rotuloRetencion, 2, 2);
    LblTotal_Retencion = Etiqueta(QString(), fr, QStringLiteral("LblTotal_Retencion"));
    leyenda::Senala(rotuloRetencion, LblTotal_Retencion);
    gf->addWidget(LblTotal_Retencion, 2, 3);
    // The total of the dividends (118) closes the row of buttons.
    QHBoxLayout *botones = BotonesDeLista(QStringLiteral("CmdDividendos"), 0, fr, CmdDividendos);
    QLabel *leyenda118 = LeyendaDe(118, fr);
    botones->addWidget(leyenda118);
    botones->addWidget(NumeroDe(118, fr));
    CajaValor *caja118 = NuevaCaja(118, fr);
    leyenda::Rotula(leyenda118, {caja118});
    botones->addWidget(caja118);
    // The buttons and box 118 take row 3, under the totals.
    gf->addLayout(botones, 3, 0, 1, 4);
}

QWidget *Frm0782::PaginaAdicional()
{
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    SSTab5 = NuevasPestanas(QStringLiteral("SSTab5"), pagina);
    v->addWidget(SSTab5);

    {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        auto *preg = new QHBoxLayout;
        QLabel *rotuloGeneral = Etiqueta(QStringLiteral("¿Tiene información general que declarar?"),
                                         w);
        preg->addWidget(rotuloGeneral, 1);
        OptGeneral = NuevoPar(QStringLiteral("OptGeneral"),
                              {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                              w,
                              &Frm0782::OptGeneral_Click);
        leyenda::Senala(rotuloGeneral, OptGeneral.value(1));
        preg->addWidget(OptGeneral.value(1));
        preg->addWidget(OptGeneral.value(0));
        g->addLayout(preg, 0, 0, 1, 2);
        fraPatrimonial1 = new QGroupBox(w);
        fraPatrimonial1->setObjectName(QStringLiteral("fraPatrimonial1"));
        fraPatrimonial2 = new QGroupBox(w);
        fraPatrimonial2->setObjectName(QStringLiteral("fraPatrimonial2"));
        // Both frames go into the same cell (1, 0). Frame 1 holds boxes 840 to 846 and frame 2
        // boxes 847 to 853, seven each.
        for (auto [fr, desde, hasta] :
             {std::tuple{fraPatrimonial1, 840, 846}, std::tuple{fraPatrimonial2, 847, 853}}) {
            auto *gf = new QGridLayout(fr);
            int f = 0;
            QList<int> cs;
            for (int c = desde; c <= hasta; ++c)
                cs << c;
            FilasDeCasillas(gf, f, cs, fr, nueva);
            g->addWidget(fr, 1, 0);
        }
        // Only the first frame shows at start.
        fraPatrimonial2->hide();
        VScroll_Patrimonial = new QScrollBar(Qt::Vertical, w);
        VScroll_Patrimonial->setObjectName(QStringLiteral("VScroll_Patrimonial"));
        // The bar has two values, 1 and 2, with a page step of 1, and starts at 1.
        VScroll_Patrimonial->setRange(1, 2);
        VScroll_Patrimonial->setPageStep(1);
        VScroll_Patrimonial->setValue(1);
        // The value is set before this connection, so building the page calls no handler. Each
        // later change calls VScroll_Patrimonial_Change.
        connect(VScroll_Patrimonial, &QScrollBar::valueChanged, this, [this] {
            VScroll_Patrimonial_Change();
        });
        g->addWidget(VScroll_Patrimonial, 1, 1);
        auto *total = new QHBoxLayout;
        QLabel *rotuloTotal = Etiqueta(QStringLiteral("Total"), w);
        total->addWidget(rotuloTotal);
        TxtTotal = new QLineEdit(w);
        leyenda::Rotula(rotuloTotal, {TxtTotal});
        TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
        // The total is read-only and right-aligned.
        TxtTotal->setReadOnly(true);
        TxtTotal->setAlignment(Qt::AlignRight);
        total->addWidget(TxtTotal);
        g->addLayout(total, 2, 0);
        SSTab5->addTab(w, QStringLiteral("&Información General"));
    }
    // lista builds one tab: a Si/No pair with no caption and no handler, the list's grid, then
    // buttons keyed from 0.
    auto lista = [&](const QString &titulo,
                     QMap<int, QRadioButton *> &par,
                     const QString &nombrePar,
                     QTableView *&grilla,
                     const QString &nombreGrilla,
                     QMap<int, QPushButton *> &botones,
                     const QString &nombreBotones) {
        auto *w = new QWidget;
        auto *g = new QVBoxLayout(w);
        auto *preg = new QHBoxLayout;
        preg->addStretch(1);
        par = NuevoPar(nombrePar,
                       {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                       w,
                       nullptr);
        preg->addWidget(par.value(1));
        preg->addWidget(par.value(0));
        g->addLayout(preg);
        grilla = GrillaDeLista(nombreGrilla, w);
        g->addWidget(grilla);
        g->addLayout(BotonesDeLista(nombreBotones, 0, w, botones));
        SSTab5->addTab(w, titulo);
    };
    lista(QStringLiteral("Inversiones en el Extranjero"),
          OptExtranjero,
          QStringLiteral("OptExtranjero"),
          Grid_Extranjero,
          QStringLiteral("Grid_Extranjero"),
          CmdExtranjero,
          QStringLiteral("CmdExtranjero"));
    // Here cmdFideicomisos receives keys 0 to 2. The trust tab of SSTab3 put its buttons under
    // keys 3 to 5 of the same map, so the map ends with six buttons, all named
    // cmdFideicomisos_<key>.
    lista(QStringLiteral("Inversiones en Fideicomisos"),
          OptFideicomiso,
          QStringLiteral("OptFideicomiso"),
          Grid_Fideicomisos,
          QStringLiteral("Grid_Fideicomisos"),
          cmdFideicomisos,
          QStringLiteral("cmdFideicomisos"));

    // Four query models, children of the form and named; no query is set on them here.
    Dta_Dividendos = new QSqlQueryModel(this);
    Dta_Dividendos->setObjectName(QStringLiteral("Dta_Dividendos"));
    Dta_fideicomisos = new QSqlQueryModel(this);
    Dta_fideicomisos->setObjectName(QStringLiteral("Dta_fideicomisos"));
    dtaSum = new QSqlQueryModel(this);
    dtaSum->setObjectName(QStringLiteral("dtaSum"));
    Dta_Extranjero = new QSqlQueryModel(this);
    Dta_Extranjero->setObjectName(QStringLiteral("Dta_Extranjero"));
    return pagina;
}

QWidget *Frm0782::CajasOcultas()
{
    // A hidden child of the form: its boxes are never shown, and they are deleted with the form.
    auto *oculto = new QWidget(this);
    oculto->setObjectName(QStringLiteral("casillasDeLineas"));
    oculto->hide();
    // ConstruyeFormulario calls this after the pages, so any box a page already made, and that
    // m_cajas holds, is skipped; only the rest of entrada::CasillasDelFormulario is made here.
    for (int c : entrada::CasillasDelFormulario())
        if (!m_cajas.contains(c))
            NuevaCaja(c, oculto);
    return oculto;
}
