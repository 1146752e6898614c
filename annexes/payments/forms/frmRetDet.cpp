/*
 * Builds and runs the editor of one payment receipt line of a box-107 withholding agent. The
 * constructor runs fixed steps: lay out the fields, set their key rules, fill the receipt types,
 * bind each field to a column of the lines table (how it is read, shown and emptied), register the
 * checks, then set the opening state. For a consolidated agent (m_agente.consolidado()), the
 * series, number and date are locked and fixed values are stored for them: "0", "0" and
 * 01/01/1900, with type 0. CmbRetencion_Click fits the series, number, date and amount to the type
 * the user picks on a new line.
 */
#include "annexes/payments/forms/frmRetDet.h"
#include "annexes/payments/Retenciones.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/forms/AyudaVentana.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "core/forms/mod_Combo.h"
#include "platform/Libreria.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <cmath>

// The base works on the lines table of the opening's box. m_agente is read from the opening's
// context before the body runs, so the steps below can ask whether the agent is consolidated.
frmRetDet::frmRetDet(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(retenciones::TablaLineas(apertura.casilla), apertura, padre)
    , m_agente(lineasagente::AgenteDe(apertura.contexto))
{
    setObjectName(QStringLiteral("frmRetDet"));
    help::setTopic(this, 1065);
    setWindowTitle(QStringLiteral("0762 - Detalle del Comprobante de Pago "));
    preguntaAlSalir = true;
    textoPreguntaSalir = QStringLiteral(
        "¿La información ha sido modificada, desea guardar los cambios?");
    tituloPreguntaSalir.clear();
    cierraTrasGuardarAlSalir = false;

    // Every later step uses the widgets Construye creates, so it must come first. Abre comes last
    // so that the values it records are those of the fully bound and loaded fields.
    Construye();
    FiltraTeclas();
    LlenaTipos();
    Enlaza();
    AgregaChequeos();
    Abre();
}

void frmRetDet::Construye()
{
    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    Frame1 = new QGroupBox(cuerpo());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    todo->addWidget(Frame1);
    auto *g = new QGridLayout(Frame1);
    // Each row gets a caption tied to its widget in column 0 and the widget in column 1. Column 2
    // is left for lbltip on row 1 and takes the spare width (setColumnStretch below).
    auto fila = [this, g](int f, const QString &etiqueta, QWidget *w) {
        g->addWidget(leyenda::Nueva(etiqueta, Frame1, {w}), f, 0);
        g->addWidget(w, f, 1);
    };
    MkePeriodo = new campos::CajaMascara(vb::kMascaraEntradaPeriodo, Frame1);
    MkePeriodo->setObjectName(QStringLiteral("MkePeriodo"));
    CmbRetencion = new QComboBox(Frame1);
    CmbRetencion->setObjectName(QStringLiteral("CmbRetencion"));
    {
        // The closed list shows the type's code; its name shows in lbltip
        // beside it.
        QStyleOptionComboBox o;
        o.initFrom(CmbRetencion);
        const QFontMetrics fm(CmbRetencion->font());
        // The width is measured on the text "00   " in the box's font and passed through the
        // style, which adds the frame and arrow. A longer item is clipped when closed.
        CmbRetencion->setFixedWidth(
            CmbRetencion->style()
                ->sizeFromContents(QStyle::CT_ComboBox,
                                   &o,
                                   QSize(fm.horizontalAdvance(QStringLiteral("00   ")), fm.height()),
                                   CmbRetencion)
                .width());
    }
    lbltip = new QLabel(Frame1);
    lbltip->setObjectName(QStringLiteral("lbltip"));
    lbltip->setMinimumWidth(220);
    TxtSerOri = new campos::CajaFiltrada(Frame1);
    TxtSerOri->setObjectName(QStringLiteral("TxtSerOri"));
    TxtSerOri->FijaLimite(4);
    txtNumOri = new campos::CajaFiltrada(Frame1);
    txtNumOri->setObjectName(QStringLiteral("txtNumOri"));
    txtNumOri->FijaLimite(8);
    // The serie guards Shift+Insert and the right button, the number and the
    // amount Shift+Insert only.
    txtNumOri->FijaGuarda(campos::Via::ShiftInsert);
    mskFecEmiOri = new campos::CajaMascara(vb::kMascaraEntradaFecha, Frame1);
    mskFecEmiOri->setObjectName(QStringLiteral("mskFecEmiOri"));
    // The amount: plain while focused, with separators once left; the box
    // takes the format of a credit note while one is chosen (LlenaTipos).
    txtImporte = new campos::CajaMonto(lineasagente::FormatoImporte(false), Frame1);
    txtImporte->setObjectName(QStringLiteral("txtImporte"));
    txtImporte->FijaGuarda(campos::Via::ShiftInsert);
    fila(0, QStringLiteral("Período:"), MkePeriodo);
    fila(1, QStringLiteral("Tipo de CDP :"), CmbRetencion);
    g->addWidget(lbltip, 1, 2);
    fila(2, QStringLiteral("Serie CDP:"), TxtSerOri);
    fila(3, QStringLiteral("Nro. de CDP:"), txtNumOri);
    fila(4, QStringLiteral("Fecha de emisión:"), mskFecEmiOri);
    fila(5, QStringLiteral("Ingreso Atribuido:"), txtImporte);
    g->setColumnStretch(2, 1);
    setTabOrder(MkePeriodo, CmbRetencion);
    setTabOrder(CmbRetencion, TxtSerOri);
    setTabOrder(TxtSerOri, txtNumOri);
    setTabOrder(txtNumOri, mskFecEmiOri);
    setTabOrder(mskFecEmiOri, txtImporte);
}

void frmRetDet::LlenaTipos()
{
    AgregaItems(CmbRetencion, lineasagente::TiposComprobante());
    // The list opens with nothing chosen, so CodigoTipo gives "" until a type is picked or loaded.
    CmbRetencion->setCurrentIndex(-1);
    FijaAnchoCombo(this, CmbRetencion, 40);
    // activated fires only on the user's pick, so CmbRetencion_Click does not run when a stored
    // line sets the type. The format connection below follows every index change.
    connect(CmbRetencion, &QComboBox::activated, this, [this] { CmbRetencion_Click(); });
    // The amount follows the receipt type shown, whoever puts it there (the
    // user's choice, a stored line, the emptying): a credit note's whole part
    // is one digit shorter, for its keys and its check alike.
    connect(CmbRetencion, &QComboBox::currentIndexChanged, this, [this] {
        txtImporte->formato = lineasagente::FormatoImporte(EsNotaDeCredito());
    });
}

void frmRetDet::Enlaza()
{
    // Read once; each lambda below captures the value.
    const bool consolidado = m_agente.consolidado();
    // The receipt's key, in the table's order, and its amount.  A key typed
    // into the series, the number, the date or the amount marks the line
    // changed; the period and the type mark nothing, and leaving asks about
    // them only when the line Aceptar would store differs from the one the
    // window opened with (or last saved).
    AgregaCampo({QStringLiteral("per_tri"),
                 MkePeriodo,
                 true,
                 [this] { return QVariant(lineasagente::PeriodoGrabado(MkePeriodo->Text())); },
                 [this](const QVariant &) {
                     // The value passed is ignored: the period is read from the opening's row
                     // through PeriodoEnCaja.
                     MkePeriodo->FijaText(lineasagente::PeriodoEnCaja(m_apertura.fila));
                 },
                 [this] { MkePeriodo->clear(); },
                 campos::Cambio::Ninguno});
    AgregaCampo(
        {QStringLiteral("tip_cp"),
         CmbRetencion,
         true,
         [this, consolidado] { return QVariant(consolidado ? 0 : int(vb::Val(CodigoTipo()))); },
         [this](const QVariant &v) {
             // These limits are set before the type is selected, so a stored type 99 line can show
             // its 15-digit number and a credit note's amount gets its shorter length.
             if (v.toInt() == 99)
                 txtNumOri->FijaLimite(15);
             if (v.toInt() == 7)
                 txtImporte->FijaLimite(lineasagente::FormatoImporte(true).largo);
             // The stored number is padded to two digits with zeros, e.g. 7 gives "07", the form
             // CodigoTipo reads from an item's first two characters.
             SeleccionaCombo(CmbRetencion,
                             libreria().RellenaIzquierda(v.toString(), 2, QStringLiteral("0")),
                             2);
         },
         [this, consolidado] {
             // Emptying leaves no type chosen, clears the type's name, and locks the list for a
             // consolidated agent.
             CmbRetencion->setCurrentIndex(-1);
             lbltip->clear();
             Habilita(CmbRetencion, !consolidado);
         }});
    AgregaCampo({QStringLiteral("num_serie_cp"),
                 TxtSerOri,
                 true,
                 [this, consolidado] {
                     return QVariant(consolidado ? QStringLiteral("0")
                                                 : TxtSerOri->text().trimmed());
                 },
                 [this](const QVariant &v) { TxtSerOri->setText(v.toString()); },
                 [this, consolidado] {
                     TxtSerOri->clear();
                     Habilita(TxtSerOri, !consolidado);
                 },
                 campos::Cambio::Tecla,
                 QStringLiteral("El número de serie del comprobante de pago no es válido")});
    AgregaCampo({QStringLiteral("num_cp"),
                 txtNumOri,
                 true,
                 [this, consolidado] {
                     // The number is stored padded with zeros to 8 characters, e.g. "123" gives
                     // "00000123"; a consolidated agent stores "0".
                     return QVariant(consolidado
                                         ? QStringLiteral("0")
                                         : libreria().RellenaIzquierda(txtNumOri->text().trimmed(),
                                                                       8,
                                                                       QStringLiteral("0")));
                 },
                 [this](const QVariant &v) { txtNumOri->setText(v.toString()); },
                 [this, consolidado] {
                     txtNumOri->clear();
                     Habilita(txtNumOri, !consolidado);
                 },
                 campos::Cambio::Tecla,
                 QStringLiteral("El número del comprobante de pago no es válido")});
    AgregaCampo({QStringLiteral("fec_emision_cp"),
                 mskFecEmiOri,
                 true,
                 [this, consolidado] {
                     return QVariant(consolidado ? QStringLiteral("01/01/1900")
                                                 : mskFecEmiOri->Text());
                 },
                 [this](const QVariant &v) {
                     // The stored value is read as a date and shown through the date mask.
                     mskFecEmiOri->FijaText(vb::Format(anexos::FechaDeValor(v), vb::kMascaraFecha));
                 },
                 [this, consolidado] {
                     mskFecEmiOri->clear();
                     Habilita(mskFecEmiOri, !consolidado);
                 }});
    AgregaCampo(
        {QStringLiteral("mto_imp_cp"),
         txtImporte,
         false,
         [this] { return QVariant(lineasagente::ImporteGrabado(txtImporte->text(), TipoDeFila())); },
         [this](const QVariant &v) {
             // Shown without its sign, so an amount stored negative appears as a positive number
             // in the box.
             txtImporte->setText(
                 vb::Format(std::abs(vb::Val(v.toString())), vb::kMascaraDecimalPlana));
         },
         [this] { txtImporte->clear(); }});
}

void frmRetDet::Abre()
{
    const bool consolidado = m_agente.consolidado();
    // A new line of a consolidated agent opens with its receipt fields locked.
    if (nuevo() && consolidado)
        for (QWidget *w :
             std::initializer_list<QWidget *>{CmbRetencion, txtNumOri, TxtSerOri, mskFecEmiOri})
            Habilita(w, false);
    Form_Load();
    // Form_Load puts a consolidated line's stored values ("0", 01/01/1900) into the fields; they
    // are cleared so no receipt shows.
    if (!nuevo() && consolidado) {
        // A consolidated agent's line has no receipt to show.
        CmbRetencion->setCurrentIndex(-1);
        lbltip->clear();
        TxtSerOri->clear();
        txtNumOri->clear();
        mskFecEmiOri->clear();
    }
    // A sent return is only shown.
    if (m_apertura.soloLectura) {
        bloqueo::PintaBloqueado(mskFecEmiOri);
        bloqueo::PintaBloqueado(txtImporte);
    }
    // The mark is cleared and the values recorded only after loading and clearing, so what the
    // program put in the fields does not count as a change on leaving.
    gbModificado = false;
    RecuerdaValores();
    // Sizes are given in twips and divided by 15 to get pixels: 6200/15 = 413 wide, 3900/15 = 260
    // high.
    resize(6200 / 15, 3900 / 15);
}

QString frmRetDet::CodigoTipo() const
{
    // The code is the first two characters of the shown item; it is empty when no item is chosen.
    return CmbRetencion->currentIndex() < 0 ? QString() : CmbRetencion->currentText().left(2);
}

int frmRetDet::TipoDeFila() const
{
    // A changed line takes its stored tip_cp when the row has one. Otherwise the type is 0 for a
    // consolidated agent, or the chosen code's number.
    if (!nuevo()) {
        const QVariant v = anexos::ValorDeFila(m_apertura.fila, QStringLiteral("tip_cp"));
        if (v.isValid())
            return v.toInt();
    }
    return m_agente.consolidado() ? 0 : int(vb::Val(CodigoTipo()));
}

void frmRetDet::Habilita(QWidget *w, bool si)
{
    // Habilita(w, false) locks the field through bloqueo::Fija; true unlocks it.
    bloqueo::Fija(w, !si);
}

anexos::Fila frmRetDet::ValoresClave() const
{
    // The base's key values are joined with the agent's document through ClaveConAgente.
    return lineasagente::ClaveConAgente(DetalleAnexo::ValoresClave(), m_tabla, m_agente);
}

void frmRetDet::CmbRetencion_Click()
{
    const QString item = CmbRetencion->currentText();
    // An item keeps its name from character 7, up to 30 characters; its code is in the first two.
    const QString descripcion = item.mid(7, 30);
    lbltip->setText(descripcion);
    // On a changed line only the name updates: lengths, focus and field states are left as they
    // are.
    if (!nuevo())
        return;
    // An item with no name keeps the focus on the list and changes nothing else.
    if (descripcion.trimmed().isEmpty()) {
        CmbRetencion->setFocus();
        return;
    }
    // Focus goes to the series only when it can be typed in.
    if (TxtSerOri->isEnabled() && !TxtSerOri->isReadOnly())
        TxtSerOri->setFocus();
    const QString codigo = item.left(2);
    // A credit note's amount is one digit shorter: one too long for it goes.
    const bool nota = codigo == QLatin1String("07");
    txtImporte->FijaLimite(lineasagente::FormatoImporte(nota).largo);
    // ReglasCambiadas is called right after the new length is set, so the box applies it.
    txtImporte->ReglasCambiadas();
    if (nota && !lineasagente::ImporteCabe(txtImporte->text(), true))
        txtImporte->clear();
    // Type 99 empties and locks the number, series and date; any other type unlocks them and keeps
    // their text.
    const bool otros = codigo == QLatin1String("99");
    for (campos::CajaFiltrada *w :
         {txtNumOri, TxtSerOri, static_cast<campos::CajaFiltrada *>(mskFecEmiOri)}) {
        if (otros)
            w->clear();
        Habilita(w, !otros);
    }
    // Type 99 also empties the amount.
    if (otros)
        txtImporte->clear();
}
