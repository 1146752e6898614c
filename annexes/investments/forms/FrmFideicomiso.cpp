/*
 * Builds the entry window for one trust row of TMP_F0772FIDEI and decides which columns that row
 * stores. The constructor lays out two party frames (settlor and beneficiary, each built by
 * ArmaParte), the fiduciary and patrimony code frames and the balance. It then binds the fields
 * and adds the checks, and only then calls Form_Load. A party's document type drives
 * Documento_Click, which chooses between the razón social frame and the name frame through
 * optDesc_Click. AgregaParte's loaders and ValoresDatos read that same choice back, and in
 * Modifica mode only the balance is written.
 */
#include "annexes/investments/forms/FrmFideicomiso.h"

#include "annexes/investments/ItemsInversion.h"
#include "annexes/investments/forms/DocumentoParte.h"
#include "annexes/investments/forms/MarcoCodigo.h"
#include "annexes/investments/forms/SaldoEntero.h"
#include "core/Globales.h"
#include "core/ItemsDocumento.h"
#include "core/ModFuncionesGenerales.h"
#include "core/ModGen00.h"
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
#include <QRadioButton>

using namespace inversiones;

namespace {

// Makes a name box that takes at most `largo` characters and guards every paste road. Each typed
// key is first turned uppercase by TeclaMayuscula, then FiltraTeclaNombre decides whether it
// passes.
campos::CajaFiltrada *Nombre(const QString &nombre, int largo, QWidget *padre)
{
    auto *c = new campos::CajaFiltrada(padre);
    c->setObjectName(nombre);
    c->FijaLimite(largo);
    c->FijaGuarda(campos::GuardaCompleta);
    c->filtro = [](int k, const campos::CajaFiltrada::Escritura &) {
        return libreria().FiltraTeclaNombre(libreria().TeclaMayuscula(k), false);
    };
    return c;
}

// True for an empty box and also for one holding only whitespace, such as "  ".
bool Blanco(const QLineEdit *c)
{
    return c->text().trimmed().isEmpty();
}

} // namespace

FrmFideicomiso::FrmFideicomiso(const anexos::Apertura &apertura, QWidget *padre)
    : DetalleFideicomiso(QStringLiteral("TMP_F0772FIDEI"),
                         QStringLiteral("FrmFideicomiso"),
                         apertura,
                         padre)
{
    // The window's grid holds, top to bottom: the settlor on row 0, the fiduciary on row 1, the
    // beneficiary on row 2, the patrimony on row 3 and the balance on row 4.
    QGridLayout *g = marco();
    QWidget *marco = g->parentWidget();
    // The settlor's widgets get the suffix "1" and their document types come from flag column 78.
    // The beneficiary's widgets below get no suffix and column 89. In ArmaParte that suffix also
    // picks how the number box is guarded.
    g->addWidget(ArmaParte(fideicomitente,
                           QStringLiteral("Fideicomitente"),
                           QStringLiteral("1"),
                           QStringLiteral("CboFideicomitente"),
                           78),
                 0,
                 0);

    // Every code frame of this window gets a description label at least 320 pixels wide, parented
    // to the widget that owns the base grid.
    const auto lista = [&](const QString &titulo,
                           const QString &combo,
                           const QString &etiqueta,
                           QComboBox *&c,
                           QLabel *&l) {
        return MarcoCodigo(titulo, combo, etiqueta, 320, c, l, marco);
    };
    QGroupBox *ff = lista(QStringLiteral("Fiduciario"),
                          QStringLiteral("cboFiduciario"),
                          QStringLiteral("LblFiduciario"),
                          cboFiduciario,
                          LblFiduciario);
    // MarcoCodigo's grid uses rows 0 and 1 for its captions, list and label, so the fiduciary's
    // razón social is added on row 2 of that same grid.
    auto *lff = static_cast<QGridLayout *>(ff->layout());
    TxtRazonF = Nombre(QStringLiteral("TxtRazonF"), 40, ff);
    lff->addWidget(leyenda::Nueva(QStringLiteral("Razón social del Fiduciario"), ff, {TxtRazonF}),
                   2,
                   0);
    lff->addWidget(TxtRazonF, 2, 1);
    g->addWidget(ff, 1, 0);
    g->addWidget(ArmaParte(beneficiario,
                           QStringLiteral("Beneficiario"),
                           QString(),
                           QStringLiteral("cboBeneficiario"),
                           89),
                 2,
                 0);
    g->addWidget(lista(QStringLiteral("Patrimonio Fideicometido"),
                       QStringLiteral("CboPatrimonio"),
                       QStringLiteral("LblPatrimonio"),
                       CboPatrimonio,
                       LblPatrimonio),
                 3,
                 0);

    TxtMtoSaldo = NuevoSaldoEntero(this);
    TxtMtoSaldo->FijaGuarda(campos::GuardaCompleta);
    Saldo(QStringLiteral("Saldo al 31/12/2004"), TxtMtoSaldo, 4);

    // The code lists.
    LlenaComboParamDesc(cboFiduciario, QStringLiteral("927"), QStringLiteral("*"), 50, 1, false);
    FijaAnchoCombo(this, cboFiduciario, 70);
    LlenaComboParamCod(CboPatrimonio,
                       QStringLiteral("926"),
                       QStringLiteral("*"),
                       65,
                       1,
                       false,
                       FiltroFuncion{70, QStringLiteral("1")});
    FijaAnchoCombo(this, CboPatrimonio, 85);
    // Both lists start with no item chosen, so the currentIndex() < 0 checks below reject the row
    // until the user picks one.
    for (QComboBox *c : {cboFiduciario, CboPatrimonio})
        c->setCurrentIndex(-1);
    // Each new choice rewrites the boxed description with what DescripcionParam returns for the
    // chosen text.
    connect(cboFiduciario, &QComboBox::currentIndexChanged, this, [this] {
        LblFiduciario->setText(DescripcionParam(cboFiduciario->currentText(), 60));
    });
    connect(CboPatrimonio, &QComboBox::currentIndexChanged, this, [this] {
        LblPatrimonio->setText(DescripcionParam(CboPatrimonio->currentText(), 72));
    });

    // Bound fields: each type list before its number, so that showing a
    // stored row leaves the stored number in place.  A key typed into any of
    // the boxes is a change, and so is the choice of another item in a list.
    AgregaParte(fideicomitente, QStringLiteral("fde"));
    AgregaCombo(QStringLiteral("tip_empre_fdu"), cboFiduciario, true);
    // Together with the two document numbers bound in AgregaParte, the fiduciary's razón social is
    // one of the key fields that identify the row.
    AgregaTexto(QStringLiteral("des_empre_fdu"), TxtRazonF, {.clave = true});
    AgregaParte(beneficiario, QStringLiteral("ben"));
    AgregaCombo(QStringLiteral("tip_patri_fdei"), CboPatrimonio, true);
    AgregaCampo(CampoSaldo(TxtMtoSaldo));

    // The checks: every one but the balance only for a new row.
    ChequeosParte(fideicomitente,
                  QStringLiteral("Debe selecionar el tipo de documento del Fideicomitente"),
                  QStringLiteral("Debe registrar la Razón Social del Fideicomitente"));
    // Rejects a row with no fiduciary type, because currentIndex() stays -1 until an item is
    // picked.
    AgregaChequeo({[this] { return cboFiduciario->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el tipo de Empresa Fiduciaria"),
                   cboFiduciario,
                   true});
    // The fiduciary's name fails when it is blank, or when EsNombreValido refuses its trimmed
    // text. This also catches characters that reached the box without passing the key filter.
    AgregaChequeo({[this] {
                       return Blanco(TxtRazonF)
                              || !libreria().EsNombreValido(TxtRazonF->text().trimmed(), false);
                   },
                   QStringLiteral("Debe registrar el nombre o razón social del fiduciario"),
                   TxtRazonF,
                   true,
                   {},
                   false,
                   {TxtRazonF}});
    ChequeosParte(beneficiario,
                  QStringLiteral("Debe selecionar el tipo documento del Beneficiario"),
                  QStringLiteral("Debe registrar la Razón Social del Beneficiario"));
    AgregaChequeo({[this] { return CboPatrimonio->currentIndex() < 0; },
                   QStringLiteral("Debe selecionar el Patrimonio Fideicometido"),
                   CboPatrimonio,
                   true});
    // The balance check is added last, after every party and list check.
    AgregaChequeo(ChequeoSaldo(TxtMtoSaldo));

    focoDuplicado = cboFiduciario;
    Form_Load();
    if (modo() == anexos::Modo::Modifica) {
        // Only the balance changes; the option buttons keep what the type gave them.
        for (QWidget *w : std::initializer_list<QWidget *>{fideicomitente.apePat,
                                                           fideicomitente.apeMat,
                                                           fideicomitente.nombre,
                                                           fideicomitente.razon,
                                                           beneficiario.apePat,
                                                           beneficiario.apeMat,
                                                           beneficiario.nombre,
                                                           beneficiario.razon}) {
            // Both parties' name and razón social boxes are painted locked, so a changed row keeps
            // its stored names.
            bloqueo::PintaBloqueado(w);
        }
        // Reset after loading and locking, so the window starts out counted as unchanged.
        gbModificado = false;
    }
}

// Copies into `p` the pointers of the document row that ParteDocumento creates, whose list,
// description and number boxes are named with `sufijo`. It then adds two option buttons on row 1
// and two description frames spanning row 2 of that frame's grid. The lambdas hold a reference to
// `p`, which is a member of this window, so it lives as long as their connections.
QGroupBox *FrmFideicomiso::ArmaParte(
    Parte &p, const QString &titulo, const QString &sufijo, const QString &combo, int columna)
{
    QGroupBox *f;
    QGridLayout *l;
    campos::FilaDocumento *d = ParteDocumento(titulo,
                                              {combo,
                                               QStringLiteral("txtDescDoc") + sufijo,
                                               QStringLiteral("TxtNumDoc") + sufijo},
                                              &f,
                                              &l);
    p.documento = d;
    p.tipo = d->tipo;
    p.txtDescDoc = d->nombre;
    p.numero = d->numero;
    // The settlor's number guards the keys only, the beneficiary's every road.
    p.numero->FijaGuarda(sufijo == QLatin1String("1")
                             ? campos::Guarda{campos::Via::ShiftInsert, campos::Via::TeclaMenu}
                             : campos::GuardaCompleta);
    p.tipo->setMinimumContentsLength(20);
    // Fills the type list from flag column `columna`, which is 78 for the settlor and 89 for the
    // beneficiary.
    d->Llena(columna);
    // Choosing a document type runs Documento_Click, which empties the boxes of whichever frame it
    // hides.
    connect(d, &campos::FilaDocumento::tipoElegido, this, [this, &p] { Documento_Click(p); });
    const QString textos[2] = {QStringLiteral("Razón Social"), QStringLiteral("Nombre ")};
    for (int i = 0; i < 2; ++i) {
        p.optDesc[i] = new QRadioButton(textos[i], f);
        p.optDesc[i]->setObjectName(QStringLiteral("optDesc%1_%2").arg(sufijo).arg(i));
        // Both options start painted locked; Documento_Click unlocks them only for code "06".
        bloqueo::PintaBloqueado(p.optDesc[i]);
        l->addWidget(p.optDesc[i], 1, 2 + i);
        p.fraDescripcion[i] = new QGroupBox(f);
        p.fraDescripcion[i]->setObjectName(QStringLiteral("fraDescripcion%1_%2").arg(sufijo).arg(i));
        l->addWidget(p.fraDescripcion[i], 2, 0, 1, 4);
        // The choice marks nothing: what it empties, leaving hears through
        // what Aceptar would store.
        connect(p.optDesc[i], &QRadioButton::clicked, this, [this, &p, i] { optDesc_Click(p, i); });
    }
    // Frame 0 holds the 40-character razón social. Frame 1 holds the three 20-character name parts
    // side by side, each with its caption above.
    auto *lr = new QHBoxLayout(p.fraDescripcion[0]);
    p.razon = Nombre(QStringLiteral("TxtRazon") + sufijo, 40, p.fraDescripcion[0]);
    lr->addWidget(leyenda::Nueva(QStringLiteral("Razón Social :"), p.fraDescripcion[0], {p.razon}));
    lr->addWidget(p.razon);
    auto *ln = new QGridLayout(p.fraDescripcion[1]);
    p.apePat = Nombre(QStringLiteral("TxtApePat") + sufijo, 20, p.fraDescripcion[1]);
    p.apeMat = Nombre(QStringLiteral("txtApeMat") + sufijo, 20, p.fraDescripcion[1]);
    p.nombre = Nombre(QStringLiteral("txtNombre1") + sufijo, 20, p.fraDescripcion[1]);
    const QString etiquetas[3] = {QStringLiteral("Apellido Paterno :"),
                                  QStringLiteral("Apellido Materno :"),
                                  QStringLiteral("Nombres :")};
    campos::CajaFiltrada *cajas[3] = {p.apePat, p.apeMat, p.nombre};
    for (int i = 0; i < 3; ++i) {
        ln->addWidget(leyenda::Nueva(etiquetas[i], p.fraDescripcion[1], {cajas[i]}), 0, i);
        ln->addWidget(cajas[i], 1, i);
    }
    // Only the razón social frame shows until a document type or a stored surname picks the other
    // one.
    p.fraDescripcion[1]->hide();
    return f;
}

void FrmFideicomiso::Documento_Click(Parte &p)
{
    // A RUC chooses between a razón social and a name; another type names a
    // person, its choice shown locked.
    const bool ruc = p.documento->Codigo() == QLatin1String("06");
    // Both options are locked unless the code is "06"; with "06" the user may switch between them.
    bloqueo::Fija(p.optDesc[0], !ruc);
    bloqueo::Fija(p.optDesc[1], !ruc);
    optDesc_Click(p, ruc ? 0 : 1);
}

// Checks option `index`, shows its frame, hides the other frame and empties the hidden frame's
// boxes. As a result only the razón social or the name parts hold text, and ValoresDatos relies on
// this when it tests apePat first.
void FrmFideicomiso::optDesc_Click(Parte &p, int index)
{
    p.optDesc[index]->setChecked(true);
    p.fraDescripcion[index]->show();
    p.fraDescripcion[1 - index]->hide();
    if (index == 0) {
        p.apePat->clear();
        p.apeMat->clear();
        p.nombre->clear();
    } else {
        p.razon->clear();
    }
}

// Binds one party's columns under its suffix; for the settlor these are tip_doc_fde, num_doc_fde
// and so on. The document number is a key field. The name columns get their own loaders and
// clearers. des_apepat must stay bound before des_razon, because its loader makes the frame choice
// that des_razon's loader then reads.
void FrmFideicomiso::AgregaParte(Parte &p, const QString &sufijo)
{
    const auto campo = [&](const char *nombre) {
        return QStringLiteral("%1_%2").arg(QLatin1String(nombre), sufijo);
    };
    AgregaCombo(campo("tip_doc"), p.tipo, true);
    AgregaTexto(campo("num_doc"), p.numero, {.clave = true});
    // The names are stored by ValoresDatos, not by their binding.  A stored
    // name chooses the names frame; a stored razón social the other.
    const auto texto = [](campos::CajaFiltrada *c) {
        return [c](const QVariant &v) { c->setText(v.toString().trimmed()); };
    };
    AgregaCampo({campo("des_apepat"),
                 p.apePat,
                 false,
                 {},
                 [this, &p](const QVariant &v) {
                     // A stored paternal surname selects the name frame (index 1), and an empty
                     // one selects the razón social frame. optDesc_Click clears the other frame
                     // before the text is set.
                     optDesc_Click(p, v.toString().trimmed().isEmpty() ? 0 : 1);
                     p.apePat->setText(v.toString().trimmed());
                 },
                 [&p] { p.apePat->clear(); }});
    AgregaCampo(
        {campo("des_apemat"), p.apeMat, false, {}, texto(p.apeMat), [&p] { p.apeMat->clear(); }});
    AgregaCampo(
        {campo("des_nombre"), p.nombre, false, {}, texto(p.nombre), [&p] { p.nombre->clear(); }});
    AgregaCampo({campo("des_razon"),
                 p.razon,
                 false,
                 {},
                 [&p](const QVariant &v) {
                     // A row stored with names also carries the joined name in des_razon (see
                     // ValoresDatos). This test keeps that joined name out of the razón box once
                     // the name frame has been chosen.
                     if (p.optDesc[0]->isChecked())
                         p.razon->setText(v.toString().trimmed());
                 },
                 [&p] { p.razon->clear(); }});
}

// Adds one party's checks. ChequeosDocumento covers its type and number. After that comes one
// check per description frame, and each applies only while its own option is checked.
void FrmFideicomiso::ChequeosParte(Parte &p, const QString &sinTipo, const QString &sinRazon)
{
    ChequeosDocumento(*this, p.documento, sinTipo);
    // The razón social or the name parts, holding only name characters
    // whatever reached the boxes: these judge the boxes whole.
    const auto invalido = [](const QLineEdit *c) {
        return !libreria().EsNombreValido(c->text().trimmed(), false);
    };
    // With option 0 checked, a blank or invalid razón social fails, and the user sees the caller's
    // `sinRazon` message.
    AgregaChequeo({[&p, invalido] {
                       return p.optDesc[0]->isChecked() && (Blanco(p.razon) || invalido(p.razon));
                   },
                   {},
                   p.razon,
                   true,
                   [this, sinRazon] { MensajeError(sinRazon, windowTitle()); },
                   false,
                   {p.razon}});
    // With option 1 checked, Blanco tests only the paternal surname and the given names, while all
    // three parts go through EsNombreValido. A failure shows LeeDescError(8).
    AgregaChequeo({[&p, invalido] {
                       return p.optDesc[1]->isChecked()
                              && (Blanco(p.apePat) || Blanco(p.nombre) || invalido(p.apePat)
                                  || invalido(p.apeMat) || invalido(p.nombre));
                   },
                   {},
                   p.apePat,
                   true,
                   [this] { MensajeError(LeeDescError(8), windowTitle()); },
                   false,
                   {p.apePat, p.apeMat, p.nombre}});
}

// Builds the columns written besides the bound ones. The balance is always included; for a new row
// the parties' names and four descriptions are added as well.
anexos::Fila FrmFideicomiso::ValoresDatos() const
{
    anexos::Fila f{{QStringLiteral("mto_saldo"), SaldoEntero(TxtMtoSaldo->text())}};
    // A changed row keeps the names it was stored with: its boxes are locked,
    // and only the balance is rewritten.
    if (modo() == anexos::Modo::Modifica)
        return f;
    // Each party writes either its name parts plus their joined form, or only its razón social.
    // Which one depends only on whether the paternal surname box has text.
    for (const auto &[p, sufijo] : {std::pair{&fideicomitente, QStringLiteral("fde")},
                                    std::pair{&beneficiario, QStringLiteral("ben")}}) {
        const auto campo = [&](const char *nombre) {
            return QStringLiteral("%1_%2").arg(QLatin1String(nombre), sufijo);
        };
        const QString pat = p->apePat->text().trimmed();
        if (!pat.isEmpty()) {
            f.insert(campo("des_nombre"), p->nombre->text().trimmed());
            f.insert(campo("des_apepat"), pat);
            f.insert(campo("des_apemat"), p->apeMat->text().trimmed());
            // The parts are joined with single spaces. Surnames "A" and "B" with the name "C" give
            // "A B C", and an empty maternal surname gives "A  C" with two spaces.
            f.insert(campo("des_razon"),
                     pat + QLatin1Char(' ') + p->apeMat->text().trimmed() + QLatin1Char(' ')
                         + p->nombre->text().trimmed());
        } else {
            // Only the razón social is written, and the name columns are left out of the row.
            f.insert(campo("des_razon"), p->razon->text().trimmed());
        }
    }
    // The descriptions are written once, with the row.
    {
        const auto tipoDoc = [](const Parte &p) {
            // Val turns the document code into a number, which drops leading zeros: "06" becomes
            // 6, so the lookup key is "6".
            return QString::number(int(vb::Val(p.documento->Codigo())));
        };
        // The fiduciary and patrimony descriptions are looked up using the first two characters of
        // each list's chosen text.
        f.insert(QStringLiteral("des_empre_fdu2"),
                 BuscaParam(QStringLiteral("927"), cboFiduciario->currentText().left(2), 40, 1));
        // Both parties' document-type descriptions come from parameter table 044, using the key
        // built by tipoDoc.
        f.insert(QStringLiteral("des_doc_ben"),
                 BuscaParam(QStringLiteral("044"), tipoDoc(beneficiario), 30, 1));
        f.insert(QStringLiteral("des_patri_fdei"),
                 BuscaParam(QStringLiteral("926"), CboPatrimonio->currentText().left(2), 65, 1));
        f.insert(QStringLiteral("des_doc_fde"),
                 BuscaParam(QStringLiteral("044"), tipoDoc(fideicomitente), 30, 1));
    }
    return f;
}
