#include "annexes/investments/forms/FrmFide762.h"

#include "annexes/investments/ItemsInversion.h"
#include "annexes/investments/forms/DocumentoParte.h"
#include "core/Globales.h"
#include "core/ModFuncionesGenerales.h"
#include "core/anexos/ItemsDocumento.h"
#include "core/anexos/forms/CamposDetalle.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/mod_Combo.h"
#include "platform/Libreria.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace inversiones;

namespace {

QComboBox *Lista(const QString &nombre, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setMinimumContentsLength(30);
    return c;
}

template<class T>
T *Caja(const QString &nombre, QWidget *padre)
{
    auto *c = new T(padre);
    c->setObjectName(nombre);
    return c;
}

bool Blanco(const QLineEdit *c)
{
    return c->text().trimmed().isEmpty();
}

} // namespace

FrmFide762::FrmFide762(const anexos::Apertura &apertura, QWidget *padre)
    : DetalleAnexo(anexos::TablaAnexo(QStringLiteral("TMP_F0762FIDEI"), QStringLiteral("mto_saldo")),
                   apertura,
                   padre)
{
    setObjectName(QStringLiteral("FrmFide762"));
    setWindowTitle(QStringLiteral("Inversiones en Fideicomisos"));
    boton(0)->setObjectName(QStringLiteral("CmdFideicomiso_0"));
    boton(1)->setObjectName(QStringLiteral("CmdFideicomiso_1"));

    auto *marco = new QGroupBox(QStringLiteral("Detalle de la Inversión en  Fideicomisos"),
                                cuerpo());
    (new QVBoxLayout(cuerpo()))->addWidget(marco);
    auto *g = new QGridLayout(marco);

    auto documento = [&](const QString &titulo,
                         const QString &sufijo,
                         QComboBox *&tipo,
                         QLineEdit *&nombre,
                         campos::CajaFiltrada *&numero,
                         int fila) {
        auto *f = new QGroupBox(titulo, marco);
        auto *l = new QGridLayout(f);
        tipo = Lista(titulo == QLatin1String("Fiduciario") ? QStringLiteral("cboFiduciario")
                                                           : QStringLiteral("CboFideicomitente"),
                     f);
        nombre = Caja<QLineEdit>(QStringLiteral("txtDescDoc") + sufijo, f);
        nombre->setEnabled(false);
        nombre->setReadOnly(true);
        nombre->setMinimumWidth(280);
        numero = Caja<campos::CajaFiltrada>(QStringLiteral("TxtNumDoc") + sufijo, f);
        numero->setAlignment(Qt::AlignRight);
        numero->setMaxLength(8);
        numero->setMaximumWidth(160);
        l->addWidget(new QLabel(QStringLiteral("Tipo Documento :"), f), 0, 0);
        l->addWidget(tipo, 0, 1);
        l->addWidget(nombre, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("Número de Documento :"), f), 1, 0);
        l->addWidget(numero, 1, 1);
        g->addWidget(f, fila, 0);
    };
    documento(QStringLiteral("Fiduciario"), QString(), cboFiduciario, txtDescDoc, TxtNumDoc, 0);
    documento(QStringLiteral("Fideicomitente"),
              QStringLiteral("1"),
              CboFideicomitente,
              txtDescDoc1,
              TxtNumDoc1,
              1);

    auto tipo = [&](const QString &titulo,
                    const QString &combo,
                    const QString &etiqueta,
                    int i,
                    QComboBox *&c,
                    QLabel *&lbl,
                    int fila) {
        auto *f = new QGroupBox(titulo, marco);
        auto *l = new QGridLayout(f);
        c = Lista(combo, f);
        lbl = Caja<QLabel>(etiqueta, f);
        lbl->setFrameShape(QFrame::Box);
        lbl->setMinimumWidth(300);
        txtDesOtros[i] = Caja<campos::CajaFiltrada>(QStringLiteral("txtDesOtros_%1").arg(i), f);
        txtDesOtros[i]->setMaxLength(40);
        txtDesOtros[i]->setEnabled(false);
        l->addWidget(new QLabel(QStringLiteral("Código :"), f), 0, 0);
        l->addWidget(c, 0, 1);
        l->addWidget(lbl, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("Descripción :"), f), 1, 0);
        l->addWidget(txtDesOtros[i], 1, 1, 1, 2);
        g->addWidget(f, fila, 0);
    };
    tipo(QStringLiteral("Tipo de Patrimonio"),
         QStringLiteral("CboPatrimonio"),
         QStringLiteral("LblPatrimonio"),
         0,
         CboPatrimonio,
         LblPatrimonio,
         2);
    tipo(QStringLiteral("Tipo de Fideicomiso"),
         QStringLiteral("cboFideicomiso"),
         QStringLiteral("LblFideicomiso"),
         1,
         cboFideicomiso,
         LblFideicomiso,
         3);

    auto *fs = new QGroupBox(QStringLiteral("Saldo al 31/12/2005"), marco);
    auto *ls = new QHBoxLayout(fs);
    TxtMtoSaldo = Caja<campos::CajaMonto>(QStringLiteral("TxtMtoSaldo"), fs);
    TxtMtoSaldo->setAlignment(Qt::AlignRight);
    ls->addWidget(TxtMtoSaldo);
    ls->addStretch();
    g->addWidget(fs, 4, 0);

    // Keys: the number boxes by the chosen type's kind of data, the
    // descriptions as names; every edit marks the window changed.
    const auto cambia = [] { gbModificado = true; };
    for (auto [numero, combo] :
         {std::pair{TxtNumDoc, cboFiduciario}, std::pair{TxtNumDoc1, CboFideicomitente}}) {
        numero->alTeclear = cambia;
        numero->filtro = FiltroNumeroDocumento(combo);
    }
    for (campos::CajaFiltrada *d : txtDesOtros) {
        d->alTeclear = cambia;
        d->filtro = [](int k) {
            int m = int(QChar(k).toUpper().unicode());
            return libreria().FiltraTeclaNombre(m, true);
        };
    }
    connect(TxtMtoSaldo, &QLineEdit::textEdited, this, cambia);

    // The code lists.
    LlenaComboTipoDoc(CboFideicomitente, 96, false);
    FijaAnchoCombo(this, CboFideicomitente, 40);
    LlenaComboParamDesc(cboFideicomiso, QStringLiteral("679"), QStringLiteral("*"), 50, 1, false);
    FijaAnchoCombo(this, cboFideicomiso, 70);
    LlenaComboTipoDoc(cboFiduciario, 96, false);
    FijaAnchoCombo(this, cboFiduciario, 40);
    anexos::AnchoNombreDocumento(txtDescDoc, cboFiduciario);
    anexos::AnchoNombreDocumento(txtDescDoc1, CboFideicomitente);
    LlenaComboParamCod(CboPatrimonio,
                       QStringLiteral("678"),
                       QStringLiteral("*"),
                       65,
                       1,
                       false,
                       FiltroFuncion{70, QStringLiteral("1")});
    FijaAnchoCombo(this, CboPatrimonio, 85);

    connect(cboFiduciario, &QComboBox::currentIndexChanged, this, [this] {
        cboDocumento_Click(cboFiduciario, txtDescDoc, TxtNumDoc);
    });
    connect(CboFideicomitente, &QComboBox::currentIndexChanged, this, [this] {
        cboDocumento_Click(CboFideicomitente, txtDescDoc1, TxtNumDoc1);
    });
    connect(CboPatrimonio, &QComboBox::currentIndexChanged, this, [this] {
        cboTipo_Click(CboPatrimonio, LblPatrimonio, txtDesOtros[0]);
    });
    connect(cboFideicomiso, &QComboBox::currentIndexChanged, this, [this] {
        cboTipo_Click(cboFideicomiso, LblFideicomiso, txtDesOtros[1]);
    });
    for (QComboBox *c : {cboFiduciario, CboFideicomitente, CboPatrimonio, cboFideicomiso})
        c->setCurrentIndex(-1);

    // Bound fields: each type list before its number or description, so that
    // showing a stored row leaves the stored number in place.
    AgregaCombo(QStringLiteral("tip_doc_fiduciario"), cboFiduciario, true);
    AgregaTexto(QStringLiteral("num_doc_fiduciario"), TxtNumDoc, true);
    AgregaCombo(QStringLiteral("tip_doc_fideicomitente"), CboFideicomitente, true);
    AgregaTexto(QStringLiteral("num_doc_fideicomitente"), TxtNumDoc1, true);
    AgregaCombo(QStringLiteral("tip_patrimonio"), CboPatrimonio, true);
    AgregaTexto(QStringLiteral("des_tip_patrimonio"), txtDesOtros[0]);
    AgregaCombo(QStringLiteral("tip_fideicomiso"), cboFideicomiso, true);
    AgregaTexto(QStringLiteral("des_tip_fideicomiso"), txtDesOtros[1]);
    AgregaMonto(QStringLiteral("mto_saldo"), TxtMtoSaldo);

    mensajeDuplicado = QStringLiteral("Datos ya fueron ingresados. ");
    focoDuplicado = cboFideicomiso;
    preguntaAlSalir = true;
    ArmaChequeos();
    Form_Load();
}

void FrmFide762::cboDocumento_Click(QComboBox *tipo, QLineEdit *nombre, QLineEdit *numero)
{
    gbModificado = true;
    const QString item = tipo->currentText();
    anexos::MuestraNombreDocumento(nombre, tipo);
    numero->clear();
    const int largo = anexos::LargoDocumento(item);
    numero->setMaxLength(largo > 0 ? largo : 32767);
    if (modo() == anexos::Modo::Nuevo && tipo->currentIndex() >= 0 && numero->isEnabled())
        numero->setFocus();
}

void FrmFide762::cboTipo_Click(QComboBox *tipo, QLabel *etiqueta, QLineEdit *otros)
{
    const QString item = tipo->currentText();
    etiqueta->setText(DescripcionParam(item, 72));
    const bool otro = CodigoParam(item, 1) == QLatin1String("7");
    otros->setEnabled(otro);
    if (!otro)
        otros->clear();
}

void FrmFide762::ArmaChequeos()
{
    const auto codigo = [](QComboBox *c) { return anexos::CodigoDocumento(c->currentText()); };
    // Fiduciary, then settlor: the type, then its number.
    const auto documento = [&](QComboBox *tipo,
                               QLineEdit *numero,
                               const QString &quien,
                               bool comparaDeclarante,
                               const QString &sinTipo) {
        QList<anexos::Chequeo> declarante;
        if (comparaDeclarante)
            declarante << anexos::Chequeo{
                [=] {
                    return codigo(tipo) == QLatin1String("06") && numero->text().trimmed() == gsRuc;
                },
                QStringLiteral("El número de documento del %1 no puede ser igual al del declarante")
                    .arg(quien),
                nullptr,
                true,
                {},
                true};
        ChequeosDocumento(*this,
                          tipo,
                          numero,
                          sinTipo,
                          QStringLiteral("El número de documento del %1 no es válido").arg(quien),
                          declarante);
    };
    documento(cboFiduciario,
              TxtNumDoc,
              QStringLiteral("Fiduciario"),
              true,
              QStringLiteral("Debe selecionar el tipo documento del Fiduciario"));
    documento(CboFideicomitente,
              TxtNumDoc1,
              QStringLiteral("Fideicomitente"),
              false,
              QStringLiteral("Debe selecionar el tipo de documento del Fideicomitente"));
    AgregaChequeo({[this] { return CboPatrimonio->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el tipo de Patrimonio"),
                   CboPatrimonio,
                   true});
    AgregaChequeo({[this] { return cboFideicomiso->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el tipo de fideicomiso"),
                   cboFideicomiso,
                   true});
    AgregaChequeo({[=, this] {
                       return codigo(cboFiduciario) == codigo(CboFideicomitente)
                              && TxtNumDoc->text().trimmed() == TxtNumDoc1->text().trimmed();
                   },
                   QStringLiteral("El tipo y número de documento del fiduciario y del "
                                  "fideicomitente no pueden ser iguales"),
                   cboFiduciario,
                   true});
    AgregaChequeo({[this] {
                       return CodigoParam(CboPatrimonio->currentText(), 1) == QLatin1String("7")
                              && Blanco(txtDesOtros[0]);
                   },
                   QStringLiteral("Debe ingresar la descripción del tipo de Patrimonio"),
                   txtDesOtros[0]});
    AgregaChequeo({[this] {
                       return CodigoParam(cboFideicomiso->currentText(), 1) == QLatin1String("7")
                              && Blanco(txtDesOtros[1]);
                   },
                   QStringLiteral("Debe ingresar la descripción del tipo de fideicomiso"),
                   txtDesOtros[1]});
    // The descriptions hold only name characters, whatever reached the boxes.
    for (int i = 0; i < 2; ++i)
        AgregaChequeo(
            {[this, i] {
                 return !libreria().EsNombreValido(txtDesOtros[i]->text().trimmed(), true);
             },
             i == 0 ? QStringLiteral("Debe ingresar la descripción del tipo de Patrimonio")
                    : QStringLiteral("Debe ingresar la descripción del tipo de fideicomiso"),
             txtDesOtros[i]});
    AgregaChequeo({[this] { return Blanco(TxtMtoSaldo) || vb::Val(TxtMtoSaldo->Valor()) == 0; },
                   QStringLiteral("Debe registrar el saldo al 31/12/") + gsPeriodo,
                   TxtMtoSaldo});
    AgregaChequeo({[this] {
                       QString t = TxtMtoSaldo->Valor();
                       t = FormateaMonto(t);
                       int decimales = 2;
                       return !ValidaDigitos(t, 10, decimales, QString());
                   },
                   {},
                   TxtMtoSaldo,
                   false,
                   [] {}});
}
