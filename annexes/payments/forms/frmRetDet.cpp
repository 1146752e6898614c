#include "annexes/payments/forms/frmRetDet.h"
#include "annexes/payments/Retenciones.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "platform/forms/AyudaVentana.h"

#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/ModGen01.h"
#include "core/forms/EnviaTab.h"
#include "core/forms/mod_Combo.h"
#include "platform/Libreria.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kFechaVacia = QStringLiteral("__/__/____");

QString Hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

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

    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    Frame1 = new QGroupBox(cuerpo());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    todo->addWidget(Frame1);
    auto *g = new QGridLayout(Frame1);
    auto fila = [this, g](int f, const QString &etiqueta, QWidget *w) {
        g->addWidget(new QLabel(etiqueta, Frame1), f, 0);
        g->addWidget(w, f, 1);
    };
    MkePeriodo = new CajaMascara(campos::kMascaraPeriodo, Frame1);
    MkePeriodo->setObjectName(QStringLiteral("MkePeriodo"));
    CmbRetencion = new QComboBox(Frame1);
    CmbRetencion->setObjectName(QStringLiteral("CmbRetencion"));
    {
        // The closed list shows the type's code; its name shows in lbltip
        // beside it.
        QStyleOptionComboBox o;
        o.initFrom(CmbRetencion);
        const QFontMetrics fm(CmbRetencion->font());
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
    TxtSerOri->setMaxLength(4);
    txtNumOri = new campos::CajaFiltrada(Frame1);
    txtNumOri->setObjectName(QStringLiteral("txtNumOri"));
    txtNumOri->setMaxLength(8);
    mskFecEmiOri = new CajaMascara(campos::kMascaraFecha, Frame1);
    mskFecEmiOri->setObjectName(QStringLiteral("mskFecEmiOri"));
    // The amount: plain while focused, "###,###,##0.#0" once left.
    campos::FormatoMonto importe;
    importe.compruebaDigitos = false;
    importe.enteros = 12;
    importe.largo = 15;
    importe.enfocada.clear();
    importe.mascara = QStringLiteral("###,###,##0.#0");
    importe.mayor = QStringLiteral("999,999,999,999.99");
    txtImporte = new campos::CajaMonto(importe, Frame1);
    txtImporte->setObjectName(QStringLiteral("txtImporte"));
    fila(0, QStringLiteral("Período:"), MkePeriodo);
    fila(1, QStringLiteral("Tipo de CDP :"), CmbRetencion);
    g->addWidget(lbltip, 1, 2);
    fila(2, QStringLiteral("Serie CDP:"), TxtSerOri);
    fila(3, QStringLiteral("Nro. de CDP:"), txtNumOri);
    fila(4, QStringLiteral("Fecha de emisión:"), mskFecEmiOri);
    fila(5, QStringLiteral("Ingreso Atribuido:"), txtImporte);
    g->setColumnStretch(2, 1);
    FiltraTeclas();
    setTabOrder(MkePeriodo, CmbRetencion);
    setTabOrder(CmbRetencion, TxtSerOri);
    setTabOrder(TxtSerOri, txtNumOri);
    setTabOrder(txtNumOri, mskFecEmiOri);
    setTabOrder(mskFecEmiOri, txtImporte);

    AgregaItems(CmbRetencion, lineasagente::TiposComprobante());
    CmbRetencion->setCurrentIndex(-1);
    FijaAnchoCombo(this, CmbRetencion, 40);
    connect(CmbRetencion, &QComboBox::activated, this, [this] { CmbRetencion_Click(); });

    const bool consolidado = m_agente.consolidado();
    // The receipt's key, in the table's order, and its amount.
    AgregaCampo({QStringLiteral("per_tri"),
                 MkePeriodo,
                 true,
                 [this] { return QVariant(lineasagente::PeriodoGrabado(MkePeriodo->Text())); },
                 [this](const QVariant &) {
                     MkePeriodo->FijaText(lineasagente::PeriodoEnCaja(m_apertura.fila));
                 },
                 [this] { MkePeriodo->clear(); }});
    AgregaCampo(
        {QStringLiteral("tip_cp"),
         CmbRetencion,
         true,
         [this, consolidado] { return QVariant(consolidado ? 0 : int(vb::Val(CodigoTipo()))); },
         [this](const QVariant &v) {
             if (v.toInt() == 99)
                 txtNumOri->setMaxLength(15);
             if (v.toInt() == 7)
                 txtImporte->FijaLimite(14);
             SeleccionaCombo(CmbRetencion,
                             libreria().RellenaIzquierda(v.toString(), 2, QStringLiteral("0")),
                             2);
         },
         [this, consolidado] {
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
                 }});
    AgregaCampo({QStringLiteral("num_cp"),
                 txtNumOri,
                 true,
                 [this, consolidado] {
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
                 }});
    AgregaCampo({QStringLiteral("fec_emision_cp"),
                 mskFecEmiOri,
                 true,
                 [this, consolidado] {
                     return QVariant(consolidado ? QStringLiteral("01/01/1900")
                                                 : mskFecEmiOri->Text());
                 },
                 [this](const QVariant &v) {
                     mskFecEmiOri->FijaText(
                         vb::Format(anexos::FechaDeValor(v), QStringLiteral("dd/mm/yyyy")));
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
             txtImporte->setText(
                 vb::Format(std::abs(vb::Val(v.toString())), QStringLiteral("#########0.#0")));
         },
         [this] { txtImporte->clear(); }});
    AgregaChequeos();

    if (nuevo() && consolidado)
        for (QWidget *w :
             std::initializer_list<QWidget *>{CmbRetencion, txtNumOri, TxtSerOri, mskFecEmiOri})
            Habilita(w, false);
    Form_Load();
    if (!nuevo() && consolidado) {
        // A consolidated agent's line has no receipt to show.
        CmbRetencion->setCurrentIndex(-1);
        lbltip->clear();
        TxtSerOri->clear();
        txtNumOri->clear();
        mskFecEmiOri->clear();
    }
    // A sent return is only shown.
    if (apertura.soloLectura) {
        bloqueo::PintaBloqueado(mskFecEmiOri);
        bloqueo::PintaBloqueado(txtImporte);
    }
    gbModificado = false;
    resize(6200 / 15, 3900 / 15);
}

QString frmRetDet::CodigoTipo() const
{
    return CmbRetencion->currentIndex() < 0 ? QString() : CmbRetencion->currentText().left(2);
}

int frmRetDet::TipoDeFila() const
{
    if (!nuevo()) {
        const QVariant v = anexos::ValorDeFila(m_apertura.fila, QStringLiteral("tip_cp"));
        if (v.isValid())
            return v.toInt();
    }
    return m_agente.consolidado() ? 0 : int(vb::Val(CodigoTipo()));
}

void frmRetDet::Habilita(QWidget *w, bool si)
{
    bloqueo::Fija(w, !si);
}

anexos::Fila frmRetDet::ValoresClave() const
{
    return lineasagente::ClaveConAgente(DetalleAnexo::ValoresClave(), m_tabla, m_agente);
}

void frmRetDet::CmbRetencion_Click()
{
    gbModificado = true;
    const QString item = CmbRetencion->currentText();
    const QString descripcion = item.mid(7, 30);
    lbltip->setText(descripcion);
    if (!nuevo())
        return;
    if (descripcion.trimmed().isEmpty()) {
        CmbRetencion->setFocus();
        return;
    }
    if (TxtSerOri->isEnabled() && !TxtSerOri->isReadOnly())
        TxtSerOri->setFocus();
    const QString codigo = item.left(2);
    if (codigo == QLatin1String("07")) {
        txtImporte->FijaLimite(14);
        QString t = txtImporte->text();
        if (vb::Format(vb::Val(QuitaComas(t)), QStringLiteral("###########0.#0")).size() >= 15)
            txtImporte->clear();
    } else {
        txtImporte->FijaLimite(15);
    }
    const bool otros = codigo == QLatin1String("99");
    for (campos::CajaFiltrada *w :
         {txtNumOri, TxtSerOri, static_cast<campos::CajaFiltrada *>(mskFecEmiOri)}) {
        if (otros)
            w->clear();
        Habilita(w, !otros);
    }
    if (otros)
        txtImporte->clear();
}

void frmRetDet::FiltraTeclas()
{
    // A key in the series, the number, the date or the amount is a change.
    const auto cambia = [] { gbModificado = true; };
    for (campos::CajaFiltrada *caja : {TxtSerOri,
                                       txtNumOri,
                                       static_cast<campos::CajaFiltrada *>(mskFecEmiOri),
                                       static_cast<campos::CajaFiltrada *>(txtImporte)})
        caja->alTeclear = cambia;
    // The series and the number take digits; Enter moves on from them only
    // when they hold something.
    const auto obligatorio = [this](QLineEdit *caja, const QString &mensaje) {
        return [this, caja, mensaje] {
            if (!caja->text().trimmed().isEmpty())
                EnviaTab(QStringLiteral("TAB"));
            else
                MensajeError(mensaje, windowTitle());
        };
    };
    TxtSerOri->filtro = campos::FiltroDigitos();
    TxtSerOri->alEnter = obligatorio(TxtSerOri, QStringLiteral("Debe ingresar el Número de Serie"));
    txtNumOri->filtro = campos::FiltroDigitos();
    txtNumOri->alEnter
        = obligatorio(txtNumOri, QStringLiteral("Debe ingresar el número del comprobante de pago"));
    // Enter moves on from a valid emission date only.
    mskFecEmiOri->alEnter = [this] {
        if (libreria().EsFechaValida(mskFecEmiOri->Text(), QStringLiteral("01/01/1850"), Hoy()))
            EnviaTab(QStringLiteral("TAB"));
        else
            MensajeError(QStringLiteral("La fecha de emisión no es válida "), windowTitle());
    };
    // The amount: digits and one decimal point; once its whole part is full
    // any key types the point, Enter too (Enter moves on otherwise).
    txtImporte->filtro = [this](int codigo) { return TeclaImporte(codigo); };
    txtImporte->alEnter = [this] {
        const int r = TeclaImporte(13);
        if (r == 0)
            EnviaTab(QStringLiteral("TAB"));
        else
            txtImporte->Teclea(QChar(r));
    };
    // Entering the amount: a credit note's whole part is one digit shorter.
    txtImporte->alEntrar = [this] {
        const bool nota = CodigoTipo() == QLatin1String("07");
        txtImporte->formato.largo = nota ? 14 : 15;
        txtImporte->formato.enteros = nota ? 11 : 12;
    };
    // Leaving the series: padded with zeros to 4 characters, and a warning
    // when letters stand in it; leaving the number: padded to its length.
    TxtSerOri->alSalir = [this] {
        if (TxtSerOri->text().isEmpty())
            return;
        TxtSerOri->setText(libreria().RellenaIzquierda(TxtSerOri->text(), 4, QStringLiteral("0")));
        const QString t = TxtSerOri->text().trimmed();
        if (t.size() == 4 && std::any_of(t.cbegin(), t.cend(), [](QChar c) {
                return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                       || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
            }))
            MensajeInfo(QStringLiteral("La Serie contiene letra(s)"), windowTitle());
    };
    txtNumOri->alSalir = [this] {
        if (txtNumOri->text().isEmpty())
            return;
        txtNumOri->setText(libreria().RellenaIzquierda(txtNumOri->text(),
                                                       CodigoTipo() == QLatin1String("99") ? 15 : 8,
                                                       QStringLiteral("0")));
    };
}

int frmRetDet::TeclaImporte(int codigo) const
{
    const QString texto = txtImporte->hasSelectedText() ? QString() : txtImporte->text();
    return lineasagente::TeclaImporte(texto, codigo, CodigoTipo() == QLatin1String("07"));
}
