/*
 * Builds the detail window for one legal norm of the box named in the opening: a norm type combo
 * with its description label, boxes for number, year and article, and an amount box. Type, number,
 * year and article are bound as key fields, each with its own message when the box holds
 * characters it should not. The amount goes to mto_retenido. The checks at Aceptar follow the
 * form's order from type to amount, and choosing a type marks the window changed.
 */
#include "annexes/investments/forms/frmNormaDet.h"

#include "annexes/investments/AnexosInversion.h"
#include "annexes/investments/ItemsInversion.h"
#include "core/Globales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/EnviaTab.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/help.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

frmNormaDet::frmNormaDet(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(inversiones::TablaNormas(apertura.casilla), apertura, padre)
{
    setObjectName(QStringLiteral("frmNormaDet"));
    // Title and help topic depend on the box, so one class serves every box that frmNorma opens.
    const inversiones::TextosNorma textos = inversiones::TextosDeNorma(Casilla);
    setWindowTitle(textos.detalle);
    help::setTopic(this, textos.ayudaDetalle);

    auto *dentro = new QVBoxLayout(cuerpo());
    auto *marco = new QGroupBox(QStringLiteral("Norma"), cuerpo());
    marco->setObjectName(QStringLiteral("Frame1"));
    dentro->addWidget(marco);
    auto *rejilla = new QGridLayout(marco);
    // Makes the label for a box and gives it a name, for the five rows below.
    auto etiqueta = [marco](const QString &texto, const QString &nombre, QWidget *caja) {
        QLabel *l = leyenda::Nueva(texto, marco, {caja});
        l->setObjectName(nombre);
        return l;
    };
    cboNorma = new QComboBox(marco);
    cboNorma->setObjectName(QStringLiteral("cboNorma"));
    cboNorma->setMaximumWidth(60);
    lblDesNorma = new QLabel(marco);
    lblDesNorma->setObjectName(QStringLiteral("lblDesNorma"));
    lblDesNorma->setFrameShape(QFrame::Box);
    lblDesNorma->setMinimumWidth(200);
    // Number and article share one filter and the year takes digits only; the limits are 15, 4 and
    // 5 characters.
    txtnumero = new campos::CajaFiltrada(campos::FiltroAlfanumerico(true, false), true, marco);
    txtnumero->setObjectName(QStringLiteral("txtnumero"));
    txtnumero->FijaLimite(15);
    txtAnno = new campos::CajaFiltrada(campos::FiltroDigitos(), true, marco);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->FijaLimite(4);
    txtArt = new campos::CajaFiltrada(campos::FiltroAlfanumerico(true, false), true, marco);
    txtArt->setObjectName(QStringLiteral("txtArt"));
    txtArt->FijaLimite(5);
    TxtMtoRetenido = new campos::CajaMonto(marco);
    TxtMtoRetenido->setObjectName(QStringLiteral("TxtMtoRetenido"));
    rejilla->addWidget(etiqueta(QStringLiteral("Tipo:"), QStringLiteral("Label3"), cboNorma), 0, 0);
    rejilla->addWidget(cboNorma, 0, 1);
    rejilla->addWidget(lblDesNorma, 0, 2, 1, 2);
    rejilla->addWidget(etiqueta(QStringLiteral("Número:"), QStringLiteral("Label4_0"), txtnumero),
                       1,
                       0);
    rejilla->addWidget(txtnumero, 1, 1, 1, 2);
    rejilla->addWidget(etiqueta(QStringLiteral("Año:"), QStringLiteral("Label4_1"), txtAnno), 2, 0);
    rejilla->addWidget(txtAnno, 2, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Artículo:"), QStringLiteral("Label4_2"), txtArt),
                       3,
                       0);
    rejilla->addWidget(txtArt, 3, 1);
    QLabel *monto = etiqueta(QStringLiteral("Monto "), QStringLiteral("Label1_2"), TxtMtoRetenido);
    rejilla->addWidget(monto, 4, 0);
    rejilla->addWidget(TxtMtoRetenido, 4, 1, 1, 2);
    rejilla->setColumnStretch(3, 1);

    // Uses group 833, the same source as the list's type column, so the code chosen here is shown
    // by name in the list.
    LlenaComboParamCod(cboNorma, QStringLiteral("833"), QStringLiteral("*"), 30, 1, false);
    // A new norm starts with no type. The connection below is made after this, so filling the
    // combo does not run cboNorma_Click.
    cboNorma->setCurrentIndex(-1);
    FijaAnchoCombo(this, cboNorma, 60);
    connect(cboNorma, &QComboBox::currentIndexChanged, this, [this] { cboNorma_Click(); });

    // Every edit is a change of the row; a box holding what its keys would
    // not let through is refused at Aceptar, whatever reached it.
    const auto edicion = campos::Cambio::Edicion;
    AgregaCombo(QStringLiteral("tip_nor"), cboNorma, true);
    AgregaTexto(QStringLiteral("num_nor"),
                txtnumero,
                {true, edicion, QStringLiteral("El número de la norma no es válido")});
    AgregaTexto(QStringLiteral("anno_nor"),
                txtAnno,
                {true, edicion, QStringLiteral("El año de la norma no es válido")});
    AgregaTexto(QStringLiteral("art_nor"),
                txtArt,
                {true, edicion, QStringLiteral("El artículo de la norma no es válido")});
    AgregaMonto(QStringLiteral("mto_retenido"), TxtMtoRetenido, {.cambio = edicion});

    // Read once so both amount messages carry the label's text, e.g. "Debe registrar el Monto ".
    const QString rotulo = monto->text();
    AgregaChequeo({[this] { return cboNorma->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar la norma"),
                   cboNorma,
                   true});
    AgregaChequeo({[this] { return txtnumero->text().trimmed().isEmpty(); },
                   QStringLiteral("Debe ingresar el número  de la norma"),
                   txtnumero,
                   true});
    // A year with fewer than four digits counts as missing, so "199" fails here before the period
    // check.
    AgregaChequeo({[this] { return txtAnno->text().trimmed().size() < 4; },
                   QStringLiteral("Debe ingresar el año de la norma"),
                   txtAnno,
                   true});
    // ChequeoAnnoNorma's returned text only decides whether the year fails; the fixed message here
    // is what is shown.
    AgregaChequeo(
        {[this] { return !inversiones::ChequeoAnnoNorma(txtAnno->text(), gsPeriodo).isEmpty(); },
         QStringLiteral("El año de la norma no es válido"),
         txtAnno,
         true});
    AgregaChequeo({[this] { return txtArt->text().trimmed().isEmpty(); },
                   QStringLiteral("Debe ingresar el artículo  de la norma"),
                   txtArt,
                   true});
    // Blank and zero are separate checks with separate messages: an empty box fails this one, and
    // "0.00" fails the next.
    AgregaChequeo({[this] { return TxtMtoRetenido->text().trimmed().isEmpty(); },
                   QStringLiteral("Debe registrar el ") + rotulo,
                   TxtMtoRetenido});
    AgregaChequeo({[this] { return vb::Val(TxtMtoRetenido->Valor()) == 0; },
                   rotulo + QStringLiteral(" debe ser mayor a 0 "),
                   TxtMtoRetenido});
    AgregaChequeo(anexos::ChequeoDigitos(TxtMtoRetenido));

    Form_Load();
}

void frmNormaDet::cboNorma_Click()
{
    // Choosing a type is a change; emptying the window after a save is not.
    if (cboNorma->currentIndex() >= 0)
        gbModificado = true;
    // The description is taken from the item text at width 30. Focus moves to the number only for
    // a new row, with a type chosen and the number box editable.
    lblDesNorma->setText(inversiones::DescripcionParam(cboNorma->currentText(), 30));
    if (modo() == anexos::Modo::Nuevo && txtnumero->isEnabled() && !txtnumero->isReadOnly()
        && cboNorma->currentIndex() >= 0)
        txtnumero->setFocus();
}
