/*
 * Edits one Amazon-region investment row: the beneficiary's RUC, the name in the one visible name
 * box, and the amount, each bound to a column through AgregaTexto or AgregaMonto. The checks run
 * in the order they are added. The RUC check-digit test only tells the user and raises
 * m_rucRechazado, so the name and amount are still checked. The last check then refuses the row
 * while that flag is set. ValoresClave stamps every row with document type 6.
 */
#include "annexes/investments/forms/FrmDetAmazonia.h"

#include "annexes/investments/AnexosInversion.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/vbformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

FrmDetAmazonia::FrmDetAmazonia(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(inversiones::TablaAmazonia(), apertura, padre)
{
    setObjectName(QStringLiteral("FrmDetAmazonia"));
    help::setTopic(this, 1064);
    setWindowTitle(QStringLiteral("Detalle de la Casilla 117 - Inversión en la amazonía"));

    auto *dentro = new QVBoxLayout(cuerpo());
    auto *marco = new QGroupBox(QStringLiteral("Detalle de Invesión en la amazonía"), cuerpo());
    marco->setObjectName(QStringLiteral("Frame1"));
    dentro->addWidget(marco);
    auto *rejilla = new QGridLayout(marco);
    // Digits only, at most 11; the exact length of a RUC is checked again at Aceptar.
    TxtNumRUC = new campos::CajaFiltrada(campos::FiltroDigitos(), false, marco);
    TxtNumRUC->setObjectName(QStringLiteral("TxtNumRUC"));
    TxtNumRUC->FijaLimite(11);
    QLabel *rotuloRuc = leyenda::Nueva(QStringLiteral("RUC del beneficiario"), marco, {TxtNumRUC});
    rotuloRuc->setObjectName(QStringLiteral("Label1_0"));
    rejilla->addWidget(rotuloRuc, 0, 0);
    rejilla->addWidget(TxtNumRUC, 0, 1);

    frarazon = new QGroupBox(marco);
    frarazon->setObjectName(QStringLiteral("frarazon"));
    auto *razon = new QVBoxLayout(frarazon);
    // The name parts of a person are never asked for: kept hidden.
    Franombres = new QGroupBox(marco);
    Franombres->setObjectName(QStringLiteral("Franombres"));
    Franombres->hide();
    // Boxes 0 to 2 (limit 20) go in the hidden frame; box 3 (limit 40) is the visible name in
    // frarazon.
    for (int i = 0; i < 4; ++i) {
        auto *caja = new campos::CajaFiltrada(campos::FiltroNombre(true),
                                              true,
                                              i == 3 ? frarazon : Franombres);
        caja->setObjectName(QStringLiteral("txtNombre_%1").arg(i));
        caja->FijaLimite(i == 3 ? 40 : 20);
        caja->FijaGuarda(campos::SinGuarda); // the number and the amount have one
        txtNombre.insert(i, caja);
    }
    QLabel *rotuloNombre
        = leyenda::Nueva(QStringLiteral(
                             "Apellidos y nombres, denominación o razón social del beneficiario"),
                         frarazon,
                         {txtNombre.value(3)});
    rotuloNombre->setObjectName(QStringLiteral("Label1_1"));
    razon->addWidget(rotuloNombre);
    razon->addWidget(txtNombre.value(3));
    rejilla->addWidget(frarazon, 1, 0, 1, 2);

    TxtMtoRetenido = new campos::CajaMonto(marco);
    TxtMtoRetenido->setObjectName(QStringLiteral("TxtMtoRetenido"));
    QLabel *rotuloMonto = leyenda::Nueva(QStringLiteral("Monto Invertido :"),
                                         marco,
                                         {TxtMtoRetenido});
    rotuloMonto->setObjectName(QStringLiteral("Label1_2"));
    rejilla->addWidget(rotuloMonto, 2, 0);
    rejilla->addWidget(TxtMtoRetenido, 2, 1);
    // Every edit is a change of the row; a box holding what its keys would
    // not let through is refused at Aceptar, whatever reached it.
    const QString ruc = rotuloRuc->text();
    const auto edicion = campos::Cambio::Edicion;
    // Only the RUC box is bound as a key (the leading true); the name parts are bound as data.
    AgregaTexto(QStringLiteral("num_doc_ret"),
                TxtNumRUC,
                {true, edicion, QStringLiteral("El ") + ruc + QStringLiteral(" no es válido")});
    AgregaTexto(QStringLiteral("des_razon"),
                txtNombre.value(3),
                {false, edicion, QStringLiteral("La razón social no es válida")});
    AgregaMonto(QStringLiteral("mto_total"), TxtMtoRetenido, {.cambio = edicion});
    // The hidden name parts are stored empty.
    AgregaTexto(QStringLiteral("des_ape_pat"),
                txtNombre.value(0),
                {false, edicion, QStringLiteral("El apellido paterno no es válido")});
    AgregaTexto(QStringLiteral("des_ape_mat"),
                txtNombre.value(1),
                {false, edicion, QStringLiteral("El apellido materno no es válido")});
    AgregaTexto(QStringLiteral("des_nombres"),
                txtNombre.value(2),
                {false, edicion, QStringLiteral("Los nombres no son válidos")});

    // Every RUC check compares the trimmed text, so surrounding spaces neither count toward the 11
    // digits nor defeat the comparison with the declarant's RUC.
    const auto rucDe = [this] { return TxtNumRUC->text().trimmed(); };
    AgregaChequeo({[this, rucDe] {
                       // Cleared at the start of each run of the checks, so a bad check digit from
                       // an earlier Aceptar does not refuse a corrected row.
                       m_rucRechazado = false;
                       return rucDe().isEmpty();
                   },
                   QStringLiteral("Registre el ") + ruc,
                   TxtNumRUC,
                   true});
    // For example, "2010" has 4 characters and is refused here, before its check digit is looked
    // at.
    AgregaChequeo(
        {[rucDe] { return rucDe().size() != 11; },
         QStringLiteral("La longitud del ") + ruc + QStringLiteral(" debe ser de once dígitos"),
         TxtNumRUC,
         true});
    AgregaChequeo(
        {[rucDe] { return rucDe() == gsRuc.trimmed(); },
         QStringLiteral("El ") + ruc + QStringLiteral(" no debe ser igual al RUC del declarante "),
         TxtNumRUC,
         true});
    // A RUC whose check digit fails is told, and the other fields are still
    // checked before the row is refused.
    AgregaChequeo({[this, rucDe, ruc] {
                       // The message is shown here, so the final check that acts on the flag
                       // carries no text of its own.
                       if (!libreria().EsRucValido(rucDe())) {
                           MensajeError(QStringLiteral("El ") + ruc
                                            + QStringLiteral(" no es válido"),
                                        QStringLiteral("Error"));
                           m_rucRechazado = true;
                       }
                       return false;
                   },
                   QString(),
                   TxtNumRUC,
                   true});
    // Shows its own critical message box and returns true; the check itself carries no message
    // text.
    AgregaChequeo({[this] {
                       if (!txtNombre.value(3)->text().trimmed().isEmpty())
                           return false;
                       msg::show(QStringLiteral("Debe ingresar la razón social"),
                                 windowTitle(),
                                 msg::Icon::Critical,
                                 msg::Buttons::Ok);
                       return true;
                   },
                   QString(),
                   txtNombre.value(3)});
    // A blank box and one whose value reads as zero are refused with the same message, which is
    // built from the caption.
    AgregaChequeo({[this] {
                       return TxtMtoRetenido->text().trimmed().isEmpty()
                              || vb::Val(TxtMtoRetenido->Valor()) == 0;
                   },
                   QStringLiteral("Debe registrar el ") + rotuloMonto->text(),
                   TxtMtoRetenido});
    AgregaChequeo(anexos::ChequeoDigitos(TxtMtoRetenido));
    // Refuses the row when the check-digit test set the flag, once every other field has passed.
    AgregaChequeo({[this] { return m_rucRechazado; }, QString(), TxtNumRUC, true});
    // Runs only after all fields and checks are registered.
    Form_Load();
}

anexos::Fila FrmDetAmazonia::ValoresClave() const
{
    anexos::Fila f = anexos::DetalleAnexo::ValoresClave();
    // Adds tip_doc_ret 6 to the base key, so every row is stored and found with that document
    // type.
    f.insert(QStringLiteral("tip_doc_ret"), 6);
    return f;
}
