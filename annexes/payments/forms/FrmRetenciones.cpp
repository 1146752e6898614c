/*
 * Edits one dividend received, bound to the dividend table. Construye lays out five boxes in a
 * grid, binds each one to its field (the RUC and the date are the key fields), and sets their key
 * filters. Chequeos registers the save checks. The constructor then loads the row and focuses the
 * first box. Every text change of the distributed amount rewrites the withholding box from
 * gdTasaDividendos. One date validation serves both the Enter key on the date and the date check.
 */
#include "annexes/payments/forms/FrmRetenciones.h"

#include "annexes/payments/PagosDirectos.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
#include "core/forms/CajaMascara.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/EnviaTab.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Reads the text as a number and writes it back through the given mask. The stored value uses
// vb::kMascaraPlana and the shown one vb::kMascaraEntera, so a box's text and its stored field can
// differ in format.
QString ComoEntero(const QString &texto, const QString &mascara)
{
    return vb::Format(vb::ToNumber(texto), mascara);
}

// An amount stored and shown as a whole number; a loaded value that is not a
// number of 0 or more leaves the box as it was.  Every key typed into it is a
// change.
void EnlazaEntero(anexos::DetalleAnexo &ventana, const QString &campo, QLineEdit *caja)
{
    // The false marks a field outside the key. The getter returns the box in the plain mask, the
    // loader reformats the value with the whole-number mask, and clearing goes through
    // campos::Vacia.
    ventana.AgregaCampo({campo,
                         caja,
                         false,
                         [caja] { return QVariant(ComoEntero(caja->text(), vb::kMascaraPlana)); },
                         [caja](const QVariant &v) {
                             const QString t = v.toString();
                             // Example: a loaded "-5" or "abc" fails this test, and the box keeps
                             // its previous text.
                             if (vb::IsNumeric(t) && vb::ToNumber(t) >= 0)
                                 caja->setText(ComoEntero(t, vb::kMascaraEntera));
                         },
                         [caja] { campos::Vacia(caja); }});
}

} // namespace

// The boxes are built before the checks and the load that use them, and the focus goes to the
// first box last.
FrmRetenciones::FrmRetenciones(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(pagos::TablaDividendos(), apertura, padre)
{
    setObjectName(QStringLiteral("FrmRetenciones"));
    setWindowTitle(QStringLiteral("Dividendos Percibidos"));
    help::setTopic(this, 1047);
    preguntaAlSalir = true;
    mensajeDuplicado = QStringLiteral("Datos ya fueron ingresados. ");
    Construye();
    Chequeos();
    Form_Load();
    anexos::EnfocaPrimero(this);
}

void FrmRetenciones::Construye()
{
    auto *marco = new QGroupBox(QStringLiteral("Infomación de Dividendos Percibidos"), cuerpo());
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *todo = new QVBoxLayout(cuerpo());
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(marco);
    auto *rejilla = new QGridLayout(marco);
    // The second argument is the typing limit: 11 characters for the RUC and 40 for the name. The
    // distributed amount gets its limit of 12 from FijaLimite below.
    TxtNumRUC = anexos::NuevoTexto(QStringLiteral("TxtNumRUC"), 11, marco);
    TxtEntidad = anexos::NuevoTexto(QStringLiteral("TxtEntidad"), 40, marco);
    TxtEntidad->setMinimumWidth(300);
    MskFec_Retencion = anexos::NuevaFecha(QStringLiteral("MskFec_Retencion"), marco);
    TxtMontoDistribuido = new campos::CajaMonto(pagos::FormatoDividendo(), marco);
    TxtMontoDistribuido->setObjectName(QStringLiteral("TxtMontoDistribuido"));
    TxtMontoDistribuido->FijaLimite(12);
    // The withholding is only shown: no limit of its own.
    campos::CajaFiltrada *retenido = anexos::NuevoTexto(QStringLiteral("TxtMontoRetenido"),
                                                        0,
                                                        marco);
    TxtMontoRetenido = retenido;
    // The static_cast gives the braced list the single element type QLineEdit*, so both amount
    // boxes get the same alignment and width.
    for (QLineEdit *monto : {static_cast<QLineEdit *>(TxtMontoDistribuido), TxtMontoRetenido}) {
        monto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        monto->setMaximumWidth(140);
    }
    anexos::Derivado(TxtMontoRetenido);
    // The typed boxes also guard the context-menu key; the shown withholding
    // none.
    for (campos::CajaFiltrada *caja :
         {TxtNumRUC, TxtEntidad, static_cast<campos::CajaFiltrada *>(TxtMontoDistribuido)})
        caja->FijaGuarda(campos::GuardaCompleta);
    retenido->FijaGuarda(campos::SinGuarda);
    // Each row pairs a caption with its box. The loop puts row i's label in column 0, tied to its
    // box through anexos::Etiqueta, and puts the box left-aligned in column 1.
    const QList<QPair<QString, QWidget *>> filas{{QStringLiteral("RUC :"), TxtNumRUC},
                                                 {QStringLiteral("Razón Social"), TxtEntidad},
                                                 {QStringLiteral("Fecha de Pago del Dividendo"),
                                                  MskFec_Retencion},
                                                 {QStringLiteral("Dividendo Percibido:"),
                                                  TxtMontoDistribuido},
                                                 {QStringLiteral("Retención :"), TxtMontoRetenido}};
    for (int i = 0; i < filas.size(); ++i) {
        rejilla->addWidget(anexos::Etiqueta(filas.at(i).first, marco, {filas.at(i).second}), i, 0);
        rejilla->addWidget(filas.at(i).second, i, 1, Qt::AlignLeft);
    }

    // The RUC as typed; the name without blanks at its ends; the amounts as
    // whole numbers.  A key typed into any of them, or into the date, is a
    // change.
    AgregaCampo({QStringLiteral("num_RUC"),
                 TxtNumRUC,
                 true,
                 [this] { return QVariant(TxtNumRUC->text()); },
                 [this](const QVariant &v) { TxtNumRUC->setText(v.toString()); },
                 [this] { TxtNumRUC->clear(); }});
    AgregaTexto(QStringLiteral("des_entpagadora"),
                TxtEntidad,
                {.invalido = QStringLiteral("La razón social no es válida")});
    // The date is the second key field, after the RUC.
    AgregaFecha(QStringLiteral("fec_retenida"), MskFec_Retencion, {.clave = true});
    EnlazaEntero(*this, QStringLiteral("mto_distribuido"), TxtMontoDistribuido);
    // The stored withholding is shown, not a recomputed one.
    EnlazaEntero(*this, QStringLiteral("mto_retenido"), TxtMontoRetenido);

    // The RUC and the dividend take digits, the name a name's characters in
    // upper case; Enter on the date moves on only from a valid date.
    TxtNumRUC->filtro = campos::FiltroDigitos();
    TxtEntidad->filtro = campos::FiltroNombre(true);
    TxtEntidad->mayusculas = true;
    // Enter validates with bOpc false, so an invalid date shows the error and keeps the focus on
    // the date instead of moving on.
    MskFec_Retencion->alEnter = [this] {
        if (Valida_FechadeRetencion(MskFec_Retencion->Text(), false))
            EnviaTab(QStringLiteral("TAB"));
    };
    // Any change of the distributed amount, whether typed or loaded, rewrites the withholding box.
    connect(TxtMontoDistribuido, &QLineEdit::textChanged, this, [this] {
        TxtMontoDistribuido_Change();
    });
}

// Each check fails when its lambda returns true. The RUC checks go from empty, to prefix, to
// format, to validity. For example, "10123456789" stops at the prefix check, which accepts only
// RUCs beginning with 20.
void FrmRetenciones::Chequeos()
{
    // Every RUC check reads the trimmed text when it runs, so blanks at the ends never count.
    const auto ruc = [this] { return TxtNumRUC->text().trimmed(); };
    AgregaChequeo({[ruc] { return ruc().isEmpty(); },
                   QStringLiteral("Debe registrar el número de RUC"),
                   TxtNumRUC,
                   true});
    AgregaChequeo({[ruc] { return ruc().left(2) != QLatin1String("20"); },
                   QStringLiteral("El número de RUC no aplica a la Distribución de dividendos"),
                   TxtNumRUC,
                   true});
    // The RUC's length and digits, whatever reached the box.
    AgregaChequeo({[ruc] { return !ValidaNumeroDoc(QStringLiteral("6"), ruc()); },
                   QStringLiteral("Verifique la longitud del número de RUC"),
                   TxtNumRUC,
                   true,
                   {},
                   false,
                   {TxtNumRUC}});
    AgregaChequeo({[ruc] { return !libreria().EsRucValido(ruc()); },
                   QStringLiteral("El número de RUC es inválido"),
                   TxtNumRUC,
                   true});
    AgregaChequeo({[this] { return TxtEntidad->text().trimmed().isEmpty(); },
                   QStringLiteral("Debe registrar la razón social"),
                   TxtEntidad,
                   true});
    // There is no message here because Valida_FechadeRetencion with bOpc false shows its own and
    // moves the focus to the date.
    AgregaChequeo({[this] { return !Valida_FechadeRetencion(MskFec_Retencion->Text(), false); },
                   QString(),
                   MskFec_Retencion,
                   true});
    // An empty box fails, and so does one whose number is 0.
    AgregaChequeo({[this] {
                       const QString t = TxtMontoDistribuido->text().trimmed();
                       return t.isEmpty() || vb::ToNumber(t) == 0;
                   },
                   QStringLiteral("Debe registrar el Dividendo Percibido"),
                   TxtMontoDistribuido});
}

// Accepts a date that is not the empty mask and passes both range tests: from 01/01/2005 to today,
// and within 2005. For example, 15/06/2005 passes, while 15/06/2006 fails the second test. With
// bOpc true, a refusal is silent.
bool FrmRetenciones::Valida_FechadeRetencion(const QString &MskFecEmi, bool bOpc)
{
    const Libreria &lib = libreria();
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (MskFecEmi != QLatin1String("__/__/____")
        && lib.EsFechaValida(MskFecEmi, QStringLiteral("01/01/2005"), hoy)
        && lib.EsFechaValida(MskFecEmi, QStringLiteral("01/01/2005"), QStringLiteral("31/12/2005")))
        return true;
    if (!bOpc) {
        lib.MuestraMensaje(QStringLiteral("La Fecha de Pago del Dividendo no es válida"),
                           QStringLiteral("Error"),
                           1,
                           1,
                           1);
        // The focus moves only when the date box is enabled.
        if (MskFec_Retencion->isEnabled())
            MskFec_Retencion->setFocus();
    }
    return false;
}

void FrmRetenciones::TxtMontoDistribuido_Change()
{
    // The distributed text goes to pagos::Retencion with gdTasaDividendos, and the result replaces
    // whatever the withholding box showed.
    TxtMontoRetenido->setText(pagos::Retencion(TxtMontoDistribuido->text(), gdTasaDividendos));
}
