// What the withholding windows show at their opening size: every heading and
// value of their grids whole, the receipt's date and amount whole, and their
// titles whole in the title bar.  Each case was seen clipped by a user.
#include "annexes/payments/forms/frmRet.h"
#include "annexes/payments/forms/frmRetCab.h"
#include "core/listadetalle/forms/GrillaAnexo.h"
#include "platform/forms/Medidas.h"
#include "tests/paymentsforms/LineasPrueba.h"
#include "tests/support/Recortes.h"

using anexos::Modo;

namespace {

const QString kRuc = QStringLiteral("20100070970");
const QString kRazon = QStringLiteral("ESTUDIO CONTABLE LOS ANDES SAC");

class AnchosTest : public LineasTest
{
protected:
    void SetUp() override
    {
        LineasTest::SetUp();
        medidas::InstalaAnchoDeTitulos();
    }
};

} // namespace

// The receipt grid cut its amount column ("2,00", "(200"), box 522's headings
// read "lonto Retenido al 31/12/200" and the agent list cut the document type;
// the agent windows' titles ran past the title bar.
TEST_F(AnchosTest, TheAgentListsAndEditorsShowEveryHeadingAndValueWhole)
{
    // The widest amounts the boxes take, a credit note shown in parentheses.
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762RETCAB VALUES ('107', 6, ?, ?, '', '', '', '-999999999999.99', NULL)",
        {kRuc, kRazon}));
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762RETDET VALUES ('107', 6, ?, '200507', 7, '0001', "
                        "'00123456', '2005-07-10',"
                        " '-999999999999.99', '0')",
                        {kRuc}));
    ASSERT_TRUE(db::run(
        gdbDatos,
        "INSERT INTO TMP_F0762RETCAB VALUES ('522', 6, ?, ?, '', '', '', '9999999.99', NULL)",
        {kRuc, kRazon}));
    ASSERT_TRUE(db::run(gdbDatos,
                        "INSERT INTO TMP_F0762DETRTA (casilla, tip_doc_ret, num_RUC, per_tri, "
                        "mto_retenido, ind_importa)"
                        " VALUES ('522', 6, ?, '200512', '9999999.99', '0')",
                        {kRuc}));
    for (const char *casilla : {"107", "522", "130"}) {
        SCOPED_TRACE(casilla);
        frmRet lista(QString::fromLatin1(casilla));
        lista.Form_Load();
        lista.show();
        QApplication::processEvents();
        EXPECT_EQ(prueba::Recortes(lista.grilla()).join("; ").toStdString(), "");
        EXPECT_GE(lista.width(), prueba::AnchoTitulo(&lista));

        anexos::Apertura a;
        a.casilla = QString::fromLatin1(casilla);
        a.modo = lista.grilla()->Filas() > 0 ? Modo::Modifica : Modo::Nuevo;
        a.fila = lista.grilla()->RegistroActual();
        frmRetCab agente(a);
        agente.show();
        QApplication::processEvents();
        EXPECT_EQ(prueba::Recortes(agente.gridRet).join("; ").toStdString(), "");
        EXPECT_GE(agente.width(), prueba::AnchoTitulo(&agente));
    }
}

// The receipt editor's date box showed "0/07/2005", its amount box the end of
// the amount only.
TEST_F(AnchosTest, TheReceiptShowsItsDateAndAmountWhole)
{
    ASSERT_TRUE(
        Abre("frmRetDet",
             Modo::Nuevo,
             "107",
             Agente(6, kRuc, "06  -  REG. UNICO DE CONTRIBUYENTES", kRazon),
             [&](anexos::DetalleAnexo &d) {
                 auto *fecha = Hijo<campos::CajaMascara>(d, "mskFecEmiOri");
                 auto *monto = Hijo<QLineEdit>(d, "txtImporte");
                 auto *periodo = Hijo<campos::CajaMascara>(d, "MkePeriodo");
                 EscribeMascara(periodo, "07");
                 EscribeMascara(fecha, "10072005");
                 Escribe(monto, "999999999999.99");
                 fecha->setFocus(); // the amount shows grouped once left
                 QApplication::processEvents();
                 EXPECT_EQ(monto->text(), "999,999,999,999.99");
                 EXPECT_EQ(fecha->text(), "10/07/2005");
                 for (QLineEdit *caja : std::initializer_list<QLineEdit *>{fecha, monto, periodo})
                     EXPECT_TRUE(prueba::CajaMuestra(caja, caja->text()))
                         << caja->objectName().toStdString() << " " << caja->text().toStdString();
                 EXPECT_GE(d.width(), prueba::AnchoTitulo(&d));
             }));
}

// "Detalle de la Casilla 130 - I... Rentas de Cuarta categoría": the period
// amount editor's title, wider than its window, was cut by the title bar.
TEST_F(AnchosTest, ThePeriodAmountEditorOpensWideEnoughForItsTitle)
{
    for (const char *casilla : {"106", "108", "111", "129", "130", "131", "522"}) {
        SCOPED_TRACE(casilla);
        ASSERT_TRUE(Abre("frmOtrasdet",
                         Modo::Nuevo,
                         QString::fromLatin1(casilla),
                         Agente(6, kRuc, "06  -  REG. UNICO DE CONTRIBUYENTES", kRazon),
                         [&](anexos::DetalleAnexo &d) {
                             EXPECT_FALSE(d.windowTitle().isEmpty());
                             EXPECT_GE(d.width(), prueba::AnchoTitulo(&d))
                                 << d.windowTitle().toStdString();
                             // The widest amount it shows.
                             EXPECT_TRUE(prueba::CajaMuestra(Hijo<QLineEdit>(d, "TxtMtoRetenido"),
                                                             "9,999,999,999.99"));
                         }));
    }
}
