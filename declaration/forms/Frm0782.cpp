// The declaration form: its layout, the binding of the box fields to the
// boxes, and the opening of a return.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/LeyendasCasillas.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/UbicaFormulario.h"
#include "core/forms/mod_Combo.h"
#include "declaration/Entrada0782.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/forms/FormaDePagoVUK.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/forms/VentanaModal.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPointer<Frm0782> g_actual;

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
    return Etiqueta(leyendas::Leyenda(casilla), padre, QStringLiteral("Leyenda_%1").arg(casilla));
}

QLabel *NumeroDe(int casilla, QWidget *padre)
{
    auto *num = Etiqueta(QString::number(casilla), padre);
    num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    num->setStyleSheet(QStringLiteral("font-weight: bold"));
    return num;
}

// A scroll area that asks for room for all of its content: the form opens
// with every box of a tab in view, and scrolls (with the wheel too) only when
// the user makes the window smaller.
class AreaDesplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int marco = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(marco, marco) : QScrollArea::sizeHint();
    }
};

QScrollArea *ConDesplazamiento(QWidget *contenido, QWidget *padre)
{
    auto *area = new AreaDesplazable(padre);
    area->setWidget(contenido);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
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

QTableView *NuevaGrilla(const QString &nombre, QWidget *padre)
{
    auto *g = new QTableView(padre);
    g->setObjectName(nombre);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(18);
    // Columns as wide as their captions and values, never cut.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->setMinimumHeight(90);
    return g;
}

QPushButton *NuevoBoton(const QString &nombre, int indice, const QString &texto, QWidget *padre,
                        QMap<int, QPushButton *> &arreglo)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(indice));
    b->setAutoDefault(false);
    arreglo.insert(indice, b);
    return b;
}

} // namespace

QString Frm0782::Titulo()
{
    return QStringLiteral("0762 VUK Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");
}

Frm0782 *Frm0782::Actual() { return g_actual.data(); }

void Frm0782::Abrir(QWidget *parent)
{
    Frm0782 forma(parent);
    forma.Form_Load();
    if (!forma.AperturaFallida())
        forma.exec();
}

Frm0782::Frm0782(QWidget *parent) : QDialog(parent), EntornoBasico(m_casillas)
{
    setObjectName(QStringLiteral("Frm0782"));
    setWindowTitle(Titulo());
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The close button asks as Salir does before the form closes.
    ventana::PreparaModal(this, [this] { Salir(); });
    g_actual = this;
    fondoDeshabilitada = QApplication::palette().color(QPalette::Button);

    for (int c : entrada::CasillasDelFormulario())
        m_casillas.Define(c);
    for (int c : CasillasCalculadas())
        m_casillas.FijaBloqueada(c, true);
    // The fields follow the boxes before the chain runs, so that a routine of
    // the chain reading a field finds the box's current text.
    connect(&m_casillas, &Casillero::cambio, this, &Frm0782::MuestraTexto);
    connect(&m_casillas, &Casillero::estadoCambiado, this, &Frm0782::MuestraEstado);
    m_calculo = new Calculo0782(m_casillas, *this, this);

    ConstruyeFormulario();
    ConectaIdentificacion();
    ConectaListasAnexos();
}

Frm0782::~Frm0782()
{
    if (g_actual == this)
        g_actual = nullptr;
}

// ---------------------------------------------------------------------------
// Binding of the fields to the boxes.

CajaValor *Frm0782::NuevaCaja(int casilla, QWidget *padre)
{
    auto *caja = new CajaValor(casilla, this, padre);
    const bool texto = entrada::EsNombre(casilla) || (casilla >= 801 && casilla <= 835)
        || entrada::GrupoDeFoco(casilla) == entrada::Grupo::Documento;
    caja->setMinimumWidth(90);
    caja->setMaximumWidth(texto ? 260 : 130);
    if (texto || casilla == 229 || casilla == 230)
        caja->setAlignment(Qt::AlignLeft);
    m_cajas.insert(casilla, caja);
    MuestraEstado(casilla);
    connect(caja, &QLineEdit::textChanged, this, [this, casilla](const QString &texto) {
        if (!m_escribiendoCaja)
            m_casillas.FijaTexto(casilla, texto);
    });
    return caja;
}

void Frm0782::MuestraTexto(int casilla)
{
    CajaValor *caja = m_cajas.value(casilla);
    if (!caja)
        return;
    const QString texto = m_casillas.Texto(casilla);
    if (caja->text() == texto)
        return;
    const bool antes = m_escribiendoCaja;
    m_escribiendoCaja = true;
    caja->setText(texto);
    m_escribiendoCaja = antes;
}

void Frm0782::AplicaHabilitada(QWidget *w, bool habilitada, const QColor &fondo)
{
    // A disabled control keeps its value readable, as every locked value of
    // the program does.
    if (!habilitada) {
        bloqueo::PintaBloqueado(w, fondo);
        return;
    }
    w->setEnabled(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fondo);
    w->setPalette(p);
}

void Frm0782::MuestraEstado(int casilla)
{
    CajaValor *caja = m_cajas.value(casilla);
    if (!caja)
        return;
    AplicaHabilitada(caja, m_casillas.Habilitada(casilla), m_casillas.Fondo(casilla));
    const bool bloqueada = m_casillas.Bloqueada(casilla);
    caja->setReadOnly(bloqueada);
    // Tab and Enter pass over a locked box.
    caja->setFocusPolicy(bloqueada ? Qt::NoFocus : Qt::StrongFocus);
}

QString Frm0782::Importe() const { return FormaDePagoVUK1->importe(); }
void Frm0782::FijaImporte(const QString &importe) { FormaDePagoVUK1->setImporte(importe); }
QString Frm0782::TotalPatrimonial() const { return TxtTotal->text(); }
void Frm0782::FijaTotalPatrimonial(const QString &total) { TxtTotal->setText(total); }
bool Frm0782::EstaCargando() const { return gbCargando; }

// ---------------------------------------------------------------------------
// Layout.

QMap<int, QRadioButton *> Frm0782::NuevoPar(const QString &nombre, const QList<QPair<int, QString>> &botones,
                                            QWidget *padre, void (Frm0782::*manejador)(int))
{
    QMap<int, QRadioButton *> par;
    auto *grupo = new QButtonGroup(padre);
    grupo->setObjectName(nombre);
    for (const auto &[indice, texto] : botones) {
        auto *b = new QRadioButton(texto, padre);
        b->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(indice));
        grupo->addButton(b, indice);
        par.insert(indice, b);
        if (manejador) {
            connect(b, &QRadioButton::toggled, this, [this, manejador, indice](bool elegido) {
                if (elegido)
                    (this->*manejador)(indice);
            });
        }
    }
    return par;
}

void Frm0782::Selecciona(const QMap<int, QRadioButton *> &par, int indice)
{
    if (indice < 0) {
        for (QRadioButton *b : par) {
            QButtonGroup *g = b->group();
            const bool exclusivo = g && g->exclusive();
            if (g)
                g->setExclusive(false);
            b->setChecked(false);
            if (g)
                g->setExclusive(exclusivo);
        }
        return;
    }
    if (QRadioButton *b = par.value(indice))
        b->setChecked(true);
}

int Frm0782::Elegido(const QMap<int, QRadioButton *> &par)
{
    for (auto it = par.cbegin(); it != par.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return -1;
}

QComboBox *Frm0782::NuevaListaDocumento(int indice, QWidget *padre)
{
    auto *l = new QComboBox(padre);
    l->setObjectName(QStringLiteral("cmbtipdoc_%1").arg(indice));
    l->setMinimumWidth(120);
    l->setMaximumWidth(180);
    cmbtipdoc.insert(indice, l);
    return l;
}

void Frm0782::ConstruyeFormulario()
{
    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->setSpacing(4);

    tab0795 = NuevasPestanas(QStringLiteral("tab0795"), this);
    tab0795->addTab(PaginaIdentificacion(), QStringLiteral("&Identificación"));
    tab0795->addTab(PaginaRenta(), QStringLiteral("Determinación de la &renta imponible"));
    tab0795->addTab(PaginaDeuda(), QStringLiteral("Determinación de la &deuda"));
    tab0795->addTab(PaginaComplementaria(), QStringLiteral("Información &complementaria"));
    tab0795->addTab(PaginaAdicional(), QStringLiteral("        Información        adicional"));
    principal->addWidget(tab0795, 1);

    // The boxes that hold the lines of a breakdown and the continuations of
    // long names are never shown; the breakdown windows write them.
    CajasOcultas();

    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    const QStringList textos = {QStringLiteral("V&alidar"), QStringLiteral("&Grabar"),
                                QStringLiteral("&Salir"), QStringLiteral("I&mportar")};
    for (int i = 0; i < textos.size(); ++i)
        barra->addWidget(NuevoBoton(QStringLiteral("Cmdgeneral"), i, textos.at(i), this, Cmdgeneral));
    Cmdgeneral.value(3)->setEnabled(false);
    principal->addLayout(barra);

    for (CajaValor *caja : std::as_const(m_cajas))
        MuestraEstado(caja->casilla());
}

QWidget *Frm0782::PaginaIdentificacion()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    g->setVerticalSpacing(3);
    int f = 0;

    g->addWidget(Etiqueta(QStringLiteral("RUC"), pagina), f, 0);
    auto *ruc = new QHBoxLayout;
    CmbRuc = new QComboBox(pagina);
    CmbRuc->setObjectName(QStringLiteral("CmbRuc"));
    CmbRuc->setMinimumWidth(300);
    TxtNumRUC = new QLineEdit(pagina);
    TxtNumRUC->setObjectName(QStringLiteral("TxtNumRUC"));
    // Always locked: it shows the RUC of a return already saved.
    bloqueo::PintaBloqueado(TxtNumRUC, fondoDeshabilitada);
    TxtNumRUC->setMaximumWidth(120);
    TxtNumRUC->hide();
    ruc->addWidget(CmbRuc);
    ruc->addWidget(TxtNumRUC);
    ruc->addStretch(1);
    g->addLayout(ruc, f++, 1, 1, 3);

    for (int c : {801, 802, 803}) {
        g->addWidget(LeyendaDe(c, pagina), f, 0);
        g->addWidget(NuevaCaja(c, pagina), f++, 1, 1, 2);
    }

    g->addWidget(Etiqueta(QStringLiteral("La presente declaración es:"), pagina), f, 0);
    optPor = NuevoPar(QStringLiteral("optPor"),
                      {{1, QStringLiteral("Personal")}, {2, QStringLiteral("Soc. Conyugal")}}, pagina,
                      &Frm0782::optPor_Click);
    g->addWidget(optPor.value(1), f, 1);
    g->addWidget(optPor.value(2), f, 2);
    // The spouse's RUC, which goes into the spouse's document number (236).
    auto *conyuge = new QHBoxLayout;
    conyuge->setSpacing(6);
    conyuge->addWidget(Etiqueta(QStringLiteral("RUC del cónyuge"), pagina, QStringLiteral("lblRucConyugue")));
    txtRucConyugue = new QLineEdit(pagina);
    txtRucConyugue->setObjectName(QStringLiteral("txtRucConyugue"));
    txtRucConyugue->setMaxLength(11);
    txtRucConyugue->setMaximumWidth(110);
    conyuge->addWidget(txtRucConyugue);
    conyuge->addStretch(1);
    g->addLayout(conyuge, f++, 3);

    Frame5 = new QGroupBox(pagina);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *f5 = new QHBoxLayout(Frame5);
    auto *preguntaSom = Etiqueta(QStringLiteral("¿Utilizará información proporcionada por la ORVAL para llenar su "
                                                "declaración (archivo personalizado)?"),
                                 Frame5);
    preguntaSom->setWordWrap(true);
    f5->addWidget(preguntaSom, 1);
    optSom = NuevoPar(QStringLiteral("optSom"), {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}}, Frame5,
                      &Frm0782::optSom_Click);
    f5->addWidget(optSom.value(1));
    f5->addWidget(optSom.value(0));
    g->addWidget(Frame5, f++, 0, 1, 4);

    auto *rect = new QHBoxLayout;
    auto *preguntaRect = Etiqueta(QStringLiteral("¿La presente declaración rectifica o sustituye a otra?"), pagina);
    rect->addWidget(preguntaRect, 1);
    OptRectifica = NuevoPar(QStringLiteral("OptRectifica"), {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                            pagina, &Frm0782::OptRectifica_Click);
    rect->addWidget(OptRectifica.value(1));
    rect->addWidget(OptRectifica.value(0));
    g->addLayout(rect, f++, 0, 1, 4);

    g->addWidget(Etiqueta(QStringLiteral("Teléfono"), pagina), f, 0);
    TxtTelefono = new anexos::CajaFiltrada(pagina);
    TxtTelefono->setObjectName(QStringLiteral("TxtTelefono"));
    TxtTelefono->setMaxLength(8);
    TxtTelefono->setMaximumWidth(90);
    g->addWidget(TxtTelefono, f++, 1);

    g->addWidget(LeyendaDe(25, pagina), f, 0);
    cboProfesion = new QComboBox(pagina);
    cboProfesion->setObjectName(QStringLiteral("cboProfesion"));
    cboProfesion->setMaximumWidth(70);
    g->addWidget(cboProfesion, f, 1);
    txtProfesion = new QLineEdit(pagina);
    txtProfesion->setObjectName(QStringLiteral("txtProfesion"));
    txtProfesion->setReadOnly(true);
    g->addWidget(txtProfesion, f++, 2, 1, 2);

    frmOrden = new QGroupBox(QStringLiteral("Número de orden"), pagina);
    frmOrden->setObjectName(QStringLiteral("frmOrden"));
    auto *fo = new QHBoxLayout(frmOrden);
    txtOrden = new anexos::CajaFiltrada(frmOrden);
    txtOrden->setObjectName(QStringLiteral("txtOrden"));
    txtOrden->setMaxLength(10);
    txtVerifica = new anexos::CajaFiltrada(frmOrden);
    txtVerifica->setObjectName(QStringLiteral("txtVerifica"));
    txtVerifica->setMaxLength(2);
    txtVerifica->setMaximumWidth(40);
    // Entering either box selects what it holds: what is typed replaces it.
    ventana::SeleccionaAlEntrar(txtOrden);
    ventana::SeleccionaAlEntrar(txtVerifica);
    fo->addWidget(txtOrden);
    fo->addWidget(txtVerifica);
    fo->addStretch(1);
    txtOrden->hide();
    txtVerifica->hide();
    frmOrden->hide();
    g->addWidget(frmOrden, f++, 0, 1, 4);

    g->setRowStretch(f, 1);
    g->setColumnStretch(3, 1);
    return pagina;
}

namespace {
// Rows of boxes: caption, box number and box, one box a row.
void FilasDeCasillas(QGridLayout *g, int &fila, const QList<int> &casillas, QWidget *padre,
                     const std::function<CajaValor *(int, QWidget *)> &nueva)
{
    for (int c : casillas) {
        g->addWidget(LeyendaDe(c, padre), fila, 0);
        g->addWidget(NumeroDe(c, padre), fila, 1);
        g->addWidget(nueva(c, padre), fila, 2);
        ++fila;
    }
}
} // namespace

QWidget *Frm0782::PaginaRenta()
{
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    SSTab2 = NuevasPestanas(QStringLiteral("SSTab2"), pagina);
    v->addWidget(SSTab2);

    auto hoja = [&](const QList<int> &casillas, const QString &titulo) {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setVerticalSpacing(4);
        int f = 0;
        FilasDeCasillas(g, f, casillas, w, nueva);
        // The free room goes below everything the sheet holds.
        g->setRowStretch(f, 1);
        SSTab2->addTab(ConDesplazamiento(w, SSTab2), titulo);
        return std::make_pair(w, g);
    };
    hoja({100, 102, 501, 502, 503}, QStringLiteral("Primera categoría"));
    hoja({520, 105, 106, 504, 505, 506}, QStringLiteral("Segunda categoría"));

    auto [cuarta, gc] = hoja({107, 507, 508, 108, 110, 509, 111, 510, 511, 512},
                             QStringLiteral("Cuarta y Quinta categoría"));
    {
        auto *pagadores = new QGroupBox(QStringLiteral("Principales pagadores de cuarta categoría"), cuarta);
        pagadores->setObjectName(QStringLiteral("fraPagadores"));
        auto *gp = new QGridLayout(pagadores);
        gp->setVerticalSpacing(2);
        gp->addWidget(Etiqueta(QStringLiteral("Tipo doc."), pagadores), 0, 0);
        gp->addWidget(Etiqueta(QStringLiteral("Número"), pagadores), 0, 1);
        gp->addWidget(Etiqueta(QStringLiteral("Apellidos y nombres o razón social"), pagadores), 0, 2);
        gp->addWidget(Etiqueta(QStringLiteral("Renta bruta"), pagadores), 0, 3);
        const int listas[] = {224, 225, 226, 227};
        const int documentos[] = {215, 217, 218, 219};
        const int nombres[] = {822, 823, 824, 825};
        const int montos[] = {220, 221, 222, 223};
        for (int i = 0; i < 4; ++i) {
            gp->addWidget(NuevaListaDocumento(listas[i], pagadores), i + 1, 0);
            gp->addWidget(NuevaCaja(documentos[i], pagadores), i + 1, 1);
            gp->addWidget(NuevaCaja(nombres[i], pagadores), i + 1, 2);
            gp->addWidget(NuevaCaja(montos[i], pagadores), i + 1, 3);
        }
        gp->setColumnStretch(2, 1);
        const int fila = gc->rowCount() - 1;
        gc->setRowStretch(fila, 0);
        gc->addWidget(pagadores, fila, 0, 1, 3);
        gc->setRowStretch(fila + 1, 1);
    }

    auto [imponible, gi] = hoja({113, 522, 519, 514, 114, 523, 513, 116, 115, 528, 117, 515},
                                QStringLiteral("Renta imponible"));
    {
        fraAmazonia = new QGroupBox(QStringLiteral("Inversión en la Amazonía"), imponible);
        fraAmazonia->setObjectName(QStringLiteral("fraAmazonia"));
        auto *ga = new QGridLayout(fraAmazonia);
        ga->setVerticalSpacing(2);
        ga->addWidget(Etiqueta(QStringLiteral("Beneficiario"), fraAmazonia), 0, 0);
        ga->addWidget(Etiqueta(QStringLiteral("RUC"), fraAmazonia), 0, 1);
        ga->addWidget(Etiqueta(QStringLiteral("Monto invertido"), fraAmazonia), 0, 2);
        ga->addWidget(NuevaCaja(817, fraAmazonia), 1, 0);
        ga->addWidget(NuevaCaja(229, fraAmazonia), 1, 1);
        ga->addWidget(NuevaCaja(231, fraAmazonia), 1, 2);
        ga->addWidget(NuevaCaja(818, fraAmazonia), 2, 0);
        ga->addWidget(NuevaCaja(230, fraAmazonia), 2, 1);
        ga->addWidget(NuevaCaja(232, fraAmazonia), 2, 2);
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
    const QList<QList<int>> grupos = {{120, 122, 124, 516}, {125, 127, 128, 129, 130, 131, 132, 133, 529},
                                      {140, 141, 142, 144, 145, 146, 180}};
    for (int i = 0; i < grupos.size(); ++i) {
        auto *fr = new QGroupBox(marcos);
        fr->setObjectName(QStringLiteral("fraDeuda_%1").arg(i + 1));
        auto *g = new QGridLayout(fr);
        g->setVerticalSpacing(1);
        g->setHorizontalSpacing(6);
        g->setContentsMargins(6, 2, 6, 2);
        g->setColumnStretch(0, 1);
        int f = 0;
        FilasDeCasillas(g, f, grupos.at(i), fr, nueva);
        columna->addWidget(fr);
        fraDeuda.insert(i + 1, fr);
    }
    columna->addStretch(1);
    QScrollArea *area = ConDesplazamiento(marcos, pagina);
    hsDeuda = area->verticalScrollBar();
    hsDeuda->setObjectName(QStringLiteral("hsDeuda"));
    v->addWidget(area, 1);
    FormaDePagoVUK1 = new FormaDePagoVUK(pagina);
    FormaDePagoVUK1->setObjectName(QStringLiteral("FormaDePagoVUK1"));
    v->addWidget(FormaDePagoVUK1);
    return pagina;
}

QWidget *Frm0782::PaginaComplementaria()
{
    auto nueva = [this](int c, QWidget *p) { return NuevaCaja(c, p); };
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    SSTab3 = NuevasPestanas(QStringLiteral("SSTab3"), pagina);
    v->addWidget(SSTab3);

    // 0: declarant, legal representative, spouse.
    {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setVerticalSpacing(2);
        auto *quien = new QHBoxLayout;
        quien->addWidget(Etiqueta(QStringLiteral("Declaración elaborada por:"), w));
        OptElabora = NuevoPar(QStringLiteral("OptElabora"),
                              {{1, QStringLiteral("Contribuyente")}, {2, QStringLiteral("Representante Legal")}}, w,
                              nullptr);
        quien->addWidget(OptElabora.value(1));
        quien->addWidget(OptElabora.value(2));
        quien->addStretch(1);
        g->addLayout(quien, 0, 0, 1, 3);

        FraLegal = new QGroupBox(QStringLiteral("Representante legal"), w);
        FraLegal->setObjectName(QStringLiteral("FraLegal"));
        auto *gl = new QGridLayout(FraLegal);
        gl->setVerticalSpacing(2);
        for (int i = 0; i < 3; ++i) {
            gl->addWidget(LeyendaDe(811 + i, FraLegal), i, 0);
            gl->addWidget(NuevaCaja(811 + i, FraLegal), i, 1, 1, 2);
        }
        gl->addWidget(LeyendaDe(301, FraLegal), 3, 0);
        gl->addWidget(NuevaListaDocumento(301, FraLegal), 3, 1);
        gl->addWidget(LeyendaDe(302, FraLegal), 4, 0);
        gl->addWidget(NuevaCaja(302, FraLegal), 4, 1);
        gl->setColumnStretch(2, 1);
        g->addWidget(FraLegal, 1, 0, 1, 3);

        auto *conyuge = new QGroupBox(QStringLiteral("Cónyuge"), w);
        conyuge->setObjectName(QStringLiteral("fraConyuge"));
        auto *gy = new QGridLayout(conyuge);
        gy->setVerticalSpacing(2);
        // The spouse's two surnames and given names (814, 815, 890).
        const int nombres[] = {814, 815, 890};
        for (int i = 0; i < 3; ++i) {
            gy->addWidget(LeyendaDe(nombres[i], conyuge), i, 0);
            gy->addWidget(NuevaCaja(nombres[i], conyuge), i, 1, 1, 2);
        }
        gy->addWidget(LeyendaDe(235, conyuge), 3, 0);
        gy->addWidget(NuevaListaDocumento(235, conyuge), 3, 1);
        gy->addWidget(LeyendaDe(236, conyuge), 4, 0);
        gy->addWidget(NuevaCaja(236, conyuge), 4, 1);
        gy->addWidget(LeyendaDe(234, conyuge), 5, 0);
        MkeFecNac = new CajaMascara(QStringLiteral("99/99/9999;_"), conyuge);
        MkeFecNac->setObjectName(QStringLiteral("MkeFecNac"));
        MkeFecNac->setMaximumWidth(90);
        gy->addWidget(MkeFecNac, 5, 1);
        gy->setColumnStretch(2, 1);
        g->addWidget(conyuge, 2, 0, 1, 3);
        g->setRowStretch(3, 1);
        SSTab3->addTab(ConDesplazamiento(w, SSTab3), QStringLiteral("&Datos Contri./Rep. Legal  /Cónyuge"));
    }

    // 1: other income.
    {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setVerticalSpacing(3);
        int f = 0;
        // The two questions, then the totals they open: boxes 200 and 201
        // stand under their question, as on the printed form.
        auto pregunta = [&](const QString &texto, QMap<int, QRadioButton *> &par, const QString &nombre,
                            void (Frm0782::*manejador)(int)) {
            g->addWidget(Etiqueta(texto, w), f, 0);
            par = NuevoPar(nombre, {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}}, w, manejador);
            auto *h = new QHBoxLayout;
            h->addWidget(par.value(1));
            h->addWidget(par.value(0));
            h->addStretch(1);
            g->addLayout(h, f++, 1, 1, 2);
        };
        pregunta(QStringLiteral("¿Tiene rentas exoneradas? "), optExonera, QStringLiteral("optExonera"),
                 &Frm0782::optExonera_Click);
        pregunta(QStringLiteral("¿Tiene rentas inafectas? "), optInafecta, QStringLiteral("optInafecta"),
                 &Frm0782::optInafecta_Click);
        FilasDeCasillas(g, f, {200, 201, 203, 518}, w, nueva);
        g->setColumnStretch(0, 1);
        g->setRowStretch(f, 1);
        SSTab3->addTab(ConDesplazamiento(w, SSTab3), QStringLiteral("&Otros ingresos"));
    }

    // 2: rentals paid and co-owners.
    {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setVerticalSpacing(2);
        auto *preg = new QHBoxLayout;
        auto *texto = Etiqueta(QStringLiteral("¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el "
                                              "ejercicio?"),
                               w);
        texto->setWordWrap(true);
        preg->addWidget(texto, 1);
        optInmueble = NuevoPar(QStringLiteral("optInmueble"), {{1, QStringLiteral("Si")}, {2, QStringLiteral("No")}},
                               w, &Frm0782::optInmueble_Click);
        preg->addWidget(optInmueble.value(1));
        preg->addWidget(optInmueble.value(2));
        g->addLayout(preg, 0, 0, 1, 4);
        g->addWidget(Etiqueta(QStringLiteral("Tipo doc."), w), 1, 0);
        g->addWidget(Etiqueta(QStringLiteral("Número"), w), 1, 1);
        g->addWidget(Etiqueta(QStringLiteral("Arrendador"), w), 1, 2);
        g->addWidget(Etiqueta(QStringLiteral("Alquiler anual"), w), 1, 3);
        const int listas[] = {204, 205, 206};
        const int documentos[] = {208, 209, 211};
        const int nombres[] = {819, 820, 821};
        const int montos[] = {212, 213, 214};
        for (int i = 0; i < 3; ++i) {
            g->addWidget(NuevaListaDocumento(listas[i], w), i + 2, 0);
            g->addWidget(NuevaCaja(documentos[i], w), i + 2, 1);
            g->addWidget(NuevaCaja(nombres[i], w), i + 2, 2);
            g->addWidget(NuevaCaja(montos[i], w), i + 2, 3);
        }

        g->setColumnStretch(2, 1);
        fraCondominios = new QGroupBox(QStringLiteral("Condóminos"), w);
        fraCondominios->setObjectName(QStringLiteral("fraCondominios"));
        auto *gc = new QGridLayout(fraCondominios);
        auto *pc = Etiqueta(QStringLiteral(" ¿La rentas declaradas de primera categoría, incluyen la obtenida en "
                                           "condominio?"),
                            fraCondominios);
        pc->setWordWrap(true);
        gc->addWidget(pc, 0, 0, 1, 2);
        optCondomino = NuevoPar(QStringLiteral("optCondomino"), {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}},
                                fraCondominios, &Frm0782::optCondomino_Click);
        gc->addWidget(optCondomino.value(1), 0, 2);
        gc->addWidget(optCondomino.value(0), 0, 3);
        fraDoc = new QGroupBox(fraCondominios);
        fraDoc->setObjectName(QStringLiteral("fraDoc"));
        auto *gd = new QHBoxLayout(fraDoc);
        gd->addWidget(NuevoBoton(QStringLiteral("cmdCondominio"), 0, QStringLiteral("Nuevo"), fraDoc, cmdCondominio));
        gd->addWidget(NuevoBoton(QStringLiteral("cmdCondominio"), 1, QStringLiteral("Eliminar"), fraDoc, cmdCondominio));
        gd->addStretch(1);
        gc->addWidget(fraDoc, 1, 0, 1, 4);
        dbGridCon = NuevaGrilla(QStringLiteral("dbGridCon"), fraCondominios);
        gc->addWidget(dbGridCon, 2, 0, 1, 4);
        lblNumSum = Etiqueta(QString(), fraCondominios, QStringLiteral("lblNumSum"));
        gc->addWidget(lblNumSum, 3, 0, 1, 4);
        g->addWidget(fraCondominios, 5, 0, 1, 4);
        g->setRowStretch(6, 1);
        SSTab3->addTab(ConDesplazamiento(w, SSTab3), QStringLiteral("Alquileres pagados / Condóminos"));
    }

    // 3: trust investments.
    {
        auto *w = new QWidget;
        auto *g = new QVBoxLayout(w);
        auto *fr = new QGroupBox(QStringLiteral("Inversión Fideicomiso"), w);
        fr->setObjectName(QStringLiteral("fraFideicomiso"));
        auto *gf = new QGridLayout(fr);
        TDBGrid1 = NuevaGrilla(QStringLiteral("TDBGrid1"), fr);
        gf->addWidget(TDBGrid1, 0, 0, 1, 4);
        Label18 = Etiqueta(QString(), fr, QStringLiteral("Label18"));
        gf->addWidget(Label18, 1, 0);
        gf->addWidget(Etiqueta(QStringLiteral("Total Saldo al 31/12/2005"), fr), 1, 2);
        LblTotalFid = Etiqueta(QString(), fr, QStringLiteral("LblTotalFid"));
        gf->addWidget(LblTotalFid, 1, 3);
        auto *botones = new QHBoxLayout;
        botones->addWidget(NuevoBoton(QStringLiteral("cmdFideicomisos"), 3, QStringLiteral("&Nuevo"), fr, cmdFideicomisos));
        botones->addWidget(NuevoBoton(QStringLiteral("cmdFideicomisos"), 4, QStringLiteral("&Modificar"), fr, cmdFideicomisos));
        botones->addWidget(NuevoBoton(QStringLiteral("cmdFideicomisos"), 5, QStringLiteral("&Eliminar"), fr, cmdFideicomisos));
        botones->addStretch(1);
        gf->addLayout(botones, 2, 0, 1, 4);
        g->addWidget(fr);
        g->addStretch(1);
        SSTab3->addTab(w, QStringLiteral("Inversión Fideicomiso"));
    }

    // 4: dividends received.
    {
        auto *w = new QWidget;
        auto *g = new QVBoxLayout(w);
        auto *fr = new QGroupBox(QStringLiteral("Infomación de Dividendos Percibidos"), w);
        fr->setObjectName(QStringLiteral("fraDividendos"));
        auto *gf = new QGridLayout(fr);
        Grid_Dividendos = NuevaGrilla(QStringLiteral("Grid_Dividendos"), fr);
        gf->addWidget(Grid_Dividendos, 0, 0, 1, 4);
        LblCtd_Retenciones = Etiqueta(QString(), fr, QStringLiteral("LblCtd_Retenciones"));
        gf->addWidget(LblCtd_Retenciones, 1, 0, 1, 2);
        gf->addWidget(Etiqueta(QStringLiteral("Total Dividendo Percibido:"), fr), 2, 0);
        lblTotal_Distribuido = Etiqueta(QString(), fr, QStringLiteral("lblTotal_Distribuido"));
        gf->addWidget(lblTotal_Distribuido, 2, 1);
        gf->addWidget(Etiqueta(QStringLiteral("Total Retención:"), fr), 2, 2);
        LblTotal_Retencion = Etiqueta(QString(), fr, QStringLiteral("LblTotal_Retencion"));
        gf->addWidget(LblTotal_Retencion, 2, 3);
        auto *botones = new QHBoxLayout;
        botones->addWidget(NuevoBoton(QStringLiteral("CmdDividendos"), 0, QStringLiteral("&Nuevo"), fr, CmdDividendos));
        botones->addWidget(NuevoBoton(QStringLiteral("CmdDividendos"), 1, QStringLiteral("&Modificar"), fr, CmdDividendos));
        botones->addWidget(NuevoBoton(QStringLiteral("CmdDividendos"), 2, QStringLiteral("&Eliminar"), fr, CmdDividendos));
        botones->addStretch(1);
        auto *num = Etiqueta(QStringLiteral("118"), fr);
        num->setStyleSheet(QStringLiteral("font-weight: bold"));
        botones->addWidget(LeyendaDe(118, fr));
        botones->addWidget(num);
        botones->addWidget(NuevaCaja(118, fr));
        gf->addLayout(botones, 3, 0, 1, 4);
        g->addWidget(fr);
        g->addStretch(1);
        SSTab3->addTab(w, QStringLiteral("Dividendos Percibidos"));
    }
    return pagina;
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
        preg->addWidget(Etiqueta(QStringLiteral("¿Tiene información general que declarar?"), w), 1);
        OptGeneral = NuevoPar(QStringLiteral("OptGeneral"), {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}}, w,
                              &Frm0782::OptGeneral_Click);
        preg->addWidget(OptGeneral.value(1));
        preg->addWidget(OptGeneral.value(0));
        g->addLayout(preg, 0, 0, 1, 2);
        fraPatrimonial1 = new QGroupBox(w);
        fraPatrimonial1->setObjectName(QStringLiteral("fraPatrimonial1"));
        fraPatrimonial2 = new QGroupBox(w);
        fraPatrimonial2->setObjectName(QStringLiteral("fraPatrimonial2"));
        for (auto [fr, desde, hasta] : {std::tuple{fraPatrimonial1, 840, 846}, std::tuple{fraPatrimonial2, 847, 853}}) {
            auto *gf = new QGridLayout(fr);
            int f = 0;
            QList<int> cs;
            for (int c = desde; c <= hasta; ++c)
                cs << c;
            FilasDeCasillas(gf, f, cs, fr, nueva);
            g->addWidget(fr, 1, 0);
        }
        fraPatrimonial2->hide();
        VScroll_Patrimonial = new QScrollBar(Qt::Vertical, w);
        VScroll_Patrimonial->setObjectName(QStringLiteral("VScroll_Patrimonial"));
        VScroll_Patrimonial->setRange(1, 2);
        VScroll_Patrimonial->setPageStep(1);
        VScroll_Patrimonial->setValue(1);
        connect(VScroll_Patrimonial, &QScrollBar::valueChanged, this, [this] { VScroll_Patrimonial_Change(); });
        g->addWidget(VScroll_Patrimonial, 1, 1);
        auto *total = new QHBoxLayout;
        total->addWidget(Etiqueta(QStringLiteral("Total"), w));
        TxtTotal = new QLineEdit(w);
        TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
        TxtTotal->setReadOnly(true);
        TxtTotal->setAlignment(Qt::AlignRight);
        total->addWidget(TxtTotal);
        g->addLayout(total, 2, 0);
        SSTab5->addTab(w, QStringLiteral("&Información General"));
    }
    auto lista = [&](const QString &titulo, QMap<int, QRadioButton *> &par, const QString &nombrePar,
                     QTableView *&grilla, const QString &nombreGrilla, QMap<int, QPushButton *> &botones,
                     const QString &nombreBotones) {
        auto *w = new QWidget;
        auto *g = new QVBoxLayout(w);
        auto *preg = new QHBoxLayout;
        preg->addStretch(1);
        par = NuevoPar(nombrePar, {{1, QStringLiteral("Si")}, {0, QStringLiteral("No")}}, w, nullptr);
        preg->addWidget(par.value(1));
        preg->addWidget(par.value(0));
        g->addLayout(preg);
        grilla = NuevaGrilla(nombreGrilla, w);
        g->addWidget(grilla);
        auto *h = new QHBoxLayout;
        const QStringList textos = {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")};
        for (int i = 0; i < 3; ++i)
            h->addWidget(NuevoBoton(nombreBotones, i, textos.at(i), w, botones));
        h->addStretch(1);
        g->addLayout(h);
        SSTab5->addTab(w, titulo);
    };
    lista(QStringLiteral("Inversiones en el Extranjero"), OptExtranjero, QStringLiteral("OptExtranjero"),
          Grid_Extranjero, QStringLiteral("Grid_Extranjero"), CmdExtranjero, QStringLiteral("CmdExtranjero"));
    lista(QStringLiteral("Inversiones en Fideicomisos"), OptFideicomiso, QStringLiteral("OptFideicomiso"),
          Grid_Fideicomisos, QStringLiteral("Grid_Fideicomisos"), cmdFideicomisos, QStringLiteral("cmdFideicomisos"));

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
    auto *oculto = new QWidget(this);
    oculto->setObjectName(QStringLiteral("casillasDeLineas"));
    oculto->hide();
    for (int c : entrada::CasillasDelFormulario())
        if (!m_cajas.contains(c))
            NuevaCaja(c, oculto);
    return oculto;
}

// ---------------------------------------------------------------------------
// The patrimonial frames.

void Frm0782::VScroll_Patrimonial_Change()
{
    const int v = VScroll_Patrimonial->value();
    if (v == 1) {
        fraPatrimonial1->show();
        fraPatrimonial2->hide();
    } else if (v == 2) {
        fraPatrimonial1->hide();
        fraPatrimonial2->show();
    }
}

// ---------------------------------------------------------------------------
// Opening.

void Frm0782::CargaIdent()
{
    if (giOpcion == 1) {
        AplicaHabilitada(TxtNumRUC, false, fondoDeshabilitada);
        TxtNumRUC->hide();
        CmbRuc->setEnabled(true);
        CmbRuc->show();
    } else if (giOpcion == 2) {
        CmbRuc->setEnabled(false);
        CmbRuc->hide();
        AplicaHabilitada(TxtNumRUC, false, fondoDeshabilitada);
        TxtNumRUC->setText(gsRuc);
        TxtNumRUC->show();
    } else {
        return;
    }
    // The declarant's names come from the register: shown locked, on the
    // face of a disabled box.
    for (int c : {801, 802, 803}) {
        m_casillas.FijaHabilitada(c, false);
        m_casillas.FijaFondo(c, fondoDeshabilitada);
    }
}

void Frm0782::CargaBancos()
{
    // The banks of a cheque payment: the family's group "004" ("00" is not a bank).
    QList<QPair<QString, QString>> bancos;
    const QList<ItemCombo> items = ItemsParam(QStringLiteral("004"), QStringLiteral("*"), 36, 1, 2, true);
    for (const ItemCombo &item : items) {
        if (item.codigo.trimmed() == QLatin1String("00"))
            continue;
        bancos.append({item.codigo.trimmed(), item.texto.mid(2 + 5).trimmed()});
    }
    FormaDePagoVUK1->setBancos(bancos);
}

void Frm0782::Form_Load()
{
    const bool nueva = giOpcion == 1;

    FormularioCargado = false;
    Selecciona(OptGeneral, 0);
    Selecciona(OptExtranjero, 0);
    Selecciona(OptFideicomiso, 0);
    for (int c = 840; c <= 853; ++c) {
        m_casillas.FijaTexto(c, QString());
        m_casillas.FijaHabilitada(c, false);
        m_casillas.FijaFondo(c, colores::GrisClaro);
    }
    for (int i = 0; i <= 2; ++i) {
        CmdExtranjero.value(i)->setEnabled(false);
        cmdFideicomisos.value(i)->setEnabled(false);
    }
    // Tab 4 is taken out of view; its controls stay on the form.
    if (tab0795->count() == 5) {
        QWidget *adicional = tab0795->widget(4);
        tab0795->removeTab(4);
        adicional->setParent(this);
        adicional->hide();
    }
    Descasilla(200);
    Descasilla(201);
    gsPeriodo = QStringLiteral("2005");
    giSemana = 0;
    if (nueva)
        gsRuc.clear();
    gdTasaDividendos = vb::Val(BuscaValorAnual(QStringLiteral("916")));
    FormaDePagoVUK1->setFormapago(QStringLiteral("XX"));
    CargaBancos();
    tab0795->setCurrentIndex(0);
    CerrarAlGrabar = false;
    gbCargando = true;

    // The fifteen working tables emptied, the import marker and, for an
    // existing return, the fourteen annexes copied in (Frm0782Carga.cpp).
    if (!AbreTablasDeTrabajo()) {
        gbCargando = false;
        return;
    }

    UbicaFormulario(this, 0, 0, 6825, 9615);
    CargaIdent();
    // The UIT of the period; without one CargaTasas says so once, and the
    // chain computes no tax, cap or scale from the missing value.
    CargaTasas();

    Get_Dividendos();
    Get_Condominos();
    for (int col : {13, 14, 15})
        Grid_Fideicomisos->setColumnHidden(col, true);
    Get_Fideicomiso();
    CargarDesFid();

    LlenaComboParam(cboProfesion, QStringLiteral("979"), QStringLiteral("*"), 60, 1);
    AjustaAnchoCombo(this, cboProfesion);
    FijaAnchoCombo(this, cboProfesion, 40);
    static const int listasDocumento[] = {301, 235, 204, 205, 206, 224, 225, 226, 227};
    for (int l : listasDocumento)
        LlenaComboTipoDoc(cmbtipdoc.value(l), l >= 224 && l <= 227 ? 81 : 96, true);
    for (int l : listasDocumento)
        AjustaAnchoCombo(this, cmbtipdoc.value(l));
    for (int l : listasDocumento)
        FijaAnchoCombo(this, cmbtipdoc.value(l), 40);

    ListaCasillas = entrada::ListaCasillas();

    if (nueva) {
        CargaContribuyentes(CmbRuc);
        CmbRuc->setCurrentIndex(-1); // no declarant chosen yet
        AjustaAnchoCombo(this, CmbRuc);
        FijaAnchoCombo(this, CmbRuc, 37);
        if (MDIFrm *principal = mainWindow()) {
            BarradeEstadoVUK *barra = principal->barraEstado();
            barra->setNumdoc(QString());
            barra->setRazonsocial(QString());
            barra->setFormulario(gsFormulario);
            barra->setPeriodo_ejercicio(QString());
        }
    }
    if (!nueva)
        CargaDeclaracionGuardada();

    // Enabling from the boxes as they stand.
    Calcular_Patrimonial();
    if (Vale(117) > 0)
        HabAmazonia();
    else
        DesAmazonia();
    if (Vacio(141))
        Descasilla(140);
    else if (Vale(141) > 0)
        Habcasilla(140);
    else
        Descasilla(140);
    if (Vacio(100) && Vacio(102))
        Descasilla(114);
    else
        Habcasilla(114);
    if (Vale(107) > 0 || Vale(108) > 0)
        HabCuarta();
    else
        DesCuarta();
    const bool condominio = Vale(100) > 0 || Vale(102) > 0 || NumSuministros() != QLatin1String("0");
    fraCondominios->setEnabled(condominio);
    optCondomino.value(0)->setEnabled(condominio);
    optCondomino.value(1)->setEnabled(condominio);
    if (Vale(141) > 0)
        Descasilla(145);
    if (Vale(142) > 0)
        Habcasilla(145);
    if (Elegido(optInmueble) < 0)
        DesAlquiler();
    // A sent return opened for its order number is locked but for it.
    if (gbRegistraOrden)
        AbreModoOrden();
    TerminaCarga();
    AbreConTamanoNecesario();

    FormularioCargado = true;
    Modificado = false;
    gbCargando = false;
    Q_EMIT cargado();
}

void Frm0782::AbreConTamanoNecesario()
{
    // Large enough for every tab caption and every box of every tab, its
    // code lists filled; the screen bounds it, and the tabs scroll only when
    // the user makes the window smaller.
    // The layout's own hint: the form's height-for-width would count only the
    // tabs whose captions wrap.
    QSize tamano = size().expandedTo(sizeHint()).expandedTo(layout()->sizeHint());
    if (QScreen *pantalla = screen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size());
    resize(tamano);
}

void Frm0782::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
}

void Frm0782::keyPressEvent(QKeyEvent *e)
{
    // Escape does not close the form: it closes only through Salir.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}
