/*
 * Edits one period amount for one withholding agent, bound to the lines table of the opening's
 * box. The agent comes from the opening's context and fills three read-only boxes; the period and
 * the amount are the only bound fields. Captions, title, help topic and the type box's visibility
 * come from lineasagente::TextosDePeriodo for the box and the agent. ValoresClave joins the agent
 * to the row key. For box 522, every amount change recomputes the bank movement box.
 */
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/Retenciones.h"
#include "core/Globales.h"
#include "platform/forms/AyudaVentana.h"

#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A box the window fills and the user only reads: no typing limit, what the
// window puts there shows whole.
QLineEdit *Mostrado(QWidget *padre, const QString &nombre)
{
    QLineEdit *c = anexos::NuevoTexto(nombre, 0, padre);
    anexos::Derivado(c);
    return c;
}
} // namespace

frmOtrasdet::frmOtrasdet(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(retenciones::TablaLineas(apertura.casilla), apertura, padre)
    , m_agente(lineasagente::AgenteDe(apertura.contexto))
{
    setObjectName(QStringLiteral("frmOtrasdet"));
    help::setTopic(this, 1064);

    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    Frame1 = new QGroupBox(QStringLiteral("Detalle de segunda categoría"), cuerpo());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    todo->addWidget(Frame1);
    auto *marco = new QVBoxLayout(Frame1);
    Frame2 = new QGroupBox(QStringLiteral("Identificación del pagador de la renta"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    marco->addWidget(Frame2);
    auto *id = new QGridLayout(Frame2);
    // Each call makes a caption named Label1_i and stores it under i in Label1. Indices 0, 1 and 2
    // are all created below, so the later Label1[0..2] lookups find real labels.
    auto etiqueta = [this](QWidget *padre, int i, const QString &texto) {
        auto *l = new QLabel(texto, padre);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1.insert(i, l);
        return l;
    };
    Label3 = new QLabel(QStringLiteral("Tipo de Documento"), Frame2);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtTipo = Mostrado(Frame2, QStringLiteral("txtTipo"));
    TxtNumRUC = Mostrado(Frame2, QStringLiteral("TxtNumRUC"));
    TxtRazon = Mostrado(Frame2, QStringLiteral("TxtRazon"));
    TxtRazon->setMinimumWidth(320);
    id->addWidget(Label3, 0, 0);
    id->addWidget(txtTipo, 1, 0);
    id->addWidget(etiqueta(Frame2, 0, QStringLiteral("Número de documento")), 0, 1);
    id->addWidget(TxtNumRUC, 1, 1);
    id->addWidget(etiqueta(Frame2, 1, QStringLiteral("Apellidos y nombres")), 2, 0, 1, 2);
    id->addWidget(TxtRazon, 3, 0, 1, 2);

    auto *datos = new QGridLayout;
    marco->addLayout(datos);
    Label2 = new QLabel(QStringLiteral("Período tributario :"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    MkePeriodo = new campos::CajaMascara(vb::kMascaraEntradaPeriodo, Frame1);
    MkePeriodo->setObjectName(QStringLiteral("MkePeriodo"));
    TxtMtoRetenido = new campos::CajaMonto(Frame1);
    TxtMtoRetenido->setObjectName(QStringLiteral("TxtMtoRetenido"));
    TxtMtoRetenido->formato.exigeMonto = true;
    lblItf = new QLabel(QStringLiteral("Movimiento bancario"), Frame1);
    lblItf->setObjectName(QStringLiteral("lblItf"));
    txtTotItf = Mostrado(Frame1, QStringLiteral("txtTotItf"));
    txtTotItf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    datos->addWidget(Label2, 0, 0);
    datos->addWidget(MkePeriodo, 0, 1);
    datos->addWidget(etiqueta(Frame1, 2, QStringLiteral("Ingreso atribuido")), 1, 0);
    datos->addWidget(TxtMtoRetenido, 1, 1);
    datos->addWidget(lblItf, 2, 0);
    datos->addWidget(txtTotItf, 2, 1);
    datos->setColumnStretch(2, 1);
    // The period comes before the amount in the tab order.
    setTabOrder(MkePeriodo, TxtMtoRetenido);

    // Texts of the box.
    const lineasagente::TextosPeriodo t = lineasagente::TextosDePeriodo(Casilla, m_agente);
    setWindowTitle(t.ventana);
    // An empty text keeps the caption set above. The amount caption is always replaced, and the
    // missing-amount message built below reads it.
    if (!t.etiquetaNumero.isEmpty())
        Label1[0]->setText(t.etiquetaNumero);
    if (!t.etiquetaNombre.isEmpty())
        Label1[1]->setText(t.etiquetaNombre);
    Label1[2]->setText(t.etiquetaMonto);
    if (!t.marcoDetalle.isEmpty())
        Frame1->setTitle(t.marcoDetalle);
    if (!t.marcoAgente.isEmpty())
        Frame2->setTitle(t.marcoAgente);
    Label3->setVisible(t.muestraTipo);
    txtTipo->setVisible(t.muestraTipo);
    // With the type hidden, the number's caption and box are placed in the column-0 cells the type
    // used.
    if (!t.muestraTipo) {
        // The number stands where the type stood.
        id->addWidget(Label1[0], 0, 0);
        id->addWidget(TxtNumRUC, 1, 0);
    }
    help::setTopic(this, t.ayuda);
    // Each caption names its box by the text the annex's box gave it.
    leyenda::Rotula(Label3, {txtTipo});
    leyenda::Rotula(Label1[0], {TxtNumRUC});
    leyenda::Rotula(Label1[1], {TxtRazon});
    leyenda::Rotula(Label2, {MkePeriodo});
    leyenda::Rotula(Label1[2], {TxtMtoRetenido});
    leyenda::Rotula(lblItf, {txtTotItf});
    // Only box 522, with blanks trimmed, shows the bank movement, and only then does an amount
    // change call Calcularitf.
    const bool itf = Casilla.trimmed() == QLatin1String("522");
    lblItf->setVisible(itf);
    txtTotItf->setVisible(itf);
    if (itf)
        connect(TxtMtoRetenido, &QLineEdit::textChanged, this, [this] { Calcularitf(); });

    // The line: its period (the key a user types) and its amount; a key
    // typed into them is no change (only a save is).
    AgregaCampo({QStringLiteral("per_tri"),
                 MkePeriodo,
                 true,
                 [this] { return QVariant(lineasagente::PeriodoGrabado(MkePeriodo->Text())); },
                 [this](const QVariant &) {
                     // The loaded value is ignored: the shown period is rebuilt from the opening's
                     // row through PeriodoEnCaja. The getter converts the typed period back with
                     // PeriodoGrabado.
                     MkePeriodo->FijaText(lineasagente::PeriodoEnCaja(m_apertura.fila));
                 },
                 [this] { MkePeriodo->clear(); },
                 campos::Cambio::Ninguno});
    AgregaCampo({QStringLiteral("mto_retenido"),
                 TxtMtoRetenido,
                 false,
                 [this] { return QVariant(TxtMtoRetenido->Valor()); },
                 [this](const QVariant &v) {
                     // A non-numeric or negative amount empties the box instead of keeping its
                     // text. For example, "-3" clears the box, while "250" is shown through
                     // Muestra.
                     if (vb::IsNumeric(v.toString()) && vb::ToNumber(v.toString()) >= 0)
                         TxtMtoRetenido->Muestra(v.toString());
                     else
                         TxtMtoRetenido->clear();
                 },
                 [this] { TxtMtoRetenido->clear(); },
                 campos::Cambio::Ninguno});

    // The checks, in their order.
    AgregaChequeo({[this] {
                       // Accepts only periods from 01/2005 through the end of 2005.
                       return !libreria().EsPeriodoValido(MkePeriodo->Text(),
                                                          QStringLiteral("01/2005"),
                                                          QDate(2005, 12, 31));
                   },
                   QStringLiteral("¡El Período tributario no es Válido! "),
                   MkePeriodo,
                   true});
    // Commas are stripped before vb::Val, so "1,500" counts as 1500 and passes, while "0" fails.
    // The message takes the amount caption as set above.
    AgregaChequeo({[this] {
                       QString t = TxtMtoRetenido->text();
                       return t.trimmed().isEmpty() || vb::Val(QuitaComas(t)) == 0;
                   },
                   QStringLiteral("Debe registrar el ") + Label1[2]->text(),
                   TxtMtoRetenido});
    AgregaChequeo(anexos::ChequeoDigitos(TxtMtoRetenido));

    // The agent, as its editor shows it.
    txtTipo->setText(m_agente.tipoTexto.left(30));
    TxtNumRUC->setText(m_agente.numero);
    TxtRazon->setText(m_agente.nombre());
    // The cursor goes to 0 so that long values show from their start.
    for (QLineEdit *c : {txtTipo, TxtNumRUC, TxtRazon})
        c->setCursorPosition(0);

    // Loads only after every field and check is registered.
    Form_Load();
    // A sent return is only shown.
    if (apertura.soloLectura) {
        bloqueo::PintaBloqueado(MkePeriodo);
        bloqueo::PintaBloqueado(TxtMtoRetenido);
    }
    // 7200/15 by 4300/15 is 480 by 286, with integer division dropping the fraction.
    resize(7200 / 15, 4300 / 15);
}

anexos::Fila frmOtrasdet::ValoresClave() const
{
    // The base key values go, together with the table and this window's agent, through
    // lineasagente::ClaveConAgente, so the key can depend on the agent as well as the period.
    return lineasagente::ClaveConAgente(DetalleAnexo::ValoresClave(), m_tabla, m_agente);
}

void frmOtrasdet::Calcularitf()
{
    // Recomputed from the raw amount text, and connected only for box 522.
    txtTotItf->setText(lineasagente::MovimientoBancario(TxtMtoRetenido->text()));
}
