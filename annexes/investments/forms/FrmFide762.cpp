/*
 * Edits one trust row of TMP_F0762FIDEI: the fiduciary's and the settlor's documents, the
 * patrimony and trust types, and the balance. Each type has a description box that opens only for
 * code 7. The constructor builds the party rows through ParteDocumento, then the two type frames,
 * the paste guards and the lists. It then binds the fields and hands the two rows to ArmaChequeos,
 * which adds every check in the order Aceptar runs them. cboTipo_Click keeps each type's label and
 * description box in step with its list.
 */
#include "annexes/investments/forms/FrmFide762.h"

#include "annexes/investments/ItemsInversion.h"
#include "annexes/investments/forms/DocumentoParte.h"
#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/ModFuncionesGenerales.h"
#include "core/forms/CajaFiltrada.h"
#include "core/forms/CajaMonto.h"
#include "core/forms/mod_Combo.h"
#include "core/listadetalle/forms/CamposDetalle.h"
#include "platform/Libreria.h"
#include "platform/forms/Leyenda.h"
#include "platform/forms/ValorBloqueado.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace inversiones;

namespace {

// A combo sized for at least 30 characters before any item is added.
QComboBox *Lista(const QString &nombre, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setMinimumContentsLength(30);
    return c;
}

// Makes a widget of type T with the given object name; used for the labels, the description boxes
// and the balance.
template<class T>
T *Caja(const QString &nombre, QWidget *padre)
{
    auto *c = new T(padre);
    c->setObjectName(nombre);
    return c;
}

// Text of spaces alone counts as blank.
bool Blanco(const QLineEdit *c)
{
    return c->text().trimmed().isEmpty();
}

} // namespace

FrmFide762::FrmFide762(const anexos::Apertura &apertura, QWidget *padre)
    : DetalleFideicomiso(QStringLiteral("TMP_F0762FIDEI"),
                         QStringLiteral("FrmFide762"),
                         apertura,
                         padre)
{
    QGridLayout *g = marco();
    QGroupBox *frame;
    QGridLayout *rejilla;
    QList<campos::FilaDocumento *> filas;
    // Builds one party's frame in grid row `fila` and hands its type list, name and number to the
    // caller's members. It also keeps the row in `filas` for the checks; `frame` and `rejilla` are
    // overwritten by each call.
    auto documento = [&](const QString &titulo,
                         const QString &lista,
                         const QString &sufijo,
                         QComboBox *&tipo,
                         QLineEdit *&nombre,
                         campos::CajaFiltrada *&numero,
                         int fila) {
        // The description and number boxes take the suffix in their object names: none for the
        // fiduciary, "1" for the settlor.
        campos::FilaDocumento *d = ParteDocumento(titulo,
                                                  {lista,
                                                   QStringLiteral("txtDescDoc") + sufijo,
                                                   QStringLiteral("TxtNumDoc") + sufijo},
                                                  &frame,
                                                  &rejilla);
        d->tipo->setMinimumContentsLength(30);
        d->Llena(96);
        filas << d;
        tipo = d->tipo;
        nombre = d->nombre;
        numero = d->numero;
        g->addWidget(frame, fila, 0);
        // A new row goes on to the number of the type just chosen.
        connect(d, &campos::FilaDocumento::tipoElegido, this, [this, d] {
            // Acts only for a new row, a real choice and an enabled number box, so showing a
            // stored row does not move the focus.
            if (modo() == anexos::Modo::Nuevo && d->tipo->currentIndex() >= 0
                && d->numero->isEnabled())
                d->numero->setFocus();
        });
    };
    documento(QStringLiteral("Fiduciario"),
              QStringLiteral("cboFiduciario"),
              QString(),
              cboFiduciario,
              txtDescDoc,
              TxtNumDoc,
              0);
    documento(QStringLiteral("Fideicomitente"),
              QStringLiteral("CboFideicomitente"),
              QStringLiteral("1"),
              CboFideicomitente,
              txtDescDoc1,
              TxtNumDoc1,
              1);

    // Builds one type frame in grid row `fila`: the code list, its description label, and
    // txtDesOtros[i], painted locked until cboTipo_Click opens it.
    auto tipo = [&](const QString &titulo,
                    const QString &combo,
                    const QString &etiqueta,
                    int i,
                    QComboBox *&c,
                    QLabel *&lbl,
                    int fila) {
        auto *f = new QGroupBox(titulo, g->parentWidget());
        auto *l = new QGridLayout(f);
        c = Lista(combo, f);
        lbl = Caja<QLabel>(etiqueta, f);
        lbl->setFrameShape(QFrame::Box);
        lbl->setMinimumWidth(300);
        txtDesOtros[i] = Caja<campos::CajaFiltrada>(QStringLiteral("txtDesOtros_%1").arg(i), f);
        txtDesOtros[i]->FijaLimite(40);
        bloqueo::PintaBloqueado(txtDesOtros[i]);
        l->addWidget(leyenda::Nueva(QStringLiteral("Código :"), f, {c}), 0, 0);
        l->addWidget(c, 0, 1);
        l->addWidget(lbl, 0, 2);
        l->addWidget(leyenda::Nueva(QStringLiteral("Descripción :"), f, {txtDesOtros[i]}), 1, 0);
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

    // The balance frame takes row 4, below the two parties (rows 0 and 1) and the two types (rows
    // 2 and 3).
    TxtMtoSaldo = Caja<campos::CajaMonto>(QStringLiteral("TxtMtoSaldo"), this);
    TxtMtoSaldo->setAlignment(Qt::AlignRight);
    Saldo(QStringLiteral("Saldo al 31/12/2005"), TxtMtoSaldo, 4);

    // Keys: the descriptions as names.
    for (campos::CajaFiltrada *d : txtDesOtros)
        d->filtro = [](int k, const campos::CajaFiltrada::Escritura &) {
            return libreria().FiltraTeclaNombre(libreria().TeclaMayuscula(k), true);
        };
    // Paste guards: the fiduciary's number on every road, the settlor's on
    // the keys only, the balance on Shift+Insert and the right button, the
    // descriptions none.
    TxtNumDoc->FijaGuarda(campos::GuardaCompleta);
    TxtNumDoc1->FijaGuarda({campos::Via::ShiftInsert, campos::Via::TeclaMenu});
    for (campos::CajaFiltrada *d : txtDesOtros)
        d->FijaGuarda(campos::SinGuarda);

    // The code lists.
    LlenaComboParamDesc(cboFideicomiso, QStringLiteral("679"), QStringLiteral("*"), 50, 1, false);
    FijaAnchoCombo(this, cboFideicomiso, 70);
    // The patrimony list is filled by code from table 678 through FiltroFuncion{70, "1"}; the
    // trust list above is filled by description from table 679.
    LlenaComboParamCod(CboPatrimonio,
                       QStringLiteral("678"),
                       QStringLiteral("*"),
                       65,
                       1,
                       false,
                       FiltroFuncion{70, QStringLiteral("1")});
    FijaAnchoCombo(this, CboPatrimonio, 85);

    // Any change of item, including to no item, refreshes the label and opens or locks the
    // description.
    connect(CboPatrimonio, &QComboBox::currentIndexChanged, this, [this] {
        cboTipo_Click(CboPatrimonio, LblPatrimonio, txtDesOtros[0]);
    });
    connect(cboFideicomiso, &QComboBox::currentIndexChanged, this, [this] {
        cboTipo_Click(cboFideicomiso, LblFideicomiso, txtDesOtros[1]);
    });
    // Starts with no choice. Where this changes the index, cboTipo_Click runs with an empty item
    // and so locks and empties both descriptions.
    for (QComboBox *c : {CboPatrimonio, cboFideicomiso})
        c->setCurrentIndex(-1);

    // Bound fields: each type list before its number or description, so that
    // showing a stored row leaves the stored number in place.  A key typed
    // into a number marks the window changed; the descriptions, the balance
    // and the lists mark nothing, and leaving asks about them only when what
    // Aceptar would store differs from what the window opened with (or last
    // saved).
    const auto sinMarca = campos::Cambio::Ninguno;
    AgregaCombo(QStringLiteral("tip_doc_fiduciario"), cboFiduciario, true);
    AgregaTexto(QStringLiteral("num_doc_fiduciario"), TxtNumDoc, {.clave = true});
    AgregaCombo(QStringLiteral("tip_doc_fideicomitente"), CboFideicomitente, true);
    AgregaTexto(QStringLiteral("num_doc_fideicomitente"), TxtNumDoc1, {.clave = true});
    AgregaCombo(QStringLiteral("tip_patrimonio"), CboPatrimonio, true);
    AgregaTexto(QStringLiteral("des_tip_patrimonio"), txtDesOtros[0], {.cambio = sinMarca});
    AgregaCombo(QStringLiteral("tip_fideicomiso"), cboFideicomiso, true);
    AgregaTexto(QStringLiteral("des_tip_fideicomiso"), txtDesOtros[1], {.cambio = sinMarca});
    AgregaMonto(QStringLiteral("mto_saldo"), TxtMtoSaldo, {.cambio = sinMarca});

    // A repeated row puts the focus on the trust type list.
    focoDuplicado = cboFideicomiso;
    // Checks are added after the fields, from the two party rows in the order fiduciary, then
    // settlor.
    ArmaChequeos(filas.at(0), filas.at(1));
    Form_Load();
}

void FrmFide762::cboTipo_Click(QComboBox *tipo, QLabel *etiqueta, QLineEdit *otros)
{
    const QString item = tipo->currentText();
    // The label shows the item's description part, cut to 72.
    etiqueta->setText(DescripcionParam(item, 72));
    // Only code "7" opens the description box. Any other code, or no item, locks and empties it,
    // so no leftover text is stored with a listed type.
    const bool otro = CodigoParam(item, 1) == QLatin1String("7");
    bloqueo::Fija(otros, !otro);
    if (!otro)
        campos::Vacia(otros);
}

void FrmFide762::ArmaChequeos(const campos::FilaDocumento *fiduciario,
                              const campos::FilaDocumento *fideicomitente)
{
    // Fiduciary, then settlor: the type, then its number.
    const auto documento = [&](const campos::FilaDocumento *fila,
                               const QString &quien,
                               bool comparaDeclarante,
                               const QString &sinTipo) {
        // Only the fiduciary's row gets the declarant check, which refuses a RUC ("06") equal to
        // gsRuc. ChequeosDocumento places it right after the RUC validity check.
        QList<anexos::Chequeo> declarante;
        if (comparaDeclarante)
            declarante << anexos::Chequeo{
                [fila] { return fila->Codigo() == QLatin1String("06") && fila->Numero() == gsRuc; },
                QStringLiteral("El número de documento del %1 no puede ser igual al del declarante")
                    .arg(quien),
                nullptr,
                true,
                {},
                true};
        // For a fiduciary of type 06, the RUC validity check (error 1 of the table) comes before
        // the declarant comparison, and both come before the generic checks for other types.
        ChequeosDocumento(*this,
                          fila,
                          sinTipo,
                          QStringLiteral("El número de documento del %1 no es válido").arg(quien),
                          declarante);
    };
    documento(fiduciario,
              QStringLiteral("Fiduciario"),
              true,
              QStringLiteral("Debe selecionar el tipo documento del Fiduciario"));
    documento(fideicomitente,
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
    // The same code and the same number on both parties refuses the row, for example both 06 with
    // one RUC; the same number under different types passes.
    AgregaChequeo({[=, this] {
                       return fiduciario->Codigo() == fideicomitente->Codigo()
                              && fiduciario->Numero() == fideicomitente->Numero();
                   },
                   QStringLiteral("El tipo y número de documento del fiduciario y del "
                                  "fideicomitente no pueden ser iguales"),
                   cboFiduciario,
                   true});
    // A type of code 7 needs its description. Any other code leaves the condition false, so this
    // check never fires for them.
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
             txtDesOtros[i],
             false,
             {},
             false,
             {txtDesOtros[i]}});
    // A blank balance, or one whose value is zero, is refused; the message names the year from
    // gsPeriodo.
    AgregaChequeo({[this] { return Blanco(TxtMtoSaldo) || vb::Val(TxtMtoSaldo->Valor()) == 0; },
                   QStringLiteral("Debe registrar el saldo al 31/12/") + gsPeriodo,
                   TxtMtoSaldo});
    // Runs last, after the balance is known to be present and non-zero.
    AgregaChequeo(anexos::ChequeoDigitos(TxtMtoSaldo));
}
