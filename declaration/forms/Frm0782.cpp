// The declaration form: the binding of the box fields to the boxes, the
// option pairs read and set from code, and the opening of a return.  Its
// layout is in Frm0782Diseno.cpp.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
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
#include "platform/vbformat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

QString Frm0782::Titulo()
{
    return QStringLiteral("0762 VUK Fendalo 2005 - Persona Natural - Otras Rentas - v 1.0");
}

void Frm0782::Abrir(QWidget *parent)
{
    Frm0782 forma(parent);
    forma.Form_Load();
    if (!forma.AperturaFallida())
        forma.exec();
}

Frm0782::Frm0782(QWidget *parent)
    : QDialog(parent)
    , EntornoBasico(m_casillas)
{
    setObjectName(QStringLiteral("Frm0782"));
    setWindowTitle(Titulo());
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The close button asks as Salir does before the form closes.
    ventana::PreparaModal(
        this, [this] { Salir(); }, ventana::Tamano::Propio);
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
    ConectaElecciones();
    ConectaIdentificacion();
    ConectaListasAnexos();
}

Frm0782::~Frm0782() {}

// ---------------------------------------------------------------------------
// Binding of the fields to the boxes.

CajaValor *Frm0782::NuevaCaja(int casilla, QWidget *padre)
{
    auto *caja = new CajaValor(casilla, this, padre);
    // Delete changes no box an annex fills: its total comes back from there.
    caja->borraConSupr = !entrada::EsAsistente(casilla);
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
    // A disabled control has the one locked look of the program, whatever
    // grey its state names; an enabled one its own background (white, or
    // cyan for an answered assistant box).
    if (habilitada)
        bloqueo::Libera(w, fondo);
    else
        bloqueo::PintaBloqueado(w);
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

QString Frm0782::Importe() const
{
    return FormaDePagoVUK1->importe();
}
void Frm0782::FijaImporte(const QString &importe)
{
    FormaDePagoVUK1->setImporte(importe);
}
QString Frm0782::TotalPatrimonial() const
{
    return TxtTotal->text();
}
void Frm0782::FijaTotalPatrimonial(const QString &total)
{
    TxtTotal->setText(total);
}
bool Frm0782::EstaCargando() const
{
    return gbCargando;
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
        bloqueo::Libera(CmbRuc);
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
    const QList<ItemCombo> items
        = ItemsParam(QStringLiteral("004"), QStringLiteral("*"), 36, 1, 2, true);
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
    const bool condominio = Vale(100) > 0 || Vale(102) > 0
                            || NumSuministros() != QLatin1String("0");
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
    m_guardado = DatosParaGrabar();
    gbCargando = false;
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
