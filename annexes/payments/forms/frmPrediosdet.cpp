/*
 * Edits one property payment of box 100 in predios::Tabla. The constructor fixes the box and help
 * topic, then builds the widgets, registers the checks, which capture those widgets and their
 * captions, and runs Form_Load, in that order. Construye lays every field out in one grid, binds
 * each to its column and ties the payment and interest boxes to the two computed amounts, the
 * payment total and the payment divided by 0.12. The document checks read the type code and number
 * from the FilaDocumento each time they run. ValoresDatos adds the box column to new rows only.
 */
#include "annexes/payments/forms/frmPrediosdet.h"

#include "annexes/payments/PagosDirectos.h"
#include "annexes/payments/Predios.h"
#include "annexes/payments/forms/CamposPago.h"
#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen01.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/FilaDocumento.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace anexos;

frmPrediosdet::frmPrediosdet(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(predios::Tabla(), apertura, padre)
{
    setObjectName(QStringLiteral("frmPrediosdet"));
    // Set before Construye and Form_Load.
    Casilla = QStringLiteral("100");
    help::setTopic(this, 1064);
    setWindowTitle(QStringLiteral(
        "Detalle  - Casilla 100 Predios o bienes muebles arrendados, subarrendados o cedidos"));
    Construye();
    Chequeos();
    Form_Load();
    EnfocaPrimero(this);
}

void frmPrediosdet::Construye()
{
    // A single frame fills the body with no margins; every field goes into its grid.
    auto *marco = new QGroupBox(QStringLiteral("Detalle de predios"), cuerpo());
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(marco);
    auto *g = new QGridLayout(marco);

    MkePeriodo = NuevoPeriodo(marco);
    // The type combo, name box and number box come from one FilaDocumento under these three object
    // names; its number takes digits only.
    auto *documento = new campos::FilaDocumento({QStringLiteral("CboFideicomitente"),
                                                 QStringLiteral("txtDescDoc1"),
                                                 QStringLiteral("TxtNumDoc1")},
                                                documentos::ReglaNumero::SoloDigitos,
                                                marco);
    // Kept so the checks can ask the row for the chosen type code and the number.
    m_documento = documento;
    CboFideicomitente = documento->tipo;
    txtDescDoc1 = documento->nombre;
    TxtNumDoc1 = documento->numero;
    CboFideicomitente->setMinimumContentsLength(20);
    txtDescDoc1->setMinimumWidth(280);
    TxtNumDoc1->FijaLimite(8);
    TxtFormulario = NuevoTexto(QStringLiteral("TxtFormulario"), 4, marco);
    txtOrden = NuevoTexto(QStringLiteral("txtOrden"), 8, marco);
    MskFecPag = NuevaFecha(QStringLiteral("MskFecPag"), marco);
    // Shared by linea and the amount loop: the six linea calls fill rows 0 to 5, and the amounts
    // take rows 6 to 9.
    int fila = 0;
    // The caption goes in column 0, the field in column 1, and an optional third widget, the
    // type's name box, in column 2.
    const auto linea = [&](QLabel *leyenda, QWidget *w, QWidget *extra = nullptr) {
        g->addWidget(leyenda, fila, 0);
        g->addWidget(w, fila, 1);
        if (extra)
            g->addWidget(extra, fila, 2);
        ++fila;
    };
    const auto con = [marco](const QString &texto, QWidget *caja) {
        return Etiqueta(texto, marco, {caja});
    };
    linea(con(QStringLiteral("Período :"), MkePeriodo), MkePeriodo);
    linea(documento->LeyendaTipo(QStringLiteral("Tipo Documento :"), marco),
          CboFideicomitente,
          txtDescDoc1);
    linea(documento->LeyendaNumero(QStringLiteral("Número de Documento :"), marco), TxtNumDoc1);
    linea(con(QStringLiteral("Número de Formulario"), TxtFormulario), TxtFormulario);
    linea(con(QStringLiteral("Número de Orden"), txtOrden), txtOrden);
    linea(con(QStringLiteral("Fecha de Pago   "), MskFecPag), MskFecPag);
    const QStringList textos{QStringLiteral("Pago sin Intereses:"),
                             QStringLiteral("Intereses:"),
                             QStringLiteral("Pago Total:"),
                             QStringLiteral("Monto Pagos / 0.12 ")};
    for (int i = 0; i < textos.size(); ++i) {
        auto *caja = NuevoMonto(i, marco);
        auto *etiqueta = Etiqueta(textos.at(i), marco, {caja});
        etiqueta->setObjectName(QStringLiteral("Label1_%1").arg(i));
        TxtMonto.insert(i, caja);
        Label1.insert(i, etiqueta);
        g->addWidget(etiqueta, fila, 0);
        g->addWidget(caja, fila++, 1);
    }
    // Column 3 takes the spare width, so the fields keep to the left.
    g->setColumnStretch(3, 1);
    // Boxes 2 and 3 are both computed, unlike frmPagosDet, where only the payment total is.
    Derivado(TxtMonto.value(2));
    Derivado(TxtMonto.value(3));

    documento->Llena(78);
    // Choosing a type marks the form changed by setting gbModificado directly.
    connect(documento, &campos::FilaDocumento::tipoElegido, this, [] { gbModificado = true; });

    // Bound fields, the type before its number.  A key typed into the
    // number, the form and order numbers or the date is a change; of the
    // amounts, a typed change of the two the user types.
    pagos::EnlazaPeriodo(*this, MkePeriodo);
    AgregaCombo(QStringLiteral("tip_doc"), CboFideicomitente, true);
    AgregaTexto(QStringLiteral("num_doc"), TxtNumDoc1, {.clave = true});
    AgregaTexto(QStringLiteral("num_for"), TxtFormulario, {.clave = true});
    AgregaTexto(QStringLiteral("num_ord"), txtOrden, {.clave = true});
    AgregaFecha(QStringLiteral("fec_pago"), MskFecPag);
    const QStringList nombres{QStringLiteral("mto_sin_int"),
                              QStringLiteral("mto_int"),
                              QStringLiteral("mto_tot_pag"),
                              QStringLiteral("mto_trib")};
    // Boxes 0 and 1 bind with Edicion and the computed boxes 2 and 3 with Ninguno, so a
    // recomputation alone is not a change of the row.
    for (int i = 0; i < nombres.size(); ++i)
        pagos::EnlazaMonto(*this,
                           nombres.at(i),
                           TxtMonto.value(i),
                           i < 2 ? campos::Cambio::Edicion : campos::Cambio::Ninguno);

    // Form and order numbers are made of digits: the name filter (upper
    // case) lets them through; a key typed into a full box moves on.
    for (campos::CajaFiltrada *caja : {TxtFormulario, txtOrden}) {
        caja->filtro = campos::FiltroNombre(true);
        caja->mayusculas = true;
        caja->saltaAlLlenar = true;
    }
    // Every change of the payment or interest recomputes both the total and box 3; box 3 has no
    // guard keeping an earlier value.
    for (int i : {0, 1})
        connect(TxtMonto.value(i), &QLineEdit::textChanged, this, [this] {
            CalcularMontoTotal();
            CalcularMontoPago();
        });
}

void frmPrediosdet::Chequeos()
{
    // Each check below with an empty message runs this action instead: the text of error code
    // codigo from LeeDescError, in a critical box titled with the window.
    const auto tabla = [this](int codigo) {
        return [this, codigo] {
            msg::show(LeeDescError(codigo), windowTitle(), msg::Icon::Critical, msg::Buttons::Ok);
        };
    };
    // Read when a check runs, so the checks follow the type chosen at that moment.
    const auto codigo = [this] { return m_documento->Codigo(); };
    // The period is checked in every mode: a period that is not a month of
    // the year is never stored.
    AgregaChequeo({[this] {
                       return !libreria().EsPeriodoValido(MkePeriodo->Text(),
                                                          QStringLiteral("01/2005"),
                                                          QDate(2005, 12, 31));
                   },
                   QStringLiteral("¡El Período tributario no es Válido! "),
                   MkePeriodo});
    // The number's checks judge what it holds, whatever reached the box.
    const auto numero = [this] { return m_documento->Numero(); };
    // Type "06" fails with error 1 when its number is invalid; types other than "06" fail with
    // error 10 when the number is empty or invalid, and a missing type fails with error 9.
    AgregaChequeo({[=] {
                       return codigo() == QLatin1String("06")
                              && !documentos::NumeroDocumentoValido(codigo(), numero());
                   },
                   {},
                   TxtNumDoc1,
                   true,
                   tabla(1),
                   false,
                   {TxtNumDoc1}});
    AgregaChequeo({[=] { return codigo() != QLatin1String("06") && numero().isEmpty(); },
                   {},
                   TxtNumDoc1,
                   true,
                   tabla(10)});
    AgregaChequeo({[=] { return codigo().isEmpty(); }, {}, CboFideicomitente, true, tabla(9)});
    AgregaChequeo({[=] {
                       return codigo() != QLatin1String("06")
                              && !documentos::NumeroDocumentoValido(codigo(), numero());
                   },
                   {},
                   TxtNumDoc1,
                   true,
                   tabla(10),
                   false,
                   {TxtNumDoc1}});
    // The date passes only when EsFechaValida accepts it between 01/01/2005 and today and
    // NoEsFechaFutura holds; otherwise the message is shown here, which is why the check's own
    // text is empty.
    AgregaChequeo(
        {[this] {
             const QString fecha = MskFecPag->Text();
             const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
             if (libreria().EsFechaValida(fecha, QStringLiteral("01/01/2005"), hoy)
                 && NoEsFechaFutura(fecha))
                 return false;
             // The wording follows NoEsFechaFutura: while it holds the date is called invalid, and
             // when it fails the date is called later than the system date.
             libreria().MuestraMensaje(NoEsFechaFutura(fecha)
                                           ? QStringLiteral("La fecha no es válida")
                                           : QStringLiteral(
                                               "La fecha es mayor a la fecha del sistema"),
                                       windowTitle(),
                                       1,
                                       1,
                                       1);
             return true;
         },
         QString(),
         MskFecPag});
    // The form and order numbers hold only what their keys let through,
    // whatever reached the boxes.
    AgregaChequeo({[this] {
                       // A blank box and text refused by EsNombreValido (with true) give the same
                       // "must register" message.
                       return TxtFormulario->text().trimmed().isEmpty()
                              || !libreria().EsNombreValido(TxtFormulario->text().trimmed(), true);
                   },
                   QStringLiteral("Debe registrar el número de formulario"),
                   TxtFormulario,
                   false,
                   {},
                   false,
                   {TxtFormulario}});
    AgregaChequeo({[this] {
                       return txtOrden->text().trimmed().isEmpty()
                              || !libreria().EsNombreValido(txtOrden->text().trimmed(), true);
                   },
                   QStringLiteral("Debe registrar el número de orden del formulario"),
                   txtOrden,
                   false,
                   {},
                   false,
                   {txtOrden}});
    // Boxes 0 and 1 must not be blank, box 0 must also not be zero, and all four get the digit
    // check; a zero interest is accepted.
    for (int i = 0; i < 4; ++i) {
        if (i < 2)
            AgregaChequeo({[this, i] { return Vacio(i); },
                           QStringLiteral("Debe registrar el ") + Label1.value(i)->text(),
                           TxtMonto.value(i)});
        if (i == 0)
            AgregaChequeo({[this] { return Vale(0) == 0; },
                           QStringLiteral("El ") + Label1.value(0)->text()
                               + QStringLiteral(" debe ser mayor a cero"),
                           TxtMonto.value(0)});
        AgregaChequeo(ChequeoDigitos(TxtMonto.value(i)));
    }
}

bool frmPrediosdet::Vacio(int indice) const
{
    // A box of spaces counts as empty.
    return TxtMonto.value(indice)->text().trimmed().isEmpty();
}

double frmPrediosdet::Vale(int indice) const
{
    return pagos::ValorMonto(TxtMonto.value(indice)->text());
}

void frmPrediosdet::CalcularMontoTotal()
{
    // Both boxes blank give a blank total rather than 0; otherwise the sum is formatted as a whole
    // amount, e.g. a payment of 1500 and interest of 30 give 1530.
    TxtMonto.value(2)->setText(
        Vacio(0) && Vacio(1) ? QString() : vb::Format(Vale(0) + Vale(1), vb::kMascaraEntera));
}

void frmPrediosdet::CalcularMontoPago()
{
    // Box 3 is filled by pagos::IngresoDeclarado from the payment's text, the same helper
    // frmPagosDet uses for the declared income.
    TxtMonto.value(3)->setText(pagos::IngresoDeclarado(TxtMonto.value(0)->text()));
}

anexos::Fila frmPrediosdet::ValoresDatos() const
{
    anexos::Fila f = DetalleAnexo::ValoresDatos();
    // Only new rows get the box column; a modified row keeps what it has.
    if (modo() == anexos::Modo::Nuevo)
        f.insert(QStringLiteral("Casilla"), QStringLiteral("100"));
    return f;
}
