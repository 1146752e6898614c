/*
 * Edits one investments-abroad row of TMP_F0772EXTRA, whose total column is mto_saldo. The row
 * holds the company name, three coded lists each with a description label, and a balance in whole
 * units. Each list is filled from its parameter table and bound by AgregaLista, which stores only
 * the code part of the chosen item. ValoresDatos adds the balance and, for a new row only, the
 * descriptions looked up again by code. The checks run name, then lists, then balance.
 */
#include "annexes/investments/forms/FrmExtranjero.h"

#include "annexes/investments/ItemsInversion.h"
#include "annexes/investments/forms/MarcoCodigo.h"
#include "annexes/investments/forms/SaldoEntero.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/mod_Combo.h"
#include "platform/Libreria.h"
#include "platform/forms/AyudaVentana.h"
#include "platform/forms/Leyenda.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace inversiones;

FrmExtranjero::FrmExtranjero(const anexos::Apertura &apertura, QWidget *padre)
    : DetalleAnexo(anexos::TablaAnexo(QStringLiteral("TMP_F0772EXTRA"), QStringLiteral("mto_saldo")),
                   apertura,
                   padre)
{
    setObjectName(QStringLiteral("FrmExtranjero"));
    setWindowTitle(QStringLiteral("Inversiones en el  Extranjero"));
    help::setTopic(this, 1056);
    boton(0)->setObjectName(QStringLiteral("CmdExtranjero_0"));
    boton(1)->setObjectName(QStringLiteral("CmdExtranjero_1"));
    auto *marco = new QGroupBox(QStringLiteral("Detalle de la Inversión en el Extranjero"),
                                cuerpo());
    marco->setObjectName(QStringLiteral("fra001"));
    (new QVBoxLayout(cuerpo()))->addWidget(marco);
    auto *g = new QVBoxLayout(marco);

    auto *fe = new QGroupBox(QStringLiteral("Nombre o Denominación de la Empresa en el Exterior"),
                             marco);
    TxtEmpresa = new campos::CajaFiltrada(fe);
    TxtEmpresa->setObjectName(QStringLiteral("TxtEmpresa"));
    TxtEmpresa->FijaLimite(40);
    // Pasting into the name is guarded on every road, as it is for the balance below.
    TxtEmpresa->FijaGuarda(campos::GuardaCompleta);
    leyenda::Titula(fe, {TxtEmpresa});
    (new QHBoxLayout(fe))->addWidget(TxtEmpresa);
    g->addWidget(fe);

    // Each call adds a framed list with its description label, 300 wide, below the name; the order
    // of the calls is the order on screen.
    const auto lista = [&](const QString &titulo,
                           const QString &combo,
                           const QString &etiqueta,
                           QComboBox *&c,
                           QLabel *&l) {
        g->addWidget(MarcoCodigo(titulo, combo, etiqueta, 300, c, l, marco));
    };
    lista(QStringLiteral("País"),
          QStringLiteral("cboPais"),
          QStringLiteral("lblPais"),
          cboPais,
          lblPais);
    lista(QStringLiteral("Cargo, función o participación en la empresa"),
          QStringLiteral("CboCargo"),
          QStringLiteral("LblCargo"),
          CboCargo,
          LblCargo);
    lista(QStringLiteral("Tipo de operación realizada"),
          QStringLiteral("cboOperacion"),
          QStringLiteral("LblOperacion"),
          cboOperacion,
          LblOperacion);

    auto *fs = new QHBoxLayout;
    TxtMtoSaldo = NuevoSaldoEntero(marco);
    TxtMtoSaldo->FijaGuarda(campos::GuardaCompleta);
    fs->addWidget(leyenda::Nueva(QStringLiteral("Saldo al 31/12/2004 :"), marco, {TxtMtoSaldo}));
    fs->addWidget(TxtMtoSaldo);
    fs->addStretch();
    g->addLayout(fs);

    // Each typed key is upper-cased first, then passed through the name filter.
    TxtEmpresa->filtro = [](int k, const campos::CajaFiltrada::Escritura &) {
        return libreria().FiltraTeclaNombre(libreria().TeclaMayuscula(k), false);
    };

    // The lists are filled from parameter tables 976, 913 and 919; the operation list is filled
    // through FiltroFuncion{70, "1"}.
    LlenaComboParamCod(cboPais, QStringLiteral("976"), QStringLiteral("*"), 30, 1, false);
    FijaAnchoCombo(this, cboPais, 60);
    LlenaComboParamCod(CboCargo, QStringLiteral("913"), QStringLiteral("*"), 30, 1, false);
    FijaAnchoCombo(this, CboCargo, 50);
    LlenaComboParamCod(cboOperacion,
                       QStringLiteral("919"),
                       QStringLiteral("*"),
                       55,
                       1,
                       false,
                       FiltroFuncion{70, QStringLiteral("1")});
    FijaAnchoCombo(this, cboOperacion, 70);

    // A key typed into the name or the balance is a change, and so is the
    // choice of another item in any list (the base hears both).
    AgregaTexto(QStringLiteral("des_emp_ext"), TxtEmpresa, {.clave = true});
    // The code widths 4, 2 and 2 are the ones ValoresDatos uses again to look the descriptions up.
    AgregaLista(QStringLiteral("ind_pais"), cboPais, lblPais, 4, 40);
    AgregaLista(QStringLiteral("ind_cargo"), CboCargo, LblCargo, 2, 40);
    AgregaLista(QStringLiteral("ind_operacion"), cboOperacion, LblOperacion, 2, 58);
    AgregaCampo(CampoSaldo(TxtMtoSaldo));

    const auto blanco = [](const QLineEdit *c) { return c->text().trimmed().isEmpty(); };
    AgregaChequeo(
        {[=, this] { return blanco(TxtEmpresa); },
         QStringLiteral("Debe registrar el nombre o la denominación de la empresa en el exterior"),
         TxtEmpresa,
         true});
    // A name that reached the box past its key filter is refused all the same.
    AgregaChequeo(
        {[this] { return !libreria().EsNombreValido(TxtEmpresa->text().trimmed(), false); },
         QStringLiteral("Debe registrar el nombre o la denominación de la empresa en el exterior"),
         TxtEmpresa,
         true,
         {},
         false,
         {TxtEmpresa}});
    // A list still at index -1, as AgregaLista leaves it, means nothing has been chosen.
    AgregaChequeo({[this] { return cboPais->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el pais o territorio"),
                   cboPais,
                   true});
    AgregaChequeo(
        {[this] { return CboCargo->currentIndex() < 0; },
         QStringLiteral("Debe selecionar el cargo, función o participación en la empresa"),
         CboCargo,
         true});
    AgregaChequeo({[this] { return cboOperacion->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el tipo de operación realizada"),
                   cboOperacion,
                   true});
    AgregaChequeo(ChequeoSaldo(TxtMtoSaldo));

    // The base uses this message when the row was already entered, and then puts the focus back on
    // the name; leaving with changes asks first.
    mensajeDuplicado = QStringLiteral("Datos ya fueron ingresados. ");
    focoDuplicado = TxtEmpresa;
    preguntaAlSalir = true;
    Form_Load();
}

void FrmExtranjero::AgregaLista(
    const QString &campo, QComboBox *lista, QLabel *etiqueta, int ancho, int largoEtiqueta)
{
    // Starts with nothing chosen, so an untouched list fails its check at Aceptar.
    lista->setCurrentIndex(-1);
    // The label shows the description part of the item, cut to largoEtiqueta (40 or 58).
    connect(lista, &QComboBox::currentIndexChanged, this, [lista, etiqueta, largoEtiqueta] {
        etiqueta->setText(DescripcionParam(lista->currentText(), largoEtiqueta));
    });
    // The field reads the code part of the item, `ancho` wide. Writing a stored code selects the
    // matching item, and clearing returns the list to no choice.
    AgregaCampo({campo,
                 lista,
                 true,
                 [lista, ancho] { return QVariant(CodigoParam(lista->currentText(), ancho)); },
                 [lista, ancho](const QVariant &v) { SeleccionaCombo(lista, v.toString(), ancho); },
                 [lista] { lista->setCurrentIndex(-1); }});
}

anexos::Fila FrmExtranjero::ValoresDatos() const
{
    // The balance is stored in whole units, whatever the mode.
    anexos::Fila f{{QStringLiteral("mto_saldo"), SaldoEntero(TxtMtoSaldo->text())}};
    // The descriptions are written once, with the row.
    if (modo() == anexos::Modo::Nuevo) {
        f.insert(QStringLiteral("des_pais"),
                 BuscaParam(QStringLiteral("976"), CodigoParam(cboPais->currentText(), 4), 60, 1));
        f.insert(QStringLiteral("des_cargo"),
                 BuscaParam(QStringLiteral("913"), CodigoParam(CboCargo->currentText(), 2), 30, 1));
        f.insert(QStringLiteral("des_operacion"),
                 BuscaParam(QStringLiteral("919"),
                            CodigoParam(cboOperacion->currentText(), 2),
                            50,
                            1));
    }
    return f;
}
