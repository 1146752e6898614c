/*
 * Edits one withholding agent of a box: its document type, number and either a business name or
 * surnames and given names, plus the grid of its voucher lines, each opened in a line editor. The
 * constructor builds the widgets and ends in Form_Load, which fills the types, loads a stored
 * agent or prepares a new one, sets the box's captions and grid columns, and records the agent as
 * loaded. Each button goes through cmdDetalle_Click by index 0 to 4. Aceptar checks the agent and
 * its lines and then saves. Salir, which the dialog base is also handed, chooses between saving,
 * deleting the agent or just closing. The Modificado flag and the recorded agent m_agenteRecordado
 * are the shared state that HayCambios reads.
 */
#include "annexes/payments/forms/frmRetCab.h"
#include "core/ItemsDocumento.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/FilaDocumento.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "core/listadetalle/forms/DetalleAnexo.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"

#include "annexes/payments/Retenciones.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/Formularios.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/Centimos.h"
#include "core/listadetalle/TextosLista.h"
#include "core/listadetalle/forms/AccionesLista.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/Libreria.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Shown both by CboTipo_Click and by TipoOtrosRechazado when a new agent takes type 00.
const QString kNoInteractivo = QStringLiteral(
    "No se permite registrar este tipo de documento de modo interactivo");

// Chooses the item of the document-type list whose code stands for `tipo`
// (6 is "06"); the choice stays as it is when there is none.
void EligeTipo(QComboBox *tipos, int tipo)
{
    // Only the first two characters of an item are read as its code, so an item starting "06"
    // matches tipo 6; the first match wins.
    for (int i = 0; i < tipos->count(); ++i)
        if (int(vb::Val(tipos->itemText(i).left(2))) == tipo) {
            tipos->setCurrentIndex(i);
            return;
        }
}

// Per-box texts for the window title, the two frames and the amount column, with the help topic
// handed to help::setTopic.
struct TextosEditor
{
    const char *ventana, *marco1, *marco2, *monto;
    int ayuda;
};

// Null where the window keeps its design text.
TextosEditor Textos(int casilla)
{
    // Any box not listed here, including a Casilla that toInt turns into 0, takes the 522 texts;
    // box 107 keeps every design text.
    switch (casilla) {
    case 106:
        return {"Casilla 106 - Otras Rentas de Segunda Categoría",
                nullptr,
                "Detalle de Otras rentas de segunda categoría",
                nullptr,
                1067};
    case 107:
        return {nullptr, nullptr, nullptr, nullptr, 1065};
    case 108:
        return {"Casilla 108 - Otras rentas de cuarta categoría",
                "Identificación del pagador de otras rentas de cuarta categoría",
                "Detalle de Otras rentas de cuarta categoría",
                nullptr,
                1065};
    case 111:
        return {"Casilla 111 - Total Rentas de quinta categoría",
                nullptr,
                "Detalle de  rentas de quinta categoría",
                "Remuneración Mensual",
                1065};
    case 129:
        return {"Casilla 129 - Impuesto retenido sobre Rentas de Segunda categoría",
                "Datos de Identificación del Agente de Retención",
                "Detalle de Impuesto retenido sobre Rentas de Segunda categoría",
                "Monto retenido",
                1043};
    case 130:
        return {"Casilla 130 - Impuesto retenido sobre Rentas de Cuarta categoría",
                "Datos de Identificación del Agente de Retención",
                "Detalle de Impuesto retenido sobre Rentas de Cuarta categoría",
                "Monto retenido",
                1043};
    case 131:
        return {"Casilla 131 - Impuesto retenido sobre Rentas de Quinta categoría",
                "Datos de Identificación del Agente de Retención",
                "Detalle de Impuesto retenido sobre Rentas de Quinta categoría",
                "Monto retenido",
                1043};
    default:
        return {"Casilla 522 - ITF (Impuesto a las Transacciones Financieras)",
                "Identificación de la entidad financiera",
                "Detalle de ITF (Impuesto a las Transacciones Financieras)",
                "Monto Retenido al 31/12/2005",
                1064};
    }
}

// Picks the box text, or the design text when the box gives none; both are read as UTF-8.
QString T(const char *t, const char *diseno)
{
    return QString::fromUtf8(t ? t : diseno);
}

} // namespace

// The dialog base receives cmdDetalle_Click(4), the Salir path. The Apertura is kept whole so that
// Form_Load can read its row and Refresca its reload callback. Form_Load runs last because it uses
// every widget built here.
frmRetCab::frmRetCab(const anexos::Apertura &apertura, QWidget *padre)
    : DialogoModal(padre, [this] { cmdDetalle_Click(4); })
    , Casilla(apertura.casilla)
    , m_apertura(apertura)
{
    setObjectName(QStringLiteral("frmRetCab"));
    setWindowTitle(QStringLiteral("Comprobantes de Pago"));
    auto *todo = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Identificación del pagador de la renta"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *id = new QGridLayout(Frame1);
    // Labels are stored in Label1 by index, and Form_Load later reads indices 0, 1 and 14, so
    // these numbers must not change.
    auto etiqueta = [this](int i, const QString &texto, const QList<QWidget *> &controles) {
        QLabel *l = leyenda::Nueva(texto, this, controles);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1.insert(i, l);
        return l;
    };
    // FilaDocumento builds the type combo, its description and the number box; the three are kept
    // under the names the rest of the file uses.
    m_documento = new campos::FilaDocumento({QStringLiteral("CboTipo"),
                                             QStringLiteral("txtDescDoc1"),
                                             QStringLiteral("txtrucdes")},
                                            documentos::ReglaNumero::AlfanumericoSiTipoCero,
                                            Frame1);
    CboTipo = m_documento->tipo;
    CboTipo->setFixedWidth(110);
    txtDescDoc1 = m_documento->nombre;
    // Every key typed into the number marks the agent changed, so leaving
    // asks; a name or another type marks nothing, and is heard by HayCambios
    // (a name typed and erased again is no change).  The number takes the
    // keys of the chosen type, a name a name's characters, both in upper case.
    txtrucdes = m_documento->numero;
    // The number guards Shift+Insert only; the names have no paste guard.
    txtrucdes->FijaGuarda(campos::Via::ShiftInsert);
    campos::AvisaCambios(txtrucdes, campos::Cambio::Tecla, [this] { Modificado = true; });
    id->addWidget(etiqueta(14, QStringLiteral("Tipo de Documento :"), {CboTipo, txtDescDoc1}), 0, 0);
    id->addWidget(CboTipo, 0, 1);
    id->addWidget(txtDescDoc1, 0, 2, 1, 2);
    id->setColumnStretch(2, 1);
    id->addWidget(etiqueta(0, QStringLiteral("Número de documento"), {txtrucdes}), 1, 0);
    id->addWidget(txtrucdes, 1, 1, 1, 2);

    FraRazon = new QGroupBox(Frame1);
    FraRazon->setObjectName(QStringLiteral("FraRazon"));
    FraRazon->setFlat(true);
    auto *razon = new QVBoxLayout(FraRazon);
    Franombres = new QGroupBox(Frame1);
    Franombres->setObjectName(QStringLiteral("Franombres"));
    Franombres->setFlat(true);
    auto *nombres = new QGridLayout(Franombres);
    // Indices 0 to 2 are the paternal surname, the maternal surname and the given names, each
    // limited to 20 characters; index 3 is the business name, limited to 40 and placed in
    // FraRazon. AgenteAGrabar, AbreLinea and the checks all rely on this order.
    for (int i = 0; i <= 3; ++i) {
        auto *t = new campos::CajaFiltrada(campos::FiltroNombre(true),
                                           true,
                                           i == 3 ? FraRazon : Franombres);
        t->setObjectName(QStringLiteral("txtNombre_%1").arg(i));
        t->FijaLimite(i == 3 ? 40 : 20);
        t->FijaGuarda(campos::SinGuarda);
        txtNombre.insert(i, t);
    }
    razon->addWidget(etiqueta(1, QStringLiteral("Razón Social:"), {txtNombre[3]}));
    razon->addWidget(txtNombre[3]);
    nombres->addWidget(etiqueta(7, QStringLiteral("Apellido Paterno :"), {txtNombre[0]}), 0, 0);
    nombres->addWidget(etiqueta(6, QStringLiteral("Apellido Materno :"), {txtNombre[1]}), 0, 1);
    nombres->addWidget(etiqueta(5, QStringLiteral("Nombres :"), {txtNombre[2]}), 0, 2);
    for (int i = 0; i <= 2; ++i)
        nombres->addWidget(txtNombre[i], 1, i);
    // The two name frames share one place, as tall as the taller of them: the
    // type shows one or the other, and the window keeps its size.
    auto *lugarNombres = new QWidget(Frame1);
    m_nombres = new QStackedLayout(lugarNombres);
    m_nombres->setContentsMargins(0, 0, 0, 0);
    m_nombres->addWidget(FraRazon);
    m_nombres->addWidget(Franombres);
    id->addWidget(lugarNombres, 2, 0, 1, 4);
    todo->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Detalle de comprobantes de pago "), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *det = new QHBoxLayout(Frame2);
    gridRet = new anexos::GrillaAnexo(Frame2);
    gridRet->setObjectName(QStringLiteral("gridRet"));
    det->addWidget(gridRet, 1);
    auto *botonesDet = new QVBoxLayout;
    // The list indices 0 to 4 are the cases of cmdDetalle_Click. Buttons 0 to 2 sit beside the
    // grid and 3 and 4 in the footer. With autoDefault off, Enter presses none of them.
    const QStringList textos{QStringLiteral("&Nuevo"),
                             QStringLiteral("&Modificar"),
                             QStringLiteral("&Eliminar"),
                             QStringLiteral("&Aceptar"),
                             QStringLiteral("&Salir")};
    for (int i = 0; i < textos.size(); ++i) {
        auto *b = new QPushButton(textos.at(i), this);
        b->setObjectName(QStringLiteral("cmdDetalle_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdDetalle_Click(i); });
        cmdDetalle.insert(i, b);
    }
    for (int i = 0; i <= 2; ++i)
        botonesDet->addWidget(cmdDetalle[i]);
    botonesDet->addStretch();
    det->addLayout(botonesDet);
    todo->addWidget(Frame2, 1);

    auto *pie = new QHBoxLayout;
    lblnumcom = new QLabel(this);
    lblnumcom->setObjectName(QStringLiteral("lblnumcom"));
    pie->addWidget(lblnumcom);
    pie->addStretch();
    pie->addWidget(cmdDetalle[3]);
    pie->addWidget(cmdDetalle[4]);
    todo->addLayout(pie);

    // activated fires only when the user picks an item, so every place that sets the type in code
    // calls CboTipo_Click itself.
    connect(CboTipo, &QComboBox::activated, this, [this] { CboTipo_Click(); });
    // The name frame follows the code on every change of the number, including the setText done in
    // Form_Load: business name for "06", person names for any other code.
    connect(txtrucdes, &QLineEdit::textChanged, this, [this] {
        MuestraRazon(m_documento->Codigo() == QLatin1String("06"));
    });
    connect(gridRet, &QTableView::doubleClicked, this, [this] { gridRet_DblClick(); });
    gridRet->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resize(680, 5460 / 15 + 20);
    Form_Load();
}

// Gives -1 while nothing is chosen, which is how Form_Load leaves a new agent; otherwise the code
// read as a number, for example "06" gives 6 and "99" gives 99. Callers test for a negative value
// before querying lines.
int frmRetCab::Tipo() const
{
    if (CboTipo->currentIndex() < 0)
        return -1;
    return int(vb::Val(m_documento->Codigo()));
}

// The number that is stored and looked up is the one NumeroAgente builds from the type and the
// text typed.
QString frmRetCab::Numero() const
{
    return retenciones::NumeroAgente(Tipo(), txtrucdes->text());
}

void frmRetCab::Form_Load()
{
    Modificado = false;
    const int casilla = Casilla.toInt();
    const bool recibos = casilla == 107;

    // Receipt types shown by name, document types offered for the box.
    anexos::DelegadoValoresDe(gridRet, 0)
        ->Fija(anexos::ValoresDeGrupo(QStringLiteral("233"), nullptr, 40));
    CboTipo->clear();
    AgregaItems(CboTipo, retenciones::TiposDocumento(Casilla));
    // No type is chosen, so Tipo() stays -1 until the user picks one or the stored or fixed type
    // is set below.
    CboTipo->setCurrentIndex(-1);
    FijaAnchoCombo(this, CboTipo, 40);
    m_documento->AnchoNombres();
    // This is only a starting limit; CboTipo_Click sets it again for each type chosen.
    txtrucdes->FijaLimite(LongitudDocumento(QStringLiteral("6")));

    // With gbRegistraOrden only button 1, renamed Detalle, and Salir stay usable, and AbreLinea
    // then opens lines read-only.
    if (gbRegistraOrden) {
        for (QPushButton *b : std::as_const(cmdDetalle))
            b->setEnabled(false);
        cmdDetalle[1]->setEnabled(true);
        cmdDetalle[4]->setEnabled(true);
        cmdDetalle[1]->setText(QStringLiteral("&Detalle"));
    }
    if (recibos)
        Label1[1]->setText(QStringLiteral("Apellidos y nombres, denominación o razón social"));
    else if (casilla != 522)
        Label1[1]->setText(QStringLiteral("Apellidos y nombres, denominación o razón social"));

    // The fixed-type boxes: type 06 only, number at the left, labelled RUC.
    const bool fijo = QList<int>{111, 129, 130, 131, 522}.contains(casilla);

    // The type is chosen and CboTipo_Click run before the number and names are filled, so limits
    // and frames already fit the type. For type 99 the number shows "0".
    if (!esNuevo()) {
        const anexos::Fila &f = m_apertura.fila;
        const auto campo = [&f](const char *nombre) {
            return anexos::ValorDeFila(f, QLatin1String(nombre)).toString();
        };
        const int tipo = anexos::ValorDeFila(f, QStringLiteral("tip_doc_ret")).toInt();
        EligeTipo(CboTipo, tipo);
        CboTipo_Click();
        // This setText fires textChanged, which shows the business name frame only for "06". That
        // is why the type-0 branch for box 107 calls MuestraRazon(true) after it.
        txtrucdes->setText(tipo == 99 ? QStringLiteral("0") : campo("num_doc_ret"));
        bloqueo::PintaBloqueado(CboTipo);
        if (tipo == 6) {
            txtNombre[3]->setText(campo("des_razon"));
        } else if (recibos && tipo == 0) {
            MuestraRazon(true);
            txtNombre[3]->setText(campo("des_razon"));
        } else {
            txtNombre[0]->setText(campo("des_ape_pat"));
            txtNombre[1]->setText(campo("des_ape_mat"));
            txtNombre[2]->setText(campo("des_nombres"));
        }
        // The lock on the number comes after CboTipo_Click, which frees the number for every type
        // but 99.
        bloqueo::PintaBloqueado(txtrucdes);
        // The grid is bound only after the type and number are set, since its query is built from
        // them.
        CargoDetalle();
    } else {
        // For a new agent Tipo() is -1 here, so CanDet shows 0 records without querying.
        CargoDetalle();
        MuestraRazon(false);
    }

    const TextosEditor t = Textos(casilla);
    setWindowTitle(T(t.ventana, "Comprobantes de Pago"));
    Frame1->setTitle(T(t.marco1, "Identificación del pagador de la renta"));
    Frame2->setTitle(T(t.marco2, "Detalle de comprobantes de pago "));
    leyenda::Titula(Frame2, {gridRet});
    help::setTopic(this, t.ayuda);
    const QString monto = T(t.monto, "Ingreso Atribuido");
    // Box 107 shows six columns, with column 3 as a date and column 4 as the amount. Other boxes
    // show the amount in column 0 and the period in column 1. The bank movement in column 2 stays
    // visible only for 522, because hiding starts at 3 there and at 2 otherwise; for example box
    // 129 shows only columns 0 and 1.
    if (recibos) {
        anexos::FijaTitulos(gridRet,
                            {QStringLiteral("Tipo de CDP"),
                             QStringLiteral("Serie"),
                             QStringLiteral("Número CDP"),
                             QStringLiteral("Fecha de emisión"),
                             monto,
                             QStringLiteral("Periodo")});
        anexos::FijaMascara(gridRet, 3, vb::kMascaraFecha);
        anexos::FijaMascara(gridRet, 4, vb::kMascaraDecimal, vb::kMascaraDecimalParentesis);
        QList<int> ocultas;
        for (int c = 6; c < 20; ++c)
            ocultas << c;
        gridRet->FijaOcultas(ocultas);
    } else {
        anexos::FijaTitulos(gridRet,
                            {monto,
                             QStringLiteral("Periodo"),
                             QStringLiteral("Movimiento bancario")});
        anexos::FijaMascara(gridRet, 0, vb::kMascaraDecimal, vb::kMascaraDecimalParentesis);
        anexos::FijaMascara(gridRet, 2, vb::kMascaraDecimal);
        QList<int> ocultas;
        for (int c = casilla == 522 ? 3 : 2; c < 20; ++c)
            ocultas << c;
        gridRet->FijaOcultas(ocultas);
        gridRet->setColumnWidth(0, casilla == 522 ? 107 : 156);
        gridRet->setColumnWidth(1, casilla == 522 ? 107 : 156);
    }
    // The type is set in code for new agents only, since stored agents already chose theirs above;
    // CboTipo_Click is called because activated will not fire.
    if (fijo) {
        CboTipo->hide();
        txtDescDoc1->hide();
        Label1[14]->hide();
        Label1[0]->setText(QStringLiteral("RUC"));
        if (esNuevo()) {
            EligeTipo(CboTipo, 6);
            CboTipo_Click();
        }
    }
    // The captions given the texts of the annex's box name their boxes again.
    leyenda::Rotula(Label1[0], {txtrucdes});
    leyenda::Rotula(Label1[1], {txtNombre[3]});
    // The flag is cleared and the snapshot taken after all loading, so HayCambios compares later
    // edits against exactly what was loaded; any widget filled in Form_Load must be filled before
    // this point.
    Modificado = false;
    m_agenteRecordado = AgenteAGrabar();
}

// All four name fields are taken whatever the type, with the box kept as the text Casilla.
retenciones::Agente frmRetCab::AgenteAGrabar() const
{
    retenciones::Agente a;
    a.casilla = Casilla;
    a.tipo = Tipo();
    a.numero = Numero();
    a.razon = txtNombre[3]->text();
    a.apePat = txtNombre[0]->text();
    a.apeMat = txtNombre[1]->text();
    a.nombres = txtNombre[2]->text();
    return a;
}

// True after a key in the number or a button that sets Modificado, or when any field differs from
// the snapshot. For example, a surname typed and erased again compares equal and counts as no
// change.
bool frmRetCab::HayCambios() const
{
    return Modificado || AgenteAGrabar() != m_agenteRecordado;
}

void frmRetCab::MuestraRazon(bool razon)
{
    m_nombres->setCurrentWidget(razon ? static_cast<QWidget *>(FraRazon) : Franombres);
}

// The number's limit comes from the type read without its leading zero, so "06" looks up "6". Then
// type 99 clears and locks, 00 shows the business name, and any other type frees the number and
// names.
void frmRetCab::CboTipo_Click()
{
    const QString tipo = m_documento->Codigo();
    txtrucdes->FijaLimite(LongitudDocumento(QString::number(int(vb::Val(tipo)))));
    // For 99 and 00 the frame is left to the branches below.
    if (tipo != QLatin1String("99") && tipo != QLatin1String("00")) {
        MuestraRazon(tipo == QLatin1String("06"));
    }
    if (tipo == QLatin1String("99")) {
        // A consolidated agent has no number and no name: their boxes empty,
        // locked.
        FraRazon->setEnabled(false);
        Franombres->setEnabled(false);
        txtrucdes->clear();
        bloqueo::PintaBloqueado(txtrucdes);
        for (QLineEdit *t : std::as_const(txtNombre)) {
            campos::Vacia(t);
            bloqueo::PintaBloqueado(t);
        }
    } else if (tipo == QLatin1String("00")) {
        FraRazon->setEnabled(true);
        MuestraRazon(true);
    } else {
        FraRazon->setEnabled(true);
        Franombres->setEnabled(true);
        bloqueo::Libera(txtrucdes);
        for (QLineEdit *t : std::as_const(txtNombre))
            bloqueo::Libera(t);
    }
    // Stored agents stop here, with no message and no move of focus.
    if (!esNuevo())
        return;
    if (tipo == QLatin1String("00")) {
        MensajeError(kNoInteractivo, windowTitle());
        CboTipo->setFocus();
    } else if (CboTipo->isVisible() && txtrucdes->isEnabled() && !txtrucdes->isReadOnly()) {
        txtrucdes->setFocus();
    }
}

// Binds the grid to the current agent's lines and refreshes the count; every change of lines goes
// through here.
void frmRetCab::CargoDetalle()
{
    gridRet->Enlaza(retenciones::SentenciaLineas(Casilla, Tipo(), Numero()));
    CanDet();
}

// Without a type the count is 0 and no query is made. The label is rewritten on every call, so the
// line checks refresh it too.
long frmRetCab::CanDet()
{
    const long n = Tipo() < 0 ? 0 : retenciones::CuentaLineas(Casilla, Tipo(), Numero());
    lblnumcom->setText(QStringLiteral("Cantidad de registros : ") + QString::number(n));
    return n;
}

// An empty result makes ChequeosLineas skip the size check.
std::optional<qint64> frmRetCab::SumaMontoDet()
{
    return retenciones::SumaLineas(Casilla, Tipo(), Numero());
}

// Looks up the current type and number among the box's agents. Nuevo and Aceptar refuse a new
// agent found here with a message, while Modificar, Eliminar and Salir stop silently.
bool frmRetCab::Repetido(bool mostrar)
{
    if (Tipo() < 0)
        return false;
    const bool existe = retenciones::TablaAgentes(Casilla).Existe(
        retenciones::ClaveAgente(Tipo(), Numero()));
    if (existe && mostrar)
        MensajeError(QStringLiteral("Ya se ingresó este tipo y número de documento"), windowTitle());
    return existe;
}

// Each entry pairs a condition that rejects with its message and the widget concerned. Type 06 and
// type 00 need a business name, and every other type except 99 needs a surname and given names.
// For example, type 1 with only the maternal surname passes the surname check but still needs
// given names.
QList<anexos::Chequeo> frmRetCab::ChequeosAgente() const
{
    // An agent is never saved without its document type; a consolidated
    // agent (type 99) needs nothing more.
    const auto conNumero = [this] { return Tipo() >= 0 && Tipo() != 99; };
    const auto numero = [this] { return m_documento->Numero(); };
    const auto vacio = [this](int i) { return txtNombre[i]->text().trimmed().isEmpty(); };
    const auto persona = [this] { return Tipo() != 6 && Tipo() != 0; };
    return {
        {[this] { return Tipo() < 0; },
         QStringLiteral("Debe seleccionar el tipo de documento"),
         CboTipo},
        {[=, this] { return conNumero() && Tipo() == 6 && txtrucdes->text() == gsRuc; },
         QStringLiteral("El RUC es igual al del declarante"),
         txtrucdes},
        {[=, this] {
             // The RUC length and digit checks apply only to type 6; other numbered types get the
             // general length check below.
             return conNumero() && Tipo() == 6
                    && !ValidaNumeroDoc(QString::number(Tipo()), numero());
         },
         QStringLiteral("La longitud del RUC no es válida"),
         txtrucdes},
        {[=, this] {
             return conNumero() && Tipo() != 6
                    && !ValidaNumeroDoc(QString::number(Tipo()), numero());
         },
         QStringLiteral("La longitud del documento  no es válida"),
         txtrucdes},
        {[=, this] { return conNumero() && Tipo() == 6 && !libreria().EsRucValido(numero()); },
         QStringLiteral("El número de RUC no es válido"),
         txtrucdes},
        {[=] { return conNumero() && persona() && vacio(0) && vacio(1); },
         QStringLiteral("Debe ingresar el apellido paterno o el apellido materno"),
         txtNombre[0]},
        {[=] { return conNumero() && persona() && vacio(2); },
         QStringLiteral("Debe ingresar los nombres"),
         txtNombre[2]},
        {[=] { return conNumero() && !persona() && vacio(3); },
         QStringLiteral("Debe ingresar la razón social"),
         txtNombre[3]},
    };
}

// Requires at least one line, and rejects a sum whose plain formatted text from its centimos
// reaches 16 characters; the length of the text is compared, not the value.
QList<anexos::Chequeo> frmRetCab::ChequeosLineas()
{
    return {
        {[this] { return CanDet() <= 0; }, QStringLiteral("Debe ingresar al menos un registro")},
        {[this] {
             const std::optional<qint64> suma = SumaMontoDet();
             return suma
                    && vb::Format(anexos::TextoCentimos(*suma), vb::kMascaraDecimalPlana).size()
                           >= 16;
         },
         Casilla == QLatin1String("107")
             ? QStringLiteral("La suma total de los comprobantes es demasiado grande")
             : QStringLiteral("La suma total es demasiado grande")},
    };
}

// Passing false skips every check and counts as valid.
bool frmRetCab::ValidaCab(bool chequea)
{
    return !chequea || anexos::CorreChequeos(ChequeosAgente(), windowTitle());
}

// Without a type the agent checks run only to show their message, and since they fail, nothing is
// saved. After a save the snapshot is updated, so later comparisons start from the saved agent.
bool frmRetCab::GrabarDet(bool confirma)
{
    if (Tipo() < 0)
        return ValidaCab(true);
    const retenciones::Agente a = AgenteAGrabar();
    db::Error e;
    if (!retenciones::GrabaAgente(a, &e)) {
        ErrorBaseDatos(e);
        return false;
    }
    m_agenteRecordado = a;
    if (confirma)
        MensajeInfo(QStringLiteral("La información fue grabada satisfactoriamente. "),
                    windowTitle());
    return true;
}

// The current row is copied before deletion because the reload replaces the grid's rows.
bool frmRetCab::Eliminar()
{
    const anexos::Fila linea = gridRet->RegistroActual();
    return anexos::EliminaConfirmando(
        {},
        [&](db::Error *e) { return retenciones::EliminaLinea(Casilla, linea, e); },
        [this] { CargoDetalle(); });
}

// Handed to the line editor as its reload, and also run after a deletion.
void frmRetCab::AlCambiarLineas()
{
    CargoDetalle();
    // Once the agent has lines its type and number stay.
    if (CanDet() > 0) {
        bloqueo::PintaBloqueado(CboTipo);
        bloqueo::PintaBloqueado(txtrucdes);
    }
}

// Hands the line editor the agent's type, number, names and type text (cut to 30 characters). Box
// 107 opens frmRetDet and every other box opens frmOtrasdet; the line is read-only under
// gbRegistraOrden.
bool frmRetCab::AbreLinea(anexos::Modo modo, const anexos::Fila &linea)
{
    anexos::Apertura a;
    a.modo = modo;
    a.casilla = Casilla;
    a.fila = linea;
    a.contexto = {{QStringLiteral("tip_doc_ret"), Tipo()},
                  {QStringLiteral("numero"), Numero()},
                  {QStringLiteral("tipo"), CboTipo->currentText().left(30)},
                  {QStringLiteral("des_razon"), txtNombre[3]->text()},
                  {QStringLiteral("des_ape_pat"), txtNombre[0]->text()},
                  {QStringLiteral("des_ape_mat"), txtNombre[1]->text()},
                  {QStringLiteral("des_nombres"), txtNombre[2]->text()}};
    a.soloLectura = gbRegistraOrden;
    a.recarga = [this] { AlCambiarLineas(); };
    const QString ventana = Casilla == QLatin1String("107") ? QStringLiteral("frmRetDet")
                                                            : QStringLiteral("frmOtrasdet");
    return formularios::abre(ventana, this, a);
}

// Passes the change back to whoever opened this editor, when it gave a reload callback.
void frmRetCab::Refresca()
{
    if (m_apertura.recarga)
        m_apertura.recarga();
}

// Only a new agent of type 00 is refused; stored ones go on.
bool frmRetCab::TipoOtrosRechazado()
{
    if (!esNuevo() || m_documento->Codigo() != QLatin1String("00"))
        return false;
    MensajeError(kNoInteractivo, windowTitle());
    CboTipo->setFocus();
    return true;
}

void frmRetCab::cmdDetalle_Click(int index)
{
    // Every button but Salir is refused for a new type-00 agent.
    if (index != 4 && TipoOtrosRechazado())
        return;
    switch (index) {
    case 0: // Nuevo
        // The agent checks run before the line editor opens, so a line is never added to an agent
        // without a valid type and number. Modificado makes Salir treat the agent as changed.
        if (esNuevo() && Repetido(true))
            return;
        if (!ValidaCab(true))
            return;
        Modificado = true;
        anexos::AccionNuevo([this](anexos::Modo modo, const anexos::Fila &linea) {
            return AbreLinea(modo, linea);
        });
        Refresca();
        return;
    case 1: { // Modificar, or Detalle for a sent return
        // Under gbRegistraOrden the current row opens read-only without any agent checks.
        if (gbRegistraOrden) {
            AbreLinea(anexos::Modo::Modifica, gridRet->RegistroActual());
            Refresca();
            return;
        }
        if (esNuevo() && Repetido(false))
            return;
        // Set only when AccionModificar actually opens a line, so the list is refreshed only then.
        bool conLineas = false;
        anexos::AccionModificar(gridRet,
                                windowTitle(),
                                [&](anexos::Modo modo, const anexos::Fila &linea) {
                                    conLineas = true;
                                    Modificado = true;
                                    return AbreLinea(modo, linea);
                                });
        if (conLineas)
            Refresca();
        return;
    }
    case 2: // Eliminar
        // The agent counts as changed even when the deletion is then cancelled.
        Modificado = true;
        if (esNuevo() && Repetido(false))
            return;
        anexos::AccionEliminar(gridRet, windowTitle(), cmdDetalle[0], [this](const anexos::Fila &) {
            if (Eliminar())
                AlCambiarLineas();
        });
        Refresca();
        return;
    case 3: { // Aceptar
        // Any failure in the duplicate check, the agent and line checks or the save keeps the
        // window open; only success refreshes the list and closes.
        if (esNuevo() && Repetido(true))
            return;
        if (!ValidaCab(true) || !anexos::CorreChequeos(ChequeosLineas(), windowTitle()))
            return;
        if (!GrabarDet(true))
            return;
        Refresca();
        Cierra();
        return;
    }
    case 4:
        Salir();
        return;
    default:
        return;
    }
}

// Salir decides by case. Under gbRegistraOrden it only closes. A new agent that repeats a stored
// one closes unsaved. An agent with a number but no lines is deleted after a question. An agent
// with lines and changes is saved or deleted if new, and saved after checks if stored.
void frmRetCab::Salir()
{
    if (gbRegistraOrden) {
        Refresca();
        Cierra();
        return;
    }
    if (esNuevo() && Repetido(false)) {
        Cierra();
        return;
    }
    const long lineas = CanDet();
    // For example, a number typed with no lines asks the question: No keeps the window open, and
    // Yes deletes the agent when a type is chosen and then closes. With an empty number this step
    // is skipped and the window just closes.
    if (lineas == 0 && !txtrucdes->text().isEmpty()) {
        if (msg::show(QStringLiteral("No ha ingresado detalle de la casilla, Si sale se borrará "
                                     "este registro. ¿Esta seguro?"),
                      windowTitle(),
                      msg::Icon::Question,
                      msg::Buttons::YesNo,
                      0)
            != msg::Answer::Yes)
            return;
        db::Error e;
        if (Tipo() >= 0 && !retenciones::EliminaAgente(Casilla, Tipo(), Numero(), &e)) {
            msg::show(anexos::TextoError(e),
                      QStringLiteral("Error"),
                      msg::Icon::Information,
                      msg::Buttons::Ok);
            return;
        }
        Refresca();
        Cierra();
        return;
    }
    // With lines but no changes nothing is saved, and the code goes straight to refresh and close.
    if (lineas > 0 && HayCambios()) {
        if (esNuevo()) {
            const msg::Answer r
                = msg::show(QStringLiteral("Los datos han sido modificados, Si desea conservar los "
                                           "cambios debe presionar SI ¿Desea guardar los cambios?"),
                            windowTitle(),
                            msg::Icon::Question,
                            msg::Buttons::YesNo,
                            0);
            if (r == msg::Answer::Yes) {
                // The new agent's checks run before it is saved.
                if (!ValidaCab(true) || !GrabarDet(true))
                    return;
            } else {
                // Answering No deletes the new agent by box, type and number; a failure leaves the
                // window open with the error shown.
                db::Error e;
                if (!retenciones::EliminaAgente(Casilla, Tipo(), Numero(), &e)) {
                    msg::show(anexos::TextoError(e),
                              QStringLiteral("Error"),
                              msg::Icon::Information,
                              msg::Buttons::Ok);
                    return;
                }
            }
        } else if (!ValidaCab(true) || !GrabarDet(false)) {
            return;
        }
    }
    Refresca();
    Cierra();
}

// Under gbRegistraOrden a double click does nothing, and the Detalle button opens the line
// instead.
void frmRetCab::gridRet_DblClick()
{
    if (!gbRegistraOrden)
        cmdDetalle_Click(1);
}
