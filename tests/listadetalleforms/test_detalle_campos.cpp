// What the detail base does with the boxes it binds, over the annexes' own
// detail windows: which keys typed into a box mark the window changed, and
// the recheck at Aceptar of a box whose text was set around its keys.
#include "annexes/investments/forms/FrmDetAmazonia.h"
#include "annexes/investments/forms/FrmExtranjero.h"
#include "annexes/investments/forms/FrmFide762.h"
#include "annexes/investments/forms/FrmFideicomiso.h"
#include "annexes/investments/forms/frmCondominio.h"
#include "annexes/investments/forms/frmFextdet.h"
#include "annexes/investments/forms/frmNormaDet.h"
#include "annexes/payments/forms/FrmRetenciones.h"
#include "annexes/payments/forms/frmOtrasdet.h"
#include "annexes/payments/forms/frmPagCtaDet.h"
#include "annexes/payments/forms/frmPagosDet.h"
#include "annexes/payments/forms/frmPrediosdet.h"
#include "annexes/payments/forms/frmRetDet.h"
#include "core/Globales.h"
#include "tests/support/AnexosDePrueba.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace anexos;

namespace {

using Fabrica = std::function<std::unique_ptr<DetalleAnexo>()>;

// A detail window opened on its own for a new row.
template<class W>
Fabrica Nueva(const QString &casilla = {}, const Fila &contexto = {})
{
    return [=] {
        Apertura a;
        a.modo = Modo::Nuevo;
        a.casilla = casilla;
        a.contexto = contexto;
        return std::unique_ptr<DetalleAnexo>(new W(a));
    };
}

// The withholding agent the line windows of frmRetCab receive.
Fila Agente()
{
    return {{"tip_doc_ret", 6},
            {"numero", vuk::rucWithCheckDigit("2010007097")},
            {"tipo", "06  -  REG. UNICO DE CONTRIBUYENTES"},
            {"des_razon", "ACME SA"}};
}

QLineEdit *Caja(QWidget &ventana, const char *nombre)
{
    auto *caja = ventana.findChild<QLineEdit *>(QString::fromLatin1(nombre));
    EXPECT_NE(caja, nullptr) << nombre;
    return caja;
}

void Muestra(QWidget &ventana)
{
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QApplication::setActiveWindow(&ventana);
}

class DetalleCamposTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gbRegistraOrden = false;
        gsRuc = vuk::sampleTaxpayers().first().ruc;
        env.messages.clear();
    }
    TestEnvironment env;
};

// Each window marks itself changed on the keys its rules name, and on no
// other: some on every key typed (also Enter-like and dropped keys), some only
// on a key that changes the text, some on none (only a choice or a save does).
TEST_F(DetalleCamposTest, ATypedKeyMarksTheWindowChangedWhereItsRulesSay)
{
    struct Caso
    {
        const char *ventana;
        Fabrica crea;
        const char *caja;
        char tecla;
        bool marca;
    };
    const Fabrica pagos = Nueva<frmPagosDet>("100");
    const Fabrica pagCta = Nueva<frmPagCtaDet>("127");
    const Fabrica predios = Nueva<frmPrediosdet>();
    const Fabrica dividendos = Nueva<FrmRetenciones>();
    const Fabrica otras = Nueva<frmOtrasdet>("106", Agente());
    const Fabrica recibo = Nueva<frmRetDet>("107", Agente());
    const Fabrica norma = Nueva<frmNormaDet>("124");
    const Fabrica exterior = Nueva<frmFextdet>("122");
    const Fabrica extranjero = Nueva<FrmExtranjero>();
    const Fabrica amazonia = Nueva<FrmDetAmazonia>("117");
    const Fabrica fide762 = Nueva<FrmFide762>();
    const Fabrica fideicomiso = Nueva<FrmFideicomiso>();
    const Fabrica condominio = Nueva<frmCondominio>();
    // clang-format off
    const QList<Caso> casos{
        // Direct payments: the payment date only.
        {"frmPagosDet", pagos, "MkePeriodo", '0', false},
        {"frmPagosDet", pagos, "TxtFormulario", '0', false},
        {"frmPagosDet", pagos, "txtOrden", '1', false},
        {"frmPagosDet", pagos, "MskFecPag", '0', true},
        {"frmPagosDet", pagos, "TxtMonto_0", '5', false},
        {"frmPagCtaDet", pagCta, "MskFecPag", '0', true},
        {"frmPagCtaDet", pagCta, "TxtMonto_3", '5', false},
        // Rented property: every box but the period; an amount when edited.
        {"frmPrediosdet", predios, "MkePeriodo", '0', false},
        {"frmPrediosdet", predios, "TxtNumDoc1", '1', true},
        {"frmPrediosdet", predios, "TxtFormulario", '1', true},
        {"frmPrediosdet", predios, "MskFecPag", '0', true},
        {"frmPrediosdet", predios, "TxtMonto_0", '5', true},
        {"frmPrediosdet", predios, "TxtMonto_1", 'x', false},
        // Dividends: every key in every box, a dropped one and Enter too.
        {"FrmRetenciones", dividendos, "TxtNumRUC", 'x', true},
        {"FrmRetenciones", dividendos, "TxtEntidad", 'a', true},
        {"FrmRetenciones", dividendos, "TxtEntidad", '\r', true},
        {"FrmRetenciones", dividendos, "MskFec_Retencion", '0', true},
        {"FrmRetenciones", dividendos, "TxtMontoDistribuido", '5', true},
        // A period amount: no key at all.
        {"frmOtrasdet", otras, "MkePeriodo", '0', false},
        {"frmOtrasdet", otras, "TxtMtoRetenido", '5', false},
        // A receipt: every key but the period's.
        {"frmRetDet", recibo, "MkePeriodo", '0', false},
        {"frmRetDet", recibo, "TxtSerOri", '1', true},
        {"frmRetDet", recibo, "txtNumOri", 'x', true},
        {"frmRetDet", recibo, "mskFecEmiOri", '0', true},
        {"frmRetDet", recibo, "txtImporte", '5', true},
        // Norms and the Amazon region: an edit of the text; the foreign
        // credit's amount: no key at all.
        {"frmNormaDet", norma, "txtnumero", '1', true},
        {"frmNormaDet", norma, "txtAnno", 'x', false},
        {"frmNormaDet", norma, "TxtMtoRetenido", '5', true},
        {"frmFextdet", exterior, "TxtMtoSaldo", '5', false},
        {"frmFextdet", exterior, "TxtMtoSaldo", 'x', false},
        {"FrmDetAmazonia", amazonia, "TxtNumRUC", '2', true},
        {"FrmDetAmazonia", amazonia, "txtNombre_3", 'a', true},
        // Investments abroad, the trusts, the co-owners: every key (the newer
        // trust's balance and descriptions: none).
        {"FrmExtranjero", extranjero, "TxtEmpresa", '1', true},
        {"FrmExtranjero", extranjero, "TxtMtoSaldo", '5', true},
        {"FrmFide762", fide762, "TxtNumDoc", '1', true},
        {"FrmFide762", fide762, "TxtNumDoc1", '1', true},
        {"FrmFide762", fide762, "TxtMtoSaldo", '5', false},
        {"FrmFide762", fide762, "TxtMtoSaldo", 'x', false},
        {"FrmFideicomiso", fideicomiso, "TxtNumDoc1", '1', true},
        {"FrmFideicomiso", fideicomiso, "TxtRazon1", 'a', true},
        {"FrmFideicomiso", fideicomiso, "TxtRazonF", 'a', true},
        {"FrmFideicomiso", fideicomiso, "TxtMtoSaldo", '5', true},
        {"frmCondominio", condominio, "TxtNumRUC", '1', true},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ventana) + " " + c.caja + " '" + c.tecla + "'");
        const std::unique_ptr<DetalleAnexo> d = c.crea();
        Muestra(*d);
        QLineEdit *caja = Caja(*d, c.caja);
        if (!caja)
            continue;
        ASSERT_TRUE(caja->isEnabled());
        caja->setFocus();
        gbModificado = false;
        QTest::keyClick(caja, c.tecla);
        EXPECT_EQ(gbModificado, c.marca);
        // Text the program puts in a box is never a change.
        gbModificado = false;
        caja->setText(QStringLiteral("12"));
        EXPECT_FALSE(gbModificado);
    }
    gbModificado = false;
}

// Text set around the keys of a box the user types into is refused at
// Aceptar, before the window's own checks, with its message and the focus on
// the box; an amount must be an amount of its box (the digits message).  A
// box only shown (a computed one) holds what the program put there, and a box
// the window's own checks judge whole is left to them.  Nothing is stored; once
// the text is one the box takes, the row is.
TEST_F(DetalleCamposTest, AceptarRefusesATextTheBoxWouldNotHaveTaken)
{
    struct Caso
    {
        const char *ventana;
        Fabrica crea;
        // Fills the rest of the row validly (none: only the refusal is seen).
        std::function<void(DetalleAnexo &)> llena;
        const char *caja;
        QString texto;
        QString mensaje, titulo;
        const char *foco;
        // A text the box takes, for a row that is then stored.
        QString valido = {};
    };
    const auto escribe = [](DetalleAnexo &d, const char *caja, const QString &teclas) {
        QLineEdit *c = Caja(d, caja);
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, teclas);
    };
    const auto norma = [&](DetalleAnexo &d) {
        auto *tipo = d.findChild<QComboBox *>("cboNorma");
        tipo->setCurrentIndex(0);
        escribe(d, "txtnumero", "26361");
        escribe(d, "txtAnno", "2005");
        escribe(d, "txtArt", "3");
        escribe(d, "TxtMtoRetenido", "10");
    };
    // A dividend paid on the given day of 2005.
    const auto dividendo = [&](const QString &dia) {
        return [&, dia](DetalleAnexo &d) {
            escribe(d, "TxtNumRUC", vuk::rucWithCheckDigit("2010007097"));
            escribe(d, "TxtEntidad", "acme");
            QLineEdit *fecha = Caja(d, "MskFec_Retencion");
            fecha->setFocus();
            fecha->setCursorPosition(0);
            QTest::keyClicks(fecha, dia + "032005");
            escribe(d, "TxtMontoDistribuido", "1000");
        };
    };
    const QString digitos12 = QStringLiteral("Registre como máximo 12 enteros y 0 decimales");
    const QList<Caso> casos{
        {"frmNormaDet",
         Nueva<frmNormaDet>("124"),
         norma,
         "txtArt",
         "3%",
         "El artículo de la norma no es válido",
         "Error",
         "txtArt",
         "3"},
        {"FrmRetenciones",
         Nueva<FrmRetenciones>(),
         dividendo("01"),
         "TxtEntidad",
         "ACME <b>",
         "La razón social no es válida",
         "Error",
         "TxtEntidad",
         "ACME"},
        {"FrmRetenciones",
         Nueva<FrmRetenciones>(),
         dividendo("02"),
         "TxtMontoDistribuido",
         "1000.5",
         digitos12,
         "Validación",
         "TxtMontoDistribuido",
         "1000"},
        {"frmPagosDet",
         Nueva<frmPagosDet>("100"),
         {},
         "txtOrden",
         "12A",
         "El número de orden no es válido",
         "Error",
         "txtOrden"},
        {"frmRetDet",
         Nueva<frmRetDet>("107", Agente()),
         {},
         "txtNumOri",
         "12-4",
         "El número del comprobante de pago no es válido",
         "Error",
         "txtNumOri"},
        {"FrmDetAmazonia",
         Nueva<FrmDetAmazonia>("117"),
         {},
         "TxtNumRUC",
         "2010000000A",
         "El RUC del beneficiario no es válido",
         "Error",
         "TxtNumRUC"},
        {"FrmExtranjero",
         Nueva<FrmExtranjero>(),
         {},
         "TxtMtoSaldo",
         "1234567890123",
         digitos12,
         "Validación",
         "TxtMtoSaldo"},
        // A computed box is not checked again: the window's first check speaks.
        {"frmPagosDet",
         Nueva<frmPagosDet>("100"),
         {},
         "TxtMonto_2",
         "99,999,999,999.00",
         "¡El Período tributario no es Válido! ",
         "Error",
         "MkePeriodo"},
        // A document number is judged by the window's own document checks.
        {"FrmFide762",
         Nueva<FrmFide762>(),
         {},
         "TxtNumDoc",
         "12-AB",
         "Debe selecionar el tipo documento del Fiduciario",
         "Error",
         "cboFiduciario"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ventana) + " " + c.caja + " " + c.texto.toStdString());
        const std::unique_ptr<DetalleAnexo> d = c.crea();
        Muestra(*d);
        if (c.llena)
            c.llena(*d);
        const QStringList antes = Instantanea(gdbDatos);
        QLineEdit *caja = Caja(*d, c.caja);
        if (!caja)
            continue;
        caja->setText(c.texto);
        env.messages.clear();
        QTest::mouseClick(d->boton(0), Qt::LeftButton);
        EXPECT_EQ(env.messages.texts(), QStringList{c.mensaje});
        if (!env.messages.boxes.isEmpty())
            EXPECT_EQ(env.messages.last().title, c.titulo);
        ASSERT_NE(d->focusWidget(), nullptr);
        EXPECT_EQ(d->focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(Instantanea(gdbDatos) == antes) << "something was stored";
        if (c.valido.isEmpty())
            continue;
        caja->setText(c.valido);
        env.messages.clear();
        QTest::mouseClick(d->boton(0), Qt::LeftButton);
        EXPECT_EQ(env.messages.texts(),
                  QStringList{"La información fue grabada satisfactoriamente. "});
        EXPECT_TRUE(Instantanea(gdbDatos) != antes) << "nothing was stored";
    }
}

} // namespace
