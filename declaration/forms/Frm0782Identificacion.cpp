// Frm0782: the identification tab (the declarant's pick, the profession and
// document-type lists, the representative, the spouse, the telephone and the
// order-number fields), its checks, and the help topics of the tabs.
#include "declaration/forms/Frm0782.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/EnviaTab.h"
#include "core/forms/MDIFrm.h"
#include "core/forms/Presencia.h"
#include "core/forms/mod_Combo.h"
#include "declaration/ArchivoHallazgos.h"
#include "declaration/Entrada0782.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/BarradeEstadoVUK.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace {

// Hands the events of one object to a function; true from it consumes them.
class FiltroEventos : public QObject
{
public:
    using Funcion = std::function<bool(QEvent *)>;
    FiltroEventos(QObject *objeto, Funcion f)
        : QObject(objeto)
        , m_f(std::move(f))
    {
        objeto->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override { return m_f(e); }

private:
    Funcion m_f;
};

// The width at which a list shows the text whole in its field (at least
// `minimo`).
int AnchoParaTexto(const QComboBox *lista, const QString &texto, int minimo)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.editable = lista->isEditable();
    const QSize contenido(lista->fontMetrics().horizontalAdvance(texto) + 4,
                          lista->fontMetrics().height());
    const QSize total
        = lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, contenido, lista);
    return qMax(minimo, total.width());
}

BarradeEstadoVUK *Barra()
{
    MDIFrm *m = mainWindow();
    return m ? m->barraEstado() : nullptr;
}

// Help topics of the sub-tabs; 0 for an index outside the table.
int AyudaSSTab2(int i)
{
    static const int t[] = {1066, 1067, 1065, 1064};
    return i >= 0 && i < 4 ? t[i] : 0;
}
int AyudaSSTab3(int i)
{
    static const int t[] = {1068, 1008, 1007, 1090, 1047};
    return i >= 0 && i < 5 ? t[i] : 0;
}
int AyudaSSTab5(int i)
{
    static const int t[] = {1053, 1056, 1057};
    return i >= 0 && i < 3 ? t[i] : 0;
}

} // namespace

void Frm0782::ConectaIdentificacion()
{
    connect(CmbRuc, &QComboBox::activated, this, [this] { CmbRuc_Click(); });
    // The declarant is chosen with the mouse only: no key moves or changes
    // the choice; F1 still opens the help and Tab leaves the list.
    new FiltroEventos(CmbRuc, [](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        return k != Qt::Key_F1 && k != Qt::Key_Tab && k != Qt::Key_Backtab;
    });
    connect(cboProfesion, &QComboBox::activated, this, [this] { cboProfesion_Click(); });
    for (auto it = cmbtipdoc.cbegin(); it != cmbtipdoc.cend(); ++it) {
        const int indice = it.key();
        connect(it.value(), &QComboBox::activated, this, [this, indice] {
            cmbtipdoc_Click(indice);
        });
    }
    for (auto it = OptElabora.cbegin(); it != OptElabora.cend(); ++it) {
        const int indice = it.key();
        connect(it.value(), &QRadioButton::toggled, this, [this, indice](bool elegido) {
            if (elegido)
                OptElabora_Click(indice);
        });
    }
    connect(txtRucConyugue, &QLineEdit::textChanged, this, [this] { txtRucConyugue_Change(); });
    // Leaving the birth date checks it; a message box or another window
    // over a date half typed leaves it as it is.
    MkeFecNac->alSalir = [this] { MkeFecNac_LostFocus(); };
    // The telephone, the order number and its check digit take what their
    // KeyPress handlers let through; Enter does what the handler does with
    // it (the check digit keeps it: it must not reach the form's buttons).
    TxtTelefono->filtro = [this](int k, const campos::CajaFiltrada::Escritura &) {
        return TxtTelefono_KeyPress(k);
    };
    TxtTelefono->alEnter = [this] { TxtTelefono_KeyPress(13); };
    // Every key typed in the order number changes it; "0" stands for no
    // order number yet: the first digit replaces it.
    campos::AvisaCambios(txtOrden, campos::Cambio::Tecla, [] { gbOrdenCambiado = true; });
    txtOrden->filtro = [this](int k, const campos::CajaFiltrada::Escritura &) {
        return txtOrden_KeyPress(k);
    };
    txtOrden->provisional = QStringLiteral("0");
    txtOrden->alEnter = [this] { txtOrden_KeyPress(13); };
    txtVerifica->filtro = [this](int k, const campos::CajaFiltrada::Escritura &) {
        return txtVerifica_KeyPress(k);
    };
    txtVerifica->alEnter = [] {};

    m_tabAnterior = tab0795->currentIndex();
    connect(tab0795, &QTabWidget::currentChanged, this, [this](int actual) {
        const int anterior = m_tabAnterior;
        m_tabAnterior = actual;
        tab0795_Click(anterior);
    });
    campos::AlEntrar(tab0795->tabBar(), [this] { tab0795_GotFocus(); });
    const QList<QPair<QTabWidget *, void (Frm0782::*)()>> subpestanas
        = {{SSTab2, &Frm0782::SSTab2_Click},
           {SSTab3, &Frm0782::SSTab3_Click},
           {SSTab5, &Frm0782::SSTab5_Click}};
    for (const auto &[pestana, manejador] : subpestanas) {
        connect(pestana, &QTabWidget::currentChanged, this, [this, manejador = manejador] {
            (this->*manejador)();
        });
        campos::AlEntrar(pestana->tabBar(), [this, manejador = manejador] { (this->*manejador)(); });
    }
    help::setTopic(this, 1051);

    if (QPushButton *validar = Cmdgeneral.value(0))
        connect(validar, &QPushButton::clicked, this, [this] { ValidaTodo(QStringLiteral("0")); });
}

// ---------------------------------------------------------------------------
// The declarant.

void Frm0782::CmbRuc_Click()
{
    const QString item = CmbRuc->currentText();
    if (!item.trimmed().isEmpty()) {
        const ItemRuc r = DescomponeItemRuc(item);
        m_casillas.FijaTexto(801, r.paterno);
        m_casillas.FijaTexto(802, r.materno);
        m_casillas.FijaTexto(803, r.nombres);
        gsNombre = m_casillas.Texto(801) + QLatin1Char(' ') + m_casillas.Texto(802)
                   + QStringLiteral(", ") + m_casillas.Texto(803);
        if (BarradeEstadoVUK *b = Barra()) {
            b->setNumdoc(r.ruc);
            b->setRazonsocial(gsNombre.trimmed());
        }
        gsRuc = r.ruc;
    }
    // The list narrows to the chosen number, shown whole.
    CmbRuc->setFixedWidth(
        AnchoParaTexto(CmbRuc,
                       gsRuc.trimmed().isEmpty() ? QString(11, QLatin1Char('0')) : gsRuc.trimmed(),
                       twipsToPixels(1340)));
    if (giOpcion == 1) {
        db::Error err;
        const bool existe = ExisteDeclaracionSemana(RucDeItem(item), &err);
        if (err.isError())
            ErrorBaseDatos(err);
        else if (existe)
            tab0795->setCurrentIndex(0);
    }
}

void Frm0782::cboProfesion_Click()
{
    txtProfesion->setText(cboProfesion->currentText().mid(6, 60).trimmed());
}

void Frm0782::cmbtipdoc_Click(int indice)
{
    const int caja = entrada::DocumentoDeLista(indice);
    QComboBox *lista = cmbtipdoc.value(indice);
    if (!caja || !lista)
        return;
    const QString codigo = lista->currentText().left(2);
    if (CajaValor *numero = TxtValor(caja)) {
        // The number's keys follow the type: what was typed under another
        // one is no longer undone back into it.
        numero->FijaLimite(LongitudDocumento(vb::NumberText(vb::Val(codigo))));
        numero->ReglasCambiadas();
    }
    if (gbCargando)
        return;
    m_casillas.FijaHabilitada(caja, !codigo.trimmed().isEmpty());
    m_casillas.FijaTexto(caja, QString());
}

void Frm0782::OptElabora_Click(int indice)
{
    if (indice == 1) {
        FraLegal->setEnabled(false);
        for (int i = 0; i < 3; ++i)
            m_casillas.FijaTexto(811 + i, m_casillas.Texto(801 + i));
        SeleccionaCombo(cmbtipdoc.value(301), QStringLiteral("06"), 2);
        m_casillas.FijaTexto(302, gsRuc);
    } else if (indice == 2 && FormularioCargado) {
        FraLegal->setEnabled(true);
        for (int c : {811, 812, 813, 302})
            m_casillas.FijaTexto(c, QString());
        cmbtipdoc.value(301)->setCurrentIndex(-1);
    }
}

void Frm0782::txtRucConyugue_Change()
{
    m_casillas.FijaTexto(236, txtRucConyugue->text());
}

void Frm0782::MkeFecNac_LostFocus()
{
    const QString texto = FechaNacimientoAlSalir(MkeFecNac->Text());
    if (texto != MkeFecNac->Text())
        MkeFecNac->FijaText(texto);
}

int Frm0782::TxtTelefono_KeyPress(int KeyAscii)
{
    const int tecla = libreria().FiltraTeclaNumero(KeyAscii, false, false, false);
    if (tecla == 0 && KeyAscii == 13)
        EnviaTab(QStringLiteral("TAB"));
    return tecla;
}

int Frm0782::txtOrden_KeyPress(int KeyAscii)
{
    // Every key typed here counts as a change of the order number: the box
    // tells gbOrdenCambiado itself (ConectaIdentificacion).
    if (KeyAscii == 13) {
        txtVerifica->setFocus();
        return KeyAscii;
    }
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return KeyAscii;
    return 0;
}

int Frm0782::txtVerifica_KeyPress(int KeyAscii)
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return KeyAscii;
    return 0;
}

// ---------------------------------------------------------------------------
// The checks.

DatosIdentificacion Frm0782::DatosParaIdentificacion() const
{
    DatosIdentificacion d;
    d.opcion = giOpcion;
    d.textoRuc = CmbRuc->currentText();
    d.optPor = Elegido(optPor);
    d.optSom = Elegido(optSom);
    d.OptRectifica = Elegido(OptRectifica);
    d.telefono = TxtTelefono->text();
    return d;
}

bool Frm0782::Obliga(const QString &sRuc) const
{
    return ::Obliga(sRuc);
}

bool Frm0782::ValIdent(const QString &modo)
{
    const bool mensajes = modo != QLatin1String("0");
    if (giOpcion == 1) {
        const QString ruc = RucDeItem(CmbRuc->currentText());
        db::Error err;
        const bool existe = ExisteDeclaracion(ruc, &err);
        if (err.isError()) {
            // A look-up that fails must not let the return pass as new.
            ErrorBaseDatos(err);
            return false;
        }
        if (existe) {
            tab0795->setCurrentIndex(0);
            if (BarradeEstadoVUK *b = Barra())
                b->setPeriodo_ejercicio(gsPeriodo);
            msg::show(TextoDeclaracionExiste(), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
            return false;
        }
        gsPeriodo = QStringLiteral("2005");
        gsRuc = ruc;
        if (BarradeEstadoVUK *b = Barra())
            b->setPeriodo_ejercicio(gsPeriodo);
        CargaTasas();
    }

    db::Error err;
    const QList<FallaIdent> fallas = ChequeosIdent(DatosParaIdentificacion(), mensajes, &err);
    if (err.isError())
        ErrorBaseDatos(err);
    if (fallas.isEmpty())
        return true;
    if (mensajes) {
        const FallaIdent &f = fallas.first();
        tab0795->setCurrentIndex(0);
        msg::show(f.texto, Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
        if (f.foco == FocoIdent::CmbRuc)
            CmbRuc->setFocus();
        else if (f.foco == FocoIdent::TxtTelefono)
            TxtTelefono->setFocus();
        return false;
    }
    for (const FallaIdent &f : fallas) {
        if (f.muestraTab0)
            tab0795->setCurrentIndex(0);
        if (ArchivoDeHallazgos)
            ArchivoDeHallazgos->Escribe(f.texto);
    }
    return false;
}

bool Frm0782::ValIdent2(const QString &)
{
    if (giOpcion != 1)
        return true;
    db::Error err;
    const bool existe = ExisteDeclaracion(RucDeItem(CmbRuc->currentText()), &err);
    if (err.isError()) {
        ErrorBaseDatos(err);
        return false;
    }
    if (!existe)
        return true;
    tab0795->setCurrentIndex(0);
    if (BarradeEstadoVUK *b = Barra())
        b->setPeriodo_ejercicio(gsPeriodo);
    msg::show(TextoDeclaracionExiste(), Titulo(), msg::Icon::Critical, msg::Buttons::Ok);
    return false;
}

// ---------------------------------------------------------------------------
// Tabs.

void Frm0782::tab0795_Click(int PreviousTab)
{
    if (gbRegistraOrden)
        return;
    if (PreviousTab == 0 && tab0795->currentIndex() != 0) {
        if (!ValIdent(QStringLiteral("1")))
            return;
        if (giOpcion == 1)
            bloqueo::PintaBloqueado(CmbRuc); // the RUC chosen stays shown
    }
    AyudaDePestana();
}

void Frm0782::tab0795_GotFocus()
{
    AyudaDePestana();
}

void Frm0782::AyudaDePestana()
{
    int tema = 0;
    switch (tab0795->currentIndex()) {
    case 0:
        tema = 1051;
        break;
    case 1:
        tema = AyudaSSTab2(SSTab2->currentIndex());
        break;
    case 2:
        tema = 1043;
        break;
    case 3:
        help::setTopic(this, 1068);
        tema = AyudaSSTab3(SSTab3->currentIndex());
        break;
    case 4:
        tema = 1053;
        break;
    default:
        break;
    }
    if (tema)
        help::setTopic(this, tema);
}

void Frm0782::SSTab2_Click()
{
    if (const int tema = AyudaSSTab2(SSTab2->currentIndex()))
        help::setTopic(this, tema);
}

void Frm0782::SSTab3_Click()
{
    if (const int tema = AyudaSSTab3(SSTab3->currentIndex()))
        help::setTopic(this, tema);
}

void Frm0782::SSTab5_Click()
{
    if (const int tema = AyudaSSTab5(SSTab5->currentIndex()))
        help::setTopic(this, tema);
}
