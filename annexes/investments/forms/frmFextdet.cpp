/*
 * Builds the detail window for one foreign tax credit: a country combo, whose description label
 * and focus follow each choice, and a tax amount box. The country is stored under cod_pais as the
 * first four characters of the combo's text and is the row's key; the amount goes to mto_retenido.
 * The checks at Aceptar require a country and a nonzero amount and apply the amount's digit rules.
 * preguntaAlSalir makes leaving ask about unsaved values.
 */
#include "annexes/investments/forms/frmFextdet.h"

#include "annexes/investments/AnexosInversion.h"
#include "annexes/investments/ItemsInversion.h"
#include "core/Globales.h"
#include "core/forms/CajaMonto.h"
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
#include <QPushButton>
#include <QVBoxLayout>

frmFextdet::frmFextdet(const anexos::Apertura &apertura, QWidget *padre)
    : anexos::DetalleAnexo(inversiones::TablaCreditoExterior(), apertura, padre)
{
    setObjectName(QStringLiteral("frmFextdet"));
    help::setTopic(this, 1043);
    setWindowTitle(QStringLiteral(
        "Casilla 122 - Detalle de Crédito por Impuesto a la Renta de Fuente Extranjera "));
    boton(0)->setObjectName(QStringLiteral("CmdExtranjero_0"));
    boton(1)->setObjectName(QStringLiteral("CmdExtranjero_1"));

    auto *dentro = new QVBoxLayout(cuerpo());
    auto *marco = new QGroupBox(QStringLiteral(
                                    "Detalle del Impuesto a la Renta de fuente extranjera"),
                                cuerpo());
    marco->setObjectName(QStringLiteral("fra001"));
    dentro->addWidget(marco);
    auto *rejilla = new QGridLayout(marco);
    auto *pais = new QGroupBox(QStringLiteral("País"), marco);
    pais->setObjectName(QStringLiteral("Frame2"));
    auto *rejillaPais = new QGridLayout(pais);
    cboPais = new QComboBox(pais);
    cboPais->setObjectName(QStringLiteral("cboPais"));
    cboPais->setMaximumWidth(80);
    lblPais = new QLabel(pais);
    lblPais->setObjectName(QStringLiteral("lblPais"));
    lblPais->setFrameShape(QFrame::Box);
    lblPais->setMinimumWidth(280);
    rejillaPais->addWidget(leyenda::Nueva(QStringLiteral("Código :"), pais, {cboPais}), 0, 0);
    rejillaPais->addWidget(new QLabel(QStringLiteral("Descripción :"), pais), 0, 1);
    rejillaPais->addWidget(cboPais, 1, 0);
    rejillaPais->addWidget(lblPais, 1, 1);
    rejilla->addWidget(pais, 0, 0, 1, 2);
    TxtMtoSaldo = new campos::CajaMonto(marco);
    TxtMtoSaldo->setObjectName(QStringLiteral("TxtMtoSaldo"));
    rejilla->addWidget(leyenda::Nueva(QStringLiteral("Monto del Impuesto:"), marco, {TxtMtoSaldo}),
                       1,
                       0);
    rejilla->addWidget(TxtMtoSaldo, 1, 1);

    // The list is filled and reset to no country before the currentIndexChanged connection below,
    // so loading the items does not run cboPais_Click.
    CargaComboSinPeru();
    FijaAnchoCombo(this, cboPais, 60);
    connect(cboPais, &QComboBox::currentIndexChanged, this, [this] { cboPais_Click(); });

    // Bound as the key field: the stored value is the leading four characters of the chosen item's
    // text.
    anexos::CampoDetalle campoPais{QStringLiteral("cod_pais"),
                                   cboPais,
                                   true,
                                   [this] { return QVariant(cboPais->currentText().left(4)); },
                                   [this](const QVariant &v) {
                                       // Finds the first item whose first four characters,
                                       // trimmed, equal the stored code. With no match, i stays -1
                                       // and no country is shown, so the country check will then
                                       // ask for one.
                                       int i = -1;
                                       for (int j = 0; j < cboPais->count() && i < 0; ++j)
                                           if (cboPais->itemText(j).left(4).trimmed()
                                               == v.toString().trimmed())
                                               i = j;
                                       cboPais->setCurrentIndex(i);
                                   },
                                   [this] { cboPais->setCurrentIndex(-1); }};
    // Neither the country nor the amount marks the window: leaving asks when
    // what Aceptar would store differs from what the window opened with (or
    // last saved), so an amount typed and erased again asks nothing.
    AgregaCampo(campoPais);
    AgregaMonto(QStringLiteral("mto_retenido"), TxtMtoSaldo, {.cambio = campos::Cambio::Ninguno});

    // Index -1 is the blank state left by CargaComboSinPeru and by the field's clear function.
    AgregaChequeo({[this] { return cboPais->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el país o territorio"),
                   cboPais,
                   true});
    AgregaChequeo({[this] {
                       // Both a blank box and a value of zero are refused; the number is taken
                       // from Valor() rather than from the shown text.
                       return TxtMtoSaldo->text().trimmed().isEmpty()
                              || vb::Val(TxtMtoSaldo->Valor()) == 0;
                   },
                   QStringLiteral("Debe registrar el monto del impuesto"),
                   TxtMtoSaldo});
    AgregaChequeo(anexos::ChequeoDigitos(TxtMtoSaldo));
    mensajeDuplicado = QStringLiteral("Datos ya fueron ingresados. ");
    preguntaAlSalir = true;
    // Runs only after every field and check above has been registered.
    Form_Load();
}

void frmFextdet::CargaComboSinPeru()
{
    AgregaItems(cboPais, inversiones::PaisesExtranjeros());
    // A new row starts with no country chosen, whatever item the filling may have selected.
    cboPais->setCurrentIndex(-1);
}

void frmFextdet::cboPais_Click()
{
    // The description is taken from the item text at width 40. Focus moves to the amount only for
    // a new row, only once a country is chosen, and only when the box can take input, so loading
    // an existing row does not move the focus.
    lblPais->setText(inversiones::DescripcionParam(cboPais->currentText(), 40));
    if (modo() == anexos::Modo::Nuevo && cboPais->currentIndex() >= 0 && TxtMtoSaldo->isEnabled()
        && !TxtMtoSaldo->isReadOnly())
        TxtMtoSaldo->setFocus();
}
